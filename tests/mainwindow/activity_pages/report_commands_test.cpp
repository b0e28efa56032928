/*
 * Runs the report commands and the synchronisation from the window's own menus and checks what
 * they lead to: a preview with its orientation, a message, a question, or lists read again. The
 * commands block in modal loops, so timers started beforehand play the user and press buttons from
 * inside those loops. ReportCommands works on a card moved to last week, and PreviewedOrientation
 * steps the wizard and closes the preview. SynchronizeCommand fills a target folder, runs the
 * dialog over it and then ticks the main loop to see what is reloaded.
 */
#include "chrome/kuvo_list_view.h"
#include "chrome/menu_entry_s.h"
#include "chrome/xelt_main_menu.h"
#include "controls/xelt_question.h"
#include "controls/xp_ex_action_menu.h"
#include "controls/zeq_button.h"
#include "dialogs/sync_target_list.h"
#include "dialogs/sync_targets.h"
#include "dialogs/synchronize_form.h"
#include "platform/print/print_preview.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/open_dialogs.h"
#include "reportforms/kind_list.h"
#include "reportforms/report_form.h"
#include "reportforms/report_kinds.h"
#include "reports/card_overview_drivers.h"
#include "reports/driver_report_jobs.h"
#include "reports/print_form.h"
#include "tests/mainwindow/activity_pages/activity_form_sandbox.h"
#include "tests/mainwindow/lists/list_archive.h"

#include <QApplication>
#include <stdexcept>

namespace qelm {
namespace {

// The card of the sandbox moved to the Monday and Tuesday of last week, so that the report
// commands over recent periods find data.
test::TCardContents RecentCard() {
    test::TCardContents card = test::TCardImageBuilder::TypicalContents();
    // DayOfTheWeek counts Monday as 1. On a Wednesday, day 3, this gives today - 3 + 1 - 7, nine
    // days back, which is the Monday of last week.
    const int monday = int(Date()) - DayOfTheWeek(Date()) + 1 - 7;
    // Seconds from Monday 1 March 2021 to that Monday. Adding the same amount to each day keeps
    // the distances between the days.
    const std::uint32_t shift = std::uint32_t(monday - int(EncodeDate(2021, 3, 1))) * 86400u;
    for (test::TCardDay& day : card.Days)
        day.Date += shift;
    // The expiry date moves on by a fixed 20 x 365 = 7300 days, independently of the shift of the
    // days.
    card.CardExpiryDate += 20u * 365u * 86400u;
    return card;
}

class ReportCommands : public test::TActivityFormSandbox {
protected:
    void SetUp() override {
        TActivityFormSandbox::SetUp();
        // Written after the base set-up and before a test loads the window, so that the window
        // reads the moved card.
        WriteFile("C_Files/CARD_0001.DDD", test::TCardImageBuilder{RecentCard()}.Build());
        CardOverviewDrivers.clear();
    }
    void TearDown() override {
        // Stopped first, so that the slot cannot fire while the window is being taken down.
        FPoll.stop();
        CardOverviewDrivers.clear();
        TActivityFormSandbox::TearDown();
    }
    // The window loaded with the card's driver selected and shown.
    THobixMainForm_2934& WithDriver() {
        THobixMainForm_2934& form = Loaded();
        test::ListView(form, "FActiveDriverListView")->SetItemIndex(0);
        QApplication::processEvents();
        return form;
    }
    // Runs the command, stepping an open report wizard with `wizardStep`; the orientation of the
    // print preview it opened (closed again), -1 when none opened.
    int PreviewedOrientation(const std::function<void()>& command,
                             const std::function<void()>& wizardStep = {}) {
        int orientation = -1;
        int steps = 0;
        // Drops the slot of an earlier call, which holds references to locals of that call that no
        // longer exist.
        FPoll.disconnect();
        QObject::connect(&FPoll, &QTimer::timeout, [&] {
            // The wizard is stepped only while no question or message box lies over it. Nine steps
            // are allowed; from the tenth on it is cancelled, so a wizard that never finishes
            // cannot hang the test.
            if (ReportForm && ReportForm->isVisible() && wizardStep && !QuestionBox.IsShowing() &&
                !MsgBox.Form)
                ++steps < 10 ? wizardStep() : ReportForm->AbbruchKnopfClick();
            // A visible print window may still be building its pages, so the slot waits for
            // psReady. The orientation is read before the modal result closes the window.
            if (PrintForm && PrintForm->isVisible() && PrintForm->PrintPreview->State() == psReady) {
                orientation = PrintForm->Orientation();
                PrintForm->SetModalResult(mrCancel);
            }
        });
        // Has to run before the command, because the slot does its work inside the modal loops
        // that the command enters.
        FPoll.start(5);
        command();
        FPoll.stop();
        return orientation;
    }
    // Clicks the entry and gives the report menu that opened, closed again; null when none.
    TXPExActionMenu* OpenedMenu(const char* field) {
        // The cast is unchecked: the field named must belong to a TMenuEntryS.
        auto* entry = static_cast<TMenuEntryS*>(Form().Entry(field));
        entry->OnClick(entry);
        QApplication::processEvents();
        TXPExActionMenu* shown = nullptr;
        // The report menu is recognised by being visible and having exactly four actions; a fifth
        // entry would make this return null. The pointer stays usable after the close, and the
        // tests trigger actions on the closed menu.
        for (TXPExActionMenu* menu : Form().findChildren<TXPExActionMenu*>())
            if (menu->isVisible() && menu->actions().size() == 4)
                shown = menu;
        if (shown)
            shown->close();
        return shown;
    }
    static void ChooseKind(const std::string& code) {
        const auto& items = ReportKindItems();
        // The items carry a leading "1", so "DrvOvv" is found as "1DrvOvv". The position found is
        // used as the list's index, which needs the list to have the same order as
        // ReportKindItems. An unknown code leaves the selection as it was.
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i] == "1" + code)
                ReportForm->FReportList->SetSelectedIndex(int(i));
    }

    QTimer FPoll;
};

TEST_F(ReportCommands, TheThreeReportEntriesOpenOneMenuWhoseEntriesRunTheReports) {
    THobixMainForm_2934& form = WithDriver();
    TXPExActionMenu* menu = OpenedMenu("FDrvReportEntry");
    ASSERT_NE(menu, nullptr);
    // The same pointer from all three entries shows that they share one menu, so running its
    // actions once covers them all.
    EXPECT_EQ(OpenedMenu("FShiftsReportEntry"), menu);
    EXPECT_EQ(OpenedMenu("FRemTimesReportEntry"), menu);
    const auto run = [&](int item) {
        return PreviewedOrientation([&] { menu->actions()[item]->trigger(); });
    };
    EXPECT_EQ(run(0), 1) << "last week's totals, landscape";
    EXPECT_EQ(run(2), 0) << "infringements of the last 28 days, portrait";
    (void)form;
}

TEST_F(ReportCommands, ReportsOfAPeriodWithoutDataOnlySayWhichPeriod) {
    // Puts the card with its original 2021 dates over the one from SetUp, before WithDriver loads
    // the window. Its days then lie outside the recent periods asked for.
    WriteFile("C_Files/CARD_0001.DDD",
              test::TCardImageBuilder{test::TCardImageBuilder::TypicalContents()}.Build());
    WithDriver();
    TXPExActionMenu* menu = OpenedMenu("FDrvReportEntry");
    ASSERT_NE(menu, nullptr);
    // Adds one for each preview that opened: an orientation of 0 or 1 counts, the -1 for none does
    // not.
    int previews = 0;
    std::string shown =
        ShownMessage([&] { previews += PreviewedOrientation([&] { menu->actions()[0]->trigger(); }) >= 0; });
    EXPECT_EQ(shown, NoAnalysableDataText(DriverReportPeriod(TDriverReportCommand::Week, int(Date()))));
    shown = ShownMessage([&] { menu->actions()[2]->trigger(); });
    EXPECT_EQ(shown, NoAnalysableDataText(
                         DriverReportPeriod(TDriverReportCommand::RecentInfringements, int(Date()))));
    EXPECT_EQ(previews, 0);
}

TEST_F(ReportCommands, AFailingInfringementReportIsShownNotSwallowed) {
    WithDriver();
    TXPExActionMenu* menu = OpenedMenu("FDrvReportEntry");
    ASSERT_NE(menu, nullptr);
    // The exception leaves from inside the print call, and its text has to arrive in the message
    // box.
    RunPrintFormRunner = [](QWidget*, const TPrintRequest&) -> bool {
        throw std::runtime_error("The printer driver failed.");
    };
    const std::string shown = ShownMessage([&] { menu->actions()[2]->trigger(); });
    // The runner is global, so it is taken out again before the next test prints.
    RunPrintFormRunner = nullptr;
    EXPECT_EQ(shown, "The printer driver failed.");
}

TEST_F(ReportCommands, AttestationWithoutBranchAsksAndStopsOnNo) {
    WithDriver();
    TXPExActionMenu* menu = OpenedMenu("FDrvReportEntry");
    ASSERT_NE(menu, nullptr);
    std::string asked;
    bool noFocused = false;
    QObject::connect(&FPoll, &QTimer::timeout, [&] {
        // IsShowing alone is not enough: the captions and the focus are read only once the form is
        // visible.
        if (!QuestionBox.IsShowing() || !QuestionBox.Form->isVisible())
            return;
        for (const TZeqLabel* line : QuestionBox.Form->LineLabels)
            if (line && line->isVisible())
                asked += (asked.empty() ? "" : "|") + line->Caption();
        // Read before the click below, which answers the question and ends it.
        noFocused = QuestionBox.Form->focusWidget() == QuestionBox.Form->NeinKnopf;
        QuestionBox.Form->NeinKnopf->OnClick();
    });
    FPoll.start(5);
    bool wizardOpened = false;
    QTimer watch;
    // The flag is only ever raised, so a wizard that opened and closed again would still be
    // noticed.
    QObject::connect(&watch, &QTimer::timeout, [&] { wizardOpened |= ReportForm != nullptr; });
    watch.start(5);
    menu->actions()[3]->trigger();
    EXPECT_EQ(asked, "No company data has been entered yet.|Do you want to enter the company data now?");
    EXPECT_TRUE(noFocused);
    EXPECT_FALSE(wizardOpened);
}

TEST_F(ReportCommands, ReportWizardConfirmedPreviewsTheJobAndEmptiesTheCardSummaryDrivers) {
    THobixMainForm_2934& form = WithDriver();
    CardOverviewDrivers.insert(CardDriverKey);
    const int orientation = PreviewedOrientation([&] { form.ReportCommand(); },
                                                 [] {
                                                     // Page 0 is where the kind is chosen; on the later
                                                     // pages each timer tick just presses the button
                                                     // until the preview opens.
                                                     if (ReportForm->PageIndex() == 0)
                                                         ChooseKind("DrvOvv");
                                                     ReportForm->WeiterKnopf->OnClick();
                                                 });
    EXPECT_EQ(orientation, 1);
    EXPECT_TRUE(CardOverviewDrivers.empty());
    EXPECT_FALSE(form.Loop().StateForTests().FirstBranchPending);
}

TEST_F(ReportCommands, ReportWizardCancelledRunsNothing) {
    THobixMainForm_2934& form = WithDriver();
    CardOverviewDrivers.insert(CardDriverKey);
    const int orientation = PreviewedOrientation([&] { form.ReportCommand(); },
                                                 [] { TOpenDialogs::Instance().Close("TReportForm"); });
    EXPECT_EQ(orientation, -1);
    // Only a confirmed run empties the set; after a cancel the key inserted above is still there.
    EXPECT_EQ(CardOverviewDrivers.size(), 1u);
    EXPECT_FALSE(form.Loop().StateForTests().FirstBranchPending);
}

TEST_F(ReportCommands, CardSummaryQueuedForTheLoopIsPreviewedAtTheReadTime) {
    THobixMainForm_2934& form = WithDriver();
    // Direct printing is turned off because the poll can only report the orientation of a preview
    // window.
    Settings->AutoDirectPrint = false;
    TMainLoopState& state = form.Loop().StateForTests();
    const auto queue = [&](const std::string& key) {
        state.FPrintOverviewPending = true;
        state.FPrintOverviewDriver = key;
        // Dates count in days, so this is a read time exactly one day ago.
        state.FPrintOverviewReadTime = Now() - 1;
        CardOverviewDrivers.insert(CardDriverKey);
        return PreviewedOrientation([&] {
            // Gives the loop up to five ticks to take up the request. The limit keeps the test
            // from hanging if the flag is never cleared.
            for (int i = 0; i < 5 && state.FPrintOverviewPending; ++i)
                form.Loop().Tick();
        });
    };
    // The unknown key goes first. It opens no preview, and the second call sets all the fields
    // anew.
    EXPECT_EQ(queue("no such driver"), -1);
    EXPECT_EQ(queue(CardDriverKey), 1);
    EXPECT_TRUE(CardOverviewDrivers.empty());
    EXPECT_EQ(state.FPrintOverviewReadTime, 0);
}

// The synchronisation dialog run from the main menu over a folder target; `run` starts its run.
class SynchronizeCommand : public test::TMainFormSandbox {
protected:
    void TearDown() override {
        MsgBox.CloseCurrent();
        TMainFormSandbox::TearDown();
    }
    // A target whose Data folder holds a branch and two drivers, the last inactive, that the archive lacks.
    void WriteTarget(bool cmOnly) {
        const std::string archive = Settings->DataFolder1;
        // WriteListArchive fills the folder the settings name, so they point at the target just
        // for this call. Left that way, the window would load the target as its own archive.
        Settings->DataFolder1 = Target();
        test::WriteListArchive(1, 2, 0);
        Settings->DataFolder1 = archive;
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(SaveDirTargets(DirTargetsFile(), {{"Stick", Target(), SyncImportOnly, cmOnly}}));
    }
    std::string Target() const { return (FRoot.Path() / "stick").string() + "/"; }
    // Opens the dialog from the main menu, runs the first folder target once and closes it.
    bool SynchronizeFromMenu(THobixMainForm_2934& form) {
        bool ran = false;
        // The end box shows inside the run, so a timer of its own closes it.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (MsgBox.Form && MsgBox.Form->isVisible())
                MsgBox.CloseCurrent();
        });
        closer.start(5);
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* dialog = dynamic_cast<TSynchronizeForm*>(window); dialog && dialog->isVisible()) {
                    if (!ran) {
                        // Set before the click, so that a later tick only closes the dialog and
                        // does not start a second run.
                        ran = true;
                        dialog->DirListBox->SetItemIndex(0);
                        dialog->DirSyncButton->OnClick();
                    }
                    TOpenDialogs::Instance().Close("TSynchronizeForm");
                }
        });
        poll.start(5);
        // Returns once the dialog has been closed by the poll, so the flag is final when it is
        // handed back.
        form.findChild<TXeltMainMenu*>("FMainMenu")->OnSynchronize();
        return ran;
    }
    int DriverRowsAfterTicks(THobixMainForm_2934& form) {
        // The loop takes up pending reloads in its ticks, so the row count is read only after six
        // of them.
        for (int tick = 0; tick < 6; ++tick)
            form.Loop().Tick();
        return test::ListView(form, "FActiveDriverListView")->GetItemCount();
    }
};

TEST_F(SynchronizeCommand, MasterDataBroughtIntoDataAreReadAgain) {
    WriteTarget(false);
    THobixMainForm_2934& form = Form();
    TMainLoopState& state = form.Loop().StateForTests();
    // With the start-up steps marked as done, the ticks do not stop at them and can get to the
    // lists.
    state.FirstRunConfigPending = state.FirstBranchPending = state.SmartCardCheckPending = false;
    EXPECT_EQ(DriverRowsAfterTicks(form), 0);
    ASSERT_TRUE(SynchronizeFromMenu(form));
    EXPECT_TRUE(state.BranchListReloadPending && state.MasterListsReloadPending);
    // The target brings two drivers, but the last one is inactive and so is missing from the list
    // of active drivers.
    EXPECT_EQ(DriverRowsAfterTicks(form), 1) << "the driver of the target is listed";
}

TEST_F(SynchronizeCommand, CardAndVehicleFilesOnlyLeaveTheTablesAlone) {
    WriteTarget(true);
    THobixMainForm_2934& form = Form();
    TMainLoopState& state = form.Loop().StateForTests();
    state.FirstRunConfigPending = state.FirstBranchPending = state.SmartCardCheckPending = false;
    // Uses up the reloads pending from the start, so that a flag found below could only come from
    // the synchronisation.
    DriverRowsAfterTicks(form);
    ASSERT_TRUE(SynchronizeFromMenu(form));
    EXPECT_FALSE(state.BranchListReloadPending || state.MasterListsReloadPending);
}

} // namespace
} // namespace qelm
