/*
 * Exercises the reminders through a loaded main window: on its first load, by clicks on the status
 * bar's counts, and by direct calls. Loaded() puts the limits and start-up switches into Settings,
 * writes an archive with something due for each kind, and then loads the form. A reminder that
 * opens holds up its caller, so a timer or a WhenReady step that closes it is set up beforehand.
 * TOpenDialogs tells by class name which windows are open, and the tests count, compare and close
 * through it.
 */
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "chrome/xelt_status_bar.h"
#include "controls/zeq_label.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/open_dialogs.h"
#include "platform/ui/window_messages.h"
#include "startup/settings.h"
#include "tests/controls/render.h"
#include "tests/mainwindow/frame/main_form_sandbox.h"
#include "tests/mainwindow/lists/list_archive.h"
#include "tests/support/modal_steps.h"
#include "ui/xelt_message.h"
#include <QTimer>

namespace qelm {
namespace {

using A = TXeltStatusBar;

// Counts the windows of a class that open and closes each as soon as it shows.
class TOpenings {
public:
    explicit TOpenings(std::string className) : FClassName(std::move(className)) {
        // Counts the change from closed to open, so a window seen on several ticks in a row adds
        // one. The lambda holds `this`, and the timer that calls it is a member and ends with the
        // object.
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            const bool open = TOpenDialogs::Instance().IsOpen(FClassName);
            if (open && !FWasOpen) {
                ++Count;
                TOpenDialogs::Instance().Close(FClassName);
            }
            FWasOpen = open;
        });
        // An interval of zero fires on every pass of the event loop, including the one a modal
        // window runs.
        FTimer.start(0);
    }
    int Count = 0;

private:
    std::string FClassName;
    QTimer FTimer;
    bool FWasOpen = false;
};

class TActivations : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (const TMessage* message = WindowMessageOf(event); message && message->Msg == WM_ACTIVATE)
            ++Count;
        // False passes the event on, so the watched form still handles its activation.
        return false;
    }
    int Count = 0;
};

// The list archive (one branch, four drivers: the third 30 days overdue, the last inactive; two
// vehicles, the first 80 days overdue) with a due date and an anniversary, loaded by the start-up tasks.
class MainFormReminders : public test::TMainFormSandbox {
protected:
    THobixMainForm_2934& Loaded(bool cardsAtStart, bool vehiclesAtStart) {
        // The settings are in place before the form loads, because the start-up reminders depend
        // on them. The licence reminder stays off, as the tests open it themselves.
        Settings->CRemindAfter = 21;
        Settings->MRemindAfter = 70;
        Settings->CShowReminder = cardsAtStart;
        Settings->MShowReminder = vehiclesAtStart;
        Settings->LShowReminder = false;
        test::WriteListArchive(1, 4, 2, [] {
            const double today = std::floor(Date());
            TVehicleData& vehicle = *VehiclesTable->Find(test::ListVehicleKey(0));
            // 80 days is over the vehicle limit of 70 set above.
            vehicle.LastDownload = today - 80;
            // Three days ahead, which gives the due date list its entry.
            vehicle.SetNextInspection(today + 3);
            vehicle.Save();
            TDriverData& driver = *DriversTable->Find(test::ListDriverKey(0));
            // 1095 days back, so the third anniversary is today, or tomorrow if a leap day lies in
            // between.
            driver.SetEntryDate(today - 3 * 365);
            driver.Save();
        });
        return LoadedForm(4);
    }
};

TEST_F(MainFormReminders, FirstLoadOpensTheRemindersTheSettingsAskFor) {
    struct TCase {
        bool Cards, Vehicles;
    } cases[] = {{true, false}, {false, true}};
    for (const TCase& c : cases) {
        // Made before the form so that they watch the whole load, and inside the loop so that both
        // counts start at zero for each case.
        TOpenings cards("TWarnCForm"), vehicles("TWarnMForm");
        // The form of the round before has to go, so that the second case is a first load as well.
        FForm.reset();
        Loaded(c.Cards, c.Vehicles);
        // Several ticks give a reminder time to open late or a second time, which the counts would
        // show.
        for (int tick = 0; tick < 4; ++tick)
            Form().Loop().Tick();
        EXPECT_EQ(cards.Count, c.Cards ? 1 : 0);
        EXPECT_EQ(vehicles.Count, c.Vehicles ? 1 : 0);
    }
}

TEST_F(MainFormReminders, StatusBarCountsOpenTheirWindowsOnceEach) {
    THobixMainForm_2934& form = Loaded(false, false);
    form.show();
    TXeltStatusBar& bar = *form.StatusBar();
    bar.SetExpanded(true);
    TActivations activations;
    form.installEventFilter(&activations);
    const std::pair<A::TArea, const char*> areas[] = {{A::saDrivers, "TWarnCForm"},
                                                      {A::saVehicles, "TWarnMForm"},
                                                      {A::saDates, "TTerminListForm"},
                                                      {A::saAnnies, "TJubelDriverForm"},
                                                      {A::saLicenses, "TWarnLForm"}};
    for (const auto& [area, className] : areas) {
        // The bar is drawn before its area is asked for. An area without width leaves nothing to
        // click, so the test stops there.
        test::Render(bar);
        const TRect rect = bar.AreaRect(area);
        ASSERT_GT(rect.Width(), 0) << className;
        // The middle of the area: edges at 100 and 140 give 120.
        const QPoint centre((rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2);
        std::vector<std::string> openWhileShown;
        const int before = activations.Count;
        // Set up before the click below, which returns after the window has closed. The step
        // clicks the same count again, expects the list of open windows to stay as it was, and
        // then closes the window.
        test::WhenReady([&] { return TOpenDialogs::Instance().AnyOpen(); },
                        [&] {
                            openWhileShown = TOpenDialogs::Instance().OpenNames();
                            test::Click(&bar, centre);
                            EXPECT_EQ(TOpenDialogs::Instance().OpenNames(), openWhileShown)
                                << "a second click";
                            TOpenDialogs::Instance().CloseListed();
                        });
        test::Click(&bar, centre);
        EXPECT_EQ(openWhileShown, std::vector<std::string>{className});
        EXPECT_FALSE(TOpenDialogs::Instance().AnyOpen());
        // Lets the queued activation reach the form; exactly one is expected for each window.
        QCoreApplication::processEvents();
        EXPECT_EQ(activations.Count, before + 1) << className;
    }
    EXPECT_FALSE(MsgBox.IsShowing());
}

TEST_F(MainFormReminders, NothingDueOpensNoReminderAndTheCountSaysSo) {
    THobixMainForm_2934& form = Loaded(false, false);
    // Raises the limit far above the 30 days of the overdue driver, so no card is due.
    Settings->CRemindAfter = 400;
    EXPECT_FALSE(form.ShowCardDownloadReminder());
    std::string shown;
    test::WhenReady([] { return MsgBox.Form != nullptr && MsgBox.Form->isVisible(); },
                    [&] {
                        shown = MsgBox.Form->Labels[0]->Caption();
                        MsgBox.CloseCurrent();
                    });
    form.ShowCardDownloadReminderNow();
    EXPECT_EQ(shown, "None of the known driver cards needs to be archived today.");
    // With 21 again, the 30 days are over the limit and the reminder has a card to show.
    Settings->CRemindAfter = 21;
    test::WhenReady([] { return TOpenDialogs::Instance().IsOpen("TWarnCForm"); },
                    [&] {
                        // Asked while its window is open, the reminder reports true again; the
                        // outer call gives the same result once the window is closed.
                        EXPECT_TRUE(form.ShowCardDownloadReminder()) << "open already";
                        TOpenDialogs::Instance().CloseListed();
                    });
    EXPECT_TRUE(form.ShowCardDownloadReminder());
}

TEST_F(MainFormReminders, NoLicenceCheckDueOpensNoReminderAndTheCountSaysSo) {
    THobixMainForm_2934& form = Loaded(false, false);
    const int today = int(std::floor(Date()));
    // Changes the records in memory without saving them; the form's reminder works on this same
    // table.
    for (int i = 0; i < 4; ++i)
        DriversTable->Find(test::ListDriverKey(i))->LicenceChecks = {today};
    std::string shown;
    test::WhenReady([] { return MsgBox.Form != nullptr && MsgBox.Form->isVisible(); },
                    [&] {
                        shown = MsgBox.Form->Labels[0]->Caption();
                        MsgBox.CloseCurrent();
                    });
    form.ShowLicenseCheckReminderNow();
    EXPECT_EQ(shown, "None of the driving licenses needs to be checked today.");
    // The same state seen through the other entry: no box, just false.
    EXPECT_FALSE(form.RunLicenceCheckReminder());
}

} // namespace
} // namespace qelm
