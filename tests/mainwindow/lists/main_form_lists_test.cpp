/*
 * Drives the main window against a generated archive and checks its lists, caption bars, tabs,
 * search boxes and load display. Loaded writes settings and archive first, then takes the form and
 * turns its main loop by hand, so a test decides how many ticks pass and can inspect the state
 * between them. Work the window puts off is followed through the pending flags of the loop state.
 * What shows only while a tick runs is sampled by a zero-interval timer.
 */
#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "chrome/company_details_caption_bar.h"
#include "chrome/data_list_caption_bar.h"
#include "chrome/driver_details_caption_bar.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "chrome/list_view_types.h"
#include "chrome/vehicle_details_caption_bar.h"
#include "chrome/xelt_main_tabs_header.h"
#include "chrome/xelt_status_bar.h"
#include "controls/jaqo_edit.h"
#include "controls/zeq_blue_panel.h"
#include "controls/zeq_label.h"
#include "driverviews/zeq_notebook.h"
#include "evaluation/driver_details_list.h"
#include "mainwindow/frame/main_window_controls.h"
#include "platform/rtl/date_time.h"
#include "startup/languages.h"
#include "startup/settings.h"
#include "tests/mainwindow/common/trace_file.h"
#include "tests/mainwindow/frame/main_form_sandbox.h"
#include "tests/mainwindow/lists/list_archive.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <algorithm>

namespace qelm {
namespace {

const std::string Downloaded = test::ListDriverKey(0); // today
const std::string NeverArchived = test::ListDriverKey(1);
// Index 3 gives branch 3 % 3 = 0, the same branch as driver 0.
const std::string SecondOfFirstBranch = test::ListDriverKey(3);
const std::string Inactive = test::ListDriverKey(5);
const std::string Manual = test::ListDriverKey(99);
const std::string FirstVehicle = test::ListVehicleKey(0);

// The generated archive (three branches, six drivers, three vehicles) with a manual driver and
// the first branch coded "NL01", loaded by the main window's start-up tasks.
class MainFormLists : public test::TMainFormSandbox {
protected:
    // Settings and archive are put in place before the form is asked for, so the load finds them.
    // The timer fires whenever events are processed during the ticks, which lets onLoadEvent see
    // the middle of the load. It is local and ends with this call, so a callback may capture the
    // caller's locals by reference.
    THobixMainForm_2934& Loaded(const std::function<void()>& onLoadEvent = {}) {
        Settings->CRemind = true;
        Settings->CRemindAfter = 21;
        test::WriteCodedListArchive();
        THobixMainForm_2934& form = Form();
        form.resize(1200, 800);
        QuietLoop(form);
        QTimer probe;
        if (onLoadEvent) {
            QObject::connect(&probe, &QTimer::timeout, onLoadEvent);
            probe.start(0);
        }
        for (int tick = 0; tick < 3; ++tick)
            form.Loop().Tick();
        return form;
    }
    TKuvoListView* List(const char* name) { return test::ListView(Form(), name); }
    TListViewItem* Row(const char* list, const std::string& key) {
        TKuvoListView* view = List(list);
        for (int i = 0; i < view->GetItemCount(); ++i)
            if (view->GetItem(i)->Key == key)
                return view->GetItem(i);
        return nullptr;
    }
    template <class T> T* Child(const char* name) { return Form().findChild<T*>(name); }
    TDataListCaptionBar* DriverListBar() { return Child<TDataListCaptionBar>("FDriverListCaptionBar"); }
    int Page(const char* notebook) { return Child<TZeqNotebook>(notebook)->GetPageIndex(); }
    TColor ColorOf(const char* list, const std::string& key) {
        TColor color = 0x123456;
        List(list)->OnGetItemFontColor(nullptr, Row(list, key), color, 0);
        return color;
    }
};

// The shown driver's details reload on a later tick, so its views never point into a freed
// model; another driver's leave the cache at once.
TEST_F(MainFormLists, AChangeReloadsTheShownDriverLaterAndOnlyForgetsAnother) {
    setenv("QELM_TEST_TRACE", (FRoot.Path() / "trace").c_str(), 1);
    // Serves as a scope guard: the deleter removes the variable on every way out, including the
    // early return of a failed ASSERT. The pointer itself is never used, but it must not be null,
    // or the deleter would not run.
    const std::unique_ptr<void, void (*)(void*)> untrace(&FRoot, [](void*) { unsetenv("QELM_TEST_TRACE"); });
    THobixMainForm_2934& form = Loaded();
    form.GoToDriver(Downloaded);
    ASSERT_EQ(Child<TDriverDetailsCaptionBar>("FDriverCaptionBar")->GetDriverKey(), Downloaded);
    TMainLoopState& state = form.Loop().StateForTests();
    // Clears a request that the load or the jump may have left, so the checks below see only what
    // the change notifications cause.
    state.FReloadDriverPending = false;
    DriverDetailsList->Get(SecondOfFirstBranch);
    const auto cached = [](const std::string& key) {
        const auto& entries = DriverDetailsList->Entries();
        return std::any_of(entries.begin(), entries.end(), [&key](const auto& e) { return e.Key == key; });
    };
    ASSERT_TRUE(cached(SecondOfFirstBranch));
    DriversTable->OnDriverChanged(*DriversTable->Find(SecondOfFirstBranch));
    EXPECT_FALSE(state.FReloadDriverPending);
    EXPECT_FALSE(cached(SecondOfFirstBranch)) << "dropped at once";

    const std::string shownLine = "driver page " + Downloaded;
    const int shownBefore = test::TraceCount(FRoot.Path() / "trace", shownLine);
    form.DriverDataChanged(Downloaded);
    EXPECT_TRUE(state.FReloadDriverPending);
    EXPECT_EQ(test::TraceCount(FRoot.Path() / "trace", shownLine), shownBefore) << "not at once";
    // One task a tick: the reload waits for the tasks before it.
    for (int tick = 0; tick < 10 && state.FReloadDriverPending; ++tick)
        form.Loop().Tick();
    EXPECT_FALSE(state.FReloadDriverPending);
    EXPECT_EQ(test::TraceCount(FRoot.Path() / "trace", shownLine), shownBefore + 1) << "shown again once";
}

// The tables free their records when they reload: no caption bar may still hold one, not even
// for the paints and events of the load.
TEST_F(MainFormLists, AReloadOfTheTablesLeavesNoFreedRecordShown) {
    THobixMainForm_2934& form = Loaded();
    form.GoToVehicle(FirstVehicle);
    form.GoToDriver(Downloaded);
    const auto* driverBar = form.Controls().FDriverCaptionBar;
    const auto* vehicleBar = form.Controls().FVehicleCaptionBar;
    const auto* branchBar = form.Controls().FCompanyCaptionBar;
    ASSERT_NE(driverBar->Company(), nullptr);
    ASSERT_NE(branchBar->Company(), nullptr);
    // The ids are copied because the reload frees the records they come from. Afterwards each
    // bar's pointer is compared with what the table finds under the same id.
    const std::string branch = driverBar->Company()->Id;
    const std::string shownBranch = branchBar->Company()->Id;
    TMainLoopState& state = form.Loop().StateForTests();
    form.Loop().RequestMasterDataReload();
    // The bound of ten ticks turns a flag that never clears into a failed check instead of an
    // endless loop.
    for (int tick = 0; tick < 10 && state.BranchListReloadPending; ++tick)
        form.Loop().Tick();
    ASSERT_TRUE(state.MasterListsReloadPending) << "the branches reload on a tick of their own";
    EXPECT_EQ(driverBar->Company(), CompanyTable->Find(branch));
    EXPECT_EQ(branchBar->Company(), CompanyTable->Find(shownBranch));

    bool heldDuringLoad = false;
    QTimer probe;
    // Looks only while the load panel shows. The |= keeps a single hit, so a bar that held a
    // record for just one sample still fails the test.
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (!form.InitPanel()->isHidden())
            heldDuringLoad |= driverBar->Driver() || vehicleBar->Vehicle();
    });
    probe.start(0);
    for (int tick = 0; tick < 10 && state.MasterListsReloadPending; ++tick)
        form.Loop().Tick();
    EXPECT_FALSE(heldDuringLoad);
    // Checked before the comparison below, which two null pointers would satisfy too.
    ASSERT_NE(vehicleBar->Vehicle(), nullptr) << "the list selects its first row again";
    EXPECT_EQ(vehicleBar->Vehicle(), VehiclesTable->Find(vehicleBar->GetVehicleKey()));
    EXPECT_EQ(driverBar->Driver(), DriversTable->Find(driverBar->GetDriverKey()));
}

TEST_F(MainFormLists, TheLoadShowsItsStagesWithTheWindowDisabled) {
    // Holds each text once, in the order of first appearance, since the timer may see the same
    // stage many times.
    std::vector<std::string> captions;
    bool disabledWhileShown = false;
    Loaded([&] {
        if (!FForm || FForm->InitPanel()->isHidden())
            return;
        disabledWhileShown |= !FForm->isEnabled();
        for (const char* label : {"InitCaptionLabel", "InitProgressLabel"}) {
            const std::string text = FForm->InitPanel()->findChild<TZeqLabel*>(label)->Caption();
            if (!text.empty() && std::find(captions.begin(), captions.end(), text) == captions.end())
                captions.push_back(text);
        }
    });
    // The first text carries dots, and the seven after it must follow in exactly this order. Going
    // through LangText keeps the check free of any fixed language.
    std::vector<std::string> expected = {LangText(2587) + "..."};
    for (int text : {2581, 2582, 2583, 2584, 2585, 2586, 2870})
        expected.push_back(LangText(text));
    EXPECT_EQ(captions, expected);
    EXPECT_TRUE(disabledWhileShown);
    EXPECT_TRUE(Form().isEnabled());
    EXPECT_TRUE(Form().InitPanel()->isHidden());
    // The limit is the 21 days set in Loaded. Driver 2, last downloaded 30 days ago, lies beyond
    // it, while drivers 0, 3, 4 and 5 are at most 15 days back.
    EXPECT_EQ(Child<TXeltStatusBar>("FStatusBar")->DriversCount(),
              DriversTable->CountDownloadsDue(Settings->CRemindAfter));
}

TEST_F(MainFormLists, AJumpToADriverMarksTheDriversTab) {
    THobixMainForm_2934& form = Loaded();
    TXeltMainTabsHeader& tabs = *Child<TXeltMainTabsHeader>("FMainTabsHeader");
    tabs.SetActivePage(1);
    // Makes sure the window has left the drivers page, so the 0 expected below must come from the
    // jump.
    ASSERT_EQ(Page("_MainNotebook"), 1);
    form.GoToDriver(Downloaded);
    EXPECT_EQ(Page("_MainNotebook"), 0);
    EXPECT_EQ(tabs.GetActivePage(), 0) << "the strip still marks the vehicles";
}

TEST_F(MainFormLists, SearchHidesRowsAndAJumpClearsIt) {
    THobixMainForm_2934& form = Loaded();
    TDataListCaptionBar* bar = DriverListBar();
    bar->OnSearchChanged("zzz");
    EXPECT_EQ(List("FActiveDriverListView")->GetVisibleCount(), 0);
    EXPECT_FALSE(form.NoDataPanel()->isHidden());
    EXPECT_EQ(form.Controls().FNoDataLabel->Caption(), LangText(1580));
    bar->OnSearchChanged("");
    EXPECT_TRUE(form.NoDataPanel()->isHidden());

    // Box text and filter are set separately, so the jump has both to clear. The notebook is also
    // moved off the drivers page and the target sits in the other driver list, so one call must
    // undo the search and switch both notebooks.
    bar->SetSearchText("zzz");
    bar->OnSearchChanged("zzz");
    Child<TZeqNotebook>("_MainNotebook")->SetPageIndex(1);
    form.GoToDriver(Inactive);
    EXPECT_TRUE(bar->SearchText().empty());
    TKuvoListView* inactive = List("FInactiveDriverListView");
    ASSERT_GE(inactive->GetItemIndex(), 0);
    EXPECT_EQ(inactive->GetItem(inactive->GetItemIndex())->Key, Inactive);
    EXPECT_EQ(Page("_MainNotebook"), 0);
    EXPECT_EQ(Page("_DriverListNotebook"), 1);
    EXPECT_EQ(Child<TDriverDetailsCaptionBar>("FDriverCaptionBar")->GetDriverKey(), Inactive);
    EXPECT_TRUE(inactive->GetItem(inactive->GetItemIndex())->Visible()) << "the row shows, selected";
    for (const char* name : {"FActiveDriverListView", "FInactiveDriverListView"})
        EXPECT_EQ(List(name)->GetVisibleCount(), List(name)->GetItemCount()) << name;
    const std::string all = std::to_string(inactive->GetItemCount());
    // With position 0, rfind matches only at the start, so this is a prefix test: for one inactive
    // row the line must begin with "1 of 1".
    EXPECT_EQ(bar->CountLine().rfind(all + " of " + all, 0), 0u) << bar->CountLine();
    EXPECT_TRUE(form.NoDataPanel()->isHidden());
}

// Each key reaches the box it is typed into although the filter after a key clears the list's
// selection; the keys go wherever the focus is, as the keyboard sends them.
TEST_F(MainFormLists, EveryKeyTypedIntoASearchBoxReachesIt) {
    THobixMainForm_2934& form = Loaded();
    // Qt reports a focus widget only while a window of the application is active, so the form is
    // shown and activated before any box takes the focus.
    form.show();
    form.activateWindow();
    QApplication::processEvents();
    // The texts follow from the generated names: driver 3 is Dolezal, David, the only match for
    // "dolezal da", and branch 2 is "Transport C". No vehicle matches the z's, so typing must go
    // on even when the list is empty.
    const struct {
        int Page;
        const char* Bar;
        const char* List;
        std::string Typed;
        int Shown;
    } cases[] = {
        {0, "FDriverListCaptionBar", "FActiveDriverListView", "dolezal da", 1},
        {1, "FVehicleListCaptionBar", "FActiveVehicleListView", "zzzzzzzzzz", 0},
        {2, "FCompanyListCaptionBar", "FActiveCompanyListView", "transport c", 1},
    };
    for (const auto& c : cases) {
        Child<TXeltMainTabsHeader>("FMainTabsHeader")->SetActivePage(c.Page);
        auto* bar = Child<TDataListCaptionBar>(c.Bar);
        bar->SearchEdit().setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), &bar->SearchEdit()) << c.Bar;
        for (char key : c.Typed) {
            // Works for lowercase letters and spaces only: 'd' gives Key_A + 3, which is Key_D.
            // Other characters in Typed would need their own mapping.
            const int code = key == ' ' ? int(Qt::Key_Space) : Qt::Key_A + (key - 'a');
            QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, QString(QChar(key)));
            // The focus widget is looked up again for each key, so if filtering moved the focus,
            // the next key would go astray and the text check below would fail. Processing events
            // after each key lets queued work run before the next one.
            QApplication::sendEvent(QApplication::focusWidget(), &press);
            QApplication::processEvents();
        }
        EXPECT_EQ(bar->SearchEdit().TextUTF8(), c.Typed) << c.Bar;
        EXPECT_EQ(List(c.List)->GetVisibleCount(), c.Shown) << c.Bar;
        EXPECT_EQ(QApplication::focusWidget(), &bar->SearchEdit()) << c.Bar;
    }
}

} // namespace
} // namespace qelm
