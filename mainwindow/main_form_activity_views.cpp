// The activity-view pages of the driver and vehicle details: every view on its scroll box, the
// option lists built from the view-option menus, the colour lists, the hint panels, the speed
// page, the toolbars and the interval bars. The order matters: the option and colour lists exist
// before the language routine captions them, the hint panel before any view asks for it.
#include "activityviews/log_list_header.h"
#include "activityviews/selection_sums.h"
#include "chrome/entry_label.h"
#include "chrome/menu_entry_s.h"
#include "chrome/radio_entry.h"
#include "chrome/tool_bar_s.h"
#include "chrome/xelt_color_list.h"
#include "chrome/xelt_options_list.h"
#include "controls/fovu_panel.h"
#include "controls/interval_panel.h"
#include "controls/jaqo_label.h"
#include "controls/menu_item.h"
#include "controls/skin_images.h"
#include "controls/xp_ex_action_menu.h"
#include "controls/zeq_label.h"
#include "driverviews/drv_cal_list.h"
#include "driverviews/drv_log_list.h"
#include "driverviews/drv_shift_list.h"
#include "driverviews/drv_use_list.h"
#include "driverviews/zeq_splitter.h"
#include "mainwindow/activity_hint.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/main_entry_specs.h"
#include "mainwindow/view_menu_specs.h"
#include "platform/ui/align.h"
#include "platform/ui/scroll_box.h"
#include "reportforms/drv_rem_times_list.h"
#include "startup/languages.h"
#include "vehicleviews/veh_cal_list.h"
#include "vehicleviews/veh_log_list.h"
#include "vehicleviews/veh_use_list.h"
#include "vehicleviews/xelt_speed_lineal.h"
#include "vehicleviews/xelt_speed_list.h"

#include <QLabel>
#include <QScrollBar>

namespace qelm {

namespace {

// Starting height of the speed list in px; its width is taken from the viewport.
constexpr int SpeedListHeight = 500;

// Searches the whole widget tree below the form, not just direct children. The result is null when
// no object has both this name and this type, so the names used here must match those given when
// the tabs were laid down.
template <class T> T* Child(QWidget* form, const std::string& name) {
    return form->findChild<T*>(QString::fromStdString(name));
}

// The strip under a view shows what the view's selection sums up.
void ConnectSelectionSums(QWidget* form, TActivityView* view, const char* panel, const std::string& prefix,
                          bool folds) {
    // Collects the strip's labels once, so that a change of selection needs no further search.
    // UnknownLabel stays null where the layout has none: on the vehicle pages and on the driver's
    // Low page. The callers pass folds as false for the two High views, whose strip holds only the
    // selection row, and as true for the views whose strip has a details row above it.
    const TSelectionLabels labels{Child<QWidget>(form, panel),
                                  Child<QWidget>(form, prefix + "CaptionLabel"),
                                  Child<TZeqLabelBase>(form, prefix + "DriveLabel"),
                                  Child<TZeqLabelBase>(form, prefix + "WorkLabel"),
                                  Child<TZeqLabelBase>(form, prefix + "BreakLabel"),
                                  Child<TZeqLabelBase>(form, prefix + "AvailLabel"),
                                  Child<TZeqLabelBase>(form, prefix + "UnknownLabel"),
                                  folds};
    // The labels are copied into the handler, since the local struct is gone when the view calls
    // it. The copy holds plain pointers; the widgets still belong to the form.
    view->OnSelectionSums = [labels](const TSelectionSums& sums) { ShowSelectionSums(labels, sums); };
}

// Shared by the driver's and the vehicle's calendar list, whose label fields have the same names.
// The vehicle's additional UsageLabel is set by its own builder.
template <class TView> void SetDayLabels(QWidget* form, TView* view, const std::string& prefix) {
    view->DateLabel = Child<TZeqLabelBase>(form, prefix + "DateLabel");
    view->DriveLabel = Child<TZeqLabelBase>(form, prefix + "DriveLabel");
    view->WorkLabel = Child<TZeqLabelBase>(form, prefix + "WorkLabel");
    view->AvailLabel = Child<TZeqLabelBase>(form, prefix + "AvailLabel");
    view->BreakLabel = Child<TZeqLabelBase>(form, prefix + "BreakLabel");
}

// Covers only the fields that both use lists name alike. The begin and end labels are left to the
// callers, because they are ActBeginLabel and ActEndLabel in one list and BeginLabel and EndLabel
// in the other.
template <class TView> void SetHoverLabels(QWidget* form, TView* view, const std::string& prefix) {
    view->DateTimeLabel = Child<TZeqLabelBase>(form, prefix + "DateTimeLabel");
    view->ActivityLabel = Child<TZeqLabelBase>(form, prefix + "ActivityLabel");
    view->DurationLabel = Child<TZeqLabelBase>(form, prefix + "DurationLabel");
}

// The view is not aligned to its box, as a view that filled the box would leave nothing to scroll.
// It starts at the top left corner with a token width of 5 px and the height its constructor gave
// it.
template <class TView> TView* ViewOn(TScrollBox* box, const char* field) {
    auto* view = new TView(box);
    view->setObjectName(field);
    SetAlign(view, alNone);
    view->setGeometry(0, 0, 5, view->height());
    return view;
}

// The panel must already exist on the High page; the header fills it. The caller creates the
// header before the list, because the list is given a pointer to it.
TXeltLogListHeader* HeaderOn(QWidget* form, const char* panel, const char* field) {
    auto* header = new TXeltLogListHeader(Child<QWidget>(form, panel));
    header->setObjectName(field);
    SetAlign(header, alClient);
    return header;
}

// driverMode is true for the list on the vehicle tab, which colours drivers, and false for the one
// on the driver tab, which colours vehicles.
TXeltColorList* ColorList(QWidget* form, const char* panel, const char* field, bool driverMode) {
    auto* list = new TXeltColorList(Child<QWidget>(form, panel), driverMode);
    list->setObjectName(field);
    SetAlign(list, alClient);
    return list;
}

} // namespace

// Turns a flat table into menus: each row names its menu, and the first row with a new name
// creates it. Rows of one menu need not follow each other, but their order is the order of the
// items.
void THobixMainForm_2934::BuildViewMenus(std::span<const TViewMenuItemSpec> items) {
    for (const TViewMenuItemSpec& spec : items) {
        // Finds menus created by earlier rows as well, because they are made children of the form
        // under their table name. Without that name, every row would open a menu of its own.
        auto* menu = findChild<TXPExActionMenu*>(spec.Menu);
        if (!menu) {
            menu = new TXPExActionMenu(this);
            menu->setObjectName(spec.Menu);
            // Their items' images are the symbols the option lists show beside them.
            menu->Images = &SkinImages().SmallSkinImages;
        }
        // The menu becomes the item's parent; BuildActivityViews relies on this when it gets from
        // an item back to its menu.
        auto* item = new TMenuItem(menu);
        item->setObjectName(spec.Item);
        item->SetCaption(ViewMenuCaption(spec));
        // A caption of "-" marks a separator. The view compares the characters; comparing the bare
        // pointers would not do.
        item->setSeparator(std::string_view(spec.Caption) == "-");
        item->AutoCheck = spec.AutoCheck;
        // Group 0 means an item on its own; any other number makes it a radio item within that
        // group.
        item->RadioItem = spec.Group != 0;
        item->GroupIndex = spec.Group;
        item->Tag = spec.Tag;
        item->ImageIndex = spec.ImageIndex;
        item->Checked = spec.Checked;
        menu->addAction(item);
        // One map serves all menus, so item names must be unique across them: a second item with
        // the same name would replace the first here. This is why the driver's separators are
        // called N1_ or N2_ beside the vehicle's N1 and N2.
        FMenuItems[spec.Item] = item;
    }
}

TXeltOptionsList* THobixMainForm_2934::OptionsList(const char* panel, const char* field,
                                                   std::initializer_list<const char*> items) {
    // The list shows existing menu items and creates none, so the menus have to be built first.
    // One item may stand in several lists, as MenuVUseOldestTop does in the log, use and calendar
    // options; they then share its checked state. Names are added in the given order, and a name
    // without an item is skipped.
    auto* list = new TXeltOptionsList(Named(panel));
    list->setObjectName(field);
    SetAlign(list, alClient);
    for (const char* name : items)
        if (TMenuItem* item = MenuItem(name))
            list->AddMenuItem(item);
    return list;
}

// Menus come first, then the views with their option lists, then the toolbars, and last the two
// pages that receive everything. The scroll boxes, notebooks and named panels must have been laid
// down before this is called.
void THobixMainForm_2934::BuildActivityViews() {
    BuildViewMenus(VehicleViewMenuItems());
    BuildViewMenus(DriverViewMenuItems());
    // These two structs gather the controls: each builder below fills in its share, and Wire
    // passes them on at the end. A builder that reads a field must therefore run after the one
    // that sets it.
    TVehicleActivityControls v;
    TDriverActivityControls d;
    // Each page gets only the items of its own table, although FMenuItems holds both. A missing
    // name would throw at this point, but BuildViewMenus has just entered all of them.
    for (const TViewMenuItemSpec& spec : VehicleViewMenuItems())
        v.Items[spec.Item] = FMenuItems.at(spec.Item);
    for (const TViewMenuItemSpec& spec : DriverViewMenuItems())
        d.Items[spec.Item] = FMenuItems.at(spec.Item);
    // One known item is enough to reach its menu, as BuildViewMenus made the menu its parent. The
    // cast holds because that method creates only menus of this type for its items.
    v.ZoomMenu = static_cast<TXPExActionMenu*>(v.Items.at("VZoomMenu1x")->parent());
    v.SpeedMenu = static_cast<TXPExActionMenu*>(v.Items.at("VSpeedMenuVehicle")->parent());
    // Runs ahead of the hint panel, so nothing in this builder may use v.Hint.
    BuildVehicleLogViews(v);
    // One hint panel for all views; it moves into the scroll box of the view that asks.
    FActivityHint = std::make_unique<TActivityHint>(FScrollBoxes.VehicleHigh->viewport());
    // Both structs borrow the same panel, which FActivityHint owns; they must not delete it.
    v.Hint = d.Hint = FActivityHint.get();
    d.Images = FActionImageList.get();
    // Has to run before BuildVehicleCalViews, which appends an item to the UseOptions list made
    // here.
    BuildVehicleUseViews(v);
    BuildDriverLogViews(d);
    BuildDriverCalUseViews(d);
    BuildDriverShiftViews(d);
    // Only the list is created at this place; its options list came with BuildDriverLogViews.
    d.RemTimesBox = FScrollBoxes.DriverRemTimes;
    d.RemTimesList = ViewOn<TDrvRemTimesList>(d.RemTimesBox, "FRemTimesList");
    d.RemTimesList->ParentScrollBox = d.RemTimesBox;
    // Unlike the lists that are merely created on their box, this one is also handed to it as the
    // box's widget, as the speed list is.
    d.RemTimesBox->setWidget(d.RemTimesList);
    BuildVehicleCalViews(v);
    BuildSpeedPage(v);
    // Follows the builders because it paints and empties controls on all the tabs in one go,
    // including the ruler's label and the speed panel.
    EmptyDetailLabels();
    // Last of the builders: it checks menu items through v.Items and fills in the entries,
    // notebooks and splitters that the pages get next.
    BuildActivityToolBars(v, d);
    // From here on the pages have their controls. The interval texts and the palette go through
    // the pages, so those calls have to follow the wiring.
    FVehiclePage->Wire(v);
    FDriverPage->Wire(d);
    FDriverPage->ShowIntervalTexts();
    FVehiclePage->ShowIntervalTexts();
    FDriverPage->SetPalette(FColorPalette);
    FVehiclePage->SetPalette(FColorPalette);
    WireDetailCommands();
}

void THobixMainForm_2934::BuildVehicleLogViews(TVehicleActivityControls& v) {
    // The header exists before the list so that the list can be linked to it straight away.
    v.LogHeader = HeaderOn(this, "VehicleActivitiesHighPanel", "FVehicleLogListHeader");
    v.LogList = ViewOn<TVehLogList>(FScrollBoxes.VehicleHigh, "FVehicleLogList");
    v.LogList->Header = v.LogHeader;
    // Names the outer border panel, not the inner one that holds the labels.
    ConnectSelectionSums(this, v.LogList, "VehicleActivitiesHighDetailsBorderPanel", "VehicleHighSel", false);
    // Names starting with N and a number are separators between the groups. They are menu items
    // too and are found in the same way.
    v.LogOptions = OptionsList("VehicleLogViewOptionsPanel", "FVehicleLogOptions",
                               {"MenuVUseOldestTop",
                                "N14",
                                "MenuVUseCoDrivers",
                                "N1",
                                "MenuVUseDriveTime",
                                "MenuVUseBreakTime",
                                "MenuVUseWorkTime",
                                "MenuVUseAvailTime",
                                "MenuVUseSymbols",
                                "N3",
                                "MenuVUseDiagrams",
                                "N2",
                                "MenuVUseFaults",
                                "MenuVUseEvents",
                                "MenuVUseCardEvents",
                                "MenuVUseFerryTrain",
                                "MenuVUseOverspeedings",
                                "MenuVUseControls",
                                "MenuVUseDownloads",
                                "MenuVUseLocks",
                                "MenuVUseOdometers",
                                "MenuVUseDistances",
                                "N4",
                                "MenuVUseShowAll",
                                "MenuVUseHideAll"});
}

void THobixMainForm_2934::BuildVehicleUseViews(TVehicleActivityControls& v) {
    v.UseList = ViewOn<TVehUseList>(FScrollBoxes.VehicleMedium, "FVehicleUseList");
    // With this prefix the names become VehicleDateTimeLabel, VehicleActivityLabel and
    // VehicleDurationLabel, the first three of the details row on the Medium page.
    SetHoverLabels(this, v.UseList, "Vehicle");
    v.UseList->ActBeginLabel = Child<TZeqLabelBase>(this, "VehicleActBeginLabel");
    v.UseList->ActEndLabel = Child<TZeqLabelBase>(this, "VehicleActEndLabel");
    // Asked for as TJaqoLabel, the type it was created with; the other label type would not find
    // it.
    v.UseList->DriverLabel = Child<TJaqoLabel>(this, "VehicleDriverLabel");
    ConnectSelectionSums(this, v.UseList, "VehicleActivitiesMediumDetailsBorderPanel", "VehicleSel", true);
    // Goes into the panel below the splitter, while the options list takes the top panel whose
    // height the splitter limits.
    v.DriverColors = ColorList(this, "VehicleUseViewOptionsDriversPanel", "FVehicleDriverColors", true);
    // Many of these items are also in the log options, so a setting changed on one level is the
    // same item on the other. Items such as MenuVUsePaintDrivers and MenuVUseCountries are listed
    // only here among the vehicle's lists.
    v.UseOptions = OptionsList("VehicleUseViewOptionsTopPanel", "FVehicleUseOptions",
                               {"MenuVUseOldestTop",
                                "N1",
                                "MenuVUsePaintDrivers",
                                "MenuVUsePaintCoDrivers",
                                "N14",
                                "MenuVUseActivities",
                                "MenuVUseDrivers",
                                "N12",
                                "MenuVUseDriveTime",
                                "MenuVUseBreakTime",
                                "MenuVUseWorkTime",
                                "MenuVUseAvailTime",
                                "N3",
                                "MenuVUseOutOfScope",
                                "N2",
                                "MenuVUseFaults",
                                "MenuVUseEvents",
                                "MenuVUseCardEvents",
                                "MenuVUseFerryTrain",
                                "MenuVUseOverspeedings",
                                "MenuVUseControls",
                                "MenuVUseDownloads",
                                "MenuVUseLocks",
                                "MenuVUseCountries",
                                "N4",
                                "MenuVUseShowAll",
                                "MenuVUseHideAll"});
}

void THobixMainForm_2934::BuildDriverLogViews(TDriverActivityControls& d) {
    d.LogHeader = HeaderOn(this, "DriverActivitiesHighPanel", "FDriverLogListHeader");
    // The driver's struct carries the scroll box along with the list, so the page can reach both;
    // the vehicle's log builder passes the box only to the view.
    d.HighBox = FScrollBoxes.DriverHigh;
    d.LogList = ViewOn<TDrvLogList>(d.HighBox, "FDriverLogList");
    d.LogList->Header = d.LogHeader;
    ConnectSelectionSums(this, d.LogList, "DriverActivitiesHighDetailsBorderPanel", "DriverHighSel", false);
    // The driver's counterpart of the vehicle log options, drawn from the MenuD items. It adds
    // unknown time, infringements, attests and comments, and leaves out overspeedings, downloads
    // and locks.
    d.LogOptions = OptionsList("DriverLogViewOptionsPanel", "FDriverLogOptions",
                                    {"MenuDUseOldestTop",
                                     "N1_",
                                     "MenuDUseDriveTime",
                                     "MenuDUseBreakTime",
                                     "MenuDUseWorkTime",
                                     "MenuDUseAvailTime",
                                     "MenuDUseUnknownTime",
                                     "MenuDUseSymbols",
                                     "N3_",
                                     "MenuDUseDiagrams",
                                     "N2_",
                                     "MenuDUseFaults",
                                     "MenuDUseEvents",
                                     "MenuDUseCardEvents",
                                     "MenuDUseFerryTrain",
                                     "MenuDUseControls",
                                     "MenuDUseOdometers",
                                     "MenuDUseDistances",
                                     "N7",
                                     "MenuDUseInfringements",
                                     "MenuDUseInfringementDetails",
                                     "MenuDUseAttests",
                                     "MenuDUseComments",
                                     "N4_",
                                     "MenuDUseShowAll",
                                     "MenuDUseHideAll"});
    // Built here although the list it belongs to is created later in BuildActivityViews; the two
    // do not need each other while being built.
    d.RemTimesOptions =
        OptionsList("RemTimesViewOptionsPanel", "FRemTimesOptions",
                    {"DRemShowLegend", "DRemN1", "DRemCalcCaption", "DRemCalcNow", "DRemCalcActivity"});
}

void THobixMainForm_2934::BuildDriverCalUseViews(TDriverActivityControls& d) {
    d.LowBox = FScrollBoxes.DriverLow;
    d.CalList = ViewOn<TDrvCalList>(d.LowBox, "FDriverCalList");
    // The prefix DriverLow leads to the day row, such as DriverLowDriveLabel. The selection row
    // below it uses DriverLowSel, so the two sets of labels stay apart.
    SetDayLabels(this, d.CalList, "DriverLow");
    ConnectSelectionSums(this, d.CalList, "DriverActivitiesLowDetailsBorderPanel", "DriverLowSel", true);
    // Much shorter than the log options: the activity times, symbols and diagrams are not offered
    // for the calendar.
    d.CalOptions = OptionsList("DriverCalViewOptionsPanel", "FDriverCalOptions",
                                    {"MenuDUseOldestTop", "N1_", "MenuDUseFaults", "MenuDUseEvents",
                                     "MenuDUseFerryTrain", "MenuDUseInfringements", "MenuDUseControls",
                                     "MenuDUseAttests", "N4_", "MenuDUseShowAll", "MenuDUseHideAll"});
    d.MediumBox = FScrollBoxes.DriverMedium;
    d.UseList = ViewOn<TDrvUseList>(d.MediumBox, "FDriverUseList");
    SetHoverLabels(this, d.UseList, "Driver");
    // Set by hand because this list calls its fields BeginLabel and EndLabel, while the labels
    // follow the same naming as on the vehicle tab.
    d.UseList->BeginLabel = Child<TZeqLabelBase>(this, "DriverActBeginLabel");
    d.UseList->EndLabel = Child<TZeqLabelBase>(this, "DriverActEndLabel");
    d.UseList->VehicleLabel = Child<TJaqoLabel>(this, "DriverVehicleLabel");
    ConnectSelectionSums(this, d.UseList, "DriverActivitiesMediumDetailsBorderPanel", "DriverSel", true);
    // The false selects the vehicle colours, the opposite of the list on the vehicle tab.
    d.VehicleColors = ColorList(this, "DriverUseViewOptionsVehiclesPanel", "FDriverVehicleColors", false);
    d.UseOptions = OptionsList("DriverUseViewOptionsTopPanel", "FDriverUseOptions",
                                    {"MenuDUseOldestTop",
                                     "N1_",
                                     "MenuDUseActivities",
                                     "MenuDUseDrivers",
                                     "N12_",
                                     "MenuDUseDriveTime",
                                     "MenuDUseBreakTime",
                                     "MenuDUseWorkTime",
                                     "MenuDUseAvailTime",
                                     "MenuDUseUnknownTime",
                                     "N3_",
                                     "MenuDUseOutOfScope",
                                     "N2_",
                                     "MenuDUseFaults",
                                     "MenuDUseEvents",
                                     "MenuDUseCardEvents",
                                     "MenuDUseFerryTrain",
                                     "MenuDUseControls",
                                     "MenuDUseCountries",
                                     "N7",
                                     "MenuDUseInfringements",
                                     "MenuDUseAttests",
                                     "N4_",
                                     "MenuDUseShowAll",
                                     "MenuDUseHideAll"});
}

void THobixMainForm_2934::BuildDriverShiftViews(TDriverActivityControls& d) {
    // The rest and driver-mode items, from MenuDUseSingleDriver to MenuDUseCompensation, appear in
    // no other list; the remaining ones are shared with the other driver lists.
    d.ShiftOptions = OptionsList("DriverShiftsViewOptionsPanel", "FDriverShiftOptions",
                                      {"MenuDUseOldestTop",
                                       "N1_",
                                       "MenuDUseSingleDriver",
                                       "MenuDUseMultiDriver",
                                       "MenuDUseFullWRZ",
                                       "MenuDUseReducedWRZ",
                                       "MenuDUseFullTRZ",
                                       "MenuDUseReducedTRZ",
                                       "MenuDUseCompensation",
                                       "N2_",
                                       "MenuDUseFaults",
                                       "MenuDUseEvents",
                                       "MenuDUseCardEvents",
                                       "MenuDUseFerryTrain",
                                       "MenuDUseControls",
                                       "MenuDUseCountries",
                                       "N7",
                                       "MenuDUseInfringements",
                                       "N4_",
                                       "MenuDUseShowAll",
                                       "MenuDUseHideAll"});
    d.ShiftsBox = FScrollBoxes.DriverShifts;
    // No selection sums are connected, because the shifts tab was laid down without a strip of
    // labels.
    d.ShiftList = ViewOn<TDrvShiftList>(d.ShiftsBox, "FDriverShiftList");
}

void THobixMainForm_2934::BuildVehicleCalViews(TVehicleActivityControls& v) {
    v.CalList = ViewOn<TVehCalList>(FScrollBoxes.VehicleLow, "FVehicleCalList");
    SetDayLabels(this, v.CalList, "VehicleLow");
    // Only the vehicle's Low page has this label, the sixth of its day row, so SetDayLabels does
    // not cover it.
    v.CalList->UsageLabel = Child<TZeqLabelBase>(this, "VehicleLowUsageLabel");
    ConnectSelectionSums(this, v.CalList, "VehicleActivitiesLowDetailsBorderPanel", "VehicleLowSel", true);
    v.CalOptions =
        OptionsList("VehicleCalViewOptionsTopPanel", "FVehicleCalOptions",
                    {"MenuVUseOldestTop", "N1", "MenuVUseFaults", "MenuVUseEvents", "MenuVUseFerryTrain",
                     "MenuVUseOverspeedings", "MenuVUseControls", "MenuVUseDownloads", "MenuVUseLocks", "N4",
                     "MenuVUseShowAll", "MenuVUseHideAll"});
    // Adds to the list of the Medium page, not to the calendar's. It ends up after
    // MenuVUseHideAll, and it needs the UseOptions created by BuildVehicleUseViews.
    v.UseOptions->AddMenuItem(MenuItem("N5"));
    // Shares its panel with the two usage headings: they keep the top 40 px and the list fills the
    // rest.
    v.UsageOptions =
        OptionsList("VehicleCalViewOptionsBottomPanel", "FVehicleUsageOptions",
                    {"MenuVUsageDrive", "MenuVUsageWork", "MenuVUsageAvail", "N6", "MenuVUsageBreak0",
                     "MenuVUsageBreak15", "MenuVUsageBreak30", "MenuVUsageBreak45", "MenuVUsageBreak60"});
}

void THobixMainForm_2934::BuildSpeedPage(TVehicleActivityControls& v) {
    // The parent is the 30 px label above the speed list. The ruler is created first because the
    // list is linked to it further down.
    v.SpeedLineal = new TXeltSpeedLineal(Named("SpeedLinealPanel"));
    v.SpeedLineal->setObjectName("FSpeedLineal");
    SetAlign(v.SpeedLineal, alClient);
    auto* box = v.SpeedBox = FScrollBoxes.VehicleSpeed;
    // The panel that holds the whole speed display. The page gets it because EmptyDetailLabels
    // hides it at the start.
    v.SpeedPanel = Named("VehicleDetailsSpeedPanel");
    v.SpeedList = new TXeltSpeedList(box);
    v.SpeedList->setObjectName("FSpeedList");
    box->setWidget(v.SpeedList);
    // Sized after it was handed to the box: as wide as the viewport is at this moment, and 500 px
    // high.
    v.SpeedList->setGeometry(0, 0, box->viewport()->width(), SpeedListHeight);
    // The list is told about each control it works with: its box, the ruler, the horizontal bar,
    // the panel around that bar and the label for the readout. All of them were laid down with the
    // tab, apart from the ruler created above.
    v.SpeedList->SetParentScrollBox(box);
    v.SpeedList->SetRuler(v.SpeedLineal);
    v.SpeedList->SetScrollBar(Child<QScrollBar>(this, "SpeedScrollBar"));
    v.SpeedList->SetScrollPanel(Named("SpeedScrollPanel"));
    v.SpeedList->SetReadoutLabel(Child<QLabel>(this, "SpeedDetailsLabel"));
    // A panel of its own on the speed box's viewport, not the shared FActivityHint, which moves
    // between the other views.
    v.SpeedReadout = TActivityHint::MakePanel(box->viewport(), 17);
    v.SpeedReadout->setObjectName("FSpeedHintPanel");
    v.SpeedReadoutLabel = new QLabel(v.SpeedReadout);
    v.SpeedReadoutLabel->setObjectName("FSpeedHintLabel");
    // Leaves a margin of 1 px to the panel's edge at the left and top.
    v.SpeedReadoutLabel->move(1, 1);
    v.SpeedReadoutLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    v.SpeedReadoutLabel->setStyleSheet("color: black");
}

void THobixMainForm_2934::EmptyDetailLabels() {
    // Covers the details rows of the Medium and Low pages. The labels of the selection rows are
    // not in the list. Each name has to exist, as the result of the search is used directly.
    for (const char* name :
         {"DriverDateTimeLabel",  "DriverActivityLabel",  "DriverDurationLabel",  "DriverActBeginLabel",
          "DriverActEndLabel",    "DriverLowDateLabel",   "DriverLowDriveLabel",  "DriverLowWorkLabel",
          "DriverLowAvailLabel",  "DriverLowBreakLabel",  "VehicleDateTimeLabel", "VehicleActivityLabel",
          "VehicleDurationLabel", "VehicleActBeginLabel", "VehicleActEndLabel",   "VehicleLowDateLabel",
          "VehicleLowDriveLabel", "VehicleLowWorkLabel",  "VehicleLowAvailLabel", "VehicleLowBreakLabel",
          "VehicleLowUsageLabel"})
        Child<TZeqLabelBase>(this, name)->SetCaption("");
    // Kept apart from the loop above because these two labels have another type and another method
    // for their text.
    for (const char* name : {"DriverVehicleLabel", "VehicleDriverLabel"})
        Child<TJaqoLabel>(this, name)->SetCaptionUTF8("");
    // Clears only the label's own text; the speed ruler inside it is a child widget and stays.
    Child<QLabel>(this, "SpeedLinealPanel")->clear();
    // The speed tab starts without its display; the page holds the panel as v.SpeedPanel.
    Named("VehicleDetailsSpeedPanel")->hide();
    // These panels lie on the notebook pages, in front of the white panel that OptionsPanel made,
    // and so need the colour themselves.
    for (const char* name :
         {"DriverCalViewOptionsPanel", "VehicleCalViewOptionsTopPanel", "VehicleCalViewOptionsBottomPanel"})
        FillBackground(Named(name), clWhite);
}

template <class TEntry>
TEntry* THobixMainForm_2934::ViewEntry(TToolBarS* bar, const char* field, int image, int caption,
                                       int shortCaption, bool enabled) {
    // A caption number of 0 means no text; such an entry starts out empty and its caller may set a
    // caption, as the details labels do.
    auto entry = std::make_unique<TEntry>(caption ? LangText(caption) : std::string());
    // Taken now because the unique pointer is empty once it has been moved into FEntries; the
    // object itself stays where it is, so raw remains valid on the toolbar and for the caller.
    TEntry* raw = entry.get();
    raw->Name = field;
    if (shortCaption)
        raw->SetShortCaption(LangText(shortCaption));
    raw->ImageList = FActionImageList.get();
    raw->SetImageIndex(image);
    raw->SetEnabled(enabled);
    // Keeps the text numbers beside the entry, so that its captions can be looked up again in
    // another language. Entries without a caption number are left out; whoever set their text has
    // to renew it.
    if (caption)
        FViewEntryTexts.push_back({raw, caption, shortCaption});
    bar->AddEntry(raw);
    // FEntries owns the entry and the toolbar only points to it. The field name must therefore be
    // new: reusing one would destroy the earlier entry while its toolbar still refers to it.
    FEntries[field] = std::move(entry);
    return raw;
}

// The panel comes from the layout and the bar fills it. All interval bars start with the show-all
// link switched off.
TIntervalPanel* THobixMainForm_2934::IntervalBar(const char* panel, const char* field) {
    auto* bar = new TIntervalPanel(Named(panel));
    bar->setObjectName(field);
    SetAlign(bar, alClient);
    bar->SetShowAllLink(false);
    return bar;
}

// Entries join a toolbar in the order of the calls, so moving a line moves its button. Commands
// that need data start disabled; the level buttons and the view entry are usable from the start.
void THobixMainForm_2934::BuildActivityToolBars(TVehicleActivityControls& v, TDriverActivityControls& d) {
    FVehActivitiesToolBar = ToolBar("VehicleActivitiesToolbarPanel", "FVehActivitiesToolBar");
    FVehDetailsLabel = ViewEntry<TEntryLabel>(FVehActivitiesToolBar, "FVehDetailsLabel", -1, 0, 0, true);
    // Set by hand because of the colon. With caption number 0 the entry is not in FViewEntryTexts,
    // so this text is not renewed through that list.
    FVehDetailsLabel->SetCaption(LangText(2213) + ":");
    // The three levels are radio entries and use the same text number for the long and the short
    // caption.
    v.High = ViewEntry<TRadioEntry>(FVehActivitiesToolBar, "FVehHighEntry", 1, 2792, 2792, true);
    v.Medium = ViewEntry<TRadioEntry>(FVehActivitiesToolBar, "FVehMediumEntry", 1, 2793, 2793, true);
    v.Low = ViewEntry<TRadioEntry>(FVehActivitiesToolBar, "FVehLowEntry", 1, 2794, 2794, true);
    v.Expand = ViewEntry<TEntryS>(FVehActivitiesToolBar, "FVehExpandEntry", 4, 1063, 2900, false);
    v.Collapse = ViewEntry<TEntryS>(FVehActivitiesToolBar, "FVehCollapseEntry", 3, 1064, 2901, false);
    v.ZoomIn = ViewEntry<TEntryS>(FVehActivitiesToolBar, "FVehZoomInEntry", 8, 1564, 2902, false);
    v.ZoomOut = ViewEntry<TEntryS>(FVehActivitiesToolBar, "FVehZoomOutEntry", 9, 1565, 2903, false);
    v.Print = ViewEntry<TEntryS>(FVehActivitiesToolBar, "FVehPrintEntry", 6, 1204, 1204, false);
    v.ViewEntry = ViewEntry<TEntryS>(FVehActivitiesToolBar, "FVehViewEntry", 30, 2790, 1598, true);
    // The view entry alone gets a second image for the hot state, 40 in place of 30.
    v.ViewEntry->SetHotImageIndex(40);
    v.ViewEntry->Side = 4;
    // Matches the state set just below, in which the zoom entries are hidden. It happens before
    // the page is wired.
    v.High->Check();
    // The High level has no zoom.
    v.ZoomIn->SetVisible(false);
    v.ZoomOut->SetVisible(false);
    // The notebooks come from LayDownActivityTab, which stored them in FNotebooks; the remaining
    // panels are fetched by name.
    v.Views = FNotebooks.VehicleActivities;
    v.Options = FNotebooks.VehicleViewOptions;
    v.OptionsPanel = Named("VehicleViewOptionsPanel");
    v.OptionsSplitter = Child<TZeqSplitter>(this, "VehicleActivitiesSplitter");
    v.UseOptionsTop = Named("VehicleUseViewOptionsTopPanel");
    v.IntervalBar = IntervalBar("VehicleActivitiesIntervalPanel", "FVehicleIntervalPanel");

    FDrvActivitiesToolBar = ToolBar("DriverActivitiesToolbarPanel", "FDrvActivitiesToolBar");
    FDrvDetailsLabel = ViewEntry<TEntryLabel>(FDrvActivitiesToolBar, "FDrvDetailsLabel", -1, 0, 0, true);
    FDrvDetailsLabel->SetCaption(LangText(2213) + ":");
    d.High = ViewEntry<TRadioEntry>(FDrvActivitiesToolBar, "FDrvHighEntry", 1, 2792, 2792, true);
    d.Medium = ViewEntry<TRadioEntry>(FDrvActivitiesToolBar, "FDrvMediumEntry", 1, 2793, 2793, true);
    d.Low = ViewEntry<TRadioEntry>(FDrvActivitiesToolBar, "FDrvLowEntry", 1, 2794, 2794, true);
    d.Expand = ViewEntry<TEntryS>(FDrvActivitiesToolBar, "FDrvExpandEntry", 4, 1063, 2900, false);
    // A menu entry here, while the vehicle toolbar has a plain one. The report entry below is
    // another menu entry that only the driver has.
    d.Collapse = ViewEntry<TMenuEntryS>(FDrvActivitiesToolBar, "FDrvCollapseEntry", 3, 1064, 2901, false);
    d.ZoomIn = ViewEntry<TEntryS>(FDrvActivitiesToolBar, "FDrvZoomInEntry", 8, 1564, 2902, false);
    d.ZoomOut = ViewEntry<TEntryS>(FDrvActivitiesToolBar, "FDrvZoomOutEntry", 9, 1565, 2903, false);
    d.Print = ViewEntry<TEntryS>(FDrvActivitiesToolBar, "FDrvPrintEntry", 6, 1204, 1204, false);
    d.Report = ViewEntry<TMenuEntryS>(FDrvActivitiesToolBar, "FDrvReportEntry", 31, 1665, 2899, false);
    d.ViewEntry = ViewEntry<TEntryS>(FDrvActivitiesToolBar, "FDrvViewEntry", 30, 2790, 1598, true);
    d.ViewEntry->SetHotImageIndex(40);
    d.ViewEntry->Side = 4;
    d.High->Check();
    d.ZoomIn->SetVisible(false);
    d.ZoomOut->SetVisible(false);
    d.IntervalBar = IntervalBar("DriverActivitiesIntervalPanel", "FDriverIntervalPanel");
    // The bar of the shifts tab is made here as well, since the same page object looks after both
    // tabs. The remaining-times tab has none.
    d.ShiftsIntervalBar = IntervalBar("DriverShiftsIntervalPanel", "FShiftsIntervalPanel");
    d.Views = FNotebooks.DriverActivities;
    d.Options = FNotebooks.DriverViewOptions;
    d.OptionsPanel = Named("DriverViewOptionsPanel");
    d.OptionsSplitter = Named("DriverActivitiesSplitter");
    d.ShiftOptionsPanel = Named("DriverShiftsViewOptionsPanel");
    d.ShiftsSplitter = Child<TZeqSplitter>(this, "DriverDetailsShiftsSplitter");
    d.RemTimesOptionsPanel = Named("RemTimesViewOptionsPanel");
    d.RemTimesSplitter = Named("RemTimesActivitiesSplitter");
    d.UseOptionsTop = Named("DriverUseViewOptionsTopPanel");
    // The shift and remaining-times toolbars are built from the entry table before these pages.
    const std::pair<TEntryS**, const char*> tableEntries[] = {
        {&d.ShiftsExpand, "FShiftsExpandEntry"},   {&d.ShiftsCollapse, "FShiftsCollapseEntry"},
        {&d.ShiftsZoomIn, "FShiftsZoomInEntry"},   {&d.ShiftsZoomOut, "FShiftsZoomOutEntry"},
        {&d.ShiftsPrint, "FShiftsPrintEntry"},     {&d.ShiftsReport, "FShiftsReportEntry"},
        {&d.ShiftsViewEntry, "FShiftsViewEntry"},  {&d.RemTimesPrint, "FRemTimesPrintEntry"},
        {&d.RemTimesReport, "FRemTimesReportEntry"}, {&d.RemTimesViewEntry, "FRemTimesViewEntry"}};
    // Takes the existing entries out of FEntries instead of creating them. If the table's toolbars
    // had not been built yet, at() would throw on the first name.
    for (const auto& [entry, field] : tableEntries)
        *entry = FEntries.at(field).get();

    FSpeedToolBar = ToolBar("VehicleSpeedToolbarPanel", "FSpeedToolBar");
    // The short caption number is 0 for this whole toolbar, so its entries get no short caption.
    v.SpeedZoomIn = ViewEntry<TEntryS>(FSpeedToolBar, "FSpeedZoomInEntry", 8, 1564, 0, false);
    v.SpeedZoomOut = ViewEntry<TEntryS>(FSpeedToolBar, "FSpeedZoomOutEntry", 9, 1565, 0, false);
    v.SpeedFit = ViewEntry<TEntryS>(FSpeedToolBar, "FSpeedFitEntry", 10, 1566, 0, false);
    v.SpeedHeight = ViewEntry<TMenuEntryS>(FSpeedToolBar, "FSpeedHeightEntry", 11, 1567, 0, false);
    // Gives the zoom menu its starting choice; the line for VSpeedMenuVehicle does the same for
    // the limit menu. Both items come from v.Items, which was filled at the start of
    // BuildActivityViews.
    v.Items.at("VZoomMenu1x")->SetChecked(true);
    v.SpeedLimit = ViewEntry<TMenuEntryS>(FSpeedToolBar, "FSpeedLimitEntry", 12, 1733, 0, false);
    v.Items.at("VSpeedMenuVehicle")->SetChecked(true);
    v.SpeedPrint = ViewEntry<TEntryS>(FSpeedToolBar, "FSpeedPrintEntry", 6, 1204, 0, false);
    v.SpeedIntervalBar = IntervalBar("VehicleSpeedIntervalPanel", "FSpeedIntervalPanel");
}

} // namespace qelm
