// The reminders over a scripted window: the archive's tables in a sandbox, no main window. The list
// window that opens is answered as it shows and closed again.
#include "archive/driver_data.h"
#include "archive/vehicle_data.h"
#include "controls/jaqo_label.h"
#include "mainwindow/commands/licences/reminders.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/open_dialogs.h"
#include "platform/ui/window_messages.h"
#include "reportforms/people_list_rules.h"
#include "reportforms/warn_l_form.h"
#include "startup/languages.h"
#include "startup/settings.h"
#include "tests/archive/archive_sandbox.h"
#include "tests/mainwindow/common/shown_box.h"
#include "tests/reportforms/people_records.h"
#include "tests/support/temp_dir.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>

namespace qelm {
namespace {

// Kept as a double so that fractions of a day can be added for download times; licence checks take
// it as an int.
const double Today = std::floor(Date());

// Notes the mails and driver messages it is handed and the activations its owner gets.
class TScriptedReminderWindow final : public QObject, public TRemindersUi {
public:
    // OwnerWidget is a member and so already built when the constructor's body runs.
    TScriptedReminderWindow() { OwnerWidget.installEventFilter(this); }

    QWidget* Owner() override { return &OwnerWidget; }
    void ComposeMail(const std::vector<std::string>& recipients, const std::string& subject,
                     const std::vector<std::string>& bodyLines) override {
        Mails.push_back({recipients, subject, bodyLines});
    }
    // The message text is left unnamed and not kept; a call is noted as "D1/Jo Abel/subject".
    void SendDriverMessage(const std::string& driverKey, const std::string& recipientName,
                           const std::string& subject, const std::string&) override {
        Messages.push_back(driverKey + "/" + recipientName + "/" + subject);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (const TMessage* message = WindowMessageOf(event); message && message->Msg == WM_ACTIVATE)
            ++Activations;
        // False lets the event go on to the owner, so counting does not change how it is handled.
        return false;
    }

    struct TMail {
        std::vector<std::string> Recipients;
        std::string Subject;
        std::vector<std::string> Lines;
    };
    QWidget OwnerWidget;
    std::vector<TMail> Mails;
    std::vector<std::string> Messages;
    int Activations = 0;
};

// One branch; a driver archived 30 days ago whose licence was checked 200 days ago, one archived and
// checked lately, an inactive one long overdue; a vehicle archived 80 days ago. The limits: 21 days
// for cards, 70 for vehicles, 180 for licences. Each driver has an e-mail address.
class RemindersAlone : public testing::Test {
protected:
    void SetUp() override {
        // The tables come first, then the branch, then the records that name it as their company.
        test::TArchiveSandbox::CreateTables();
        Settings->CRemindAfter = 21;
        Settings->MRemindAfter = 70;
        Settings->DrvLicenseControlInterval = 180;
        test::AddBranch("B1", "North", "Kiel", true);
        // Due twice: 30 days is over the card limit of 21, and 200 over the licence limit of 180.
        // D2 is within both limits, and D3 is over both but inactive, so it shows that inactive
        // drivers are left out. The pointer is kept for NothingDue().
        FOverdue = &Driver("D1", "Abel", 30, int(Today) - 200);
        Driver("D2", "Baum", 2, int(Today));
        Driver("D3", "Cole", 300, int(Today) - 400, false);
        FVehicle = &test::AddVehicle("V1", "HH-AB 1", [](TVehicleData& v) {
            // Noon of the day 80 days back, 10 days over the limit of 70.
            v.LastDownload = Today - 80 + 0.5;
            v.SetCompany("B1");
        });
        QObject::connect(&FPoll, &QTimer::timeout, [this] { AnswerWindow(); });
        // The poll runs for the whole test but fires only while an event loop does, which is when
        // a window holds up the call that opened it.
        FPoll.start(1);
    }

    static TDriverData& Driver(const std::string& key, const std::string& surname, int daysAgo, int checked,
                               bool active = true) {
        return test::AddDriver(key, surname, [&](TDriverData& d) {
            d.SetActive(active);
            d.LastDownload = Today - daysAgo + 0.5;
            // The single entry is also the last check, so `checked` alone decides whether the
            // licence is due.
            d.LicenceChecks = {checked};
            d.Email = key + "@example.org";
            d.SetCompany("B1");
        });
    }
    // Nothing due: every active record archived and checked today.
    void NothingDue() {
        // Two records are enough: D2 is current from the start and D3 is inactive.
        FOverdue->LastDownload = Today + 0.5;
        FOverdue->LicenceChecks = {int(Today)};
        FVehicle->LastDownload = Today + 0.5;
    }

    // The list window on top: its class noted, `Steps` run in it, then closed as its button does.
    void AnswerWindow() {
        // The cast gives null when no modal widget is up or when it is of another kind, such as a
        // message box; the tick then does nothing and the box is left to whoever waits for it.
        auto* form = dynamic_cast<TPeopleListForm*>(QApplication::activeModalWidget());
        if (!form || !form->isVisible())
            return;
        // Noted before the steps run and the window closes, so each entry stands for one window
        // answered.
        FOpened.push_back(form->objectName().toStdString());
        if (Steps)
            Steps(*form);
        form->CloseButtonClick();
    }

    test::TTempDir FRoot;
    // Members are built in this order and destroyed in reverse: the archive needs the folder's
    // path, and the reminders hold on to the window they are given.
    test::TArchiveSandbox FArchive{FRoot.Path()};
    TScriptedReminderWindow FWindow;
    TReminders FReminders{FWindow};
    TDriverData* FOverdue = nullptr;
    TVehicleData* FVehicle = nullptr;
    QTimer FPoll;
    // Left empty, the window is just closed. A test's steps capture its locals by reference, so
    // they must not run once those are gone.
    std::function<void(TPeopleListForm&)> Steps;
    std::vector<std::string> FOpened;
};

TEST_F(RemindersAlone, NothingDueOpensNoReminderAndTheCountSaysSo) {
    NothingDue();
    // Pairs the two ways into a reminder: `Run` reports through its result whether there was
    // something to show, while `RunNow` answers the user with a box when nothing is due.
    struct TCase {
        bool (TReminders::*Run)();
        void (TReminders::*RunNow)();
        int NothingDueText;
    } cases[] = {
        {&TReminders::ShowCardDownloadReminder, &TReminders::ShowCardDownloadReminderNow, 1409},
        {&TReminders::ShowVehicleDownloadReminder, &TReminders::ShowVehicleDownloadReminderNow, 1410},
        {&TReminders::RunLicenceCheckReminder, &TReminders::ShowLicenseCheckReminderNow, 2592},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.NothingDueText);
        EXPECT_FALSE((FReminders.*c.Run)());
        EXPECT_EQ(test::ShownBoxText([&] { (FReminders.*c.RunNow)(); }), LangText(c.NothingDueText));
    }
    // The poll would have noted a people list opened by either call.
    EXPECT_TRUE(FOpened.empty());
    EXPECT_TRUE(FWindow.Mails.empty());
}

// Each window opens over the owner, once: asked again while it shows, it neither opens a second
// nor shows a box; a click on its contact address hands the mail to the window.
TEST_F(RemindersAlone, EachWindowOpensOnceAndHandsItsMailToTheWindow) {
    // The three reminders fill in a subject and a first line for the mail; the due date and
    // anniversary lists hand over an empty subject and no lines.
    struct TCase {
        std::function<void(TReminders&)> Open;
        const char* ClassName;
        std::string Subject;
        std::vector<std::string> Lines;
    } cases[] = {
        {[](TReminders& r) { r.ShowCardDownloadReminderNow(); },
         "TWarnCForm",
         ReminderSubject(LangText(3031)),
         {LangText(3031)}},
        {[](TReminders& r) { r.ShowVehicleDownloadReminderNow(); },
         "TWarnMForm",
         ReminderSubject(LangText(3699)),
         {LangText(3699)}},
        {[](TReminders& r) { r.ShowLicenseCheckReminderNow(); },
         "TWarnLForm",
         ReminderSubject(LangText(3033)),
         {LangText(3033)}},
        {[](TReminders& r) { r.ShowDueDateList(); }, "TTerminListForm", "", {}},
        {[](TReminders& r) { r.ShowAnniversaryList(); }, "TJubelDriverForm", "", {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.ClassName);
        // Openings and mails start from nothing in each round, while activations keep adding up
        // and are compared with the count taken here.
        FOpened.clear();
        FWindow.Mails.clear();
        const int activations = FWindow.Activations;
        // Tells steps that did not run from steps that ran and saw no box, which leave an empty
        // string.
        std::string shownAgain = "not asked";
        // Set anew each round because it captures that round's locals. It runs inside the first
        // Open call, with the window still up.
        Steps = [&](TPeopleListForm& form) {
            shownAgain = test::ShownBoxText([&] { c.Open(FReminders); });
            // The same form is still the active modal widget and the one name on the open list, so
            // the second request put nothing over it.
            EXPECT_EQ(QApplication::activeModalWidget(), &form);
            EXPECT_EQ(TOpenDialogs::Instance().OpenNames(), std::vector<std::string>{c.ClassName});
            form.ContactLabel->OnLinkClicked(nullptr, 0, "anna@example.org");
        };
        // Returns once the poll has closed the window; the empty text means that no box came up on
        // the way.
        EXPECT_EQ(test::ShownBoxText([&] { c.Open(FReminders); }), "");
        EXPECT_EQ(FOpened, std::vector<std::string>{c.ClassName});
        EXPECT_EQ(shownAgain, "");
        // An assertion rather than an expectation, since the lines below index the first mail.
        ASSERT_EQ(FWindow.Mails.size(), 1u);
        EXPECT_EQ(FWindow.Mails[0].Recipients, std::vector<std::string>{"anna@example.org"});
        EXPECT_EQ(FWindow.Mails[0].Subject, c.Subject);
        EXPECT_EQ(FWindow.Mails[0].Lines, c.Lines);
        EXPECT_FALSE(TOpenDialogs::Instance().AnyOpen());
        // Delivers what is still queued, so that the owner's activation has reached the event
        // filter before it is counted.
        QCoreApplication::processEvents();
        EXPECT_EQ(FWindow.Activations, activations + 1);
    }
}

TEST_F(RemindersAlone, TheLicenceReminderLeavesEachListedDriverAMessageThroughTheWindow) {
    // Checked 181 days ago, one day over the limit of 180, so D4 is listed next to D1. Its card,
    // archived two days ago, plays no part here.
    Driver("D4", "Dorn", 2, int(Today) - 181);
    Settings->MessageFolder = (FRoot.Path() / "messages").string() + "/";
    std::filesystem::create_directories(Settings->MessageFolder);
    std::string done;
    Steps = [&](TPeopleListForm& form) {
        // The cast is not checked at run time; it holds because the licence reminder is the one
        // list this test opens.
        done = test::ShownBoxText([&] { static_cast<TWarnLForm&>(form).MessageButtonClick(); });
    };
    EXPECT_TRUE(FReminders.RunLicenceCheckReminder());
    EXPECT_EQ(done, LangText(3624));
    // The whole list is compared, so it also shows that D2, checked today, and the inactive D3 get
    // no message.
    EXPECT_EQ(FWindow.Messages,
              (std::vector<std::string>{"D1/Jo Abel/" + LangText(3622), "D4/Jo Dorn/" + LangText(3622)}));
    EXPECT_TRUE(FWindow.Mails.empty());
}

} // namespace
} // namespace qelm
