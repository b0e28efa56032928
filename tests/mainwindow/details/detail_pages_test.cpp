/*
 * Checks that choosing a record by its key fills or clears the caption, the master data and the
 * entries of its page, depending on the list tab on show. SetUp builds real pages and lists on a
 * window that stays hidden, connects them through TDetailEntries and TDetailPages, and puts
 * records into the global tables. The single test runs the same steps for drivers and vehicles
 * through TKind, which hides the differing calls behind functions. Each step builds on the page
 * state the previous one left.
 */
#include "mainwindow/details/detail_pages.h"

#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "chrome/driver_details_caption_bar.h"
#include "chrome/entry_s.h"
#include "chrome/menu_entry_s.h"
#include "chrome/tool_bar_s.h"
#include "chrome/vehicle_details_caption_bar.h"
#include "chrome/xelt_master_data_list.h"
#include "controls/menu_item.h"
#include "driverviews/zeq_notebook.h"
#include "mainwindow/activity_pages/activity_hint.h"
#include "mainwindow/activity_pages/driver_activity_page.h"
#include "mainwindow/activity_pages/vehicle_activity_page.h"
#include "mainwindow/details/detail_entries.h"
#include "mainwindow/frame/main_entry_specs.h"
#include "platform/ui/image_list.h"
#include "platform/ui/scroll_box.h"
#include "startup/settings.h"
#include "tests/mainwindow/activity_pages/activity_page_parts.h"
#include "tests/support/config_sandbox.h"

#include <QWidget>
#include <functional>
#include <memory>

namespace qelm {
namespace {

// Pointers to members, so that SetUp can create these entries in a loop. They are the slots of
// FTableEntries it fills before handing the whole set to the driver page's Build.
std::unique_ptr<TEntryS> TMainEntries::*const TableEntries[] = {
    &TMainEntries::ShiftsExpand,  &TMainEntries::ShiftsCollapse, &TMainEntries::ShiftsZoomIn,
    &TMainEntries::ShiftsZoomOut, &TMainEntries::ShiftsPrint,    &TMainEntries::ShiftsReport,
    &TMainEntries::ShiftsView,    &TMainEntries::RemTimesPrint,  &TMainEntries::RemTimesReport,
    &TMainEntries::RemTimesView};

// Both activity pages built on bare tabs beside the master lists' notebooks of active and
// inactive records, the caption bars, the master data lists and one entry of a record per page;
// an active and an inactive driver and vehicle in the tables.
class DetailPages : public test::TConfigSandbox, private TDetailEntriesUi {
protected:
    // The order is fixed by what each step needs: the sandbox before the settings, the pages
    // before the hint, the hint before both Build calls, and FEntries before FPages, which refers
    // to it.
    void SetUp() override {
        TConfigSandbox::SetUp();
        Settings = std::make_unique<TZeqAppSettings>();
        DriversTable = std::make_unique<TDriversTable>();
        VehiclesTable = std::make_unique<TVehiclesTable>();
        // The first pass adds the active pair and the second the inactive one. A driver and a
        // vehicle can share a key because each kind has its own table.
        for (int active : {1, 0}) {
            const std::string key = active ? "013_ACTIVE" : "013_INACTIVE";
            DriversTable->Add(std::make_unique<TDriverData>(key))->SetActive(active);
            VehiclesTable->Add(std::make_unique<TVehicleData>(key))->SetActive(active);
        }
        FWindow.resize(1000, 700);
        FDriverList = Tabs(2);
        FVehicleList = Tabs(2);
        // The pages show the records of the list tab on screen, as the window's host has them.
        FDriverHost.InactiveShown = [this] { return FDriverList->GetPageIndex() == 1; };
        FVehicleHost.InactiveShown = [this] { return FVehicleList->GetPageIndex() == 1; };
        TZeqNotebook* driverTabs = Tabs(3);
        TZeqNotebook* vehicleTabs = Tabs(2);
        FDriverPage = new TDriverActivityPage(driverTabs->widget(0), FDriverHost);
        FDriverPage->LayDown(driverTabs->widget(1), driverTabs->widget(2));
        FVehiclePage = new TVehicleActivityPage(vehicleTabs->widget(0), FVehicleHost);
        FVehiclePage->LayDown(vehicleTabs->widget(1));
        // The hint sits on a viewport of the vehicle page, so that page must exist first; both
        // pages then share this one hint.
        FHint = std::make_unique<TActivityHint>(FVehiclePage->Tab().High->viewport());
        auto* bar = new TToolBarS(&FWindow);
        for (auto slot : TableEntries) {
            // The assignment yields the slot itself, so entry refers to the owning pointer in
            // FTableEntries and the tool bar below gets only a raw pointer.
            auto& entry = FTableEntries.*slot = std::make_unique<TMenuEntryS>("");
            bar->AddEntry(entry.get());
        }
        FVehiclePage->Build(&FImages, *FHint);
        FDriverPage->Build(&FImages, *FHint, FTableEntries);
        // The interface is a private base, so the conversion has to happen here inside the class;
        // make_unique could not do it from the outside.
        TDetailEntriesUi& messages = *this;
        // Item 0 of each pair is the signature check and item 1 the deactivation. The empty braces
        // leave out the entries that depend on the record's state, which this test does not look
        // at.
        FEntries = std::make_unique<TDetailEntries>(
            messages,
            TDriverPageEntries{{FDriverData, {&FDriverRecordEntry}, &FDrvItems[0], {}, {}, &FDrvItems[1]},
                               {}},
            TVehiclePageEntries{{FVehicleData, {&FVehicleRecordEntry}, &FVehItems[0], {}, {}, &FVehItems[1]},
                                &FVehicleDeactivate});
        FPages = std::make_unique<TDetailPages>(
            *FEntries, TDriverDetailsParts{FDriverList, FDriverCaption, FDriverData, FDriverPage},
            TVehicleDetailsParts{FVehicleList, FVehicleCaption, FVehicleData, FVehiclePage}, [this] {
                // Runs at each page change and notes false as soon as either list is disabled,
                // which is how the test sees that the list was waiting at that moment.
                FListEnabledAtChange.push_back(FDriverList->isEnabled() && FVehicleList->isEnabled());
            });
    }
    void TearDown() override {
        // FPages goes first, while the entries, lists and pages it was given still exist; the
        // tables and settings follow once it is gone.
        FPages.reset();
        FHint.reset();
        VehiclesTable.reset();
        DriversTable.reset();
        Settings.reset();
        TConfigSandbox::TearDown();
    }

    // TDetailEntries requires both message calls, but the steps here check nothing about messages.
    void ClearDriverMessages() override {}
    void ShowDriverMessages(const std::string&) override {}

    // The notebook belongs to FWindow, so callers keep plain pointers. Its pages are bare and
    // reached by index, from widget(0) to widget(count - 1).
    TZeqNotebook* Tabs(int count) {
        auto* tabs = new TZeqNotebook(&FWindow);
        for (int i = 0; i < count; ++i)
            tabs->AddPage(("Tab" + std::to_string(i)).c_str());
        return tabs;
    }

    // What one kind of page shows, so that both kinds run through one table.
    struct TKind {
        const char* Name;
        std::function<void(const std::string& key)> Show;
        // A function and not a stored string, because the caption changes with each Show and has
        // to be read afterwards.
        std::function<std::string()> CaptionKey;
        TXeltMasterDataList* MasterData;
        TEntryS* RecordEntry;
        TEntryS* ViewEntry;
        TZeqNotebook* List;
    };
    // Call this only after SetUp: the list pointers and each page's ViewEntry are copied at once,
    // and the pages are null before it.
    std::vector<TKind> Kinds() {
        return {{"driver", [this](const std::string& key) { FPages->ShowDriver(key, false); },
                 [this] { return FDriverCaption->GetDriverKey(); }, FDriverData, &FDriverRecordEntry,
                 FDriverPage->Controls().ViewEntry, FDriverList},
                {"vehicle", [this](const std::string& key) { FPages->ShowVehicle(key, false); },
                 [this] { return FVehicleCaption->GetVehicleKey(); }, FVehicleData, &FVehicleRecordEntry,
                 FVehiclePage->Controls().ViewEntry, FVehicleList}};
    }

    // Declared first because the caption bars and data lists below take it as parent in their
    // initialisers; it is also destroyed last.
    QWidget FWindow;
    TZeqNotebook* FDriverList = nullptr;
    TZeqNotebook* FVehicleList = nullptr;
    test::TIdleDriverHost FDriverHost;
    test::TIdleVehicleHost FVehicleHost;
    TImageList FImages{16, 16};
    TMainEntries FTableEntries;
    std::unique_ptr<TActivityHint> FHint;
    TDriverActivityPage* FDriverPage = nullptr;
    TVehicleActivityPage* FVehiclePage = nullptr;
    TDriverDetailsCaptionBar* FDriverCaption = new TDriverDetailsCaptionBar(&FWindow);
    TVehicleDetailsCaptionBar* FVehicleCaption = new TVehicleDetailsCaptionBar(&FWindow);
    TXeltMasterDataList* FDriverData = new TXeltMasterDataList(&FWindow);
    TXeltMasterDataList* FVehicleData = new TXeltMasterDataList(&FWindow);
    TEntryS FDriverRecordEntry{""}, FVehicleRecordEntry{""}, FVehicleDeactivate{""};
    TMenuItem FDrvItems[2], FVehItems[2];
    std::unique_ptr<TDetailEntries> FEntries;
    std::unique_ptr<TDetailPages> FPages;
    std::vector<bool> FListEnabledAtChange;
};

// A record of the other state than the list's tab leaves the caption and master data as they
// are; an unknown key clears them. The list waits while the page changes.
TEST_F(DetailPages, ARecordIsShownOnlyFromTheListTabOfItsState) {
    // The steps depend on their order. The second expects 013_ACTIVE although 013_INACTIVE was
    // asked for, since the caption of the first step stays. The third empties the page, so the
    // fourth has to fill it anew.
    const struct {
        const char* step;
        int listTab;
        const char* key;
        const char* captionKey;
        bool masterRows;
        bool recordEntry;
        bool viewEntry;
    } steps[] = {
        {"active record", 0, "013_ACTIVE", "013_ACTIVE", true, true, true},
        {"inactive record on the active tab", 0, "013_INACTIVE", "013_ACTIVE", true, true, true},
        {"unknown key", 0, "013_GONE", "", false, false, false},
        {"inactive record on its tab", 1, "013_INACTIVE", "013_INACTIVE", true, true, true},
    };
    for (const TKind& kind : Kinds()) {
        for (const auto& s : steps) {
            kind.List->SetPageIndex(s.listTab);
            // Cleared after the tab switch, so that only changes caused by the Show call are
            // counted.
            FListEnabledAtChange.clear();
            kind.Show(s.key);
            EXPECT_EQ(kind.CaptionKey(), s.captionKey) << kind.Name << ": " << s.step;
            EXPECT_EQ(kind.MasterData->Count() > 0, s.masterRows) << kind.Name << ": " << s.step;
            EXPECT_EQ(kind.RecordEntry->Enabled(), s.recordEntry) << kind.Name << ": " << s.step;
            EXPECT_EQ(kind.ViewEntry->Enabled(), s.viewEntry) << kind.Name << ": " << s.step;
            // Two values mean that the change callback ran exactly twice, and two times false that
            // a list was disabled on both occasions; the next check proves that the list is
            // released again.
            EXPECT_EQ(FListEnabledAtChange, (std::vector<bool>{false, false})) << kind.Name << ": " << s.step;
            EXPECT_TRUE(kind.List->isEnabled()) << kind.Name << ": " << s.step;
        }
    }
}

} // namespace
} // namespace qelm
