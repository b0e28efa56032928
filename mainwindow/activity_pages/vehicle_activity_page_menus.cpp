// The vehicle view menus: the sections of the three activity views, the slot and colour modes of
// the use list, what the calendar counts as use, and the height and speed limit of the speed
// diagram; with the activity toolbar's expand, collapse and zoom commands and the speed diagram's
// readout, zoom and fit.
#include "chrome/menu_entry_s.h"
#include "chrome/radio_entry.h"
#include "chrome/xelt_color_list.h"
#include "controls/menu_item.h"
#include "controls/xp_ex_action_menu.h"
#include "mainwindow/activity_pages/vehicle_activity_page.h"
#include "mainwindow/common/menu_popup.h"
#include "platform/ui/scroll_box.h"
#include "vehicleviews/veh_cal_list.h"
#include "vehicleviews/veh_log_list.h"
#include "vehicleviews/veh_use_list.h"
#include "vehicleviews/xelt_speed_list.h"

#include <QEvent>
#include <QLabel>
#include <array>
#include <type_traits>

namespace qelm {

namespace {

using M = TVehicleViewMenu;
// The field of an item of the vehicle's menu.
using TSlot = TMenuItem* M::*;

// A section item and the setters it switches; nullptr where a view has no such section.
struct TVehicleSection {
    TSlot Item;
    void (TVehLogList::*Log)(bool);
    void (TVehUseList::*Use)(bool);
    void (TVehCalList::*Cal)(bool);
};

const TVehicleSection VehicleSections[] = {
    {&M::MenuVUseDriveTime, &TVehLogList::SetShowDriveTime, &TVehUseList::SetShowDriveTime, nullptr},
    {&M::MenuVUseBreakTime, &TVehLogList::SetShowBreakTime, &TVehUseList::SetShowBreakTime, nullptr},
    {&M::MenuVUseWorkTime, &TVehLogList::SetShowWorkTime, &TVehUseList::SetShowWorkTime, nullptr},
    {&M::MenuVUseAvailTime, &TVehLogList::SetShowAvailTime, &TVehUseList::SetShowAvailTime, nullptr},
    {&M::MenuVUseUnknownTime, &TVehLogList::SetShowUnknownTime, nullptr, nullptr},
    {&M::MenuVUseSymbols, &TVehLogList::SetShowSymbols, nullptr, nullptr},
    {&M::MenuVUseOutOfScope, nullptr, &TVehUseList::SetShowOutOfScope, nullptr},
    {&M::MenuVUseDiagrams, &TVehLogList::SetShowDiagrams, nullptr, nullptr},
    {&M::MenuVUseFaults, &TVehLogList::SetShowFaults, &TVehUseList::SetShowFaults,
     &TVehCalList::SetShowFaults},
    {&M::MenuVUseEvents, &TVehLogList::SetShowEvents, &TVehUseList::SetShowEvents,
     &TVehCalList::SetShowEvents},
    {&M::MenuVUseCardEvents, &TVehLogList::SetShowCardEvents, &TVehUseList::SetShowCardEvents, nullptr},
    {&M::MenuVUseOverspeedings, &TVehLogList::SetShowOverspeedings, &TVehUseList::SetShowOverspeedings,
     &TVehCalList::SetShowOverspeedings},
    {&M::MenuVUseFerryTrain, &TVehLogList::SetShowFerryTrain, &TVehUseList::SetShowFerryTrain,
     &TVehCalList::SetShowFerryTrain},
    {&M::MenuVUseControls, &TVehLogList::SetShowControls, &TVehUseList::SetShowControls,
     &TVehCalList::SetShowControls},
    {&M::MenuVUseDownloads, &TVehLogList::SetShowDownloads, &TVehUseList::SetShowDownloads,
     &TVehCalList::SetShowDownloads},
    {&M::MenuVUseLocks, &TVehLogList::SetShowLocks, &TVehUseList::SetShowLocks, &TVehCalList::SetShowLocks},
    {&M::MenuVUseOdometers, &TVehLogList::SetShowOdometers, nullptr, nullptr},
    {&M::MenuVUseDistances, &TVehLogList::SetShowDistances, nullptr, nullptr},
    {&M::MenuVUseCountries, nullptr, &TVehUseList::SetShowCountries, nullptr},
    {&M::MenuVUseComments, &TVehLogList::SetShowComments, nullptr, nullptr},
    {&M::MenuVUseCoDrivers, &TVehLogList::SetShowCoDrivers, nullptr, nullptr},
};

// The vertical zoom steps 0 to 8, factors 1 to 5 in halves.
constexpr std::array<TSlot, 9> ZoomSteps = {&M::VZoomMenu1x,  &M::VZoomMenu15x, &M::VZoomMenu2x,
                                            &M::VZoomMenu25x, &M::VZoomMenu3x,  &M::VZoomMenu35x,
                                            &M::VZoomMenu4x,  &M::VZoomMenu45x, &M::VZoomMenu5x};

// The breaks the calendar counts as use, in minutes; 0 counts none.
struct TBreakLimit {
    int Limit;
    TSlot Item;
};

constexpr TBreakLimit BreakLimits[] = {{0, &M::MenuVUsageBreak0},
                                       {15, &M::MenuVUsageBreak15},
                                       {30, &M::MenuVUsageBreak30},
                                       {45, &M::MenuVUsageBreak45},
                                       {60, &M::MenuVUsageBreak60}};

constexpr int ReadoutLeft = 5;

// Runs the command of the view on show: the log list (level 0), the use list (1) or the calendar
// (2); a view without the command is left alone.
template <class TLog, class TUse, class TCal>
void OnShownLevel(int level, TLog* log, void (std::type_identity_t<TLog>::*onLog)(), TUse* use,
                  void (std::type_identity_t<TUse>::*onUse)(), TCal* cal,
                  void (std::type_identity_t<TCal>::*onCal)()) {
    if (level == 0 && onLog)
        (log->*onLog)();
    else if (level == 1 && onUse)
        (use->*onUse)();
    else if (level == 2 && onCal)
        (cal->*onCal)();
}

// Switches one section of a view that has it. The call through the member pointer stays out of
// the item's lambda: GCC 12's vptr check miscompiles such a call inside a lambda and reports, or
// crashes on, a form that is alive.
template <class TView> void SetSection(TView* view, void (TView::*setter)(bool), bool value) {
    if (setter)
        (view->*setter)(value);
}

// Runs a handler after every resize of the watched widget.
class TResizeHook : public QObject {
public:
    TResizeHook(QWidget* watched, std::function<void()> handler)
        : QObject(watched), FHandler(std::move(handler)) {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            FHandler();
        return false;
    }

private:
    std::function<void()> FHandler;
};

} // namespace

int TVehicleActivityPage::UsageBreakLimit() const {
    for (const auto& [limit, slot] : BreakLimits)
        if (limit && (F.Menu.*slot)->Checked)
            return limit;
    return 0;
}

void TVehicleActivityPage::WireEntries() {
    F.High->OnClick = [this](TEntryS*) { SwitchLevel(0); };
    F.Medium->OnClick = [this](TEntryS*) { SwitchLevel(1); };
    F.Low->OnClick = [this](TEntryS*) { SwitchLevel(2); };
    F.Expand->OnClick = [this](TEntryS*) { ExpandClicked(); };
    F.Collapse->OnClick = [this](TEntryS*) { CollapseClicked(); };
    F.ZoomIn->OnClick = [this](TEntryS*) { ZoomInClicked(); };
    F.ZoomOut->OnClick = [this](TEntryS*) { ZoomOutClicked(); };
    F.SpeedHeight->OnClick = F.SpeedHeight->OnDropDown = [this](TEntryS*) { SpeedHeightDropDown(); };
    F.SpeedLimit->OnClick = F.SpeedLimit->OnDropDown = [this](TEntryS*) { SpeedLimitDropDown(); };
    F.ViewEntry->OnClick = [this](TEntryS*) { ViewOptionsClicked(); };
}

void TVehicleActivityPage::WireMenus() {
    const TVehicleViewMenu& m = F.Menu;
    for (const TVehicleSection& section : VehicleSections) {
        TMenuItem* item = m.*section.Item;
        item->OnClick = [this, item, section] {
            SetSection(F.UseList, section.Use, item->Checked);
            SetSection(F.LogList, section.Log, item->Checked);
            SetSection(F.CalList, section.Cal, item->Checked);
        };
    }
    m.MenuVUsePaintDrivers->OnClick = [this] { F.UseList->SetPaintCoDrivers(false); };
    m.MenuVUsePaintCoDrivers->OnClick = [this] { F.UseList->SetPaintCoDrivers(true); };
    m.MenuVUseActivities->OnClick = [this] {
        F.DriverColors->SetColorSelectable(false);
        F.UseList->SetColorActivities(true);
    };
    m.MenuVUseDrivers->OnClick = [this] {
        F.DriverColors->SetColorSelectable(true);
        F.UseList->SetColorActivities(false);
    };
    m.MenuVUseOldestTop->OnClick = [this] {
        if (TVehicleData* vehicle = FHost.ShownVehicle()) {
            RefreshCalList(vehicle);
            RefreshUseList(vehicle);
            RefreshLogList(vehicle);
        }
    };
    m.MenuVUseShowAll->OnClick = [this] { SetAllSections(true); };
    m.MenuVUseHideAll->OnClick = [this] { SetAllSections(false); };
    m.MenuVUsageDrive->OnClick = [this] { F.CalList->SetUsageDrive(F.Menu.MenuVUsageDrive->Checked); };
    m.MenuVUsageWork->OnClick = [this] { F.CalList->SetUsageWork(F.Menu.MenuVUsageWork->Checked); };
    m.MenuVUsageAvail->OnClick = [this] { F.CalList->SetUsageAvail(F.Menu.MenuVUsageAvail->Checked); };
    for (const auto& [limit, slot] : BreakLimits)
        (m.*slot)->OnClick = [this, limit = limit] { F.CalList->SetUsageBreakLimit(limit); };
    for (int step = 0; step < int(ZoomSteps.size()); ++step) {
        TMenuItem* item = m.*ZoomSteps[std::size_t(step)];
        item->OnClick = [this, item, step] {
            F.SpeedList->SetVertZoom(step);
            item->SetChecked(true);
        };
    }
    for (QAction* action : F.SpeedMenu->actions()) {
        auto* item = static_cast<TMenuItem*>(action);
        item->OnClick = [this, item] {
            F.SpeedList->SetOverspeedLimit(item == F.Menu.VSpeedMenuVehicle ? -1 : item->Tag);
            item->SetChecked(true);
        };
    }
}

void TVehicleActivityPage::SetAllSections(bool value) {
    for (const TVehicleSection& section : VehicleSections)
        (F.Menu.*section.Item)->Checked = value;
    F.UseList->SetAllSections(value, value, value, value, value, value, value, value, value, value, value,
                              value, value, value);
    F.LogList->SetAllSections(value, value, value, value, value, value, value, value, value, value, value,
                              value, value, value, value, value, value, value, value);
    F.CalList->SetAllSections(value, value, value, value, value, value, value,
                              F.Menu.MenuVUsageDrive->Checked, F.Menu.MenuVUsageWork->Checked,
                              F.Menu.MenuVUsageAvail->Checked, UsageBreakLimit());
}

void TVehicleActivityPage::ExpandClicked() {
    OnShownLevel(DetailLevel(), F.LogList, &TVehLogList::ExpandAll, F.UseList, &TVehUseList::ExpandAll,
                 F.CalList, &TVehCalList::ExpandAll);
}

void TVehicleActivityPage::CollapseClicked() {
    OnShownLevel(DetailLevel(), F.LogList, &TVehLogList::CollapseAll, F.UseList, &TVehUseList::CollapseAll,
                 F.CalList, &TVehCalList::CollapseAll);
}

void TVehicleActivityPage::ZoomInClicked() {
    OnShownLevel(DetailLevel(), F.LogList, nullptr, F.UseList, &TVehUseList::ZoomIn, F.CalList,
                 &TVehCalList::ZoomIn);
}

void TVehicleActivityPage::ZoomOutClicked() {
    OnShownLevel(DetailLevel(), F.LogList, nullptr, F.UseList, &TVehUseList::ZoomOut, F.CalList,
                 &TVehCalList::ZoomOut);
}

void TVehicleActivityPage::SpeedHeightDropDown() {
    PopupBelow(F.ZoomMenu, F.SpeedHeight);
}

void TVehicleActivityPage::SpeedLimitDropDown() {
    PopupBelow(F.SpeedMenu, F.SpeedLimit);
}

void TVehicleActivityPage::WireSpeedDiagram() {
    F.SpeedList->OnShowHint = [this](const std::string& text, int x, int y) { ShowSpeedReadout(text, x, y); };
    F.SpeedList->OnHideHint = [this] { HideSpeedReadout(); };
    F.SpeedList->OnZoomChanged = [this](int step) { SpeedZoomChanged(step); };
    F.SpeedZoomIn->OnClick = [this](TEntryS*) { SpeedZoomInClick(); };
    F.SpeedZoomOut->OnClick = [this](TEntryS*) { SpeedZoomOutClick(); };
    F.SpeedFit->OnClick = [this](TEntryS*) { SpeedFitClick(); };
    // The viewport, not the box: the box hears its resize before it lays out its viewport.
    new TResizeHook(F.SpeedBox->viewport(), [this] { SpeedBoxResize(); });
}

void TVehicleActivityPage::ShowSpeedReadout(const std::string& text, int x, int y) {
    F.SpeedReadoutLabel->move(ReadoutLeft, F.SpeedReadoutLabel->y());
    F.SpeedReadoutLabel->setText(QString::fromStdString(text));
    F.SpeedReadoutLabel->adjustSize();
    F.SpeedReadout->resize(F.SpeedReadoutLabel->width() + 10, F.SpeedReadoutLabel->height() + 4);
    F.SpeedReadout->move(x, y);
    F.SpeedReadout->show();
    F.SpeedReadout->raise();
}

void TVehicleActivityPage::HideSpeedReadout() {
    F.SpeedReadoutLabel->clear();
    F.SpeedReadout->hide();
}

void TVehicleActivityPage::SpeedZoomChanged(int step) {
    if (step < 0 || step >= static_cast<int>(ZoomSteps.size()))
        return;
    for (std::size_t i = 0; i < ZoomSteps.size(); ++i)
        (F.Menu.*ZoomSteps[i])->Checked = static_cast<int>(i) == step;
}

void TVehicleActivityPage::SpeedZoomInClick() {
    F.SpeedList->ZoomInAt(-1);
}

void TVehicleActivityPage::SpeedZoomOutClick() {
    F.SpeedList->ZoomOutAt(-1);
}

void TVehicleActivityPage::SpeedFitClick() {
    F.SpeedList->ResetZoom();
}

void TVehicleActivityPage::SpeedBoxResize() {
    // A diagram filled while its tab was hidden was fitted to no room; it fits once it has some. A
    // fitted one fits again: the vertical scroll bar shown after the fill narrows the viewport.
    const bool fitted = F.SpeedList->DayWidth() < MinSpeedDayWidth ||
                        F.SpeedList->DayWidth() == F.SpeedList->GraphWidth();
    F.SpeedList->resize(F.SpeedBox->viewport()->width(), F.SpeedList->height());
    if (fitted)
        F.SpeedList->ResetZoom();
    else
        F.SpeedList->SetDayWidth(F.SpeedList->DayWidth());
}

} // namespace qelm
