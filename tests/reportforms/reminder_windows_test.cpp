/*
 * Runs the reminder, due date, anniversary and licence windows modally against sandbox tables and
 * checks rows, sorting, branch filter, keys, mails and messages. A common fixture adds two
 * branches, replaces the mail and help callbacks by recorders and offers Run(), which performs the
 * steps once the window shows and then closes it. Each window has its own fixture with limits and
 * a fixed time of day. Records go in before Run(), since the list is filled when the window opens;
 * recorded mails and help topics are mostly checked after it returns.
 */
#include "archive/jubel_table.h"
#include "archive/termin_table.h"
#include "chrome/kuvo_list_scroll_box.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_header.h"
#include "chrome/list_view_item.h"
#include "chrome/list_view_list.h"
#include "controls/jaqo_label.h"
#include "controls/xelt_question.h"
#include "controls/zeq_blue_panel.h"
#include "controls/zeq_bottom_panel.h"
#include "controls/zeq_button.h"
#include "controls/zeq_check_box.h"
#include "controls/zeq_combo_box.h"
#include "controls/zeq_label.h"
#include "controls/zeq_simple_title_panel.h"
#include "platform/rtl/date_time.h"
#include "reportforms/anniversary_rules.h"
#include "reportforms/jubel_driver_form.h"
#include "reportforms/termin_list_form.h"
#include "reportforms/warn_c_form.h"
#include "reportforms/warn_l_form.h"
#include "reportforms/warn_m_form.h"
#include "reports/print_form.h"
#include "startup/languages.h"
#include "startup/registry_store.h"
#include "startup/settings.h"
#include "tests/archive/archive_sandbox.h"
#include "tests/reportforms/people_records.h"
#include "tests/support/modal_steps.h"
#include "tests/support/temp_dir.h"
#include "ui/xelt_message.h"
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace qelm {
namespace {

using test::AddBranch;
using test::AddDriver;
using test::AddVehicle;
using test::WhenReady;

// Whole day taken once at the start. The fixtures hand it to their windows with a fraction added,
// so that records and windows agree on the day.
const double Today = std::floor(Date());

// One call of OnSendMail, kept for comparison.
struct TMail {
    std::vector<std::string> Recipients;
    std::string Subject;
    std::vector<std::string> Lines;
};

// A list window run modally with steps once it shows; closed afterwards when the steps left it open.
template <class TListForm> class ListWindow : public testing::Test {
protected:
    void SetUp() override {
        test::TArchiveSandbox::CreateTables();
        AddBranch("B1", "North", "Kiel", true);
        // The lower-case name shows whether the branch list sorts without regard to case.
        AddBranch("B2", "mitte", "Ulm");
        // Recorders stand in for the mail program and the help viewer; a test can put its own
        // handler in their place.
        Form.OnSendMail = [this](const std::vector<std::string>& r, const std::string& s,
                                 const std::vector<std::string>& l) {
            Mails.push_back({r, s, l});
        };
        Form.OnShowHelp = [this](QWidget*, const std::string& topic) { Topics.push_back(topic); };
    }
    // Returns what Execute returns. The steps are registered first because Execute holds this call
    // until the window has closed.
    bool Run(const std::function<void()>& steps = [] {}) {
        WhenReady([this] { return Form.isVisible(); },
                  [this, steps] {
                      steps();
                      // Steps that press Escape or Return have closed the window themselves, and a
                      // second close must not follow.
                      if (Form.isVisible())
                          Form.CloseButtonClick();
                  });
        return Form.Execute(nullptr);
    }
    int Rows() const { return Form.ListView->GetItemCount(); }
    std::string Cell(int row, int column) const { return Form.ListView->GetItem(row)->Texts()[column]; }
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (int i = 0; i < Rows(); ++i)
            keys.push_back(Form.ListView->GetItem(i)->Key);
        return keys;
    }
    // Calls the handler itself, so the contact line is updated whether or not setting the index
    // reports a change. Row -1 clears the selection and passes no item.
    void Select(int row) {
        Form.ListView->SetItemIndex(row);
        Form.ListView->OnSelectItem(nullptr, row >= 0 ? Form.ListView->GetItem(row) : nullptr, row);
    }
    // Item 0 is all branches. The others follow by name, so 1 is "mitte" (B2) and 2 is "North"
    // (B1).
    void ChooseBranch(int item) {
        Form.CompanyCombo->SetItemIndex(item);
        Form.CompanyComboChange();
    }
    void Press(int key) { test::PressKey(&Form, key); }
    std::string Contact() const { return Form.ContactLabel->CaptionUTF8(); }
    void ClickContactLink(const std::string& address) {
        Form.ContactLabel->OnLinkClicked(nullptr, 0, address);
    }

    test::TTempDir FRoot;
    test::TArchiveSandbox FArchive{FRoot.Path()};
    // Built before SetUp runs, so the window is created without tables and meets them only when it
    // is run. It is destroyed before the archive.
    TListForm Form;
    std::vector<TMail> Mails;
    std::vector<std::string> Topics;
};

// A negative daysAgo means never archived. Otherwise the download lies at noon of that day. `more`
// runs last and can replace the branch or the date.
TDriverData& DueDriver(const std::string& key, const std::string& surname, int daysAgo,
                       const std::function<void(TDriverData&)>& more = {}) {
    return AddDriver(key, surname, [&](TDriverData& d) {
        d.LastDownload = daysAgo < 0 ? 0 : Today - daysAgo + 0.5;
        d.SetCompany("B1");
        if (more)
            more(d);
    });
}

// Runs `click` and returns the text of the message box it shows, if any, closing it.
std::string BoxTextOf(const std::function<void()>& click) {
    std::string shown;
    // Registered before `click`, since a modal box keeps `click` from returning until this step
    // closes it.
    WhenReady([] { return MsgBox.Form != nullptr && MsgBox.Form->isVisible(); },
              [&shown] {
                  // Labels can be null or empty; the rest are joined with a bar, so a box with two
                  // lines reads "first|second".
                  for (TZeqLabel* label : MsgBox.Form->Labels)
                      if (label && !label->Caption().empty())
                          shown += (shown.empty() ? "" : "|") + label->Caption();
                  MsgBox.CloseCurrent();
              });
    click();
    return shown;
}

// Fixes the limit at 21 days and hides the printer, so that results don't depend on the machine.
class CardReminder : public ListWindow<TWarnCForm> {
protected:
    void SetUp() override {
        ListWindow::SetUp();
        Settings->CRemindAfter = 21;
        // 0.4 is earlier in the day than the noon downloads of DueDriver. A card read 22 days ago
        // is then only 21.9 days old and still has to show 22, so whole dates must be compared.
        Form.Today = [] { return Today + 0.4; };
        Form.HasPrinter = [] { return false; };
    }
    // Runs `click` with the question answered, if one comes, and returns the question's text.
    std::string Answering(bool yes, const std::function<void()>& click) {
        std::string asked;
        // The step both reads the question and presses the button that ends it, so `click` can go
        // on with the answer.
        WhenReady([] { return QuestionBox.Form != nullptr && QuestionBox.Form->isVisible(); },
                  [&asked, yes] {
                      for (TZeqLabel* label : QuestionBox.Form->LineLabels)
                          if (label && !label->Caption().empty())
                              asked += (asked.empty() ? "" : "|") + label->Caption();
                      (yes ? QuestionBox.Form->JaKnopf : QuestionBox.Form->NeinKnopf)->OnClick();
                  });
        click();
        return asked;
    }
    static std::string ErrorOf(const std::function<void()>& click) { return BoxTextOf(click); }
};

TEST_F(CardReminder, ListsDueDriversInKeyOrderAndSortsNeverArchivedLast) {
    DueDriver("D3", "Cole", 22, [](TDriverData& d) { d.Mobile = " 0171 "; });
    DueDriver("D1", "Abel", -1);
    DueDriver("D2", "Baum", 40, [](TDriverData& d) { d.SetCompany("B2"); });
    // Exactly at the limit and so not listed; the next driver is left out as one made by hand.
    DueDriver("D4", "Dorn", 21);
    DueDriver("D5", "Egg", -1, [](TDriverData& d) { d.Manual = 1; });
    EXPECT_TRUE(Run([this] {
        EXPECT_EQ(Keys(), (std::vector<std::string>{"D1", "D2", "D3"}));
        EXPECT_EQ(Cell(0, 5), "not yet archived");
        EXPECT_EQ(Cell(1, 2), "mitte");
        EXPECT_EQ(Cell(2, 5), "22");
        EXPECT_EQ(Cell(2, 4), "0171");
        EXPECT_EQ(Cell(0, 4), "(not set)");
        EXPECT_EQ(Form.CaptionLabel->Caption(),
                  "The driver cards of the following drivers have been archived for the "
                  "last time more than 21 days ago.");
        EXPECT_EQ(Contact(), "Select a driver to see his contact information.");
        // The column is in the upper byte and the direction below it, so this sorts column 5
        // upwards: 22, 40, then the card that was never archived.
        Form.ListView->SetSort(5 << 8 | soUp);
        EXPECT_EQ(Keys(), (std::vector<std::string>{"D3", "D2", "D1"}));
        EXPECT_EQ(Form.CompanyCombo->ItemText(0), "All branches");
        EXPECT_EQ(Form.CompanyCombo->ItemText(1), "mitte, Ulm") << "sorted without regard to case";
        // Only D2 was moved to B2, so the branch "North" leaves D3 and D1.
        ChooseBranch(2);
        EXPECT_EQ(Keys(), (std::vector<std::string>{"D3", "D1"})) << "still sorted by the days";
        // After a branch change the line is empty and doesn't return to the opening prompt.
        EXPECT_EQ(Contact(), "");
        ChooseBranch(0);
        EXPECT_EQ(Rows(), 3);
    }));
}

TEST_F(CardReminder, ContactLineFollowsTheSelection) {
    DueDriver("D1", "Abel", 30, [](TDriverData& d) {
        d.Phone = "030 1234";
        d.Email = "a@x.example";
    });
    DueDriver("D2", "Baum", 30, [](TDriverData& d) { d.Phone = "030 1234"; });
    Run([this] {
        Select(0);
        EXPECT_EQ(Contact(), "Tel.: 030 1234;  Cell phone: not set;  E-mail: <a>a@x.example</a>");
        Select(1);
        EXPECT_EQ(Contact(), "Tel.: 030 1234;  Cell phone: not set;  E-mail: not set");
        // Clearing the selection must also remove the previous driver's data.
        Select(-1);
        EXPECT_EQ(Contact(), "");
    });
}

TEST_F(CardReminder, EmailButtonChecksTheAddressesFirst) {
    // The window is run three times, with records added in between, to pass through an empty list,
    // one without addresses and one with a single address.
    Run([this] {
        EXPECT_EQ(ErrorOf([this] { Form.EmailButtonClick(); }),
                  "The list has no entries.|Select a different branch.");
    });
    DueDriver("D1", "Abel", 30);
    DueDriver("D2", "Baum", 30);
    Run([this] {
        EXPECT_EQ(ErrorOf([this] { Form.EmailButtonClick(); }),
                  "No e-mail addresses have been stored for these drivers.|A notification by e-mail is not "
                  "possible.");
    });
    DueDriver("D3", "Cole", 30, [](TDriverData& d) { d.Email = "a@x.example"; });
    Run([this] {
        EXPECT_EQ(
            Answering(false, [this] { Form.EmailButtonClick(); }),
            "E-mail addresses have been stored for 1 of 3 drivers only.|Only these drivers can be notified.|"
            "<b>Do you want to proceed anyway?");
        EXPECT_TRUE(Mails.empty()) << "No sends nothing";
        Answering(true, [this] { Form.EmailButtonClick(); });
        // The refusal before sent nothing, so the one mail comes from the second answer.
        ASSERT_EQ(Mails.size(), 1u);
        EXPECT_EQ(Mails[0].Recipients, (std::vector<std::string>{"a@x.example"}));
        // With the default subject setting, subject and body are the same sentence.
        EXPECT_EQ(Mails[0].Subject, "Your driver card needs to be archived.");
        EXPECT_EQ(Mails[0].Lines, (std::vector<std::string>{"Your driver card needs to be archived."}));
    });
    // Both boxes must have cleared their global pointers, or a later wait for a box could pick up
    // an old one.
    EXPECT_TRUE(MsgBox.Form == nullptr && QuestionBox.Form == nullptr);
}

TEST_F(CardReminder, WaitNoticeStaysASecondAlsoWhenTheMailFails) {
    Settings->UseDefaultEmailSubject = false;
    // A hex escape takes in all hex digits after it, so the "b" has to start a new literal or it
    // would become part of \xBC.
    Settings->ReminderEmailSubject = "Fahrerkarte \xC3\xBC"
                                     "berf\xC3\xA4"
                                     "llig";
    DueDriver("D1", "Abel", 30, [](TDriverData& d) { d.Email = "a@x.example"; });
    bool waitingDuringCall = false;
    // Fails at once and on purpose. The window must take the notice down and enable itself again
    // even when the call throws.
    Form.OnSendMail = [&](const std::vector<std::string>& r, const std::string& s,
                          const std::vector<std::string>& l) {
        // Has to be noted inside the call, because afterwards the notice is gone.
        waitingDuringCall = Form.WaitPanel->isVisible() && !Form.isEnabled() &&
                            Form.WaitLabel1->Caption() == "The e-mail is being created ..." &&
                            Form.WaitLabel2->Caption() == "Please wait.";
        Mails.push_back({r, s, l});
        throw std::runtime_error("mail program missing");
    };
    Run([&] {
        // The button mails the whole list and the link one address; both must show the same
        // notice.
        for (const auto& click : std::vector<std::function<void()>>{
                 [this] { Form.EmailButtonClick(); }, [this] { ClickContactLink("b@y.example"); }}) {
            waitingDuringCall = false;
            QElapsedTimer clock;
            clock.start();
            click();
            // The handler returns immediately, so the second comes from the window, which keeps
            // the notice up long enough to be read.
            EXPECT_GE(clock.elapsed(), 1000);
            EXPECT_TRUE(waitingDuringCall);
            EXPECT_FALSE(Form.WaitPanel->isVisible());
            EXPECT_TRUE(Form.isEnabled());
        }
    });
    ASSERT_EQ(Mails.size(), 2u);
    EXPECT_EQ(Mails[0].Subject, "Fahrerkarte \xC3\xBC"
                                "berf\xC3\xA4"
                                "llig");
    EXPECT_EQ(Mails[1].Recipients, (std::vector<std::string>{"b@y.example"})) << "one address, no question";
    EXPECT_EQ(Mails[1].Lines, (std::vector<std::string>{"Your driver card needs to be archived."}));
}

TEST_F(CardReminder, SizeSwitchesAndKeys) {
    DueDriver("D1", "Abel", 30);
    DueDriver("D2", "Baum", 30);
    // Below the smallest width: the window opens at 700 and stores that on closing.
    RegWriteInteger("WDriverWWidth", 600);
    RegWriteBool("WDriverShowPictures", true);
    Settings->CShowReminder = true;
    EXPECT_TRUE(Run([this] {
        EXPECT_EQ(Form.width(), 700);
        EXPECT_FALSE(Form.PrintButton->isVisible()) << "no printer";
        // Ticked while CShowReminder is true, so the box states the setting itself and not its
        // opposite.
        EXPECT_TRUE(Form.DontShowCheckBox->GetChecked());
        // Rows are 61 pixels high with pictures and 17 without; the switch works while the window
        // is open.
        EXPECT_EQ(Form.ListView->Rows()->RowHeight(), 61);
        Form.ShowPicturesCheckBox->SetChecked(false);
        EXPECT_EQ(Form.ListView->Rows()->RowHeight(), 17);
        // With nothing selected, Down picks the first row. The third Down stays on the last of two
        // rows and the second Up stays on the first.
        Press(Qt::Key_Down);
        EXPECT_EQ(Form.ListView->GetItemIndex(), 0);
        Press(Qt::Key_Down);
        Press(Qt::Key_Down);
        EXPECT_EQ(Form.ListView->GetItemIndex(), 1);
        Press(Qt::Key_Up);
        Press(Qt::Key_Up);
        EXPECT_EQ(Form.ListView->GetItemIndex(), 0);
        Press(Qt::Key_F1);
        Form.DontShowCheckBox->SetChecked(false);
        Press(Qt::Key_Escape);
    }));
    EXPECT_EQ(Topics, (std::vector<std::string>{"71_status_drivers.htm"}));
    // The choice has to reach both the settings in memory and the registry.
    EXPECT_FALSE(Settings->CShowReminder);
    EXPECT_FALSE(RegReadBool("CShowReminder", true));
    EXPECT_FALSE(RegReadBool("WDriverShowPictures", true));
    EXPECT_EQ(RegReadInteger("WDriverWWidth", 0), 700);

    // Wider than a usual screen, so the width must be cut to the available area.
    RegWriteInteger("WDriverWWidth", 5000);
    Form.HasPrinter = [] { return true; };
    const int screen = QGuiApplication::primaryScreen()->availableGeometry().width();
    // Return, Escape and the title bar's close button (0 stands for it) all end the window with
    // the same result.
    for (int key : {int(Qt::Key_Return), int(Qt::Key_Escape), 0}) {
        EXPECT_TRUE(Run([&] {
            EXPECT_EQ(Form.width(), screen);
            EXPECT_TRUE(Form.PrintButton->isVisible());
            if (key)
                Press(key);
            else
                Form.TitlePanel->OnCloseClicked();
        })) << key;
    }
}

// A wheel turn the list leaves to the window (over its column header) scrolls the list; one
// elsewhere (over the button strip) does not.
TEST_F(CardReminder, AWheelOverTheListScrollsItFromTheWindow) {
    // Enough rows to give the scroll bar a range.
    for (int n = 0; n < 60; ++n)
        DueDriver("D" + std::to_string(100 + n), "Late" + std::to_string(n), 30);
    EXPECT_TRUE(Run([this] {
        QScrollBar* bar = Form.ListView->ScrollBox()->verticalScrollBar();
        ASSERT_GT(bar->maximum(), 0);
        const auto wheelAt = [this](QWidget* over) {
            const QPoint global = over->mapToGlobal(QPoint(5, 5));
            // Sent to the window itself, with the point given both in window and in screen
            // coordinates, as if the child under it had passed the event on.
            QWheelEvent wheel(Form.mapFromGlobal(global), global, {}, QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(&Form, &wheel);
        };
        wheelAt(Form.ListView->Header());
        // One notch moves the list by one single step. The turn over the button below must leave
        // the value as it is.
        EXPECT_EQ(bar->value(), bar->singleStep());
        wheelAt(Form.CloseButton);
        EXPECT_EQ(bar->value(), bar->singleStep());
    }));
}

TEST_F(CardReminder, PrintingAnEmptyListShowsTheErrorAndNoPreview) {
    Form.HasPrinter = [] { return true; };
    Run([this] {
        bool previewSeen = false, done = false;
        // Fires when a preview appears or when the test is done, and counts as seen only in the
        // first case.
        WhenReady([&] { return done || PrintForm != nullptr; }, [&] { previewSeen = !done; });
        EXPECT_EQ(ErrorOf([this] { Form.PrintButtonClick(); }),
                  "The list has no entries.|Select a different branch.");
        // Gives the watch a chance to notice a preview before the check.
        QCoreApplication::processEvents();
        EXPECT_FALSE(previewSeen);
        // The watch ends with the test rather than outliving what it looks at.
        done = true;
        QCoreApplication::processEvents();
    });
}

// The blanks around the telephone number are there on purpose: the list cell trims them and the
// contact line doesn't.
class VehicleReminder : public ListWindow<TWarnMForm> {
protected:
    void SetUp() override {
        ListWindow::SetUp();
        Settings->MRemindAfter = 70;
        Form.Today = [] { return Today + 0.4; };
        Form.HasPrinter = [] { return false; };
        AddDriver("D1", "Kern", [](TDriverData& d) {
            d.FirstNames = "Ina";
            d.Phone = " 040 77 ";
            d.Email = "k@x.example";
        });
    }
};

TEST_F(VehicleReminder, ListsVehiclesWithTheirLastDriver) {
    // Exactly 70 days, so not listed; V2 with 71 days is. V3 was made by hand and never archived,
    // and is listed too.
    AddVehicle("V1", "HH-A 70", [](TVehicleData& v) { v.LastDownload = Today - 70; });
    AddVehicle("V2", "HH-A 71", [](TVehicleData& v) {
        v.LastDownload = Today - 71;
        // The first key has no record, so the row has to name the second driver.
        v.Drivers = {{"GONE", 0}, {"D1", 0}};
        v.SetCompany("B1");
    });
    AddVehicle("V3", "HH-M 1", [](TVehicleData& v) { v.Manual = 1; });
    EXPECT_TRUE(Run([this] {
        EXPECT_EQ(Keys(), (std::vector<std::string>{"V2", "V3"}));
        EXPECT_EQ(Cell(0, 0), "(D) HH-A 71");
        EXPECT_EQ(Cell(0, 1), "North");
        EXPECT_EQ(Cell(0, 2), "Kern, Ina");
        EXPECT_EQ(Cell(0, 3), "040 77");
        EXPECT_EQ(Cell(0, 4), "71");
        EXPECT_EQ(Cell(1, 2), "");
        EXPECT_EQ(Cell(1, 3), "");
        EXPECT_EQ(Cell(1, 4), "not yet archived");
        EXPECT_EQ(Form.ListView->GetSection(0)->Width(), 210);
        EXPECT_EQ(Contact(), "Select a vehicle to see the contact information of its last driver.");
        // V3 has no driver: its cells are empty and the contact line is cleared instead of keeping
        // a prompt.
        Select(1);
        EXPECT_EQ(Contact(), "");
        Select(0);
        EXPECT_EQ(Contact(), "Tel.:  040 77 ;  Cell phone: not set;  E-mail: <a>k@x.example</a>");
        ClickContactLink("k@x.example");
        Press(Qt::Key_F1);
    }));
    ASSERT_EQ(Mails.size(), 1u);
    EXPECT_EQ(Mails[0].Recipients, (std::vector<std::string>{"k@x.example"}));
    EXPECT_EQ(Mails[0].Subject, "The vehicle unit of your vehicle must be archived.");
    EXPECT_EQ(Mails[0].Lines,
              (std::vector<std::string>{"The vehicle unit of your vehicle must be archived."}));
    EXPECT_EQ(Topics, (std::vector<std::string>{"72_status_vehicles.htm"}));
}

// The window's own paint, under its panels: the vehicle reminder's grey, not the dialogs' colour.
TEST_F(VehicleReminder, PaintsItsOwnGrey) {
    QImage own(Form.size(), QImage::Format_RGB32);
    // Without flags Qt draws neither the children nor the default background, so the pixel in the
    // middle comes from the window's own painting.
    Form.render(&own, QPoint(), QRegion(), QWidget::RenderFlags());
    EXPECT_EQ(own.pixelColor(Form.width() / 2, Form.height() / 2), QColor(224, 224, 228));
    // The card reminder serves as the comparison, with a different grey of its own.
    TWarnCForm card;
    QImage other(card.size(), QImage::Format_RGB32);
    card.render(&other, QPoint(), QRegion(), QWidget::RenderFlags());
    EXPECT_EQ(other.pixelColor(card.width() / 2, card.height() / 2), QColor(240, 240, 248));
}

// This window takes its clock from Now; noon makes sure that a due date on the last day isn't lost
// to the time of day.
class DueDateList : public ListWindow<TTerminListForm> {
protected:
    void SetUp() override {
        ListWindow::SetUp();
        Form.Now = [] { return Today + 0.5; };
    }
};

TEST_F(DueDateList, ListsThirtyDaysAheadAndOverdueInRed) {
    // Day 30 is inside the range and day 31 outside. An overdue date stays listed even after a
    // year, and the inactive driver D2 is left out.
    AddVehicle("V1", "HH-C 30", [](TVehicleData& v) {
        v.SetNextCalibration(Today + 30);
        v.SetCompany("B1");
    });
    AddVehicle("V2", "HH-C 31", [](TVehicleData& v) { v.SetNextCalibration(Today + 31); });
    AddVehicle("V3", "HH-I 1", [](TVehicleData& v) {
        v.SetNextInspection(Today - 365);
        v.SetCompany("B2");
    });
    AddDriver("D1", "Kern", [](TDriverData& d) {
        d.FirstNames = "Ina";
        d.Email = "k@x.example";
        d.SetLicenceExpiry(Today + 3);
        d.SetCompany("B2");
    });
    AddDriver("D2", "Lahm", [](TDriverData& d) {
        d.SetLicenceExpiry(Today + 4);
        d.SetActive(0);
    });
    std::vector<TTerminEvent*> due;
    // The same range asked of the table directly must give as many entries as the window shows.
    ASSERT_EQ(TerminTable->DueUntil(&due, 0, Today + 30), 3) << "the count the status bar shows";
    EXPECT_TRUE(Run([this] {
        // By date: a year overdue, then in 3 days, then in 30 days.
        ASSERT_EQ(Keys(), (std::vector<std::string>{"V3", "D1", "V1"}));
        EXPECT_EQ(Cell(0, 1), "General inspection is due");
        EXPECT_EQ(Cell(0, 2), "(D) HH-I 1");
        EXPECT_EQ(Cell(0, 3), "mitte");
        EXPECT_EQ(Cell(1, 1), "Driving license expires");
        EXPECT_EQ(Cell(1, 2), "Kern, Ina");
        EXPECT_EQ(Cell(2, 1), "Tachograph calibration is due");
        EXPECT_EQ(Cell(0, 0), FormatDateTime("dd.mm.yyyy", Today - 365));
        for (int column = 0; column < 4; ++column) {
            // Starts with a colour that no case expects, so a handler that sets nothing is
            // noticed.
            TColor color = clWhite;
            Form.ListView->OnGetItemFontColor(nullptr, Form.ListView->GetItem(0), color, column);
            // Only the date cell of the overdue row is red; its other cells and the row of V1 are
            // black.
            EXPECT_EQ(color, column == 0 ? TColor(0x0000D0) : clBlack) << column;
            Form.ListView->OnGetItemFontColor(nullptr, Form.ListView->GetItem(2), color, column);
            EXPECT_EQ(color, clBlack) << column;
        }
        // Up does nothing without a selection, whereas Down picks the first row.
        Press(Qt::Key_Up);
        EXPECT_EQ(Form.ListView->GetItemIndex(), -1);
        Press(Qt::Key_Down);
        EXPECT_EQ(Form.ListView->GetItemIndex(), 0);
        Press(Qt::Key_Up);
        EXPECT_EQ(Form.ListView->GetItemIndex(), 0);
        // This row is a vehicle, which has no contact data, so the prompt stays.
        Select(0);
        EXPECT_EQ(Contact(), "Select a driver to see his contact information.");
        Select(1);
        EXPECT_EQ(Contact(), "Tel.: not set;  Cell phone: not set;  E-mail: <a>k@x.example</a>");
        ClickContactLink("k@x.example");
        ChooseBranch(1);
        // B2 holds the vehicle and the driver, so the filter applies to both kinds of record.
        EXPECT_EQ(Keys(), (std::vector<std::string>{"V3", "D1"}));
        EXPECT_EQ(Contact(), "Select a driver to see his contact information.") << "after a branch change";
        ChooseBranch(2);
        EXPECT_EQ(Keys(), (std::vector<std::string>{"V1"}));
        ChooseBranch(0);
        EXPECT_EQ(Rows(), 3);
        Press(Qt::Key_F1);
    }));
    ASSERT_EQ(Mails.size(), 1u);
    // The subject is the text of the due date, and the body is left to the user.
    EXPECT_EQ(Mails[0].Subject, "Driving license expires");
    EXPECT_TRUE(Mails[0].Lines.empty());
    EXPECT_EQ(Topics, (std::vector<std::string>{"75_status_dates.htm"}));
}

class AnniversaryList : public ListWindow<TJubelDriverForm> {
protected:
    void SetUp() override {
        ListWindow::SetUp();
        Form.Today = [] { return Today + 0.3; };
    }
    // The same day and month some years earlier. 29 February becomes the 28th whatever the target
    // year, so 2028-02-29 less 5 years gives 2023-02-28.
    static double YearsBefore(double date, int years) {
        int y, m, d;
        DecodeDate(date, y, m, d);
        return EncodeDate(y - years, m, m == 2 && d == 29 ? 28 : d);
    }
};

TEST_F(AnniversaryList, ListsTheNextThirtyOneDaysOfActiveDrivers) {
    // Both ends count, so today up to today + 30 makes 31 days; D3 on day 31 falls just outside.
    const double in30 = Today + 30, in31 = Today + 31;
    AddDriver("D1", "Abel", [&](TDriverData& d) {
        d.SetBirthDate(YearsBefore(in30, 40));
        d.SetCompany("B1");
    });
    AddDriver("D2", "Baum", [&](TDriverData& d) {
        d.SetEntryDate(YearsBefore(Today, 5));
        d.Email = "b@x.example";
    });
    AddDriver("D3", "Cole", [&](TDriverData& d) { d.SetBirthDate(YearsBefore(in31, 30)); });
    // Has a birthday today and is missing from the list only because he is inactive.
    AddDriver("D4", "Dorn", [&](TDriverData& d) {
        d.SetBirthDate(YearsBefore(Today, 30));
        d.SetActive(0);
    });
    AddDriver("D5", "Egg", [&](TDriverData& d) { d.SetBirthDate(YearsBefore(Today + 2, 30)); });
    RegWriteInteger("WAnniesDriverWidth", 500);
    std::vector<TJubelEvent*> annies;
    const int count = JubelTable->ListBetween(&annies, Today, Today + 30);
    EXPECT_TRUE(Run([&] {
        EXPECT_EQ(Form.width(), 700);
        EXPECT_EQ(Rows(), count) << "the count the status bar shows";
        // By the coming day: today, in 2 days, in 30 days.
        EXPECT_EQ(Keys(), (std::vector<std::string>{"D2", "D5", "D1"}));
        EXPECT_EQ(Cell(0, 3), "5th anniversary of employment");
        EXPECT_EQ(Cell(2, 3), "40th birthday");
        // Column 3 sorts by kind and then by stored date. D1 is ten years older than D5 and leads,
        // and the employment entry of D2 comes last.
        Form.ListView->SetSort(3 << 8 | soUp);
        EXPECT_EQ(Form.ListView->GetItem(0)->Key, "D1") << "birthdays first, the earliest stored date first";
        EXPECT_EQ(Form.ListView->GetItem(2)->Key, "D2");
        // Sorted as text, a date early in the next month could come before today's; D1 in 30 days
        // must be last.
        Form.ListView->SetSort(2 << 8 | soUp);
        EXPECT_EQ(Form.ListView->GetItem(2)->Key, "D1") << "by the day, not by the text";
        // Only D1 was given a branch, so the others disappear under a filter.
        ChooseBranch(2);
        EXPECT_EQ(Keys(), (std::vector<std::string>{"D1"}));
        ChooseBranch(0);
        Form.ListView->SetSort(0 << 8 | soUp);
        Select(1);
        EXPECT_EQ(Form.ListView->GetItem(1)->Key, "D2");
        ClickContactLink("b@x.example");
        Press(Qt::Key_F1);
    }));
    ASSERT_EQ(Mails.size(), 1u);
    EXPECT_EQ(Mails[0].Recipients, (std::vector<std::string>{"b@x.example"}));
    // Congratulations get neither a subject nor a body from the window.
    EXPECT_EQ(Mails[0].Subject, "");
    EXPECT_TRUE(Mails[0].Lines.empty());
    EXPECT_EQ(Topics, (std::vector<std::string>{"76_status_jubel.htm"}));
}

// Gives three drivers a last licence check 200 days ago, beyond the interval of 180, and records
// driver messages instead of storing them.
class LicenceReminder : public ListWindow<TWarnLForm> {
protected:
    void SetUp() override {
        ListWindow::SetUp();
        Settings->DrvLicenseControlInterval = 180;
        // Ends with a slash because the driver's key is appended directly, as the path in the
        // error text "D3/" shows.
        Settings->MessageFolder = (FRoot.Path() / "messages").string() + "/";
        std::filesystem::create_directories(FRoot.Path() / "messages");
        Form.Today = [] { return Today + 0.4; };
        Form.HasPrinter = [] { return false; };
        Form.OnCreateDriverMessage = [this](const std::string& key, const std::string& name,
                                            const std::string& subject, const std::string& body) {
            Messages.push_back(key + "/" + name + "/" + subject + "/" + body);
        };
        for (const char* key : {"D1", "D2", "D3"})
            AddDriver(key, std::string("Surname") + key,
                      [](TDriverData& d) { d.LicenceChecks = {int(Today) - 200}; });
    }
    std::vector<std::string> Messages;
};

TEST_F(LicenceReminder, OneTerminalMessagePerDriverThenTheButtonRests) {
    Run([this] {
        EXPECT_EQ(Rows(), 3);
        EXPECT_EQ(BoxTextOf([this] { Form.MessageButtonClick(); }),
                  "Ostrand messages have been created for all drivers.");
        // Once all messages exist the button is disabled, which prevents a second set for the same
        // drivers.
        EXPECT_FALSE(Form.MessageButton->isEnabled());
    });
    ASSERT_EQ(Messages.size(), 3u);
    // The name is given with the first names in front, unlike in the lists.
    EXPECT_EQ(Messages[0], "D1/Jo SurnameD1/Driving license verification required/" + LangText(3623));
    // Each driver gets a folder named after his key.
    for (const char* key : {"D1", "D2", "D3"})
        EXPECT_TRUE(std::filesystem::is_directory(FRoot.Path() / "messages" / key));
}

TEST_F(LicenceReminder, ABlockedFolderEndsTheBatchWithoutSuccess) {
    // A plain file with the driver's key as its name keeps the folder from being created.
    std::ofstream(FRoot.Path() / "messages" / "D3") << "in the way";
    Run([this] {
        EXPECT_EQ(BoxTextOf([this] { Form.MessageButtonClick(); }),
                  "Unable to access the message folder.|Folder: " + Settings->MessageFolder + "D3/");
        // The batch wasn't finished, so the button stays usable for another try.
        EXPECT_TRUE(Form.MessageButton->isEnabled());
    });
    // Drivers are handled in key order: D1 and D2 already have their messages when D3 fails, and
    // these are kept.
    EXPECT_EQ(Messages.size(), 2u);
}

TEST_F(LicenceReminder, TheMessageFolderMustBeSetAndThere) {
    const std::string missing = (FRoot.Path() / "gone").string() + "/";
    // An empty setting and a path that doesn't exist are reported differently; the second message
    // names the folder.
    const std::pair<std::string, std::string> cases[] = {
        {"", "No message folder has been specified.|Please specifiy in the application settings,|where to "
             "store new messages."},
        {missing, "The specified message folder is either not valid or not accessible.|Folder: " + missing},
    };
    for (const auto& [folder, error] : cases) {
        Settings->MessageFolder = folder;
        Run([this, error] { EXPECT_EQ(BoxTextOf([this] { Form.MessageButtonClick(); }), error); });
    }
    // Both cases must stop before the first message.
    EXPECT_TRUE(Messages.empty());
}

TEST_F(LicenceReminder, WideEnoughForItsButtons) {
    Run([this] {
        // This window has an additional button and needs more than the 700 pixels of the others.
        EXPECT_GE(Form.width(), 900);
        const int panel = Form.BottomPanel->width();
        // Buttons are placed from the right edge: 120 for closing, 360 for mail and 490 for
        // messages, so they keep their distances in a wider window.
        EXPECT_EQ(Form.CloseButton->x(), panel - 120);
        EXPECT_EQ(Form.EmailButton->x(), panel - 360);
        EXPECT_EQ(Form.MessageButton->x(), panel - 490);
        Press(Qt::Key_F1);
    });
    EXPECT_EQ(Topics, (std::vector<std::string>{"73_status_licenses.htm"}));
}

} // namespace
} // namespace qelm
