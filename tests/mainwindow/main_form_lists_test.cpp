/*
 * Builds the main window over a generated archive on disk and checks what its lists, tabs, search
 * box and load panel show. Loaded() writes the archive, creates the form and ticks its loop so
 * that the data is read. A test then changes a record, fires a table's change event or calls the
 * form, and reads the rows back by key. Window and tests share the global tables and Settings, and
 * widgets are looked up by object name, so renaming one in the window yields null here.
 */
#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "chrome/data_list_caption_bar.h"
#include "chrome/driver_details_caption_bar.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "chrome/list_view_types.h"
#include "chrome/xelt_main_tabs_header.h"
#include "chrome/xelt_status_bar.h"
#include "controls/zeq_blue_panel.h"
#include "controls/zeq_label.h"
#include "driverviews/zeq_notebook.h"
#include "platform/rtl/date_time.h"
#include "startup/languages.h"
#include "startup/settings.h"
#include "tests/mainwindow/list_archive.h"
#include "tests/mainwindow/main_form_sandbox.h"

#include <QTimer>
#include <algorithm>

namespace qelm {
namespace {

const std::string Downloaded = test::ListDriverKey(0); // today
const std::string NeverArchived = test::ListDriverKey(1);
// With three branches, drivers 0 and 3 both fall to the first one.
const std::string SecondOfFirstBranch = test::ListDriverKey(3);
const std::string Inactive = test::ListDriverKey(5);
// Index 99 is far beyond the six generated drivers, 0 to 5, so this key cannot clash with theirs.
const std::string Manual = test::ListDriverKey(99);
const std::string FirstVehicle = test::ListVehicleKey(0);

// The generated archive (three branches, six drivers, three vehicles) with a manual driver and
// the first branch coded "NL01", loaded by the main window's start-up tasks.
class MainFormLists : public test::TMainFormSandbox {
protected:
    THobixMainForm_2934& Loaded(const std::function<void()>& onLoadEvent = {}) {
        Settings->CRemind = true;
        Settings->CRemindAfter = 21;
        // The changes are saved inside the callback because the window reads the archive from disk
        // later; a change in memory alone could be lost in that load.
        test::WriteListArchive(3, 6, 3, [] {
            CompanyTable->Find("FM000001")->ShortName = "NL01";
            CompanyTable->Save();
            TDriverData& manual = *DriversTable->Add(std::make_unique<TDriverData>(Manual));
            manual.CardNation = 0x0D;
            manual.CardNumber = "DF000000000100";
            manual.SetIdentity("Manual", "Max", 20000, "de");
            manual.Manual = 1;
            manual.Save();
        });
        THobixMainForm_2934& form = Form();
        form.resize(1200, 800);
        QuietLoop(form);
        QTimer probe;
        // A timer with interval 0 fires whenever events are handled, so onLoadEvent gets to look
        // at the window while the load is still running. The timer is local and ends with this
        // method.
        if (onLoadEvent) {
            QObject::connect(&probe, &QTimer::timeout, onLoadEvent);
            probe.start(0);
        }
        for (int tick = 0; tick < 3; ++tick)
            form.Loop().Tick();
        return form;
    }
    TKuvoListView* List(const char* name) { return Form().ListView(name); }
    // Searches by key, since sorting moves the rows. Returns null when the list has no such row,
    // which the tests also use to prove absence.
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
    // Starts from a marker colour. The handler overwrites it only for a row that needs its own
    // colour, so getting 0x123456 back means the row is drawn as usual.
    TColor ColorOf(const char* list, const std::string& key) {
        TColor color = 0x123456;
        List(list)->OnGetItemFontColor(nullptr, Row(list, key), color, 0);
        return color;
    }
};

TEST_F(MainFormLists, RowsShowDaysBranchesAndReminders) {
    Loaded();
    const int today = int(Date());
    // Five active and one inactive row make up the six generated drivers; the manual one would be
    // a seventh.
    EXPECT_EQ(List("FActiveDriverListView")->GetItemCount(), 5);
    EXPECT_EQ(List("FInactiveDriverListView")->GetItemCount(), 1);
    EXPECT_NE(Row("FInactiveDriverListView", Inactive), nullptr);
    EXPECT_EQ(Row("FActiveDriverListView", Manual), nullptr) << "manual drivers get no row";
    EXPECT_EQ(Row("FInactiveDriverListView", Manual), nullptr);

    EXPECT_EQ(Row("FActiveDriverListView", Downloaded)->Texts()[2], "0");
    const TListViewItem* never = Row("FActiveDriverListView", NeverArchived);
    EXPECT_EQ(never->Texts()[2], LangText(1357));
    // The number behind the text is the sort value. A driver without a download gets today's day
    // number, as if the last one had been on day 0, which exceeds any real age.
    EXPECT_EQ(never->Texts().Objects(2), today) << "sorted as the oldest";

    TDriverData& due = *DriversTable->Find(SecondOfFirstBranch);
    TDriverData& notYet = *DriversTable->Find(Downloaded);
    // The limit of 21 days is inclusive: 21 days ago is due and coloured, 20 days ago is not.
    due.LastDownload = today - 21;
    notYet.LastDownload = today - 20;
    Form().UpdateDriverDaysColumn(due);
    EXPECT_EQ(Row("FActiveDriverListView", SecondOfFirstBranch)->Texts()[2], "21");
    EXPECT_EQ(ColorOf("FActiveDriverListView", SecondOfFirstBranch), TColor(0x0000D0));
    EXPECT_EQ(ColorOf("FActiveDriverListView", Downloaded), TColor(0x123456));

    EXPECT_EQ(Row("FActiveDriverListView", Downloaded)->Texts()[3], "NL01");
    EXPECT_EQ(Row("FActiveVehicleListView", FirstVehicle)->Texts()[2], "Transport A, Brno")
        << "a vehicle's first row names company and city";
    // The change event rebuilds the row's branch text, which from then on is the branch's short
    // name.
    VehiclesTable->OnVehicleChanged(*VehiclesTable->Find(FirstVehicle));
    EXPECT_EQ(Row("FActiveVehicleListView", FirstVehicle)->Texts()[2], "NL01");

    Form().RenameBranchInRows("NL01", "NL02");
    int renamed = 0;
    for (const char* list : {"FActiveDriverListView", "FInactiveDriverListView", "FActiveVehicleListView",
                             "FInactiveVehicleListView"})
        for (int i = 0; i < List(list)->GetItemCount(); ++i) {
            const TListViewTexts& texts = List(list)->GetItem(i)->Texts();
            // The branch is the last column in all four lists, though their column counts may
            // differ, hence the index from the end.
            const std::string& branch = texts[texts.Count() - 1];
            renamed += branch == "NL02";
            EXPECT_NE(branch, "NL01");
        }
    EXPECT_EQ(renamed, 3) << "two drivers and one vehicle of the first branch";
}

TEST_F(MainFormLists, BranchRowsFollowTheTableWithoutDoubles) {
    Loaded();
    TKuvoListView* branches = List("FActiveCompanyListView");
    ASSERT_EQ(branches->GetItemCount(), 3);
    // Sorting is switched on before the changes, so the list has to keep its order while rows are
    // replaced and added.
    branches->SetSort(soUp);
    // "FM000002" is already among the three branches, so this Add must update its row; only
    // "FM000009" brings a new one, which makes four.
    auto renamed = std::make_unique<TCompanyData>("FM000002");
    renamed->Name = "Aaron Freight";
    renamed->City = "Wels";
    CompanyTable->Add(std::move(renamed));
    auto added = std::make_unique<TCompanyData>("FM000009");
    added->Name = "Zenith Cargo";
    CompanyTable->Add(std::move(added));
    ASSERT_EQ(branches->GetItemCount(), 4) << "a branch stored again keeps its one row";
    EXPECT_EQ(branches->GetItem(0)->Texts()[0], "Aaron Freight") << "re-sorted by name";
    EXPECT_EQ(branches->GetItem(0)->Texts()[1], "Wels");
    EXPECT_EQ(branches->GetItem(3)->Key, "FM000009");
}

TEST_F(MainFormLists, AChangeReloadsTheShownDriverLaterAndOnlyForgetsAnother) {
    THobixMainForm_2934& form = Loaded();
    form.GoToDriver(Downloaded);
    ASSERT_EQ(Child<TDriverDetailsCaptionBar>("FDriverCaptionBar")->GetDriverKey(), Downloaded);
    TMainLoopState& state = form.Loop().StateForTests();
    // Cleared by hand so that a flag seen below can only come from the change events and not from
    // the jump.
    state.FReloadDriverPending = false;
    DriversTable->OnDriverChanged(*DriversTable->Find(SecondOfFirstBranch));
    EXPECT_FALSE(state.FReloadDriverPending);
    // A change to the shown driver merely sets the flag; the reload itself is left to the main
    // loop.
    DriversTable->OnDriverChanged(*DriversTable->Find(Downloaded));
    EXPECT_TRUE(state.FReloadDriverPending);
}

TEST_F(MainFormLists, TheLoadShowsItsStagesWithTheWindowDisabled) {
    std::vector<std::string> captions;
    bool disabledWhileShown = false;
    Loaded([&] {
        // The probe also fires while the panel is not up; those moments say nothing about the load
        // and are skipped.
        if (!FForm || FForm->InitPanel()->isHidden())
            return;
        // One sighting of the disabled window is enough, so the flag is latched with |=.
        disabledWhileShown |= !FForm->isEnabled();
        for (const char* label : {"InitCaptionLabel", "InitProgressLabel"}) {
            const std::string text = FForm->InitPanel()->findChild<TZeqLabel*>(label)->Caption();
            // The same text is seen on many firings and is kept once, in order of first
            // appearance. A stage that handles no events while it is shown would be missing here.
            if (!text.empty() && std::find(captions.begin(), captions.end(), text) == captions.end())
                captions.push_back(text);
        }
    });
    // The heading comes first, with dots added, followed by the seven progress texts in the order
    // of the load.
    std::vector<std::string> expected = {LangText(2587) + "..."};
    for (int text : {2581, 2582, 2583, 2584, 2585, 2586, 2870})
        expected.push_back(LangText(text));
    EXPECT_EQ(captions, expected);
    EXPECT_TRUE(disabledWhileShown);
    EXPECT_TRUE(Form().isEnabled());
    EXPECT_TRUE(Form().InitPanel()->isHidden());
    // The status bar must have counted with the same limit of days as the reminders.
    EXPECT_EQ(Child<TXeltStatusBar>("FStatusBar")->DriversCount(),
              DriversTable->CountDownloadsDue(Settings->CRemindAfter));
}

TEST_F(MainFormLists, AJumpToADriverMarksTheDriversTab) {
    THobixMainForm_2934& form = Loaded();
    TXeltMainTabsHeader& tabs = *Child<TXeltMainTabsHeader>("FMainTabsHeader");
    // Starts on the vehicles. The strip and the notebook are separate widgets, so the jump has to
    // move both, and both are checked.
    tabs.SetActivePage(1);
    ASSERT_EQ(Page("_MainNotebook"), 1);
    form.GoToDriver(Downloaded);
    EXPECT_EQ(Page("_MainNotebook"), 0);
    EXPECT_EQ(tabs.GetActivePage(), 0) << "the strip still marks the vehicles";
}

TEST_F(MainFormLists, SearchHidesRowsAndAJumpClearsIt) {
    THobixMainForm_2934& form = Loaded();
    TDataListCaptionBar* bar = DriverListBar();
    // The event is called directly, as if the user had typed. No driver matches "zzz", so the list
    // is empty and the panel explains why.
    bar->OnSearchChanged("zzz");
    EXPECT_EQ(List("FActiveDriverListView")->GetVisibleCount(), 0);
    EXPECT_FALSE(form.NoDataPanel()->isHidden());
    EXPECT_EQ(form.NoDataPanel()->findChild<TZeqLabel*>("NoDataLabel")->Caption(), LangText(1580));
    bar->OnSearchChanged("");
    EXPECT_TRUE(form.NoDataPanel()->isHidden());

    // This time the box holds the text as well, so that the jump has something to clear.
    bar->SetSearchText("zzz");
    bar->OnSearchChanged("zzz");
    Child<TZeqNotebook>("_MainNotebook")->SetPageIndex(1);
    // The target is the hardest case: the vehicles page is open, the driver sits in the inactive
    // list, and the search hides the row. The jump must clear the search, switch both notebooks
    // and select the row.
    form.GoToDriver(Inactive);
    EXPECT_TRUE(bar->SearchText().empty());
    EXPECT_EQ(List("FInactiveDriverListView")->GetItem(List("FInactiveDriverListView")->GetItemIndex())->Key,
              Inactive);
    EXPECT_EQ(Page("_MainNotebook"), 0);
    EXPECT_EQ(Page("_DriverListNotebook"), 1);
    EXPECT_EQ(Child<TDriverDetailsCaptionBar>("FDriverCaptionBar")->GetDriverKey(), Inactive);
}

} // namespace
} // namespace qelm
