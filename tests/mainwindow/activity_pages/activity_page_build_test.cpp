// Both activity pages as the window builds them, but without the window: laid down on tabs of
// their own, their controls built on those tabs, their splitters and their entries without a record.
#include "archive/driver_data.h"
#include "archive/vehicle_data.h"
#include "chrome/entry_s.h"
#include "chrome/menu_entry_s.h"
#include "chrome/radio_entry.h"
#include "chrome/tool_bar_s.h"
#include "chrome/xelt_options_list.h"
#include "controls/menu_item.h"
#include "driverviews/drv_cal_list.h"
#include "driverviews/drv_log_list.h"
#include "driverviews/drv_shift_list.h"
#include "driverviews/drv_use_list.h"
#include "driverviews/zeq_notebook.h"
#include "driverviews/zeq_splitter.h"
#include "mainwindow/activity_pages/activity_hint.h"
#include "mainwindow/activity_pages/driver_activity_page.h"
#include "mainwindow/activity_pages/usage_color_strip.h"
#include "mainwindow/activity_pages/vehicle_activity_page.h"
#include "mainwindow/activity_pages/view_menu_specs.h"
#include "mainwindow/frame/main_entry_specs.h"
#include "platform/ui/image_list.h"
#include "platform/ui/scroll_box.h"
#include "reportforms/drv_rem_times_list.h"
#include "startup/settings.h"
#include "tests/mainwindow/activity_pages/activity_page_parts.h"
#include "tests/support/config_sandbox.h"
#include "vehicleviews/veh_log_list.h"
#include "vehicleviews/xelt_speed_list.h"

#include <QApplication>
#include <map>
#include <memory>
#include <span>

namespace qelm {
namespace {

// Entries that belong to the window and not to the driver page. SetUp makes one for each slot and
// hands them to the page's Build, which drives them from then on.
const std::pair<std::unique_ptr<TEntryS> TMainEntries::*, const char*> TableEntries[] = {
    {&TMainEntries::ShiftsExpand, "FShiftsExpandEntry"},
    {&TMainEntries::ShiftsCollapse, "FShiftsCollapseEntry"},
    {&TMainEntries::ShiftsZoomIn, "FShiftsZoomInEntry"},
    {&TMainEntries::ShiftsZoomOut, "FShiftsZoomOutEntry"},
    {&TMainEntries::ShiftsPrint, "FShiftsPrintEntry"},
    {&TMainEntries::ShiftsReport, "FShiftsReportEntry"},
    {&TMainEntries::ShiftsView, "FShiftsViewEntry"},
    {&TMainEntries::RemTimesPrint, "FRemTimesPrintEntry"},
    {&TMainEntries::RemTimesReport, "FRemTimesReportEntry"},
    {&TMainEntries::RemTimesView, "FRemTimesViewEntry"}};

class ActivityPageBuild : public test::TConfigSandbox {
protected:
    void SetUp() override {
        TConfigSandbox::SetUp();
        // Made once the sandbox is set up, since a new settings object takes its values from the
        // store.
        Settings = std::make_unique<TZeqAppSettings>();
        FWindow.resize(1000, 700);
        // Three tabs for the driver, holding activities, shifts and remaining times, and two for
        // the vehicle, holding activities and speed. A page is constructed on tab 0 and receives
        // the others through LayDown.
        FDriverTabs = Tabs("_DriverDetailsNotebook", 3);
        FVehicleTabs = Tabs("_VehicleDetailsNotebook", 2);
        FDriverPage = new TDriverActivityPage(FDriverTabs->widget(0), FDriverHost);
        SetAlign(FDriverPage, alClient);
        FDriverPage->LayDown(FDriverTabs->widget(1), FDriverTabs->widget(2));
        FVehiclePage = new TVehicleActivityPage(FVehicleTabs->widget(0), FVehicleHost);
        SetAlign(FVehiclePage, alClient);
        FVehiclePage->LayDown(FVehicleTabs->widget(1));
        // The hint starts in a box that exists only after LayDown, and both Build calls need the
        // hint. That fixes the order: lay down, make the hint, build.
        FHint = std::make_unique<TActivityHint>(FVehiclePage->Tab().High->viewport());
        auto* bar = new TToolBarS(&FWindow);
        for (const auto& [slot, field] : TableEntries) {
            // The slot is a member pointer, so one loop fills fields of different names.
            // FTableEntries owns the entry and the toolbar gets a plain pointer.
            auto& entry = FTableEntries.*slot = std::make_unique<TMenuEntryS>(field);
            entry->Name = field;
            bar->AddEntry(entry.get());
        }
        FVehiclePage->Build(&FImages, *FHint);
        FDriverPage->Build(&FImages, *FHint, FTableEntries);
        // Shown and run through the event loop so that the layouts are worked out; the splitter
        // test reads real widths and heights.
        FWindow.show();
        QApplication::processEvents();
    }
    void TearDown() override {
        // Released here, while the window and the box it was built in still stand; the fixture's
        // members are destroyed only after TearDown.
        FHint.reset();
        Settings.reset();
        TConfigSandbox::TearDown();
    }

    TZeqNotebook* Tabs(const char* name, int count) {
        // The window is the parent and deletes the notebook, so the fixture keeps a plain pointer.
        auto* tabs = new TZeqNotebook(&FWindow);
        tabs->setObjectName(name);
        SetAlign(tabs, alClient);
        for (int i = 0; i < count; ++i)
            tabs->AddPage(("Tab" + std::to_string(i)).c_str());
        return tabs;
    }
    // Brings every notebook page that holds the widget to the front, so it is laid out.
    void Reveal(QWidget* widget) {
        // A page is a direct child of its notebook, so each step up asks whether the parent is
        // one. The walk goes on after a match, which also turns the outer notebook when notebooks
        // are nested.
        for (QWidget* page = widget; page && page->parentWidget(); page = page->parentWidget())
            if (auto* notebook = qobject_cast<TZeqNotebook*>(page->parentWidget()))
                notebook->SetPageIndex(notebook->indexOf(page));
        QApplication::processEvents();
    }
    // Reaches the page's own entries and the window's shift and remaining-times entries through
    // the same controls structure, so a test can treat them alike.
    std::vector<TEntryS*> DriverCommandEntries() const {
        const TDriverActivityControls& d = FDriverPage->Controls();
        return {d.High,          d.Medium,         d.Low,          d.Expand,         d.Collapse,
                d.ZoomIn,        d.ZoomOut,        d.Print,        d.Report,         d.ViewEntry,
                d.ShiftsExpand,  d.ShiftsCollapse, d.ShiftsZoomIn, d.ShiftsZoomOut,  d.ShiftsPrint,
                d.ShiftsReport,  d.RemTimesReport};
    }

    QWidget FWindow;
    TZeqNotebook* FDriverTabs = nullptr;
    TZeqNotebook* FVehicleTabs = nullptr;
    TImageList FImages{16, 16};
    TMainEntries FTableEntries;
    std::unique_ptr<TActivityHint> FHint;
    test::TIdleDriverHost FDriverHost;
    test::TIdleVehicleHost FVehicleHost;
    TDriverActivityPage* FDriverPage = nullptr;
    TVehicleActivityPage* FVehiclePage = nullptr;
};

// A row that names another row's field leaves its own field empty or the other holding the wrong
// item; the page's code would then switch an item the row does not describe.
template <class TMenu>
void ExpectEachRowInItsField(std::span<const TViewMenuItemSpec<TMenu>> specs, const TMenu& menu) {
    for (const TViewMenuItemSpec<TMenu>& spec : specs) {
        // Read through the row's member pointer: if two rows swapped their slots, the object name
        // would differ from the row's Item.
        const TMenuItem* item = menu.*spec.Slot;
        ASSERT_NE(item, nullptr) << spec.Item;
        EXPECT_EQ(item->objectName().toStdString(), spec.Item);
        // The parent is the menu the item was put into, so an item that landed in the wrong
        // submenu is caught as well.
        EXPECT_EQ(item->parent()->objectName().toStdString(), spec.Menu) << spec.Item;
    }
}

TEST_F(ActivityPageBuild, EveryMenuRowFillsItsOwnField) {
    ExpectEachRowInItsField(VehicleViewMenuItems(), FVehiclePage->Controls().Menu);
    ExpectEachRowInItsField(DriverViewMenuItems(), FDriverPage->Controls().Menu);
}

// The views sit on the tab the window shows them on, and the shift and remaining-times entries
// the page drives are the window's table entries.
TEST_F(ActivityPageBuild, EveryViewIsBuiltOnItsOwnTab) {
    const TDriverActivityControls& d = FDriverPage->Controls();
    const TVehicleActivityControls& v = FVehiclePage->Controls();
    const std::pair<QWidget*, QWidget*> cases[] = {
        {d.LogList, FDriverTabs->widget(0)},      {d.UseList, FDriverTabs->widget(0)},
        {d.CalList, FDriverTabs->widget(0)},      {d.ShiftList, FDriverTabs->widget(1)},
        {d.RemTimesList, FDriverTabs->widget(2)}, {d.ShiftOptions, FDriverTabs->widget(1)},
        {d.RemTimesOptions, FDriverTabs->widget(2)}, {v.LogList, FVehicleTabs->widget(0)},
        {v.UsageOptions, FVehicleTabs->widget(0)}, {v.SpeedList, FVehicleTabs->widget(1)},
        {v.SpeedLineal, FVehicleTabs->widget(1)}, {FVehiclePage->UsageStrip(), FVehicleTabs->widget(0)},
    };
    for (const auto& [control, tab] : cases) {
        ASSERT_NE(control, nullptr);
        // True at any depth, so a view may lie inside scroll boxes and inner notebooks as long as
        // they are on that tab.
        EXPECT_TRUE(tab->isAncestorOf(control)) << control->objectName().toStdString();
    }
    EXPECT_EQ(d.ShiftsReport, FTableEntries.ShiftsReport.get());
    EXPECT_EQ(d.RemTimesViewEntry, FTableEntries.RemTimesView.get());
    EXPECT_EQ(FDriverPage->Entry("FDrvReportEntry"), d.Report);
    EXPECT_EQ(FVehiclePage->Entry("FSpeedLimitEntry"), v.SpeedLimit);
    // Entry answers only for entries the page itself made. A table entry gives null here although
    // the page's controls point to it.
    EXPECT_EQ(FDriverPage->Entry("FShiftsReportEntry"), nullptr);
}

// The use lists' options stop where they show every item; the options panels beside the views
// stop at 250 pixels.
TEST_F(ActivityPageBuild, SplittersStopAtTheirLimits) {
    struct TCase {
        const char* Splitter;
        int Proposed;
        int Size;
    };
    // Each row is a splitter, the size asked for and the size expected. A size above the limit is
    // cut to it, 500 to 370, and one below is taken as it is, so 398 passes just under 400.
    const TCase cases[] = {
        {"DriverUseViewOptionsSplitter", 500, 370},  {"DriverUseViewOptionsSplitter", 200, 200},
        {"VehicleUseViewOptionsSplitter", 500, 400}, {"VehicleUseViewOptionsSplitter", 398, 398},
        {"DriverActivitiesSplitter", 400, 250},      {"DriverDetailsShiftsSplitter", 400, 250},
        {"RemTimesActivitiesSplitter", 400, 250},    {"VehicleActivitiesSplitter", 240, 240},
        {"VehicleActivitiesSplitter", 400, 250},
    };
    // Level 1 brings up the use lists, whose options two of the splitters resize.
    FDriverPage->SwitchLevel(1);
    FVehiclePage->SwitchLevel(1);
    for (const TCase& c : cases) {
        auto* splitter = FWindow.findChild<TZeqSplitter*>(c.Splitter);
        ASSERT_NE(splitter, nullptr) << c.Splitter;
        // A splitter on a hidden tab has no worked-out layout, so its tab is brought to the front
        // before anything is measured.
        Reveal(splitter);
        QWidget* neighbour = splitter->Neighbour();
        ASSERT_NE(neighbour, nullptr) << c.Splitter;
        splitter->ResizeNeighbour(c.Proposed);
        // A splitter aligned to the right changes its neighbour's width, the others its height, so
        // the limit is read in that direction.
        const bool sideways = AlignOf(splitter) == alRight;
        EXPECT_EQ(sideways ? neighbour->width() : neighbour->height(), c.Size)
            << c.Splitter << " asked for " << c.Proposed;
    }
}

// Without a record nothing on the pages' toolbars has anything to act on.
TEST_F(ActivityPageBuild, NoRecordDisablesEveryEntryOfThePages) {
    // Enabled first, so that the disabled state found below must come from Show and not from how
    // the entries were built.
    for (TEntryS* entry : DriverCommandEntries())
        entry->SetEnabled(true);
    FDriverPage->Show(nullptr);
    FVehiclePage->Show(nullptr);
    for (TEntryS* entry : DriverCommandEntries())
        EXPECT_FALSE(entry->Enabled()) << entry->Name;
    const TVehicleActivityControls& v = FVehiclePage->Controls();
    // High, Low and SpeedLimit are of derived types, and a braced list in a loop needs one common
    // type, hence the casts.
    for (TEntryS* entry : {static_cast<TEntryS*>(v.High), static_cast<TEntryS*>(v.Low), v.Expand, v.Print,
                           v.ViewEntry, v.SpeedZoomIn, static_cast<TEntryS*>(v.SpeedLimit), v.SpeedPrint})
        EXPECT_FALSE(entry->Enabled()) << entry->Name;
}

} // namespace
} // namespace qelm
