// The vehicle page lays its tabs down and builds its controls on them: the activities tab with its
// three views and their options, and the speed tab with the diagram, its ruler and scroll bar.
#include "chrome/entry_label.h"
#include "chrome/menu_entry_s.h"
#include "chrome/radio_entry.h"
#include "chrome/tool_bar_s.h"
#include "chrome/xelt_color_list.h"
#include "chrome/xelt_options_list.h"
#include "controls/fovu_panel.h"
#include "controls/menu_item.h"
#include "controls/xp_ex_action_menu.h"
#include "controls/zeq_label.h"
#include "driverviews/zeq_notebook.h"
#include "driverviews/zeq_splitter.h"
#include "mainwindow/activity_pages/activity_hint.h"
#include "mainwindow/activity_pages/usage_color_strip.h"
#include "mainwindow/activity_pages/vehicle_activity_page.h"
#include "mainwindow/activity_pages/view_menu_specs.h"
#include "mainwindow/frame/main_entry_specs.h"
#include "platform/ui/font.h"
#include "platform/ui/scroll_box.h"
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

// The drivers' colour list shares its page with the use options. The use options panel starts at
// 395 pixels and the splitter below it gets 400 as its stop, so the two numbers have to be changed
// together.
constexpr int UseOptionsHeight = 395;
constexpr int UseOptionsLimit = 400;
constexpr int CalOptionsHeight = 200;
constexpr int UsageHeadingsHeight = 40;
constexpr int SpeedRulerHeight = 30;
constexpr int SpeedScrollHeight = 17;
constexpr int SpeedListHeight = 500;
constexpr int SpeedReadoutIndent = 4;
// The four caption constants are text numbers for LangText. They are named because ApplyLanguage
// must fetch the same texts again.
constexpr int DetailsCaption = 2213;
constexpr int SelectionCaption = 2798;
constexpr int UsageCaption = 2821;
constexpr int UsageOptionsCaption = 2822;

// The panel becomes the bar's Qt parent and so deletes it. The object name is the field name under
// which the bar can be found in the widget tree.
TToolBarS* ToolBarOn(QWidget* panel, const char* field) {
    auto* bar = new TToolBarS(panel);
    bar->setObjectName(field);
    SetAlign(bar, alClient);
    return bar;
}

} // namespace

// Runs once before Build, which takes its parents from FTab, FPanels and FSpeed without testing
// them for null.
void TVehicleActivityPage::LayDown(QWidget* speedTab) {
    FTab = LayDownActivityTab(this, "Vehicle");
    TZeqNotebook* options = FTab.OptionsPages;
    // The option pages go by index: 0 holds the log list's options, 1 the use list's and 2 the
    // calendar's, the same numbers as the detail levels 0 High, 1 Medium and 2 Low.
    FPanels.LogOptions = LayPanel(options->widget(0), "VehicleLogViewOptionsPanel", alClient);
    FPanels.UseOptionsTop =
        LayPanel(options->widget(1), "VehicleUseViewOptionsTopPanel", alTop, UseOptionsHeight);
    FPanels.UseOptionsSplitter = LaySplitter(options->widget(1), "VehicleUseViewOptionsSplitter", alTop);
    StopSplitterAt(*FPanels.UseOptionsSplitter, UseOptionsLimit);
    FPanels.DriverColors = LayPanel(options->widget(1), "VehicleUseViewOptionsDriversPanel", alClient);
    FPanels.CalOptions = LayPanel(options->widget(2), "VehicleCalViewOptionsTopPanel", alTop, CalOptionsHeight);
    // This strip of 8 pixels parts the section options from the usage options. Nothing is put on
    // it later, so it is not kept in FPanels, and it stays out of the white fill below.
    LayPanel(options->widget(2), "VehicleCalViewOptionsCenterPanel", alTop, 8);
    FPanels.UsageOptions = LayPanel(options->widget(2), "VehicleCalViewOptionsBottomPanel", alClient);
    for (QWidget* panel : {FPanels.CalOptions, FPanels.UsageOptions})
        FillBackground(panel, clWhite);
    // The headings take the top 40 pixels of the panel on which BuildCalViews later puts the usage
    // option list. Their captions are kept in FPanels because ApplyLanguage sets them.
    QWidget* headings = LayPanel(FPanels.UsageOptions, "VehicleUsageHeadingPanel", alTop, UsageHeadingsHeight);
    FPanels.UsageCaption = LayHeading(headings, "VehicleUsageCaptionLabel", 4, fsBold);
    FPanels.UsageOptionsCaption = LayHeading(headings, "VehicleUsageOptionsLabel", 22, 0);
    LayDownSpeedTab(speedTab);
}

// Stacks the speed tab from the outside in: toolbar and interval bar at the top, then one panel
// for the rest. Inside that panel the ruler takes the top 30 pixels, the scroll bar the bottom 17
// and the scroll box what is left.
void TVehicleActivityPage::LayDownSpeedTab(QWidget* tab) {
    FSpeed.ToolBar = LayPanel(tab, "VehicleSpeedToolbarPanel", alTop, PageToolBarHeight);
    FSpeed.Interval = LayPanel(tab, "VehicleSpeedIntervalPanel", alTop, PageIntervalBarHeight);
    QWidget* speed = FSpeed.Panel = LayPanel(tab, "VehicleDetailsSpeedPanel", alClient);
    FillBackground(speed, clWhite);
    // The ruler is a label that serves as a container: the readout's panel stands at its left, and
    // BuildSpeedPage fills the remainder with the scale itself.
    FSpeed.Ruler = new QLabel(speed);
    FSpeed.Ruler->setObjectName("SpeedLinealPanel");
    FSpeed.Ruler->resize(speed->width(), SpeedRulerHeight);
    SetAlign(FSpeed.Ruler, alTop);
    // The readout stands left of the ruler and the spacer left of the scroll bar, as wide as the
    // diagram's day column, so that the ruler's x = 0 lies above the first graph column.
    QWidget* details = LayPanel(FSpeed.Ruler, "SpeedDetailsPanel", alLeft, TXeltSpeedList::GraphLeft);
    FSpeed.Readout = new QLabel(details);
    FSpeed.Readout->setObjectName("SpeedDetailsLabel");
    // The indent is taken off the width again, so the label's right edge falls exactly on
    // GraphLeft and long text is cut there instead of running into the scale.
    FSpeed.Readout->setGeometry(SpeedReadoutIndent, 0, TXeltSpeedList::GraphLeft - SpeedReadoutIndent,
                                SpeedRulerHeight);
    FSpeed.Readout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The scroll bar sits on a panel of its own so that the spacer can stand beside it.
    // BuildSpeedPage hands the diagram both the bar and this panel.
    FSpeed.ScrollPanel = LayPanel(speed, "SpeedScrollPanel", alBottom, SpeedScrollHeight);
    LayPanel(FSpeed.ScrollPanel, "SpeedScrollSpacer", alLeft, TXeltSpeedList::GraphLeft);
    FSpeed.ScrollBar = new QScrollBar(Qt::Horizontal, FSpeed.ScrollPanel);
    FSpeed.ScrollBar->setObjectName("SpeedScrollBar");
    SetAlign(FSpeed.ScrollBar, alClient);
    FSpeed.Box = LayScrollBox(speed, "VehicleSpeedScrollBox");
}

// Collects the controls in a local struct that each builder fills in turn, then hands it to Wire,
// which puts it to use as F. A control that a builder leaves out of the struct stays null in F.
// The hint is kept by pointer, so it must outlive the page.
void TVehicleActivityPage::Build(TImageList* images, TActivityHint& hint) {
    TVehicleActivityControls v;
    // The menus come first because the option lists are made from their items.
    v.Menu = BuildViewMenus(this, VehicleViewMenuItems());
    // The two popup menus are reached through one of their items. The cast is unchecked, so both
    // items must stay direct children of a TXPExActionMenu; WireMenus later walks the speed menu's
    // actions.
    v.ZoomMenu = static_cast<TXPExActionMenu*>(v.Menu.VZoomMenu1x->parent());
    v.SpeedMenu = static_cast<TXPExActionMenu*>(v.Menu.VSpeedMenuVehicle->parent());
    v.Hint = &hint;
    BuildLogViews(v);
    BuildUseViews(v);
    BuildCalViews(v);
    BuildSpeedPage(v);
    EmptyDetailLabels(FTab);
    // This drops only the label's own text; the readout panel and the scale are child widgets and
    // stay.
    FSpeed.Ruler->clear();
    // Hiding the panel hides ruler, diagram and scroll bar with it. As it is hidden explicitly, Qt
    // does not bring it back when the tab is shown; it needs a show of its own.
    FSpeed.Panel->hide();
    // The strip shares its panel with the activities toolbar: it holds 101 pixels at the right and
    // the toolbar, aligned to the client area, gets the rest.
    FUsageStrip = new TUsageColorStrip(FTab.ToolBarPanel);
    FUsageStrip->setObjectName("VehicleUsageOptionsPaintBox");
    FUsageStrip->resize(101, 8);
    SetAlign(FUsageStrip, alRight);
    // One store serves both toolbars and must exist before either is built, since both builders
    // dereference it.
    FEntries = std::make_unique<TPageEntries>(images);
    BuildToolBar(v);
    BuildSpeedToolBar(v);
    // Wire comes after every builder because it sets handlers on controls from all of them. The
    // interval texts follow, as both interval bars exist by then.
    Wire(v);
    ShowIntervalTexts();
}

// The header is made before the list, which keeps a pointer to it.
void TVehicleActivityPage::BuildLogViews(TVehicleActivityControls& v) {
    const TVehicleViewMenu& m = v.Menu;
    v.LogHeader = LogHeaderOn(FTab.LogHeaderPanel, "FVehicleLogListHeader");
    v.LogList = ViewOn<TVehLogList>(FTab.High, "FVehicleLogList");
    v.LogList->Header = v.LogHeader;
    ConnectSelectionSums(v.LogList, FTab.HighSelection, false);
    // The lists show the menu's own items, not copies. Faults, for example, stands in all three
    // view lists, and its one handler from WireMenus switches the section in the log list, the use
    // list and the calendar together.
    v.LogOptions = OptionsListOn(FPanels.LogOptions, "FVehicleLogOptions",
                                 {m.MenuVUseOldestTop,
                                  m.N14,
                                  m.MenuVUseCoDrivers,
                                  m.N1,
                                  m.MenuVUseDriveTime,
                                  m.MenuVUseBreakTime,
                                  m.MenuVUseWorkTime,
                                  m.MenuVUseAvailTime,
                                  m.MenuVUseSymbols,
                                  m.N3,
                                  m.MenuVUseDiagrams,
                                  m.N2,
                                  m.MenuVUseFaults,
                                  m.MenuVUseEvents,
                                  m.MenuVUseCardEvents,
                                  m.MenuVUseFerryTrain,
                                  m.MenuVUseOverspeedings,
                                  m.MenuVUseControls,
                                  m.MenuVUseDownloads,
                                  m.MenuVUseLocks,
                                  m.MenuVUseOdometers,
                                  m.MenuVUseDistances,
                                  m.N4,
                                  m.MenuVUseShowAll,
                                  m.MenuVUseHideAll});
}

void TVehicleActivityPage::BuildUseViews(TVehicleActivityControls& v) {
    const TVehicleViewMenu& m = v.Menu;
    v.UseList = ViewOn<TVehUseList>(FTab.Medium, "FVehicleUseList");
    ShowHoverIn(v.UseList, FTab.Hover);
    // The use list writes to these labels itself, so they must live as long as the list does.
    v.UseList->ActBeginLabel = FTab.Hover.Begin;
    v.UseList->ActEndLabel = FTab.Hover.End;
    v.UseList->DriverLabel = FTab.Hover.Record;
    ConnectSelectionSums(v.UseList, FTab.MediumSelection, true);
    // Whether a colour can be picked here follows the colour mode: WireMenus turns it on for
    // colouring by drivers and off for colouring by activities.
    v.DriverColors = ColorListOn(FPanels.DriverColors, "FVehicleDriverColors", true);
    // Two pairs here are alternatives and not sections: drivers or co-drivers painted, and colours
    // by activities or by drivers. Each pair sets one switch of the use list to opposite values,
    // so show all and hide all leave them alone.
    v.UseOptions = OptionsListOn(FPanels.UseOptionsTop, "FVehicleUseOptions",
                                 {m.MenuVUseOldestTop,
                                  m.N1,
                                  m.MenuVUsePaintDrivers,
                                  m.MenuVUsePaintCoDrivers,
                                  m.N14,
                                  m.MenuVUseActivities,
                                  m.MenuVUseDrivers,
                                  m.N12,
                                  m.MenuVUseDriveTime,
                                  m.MenuVUseBreakTime,
                                  m.MenuVUseWorkTime,
                                  m.MenuVUseAvailTime,
                                  m.N3,
                                  m.MenuVUseOutOfScope,
                                  m.N2,
                                  m.MenuVUseFaults,
                                  m.MenuVUseEvents,
                                  m.MenuVUseCardEvents,
                                  m.MenuVUseFerryTrain,
                                  m.MenuVUseOverspeedings,
                                  m.MenuVUseControls,
                                  m.MenuVUseDownloads,
                                  m.MenuVUseLocks,
                                  m.MenuVUseCountries,
                                  m.N4,
                                  m.MenuVUseShowAll,
                                  m.MenuVUseHideAll});
}

// Must follow BuildUseViews, because it also appends an item to the use list's options.
void TVehicleActivityPage::BuildCalViews(TVehicleActivityControls& v) {
    const TVehicleViewMenu& m = v.Menu;
    v.CalList = ViewOn<TVehCalList>(FTab.Low, "FVehicleCalList");
    ShowDayIn(v.CalList, FTab.Day);
    v.CalList->UsageLabel = FTab.Day.Usage;
    ConnectSelectionSums(v.CalList, FTab.LowSelection, true);
    // The seven sections between the separators are exactly those with a calendar setter in
    // VehicleSections. A section added here needs a setter there, or its tick changes nothing in
    // the calendar.
    v.CalOptions =
        OptionsListOn(FPanels.CalOptions, "FVehicleCalOptions",
                      {m.MenuVUseOldestTop, m.N1, m.MenuVUseFaults, m.MenuVUseEvents, m.MenuVUseFerryTrain,
                       m.MenuVUseOverspeedings, m.MenuVUseControls, m.MenuVUseDownloads, m.MenuVUseLocks,
                       m.N4, m.MenuVUseShowAll, m.MenuVUseHideAll});
    v.UseOptions->AddMenuItem(m.N5);
    // The first three items are independent ticks, the five breaks one choice. UsageBreakLimit
    // reads them back: with the 30 item ticked it gives 30, with the 0 item or none ticked it
    // gives 0.
    v.UsageOptions =
        OptionsListOn(FPanels.UsageOptions, "FVehicleUsageOptions",
                      {m.MenuVUsageDrive, m.MenuVUsageWork, m.MenuVUsageAvail, m.N6, m.MenuVUsageBreak0,
                       m.MenuVUsageBreak15, m.MenuVUsageBreak30, m.MenuVUsageBreak45, m.MenuVUsageBreak60});
}

// Puts the diagram into the scroll box and gives it the parts around it, which it needs to keep
// scale, scroll bar and readout in step with its graph.
void TVehicleActivityPage::BuildSpeedPage(TVehicleActivityControls& v) {
    v.SpeedLineal = new TXeltSpeedLineal(FSpeed.Ruler);
    v.SpeedLineal->setObjectName("FSpeedLineal");
    SetAlign(v.SpeedLineal, alClient);
    TScrollBox* box = v.SpeedBox = FSpeed.Box;
    v.SpeedPanel = FSpeed.Panel;
    v.SpeedList = new TXeltSpeedList(box);
    v.SpeedList->setObjectName("FSpeedList");
    box->setWidget(v.SpeedList);
    // The width is only a start: SpeedBoxResize sets it to the viewport's width after each resize
    // and leaves the height as it is.
    v.SpeedList->setGeometry(0, 0, box->viewport()->width(), SpeedListHeight);
    v.SpeedList->SetParentScrollBox(box);
    v.SpeedList->SetRuler(v.SpeedLineal);
    v.SpeedList->SetScrollBar(FSpeed.ScrollBar);
    v.SpeedList->SetScrollPanel(FSpeed.ScrollPanel);
    v.SpeedList->SetReadoutLabel(FSpeed.Readout);
    // The readout is a child of the viewport and not of the diagram, so the x and y given to
    // ShowSpeedReadout count from the viewport's corner, and the readout is clipped at its edges.
    v.SpeedReadout = TActivityHint::MakePanel(box->viewport(), 17);
    v.SpeedReadout->setObjectName("FSpeedHintPanel");
    v.SpeedReadoutLabel = new QLabel(v.SpeedReadout);
    v.SpeedReadoutLabel->setObjectName("FSpeedHintLabel");
    // The y of 1 lasts, while ShowSpeedReadout moves x to 5. A label of 60 by 15 then gets a panel
    // of 70 by 19, with 5 pixels free on either side, 1 above and 3 below.
    v.SpeedReadoutLabel->move(1, 1);
    v.SpeedReadoutLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // A style sheet colour wins over the inherited palette, so the text stays black when the
    // palette changes.
    v.SpeedReadoutLabel->setStyleSheet("color: black");
}

void TVehicleActivityPage::BuildToolBar(TVehicleActivityControls& v) {
    FToolBar = ToolBarOn(FTab.ToolBarPanel, "FVehActivitiesToolBar");
    TPageEntries& e = *FEntries;
    // The label is added without a text number because its caption carries a colon. It is put
    // together here and again in ApplyLanguage.
    FDetailsLabel = e.Add<TEntryLabel>(FToolBar, "FVehDetailsLabel", -1, 0, 0, true);
    FDetailsLabel->SetCaption(LangText(DetailsCaption) + ":");
    v.High = e.Add<TRadioEntry>(FToolBar, "FVehHighEntry", 1, 2792, 2792, true);
    v.Medium = e.Add<TRadioEntry>(FToolBar, "FVehMediumEntry", 1, 2793, 2793, true);
    v.Low = e.Add<TRadioEntry>(FToolBar, "FVehLowEntry", 1, 2794, 2794, true);
    v.Expand = e.Add<TEntryS>(FToolBar, "FVehExpandEntry", 4, 1063, 2900, false);
    v.Collapse = e.Add<TEntryS>(FToolBar, "FVehCollapseEntry", 3, 1064, 2901, false);
    v.ZoomIn = e.Add<TEntryS>(FToolBar, "FVehZoomInEntry", 8, 1564, 2902, false);
    v.ZoomOut = e.Add<TEntryS>(FToolBar, "FVehZoomOutEntry", 9, 1565, 2903, false);
    v.Print = e.Add<TEntryS>(FToolBar, "FVehPrintEntry", 6, 1204, 1204, false);
    v.ViewEntry = e.Add<TEntryS>(FToolBar, "FVehViewEntry", 30, 2790, 1598, true);
    v.ViewEntry->SetHotImageIndex(40);
    v.ViewEntry->Side = 4;
    // DetailLevel reads the radio entries and would give -1 with none ticked. The handlers are not
    // wired yet, so SwitchLevel does not run and the zoom entries have to be hidden by hand.
    v.High->Check();
    // The High level has no zoom.
    v.ZoomIn->SetVisible(false);
    v.ZoomOut->SetVisible(false);
    // The widgets from LayDown go into the struct too, so that the rest of the page reaches them
    // through F, whoever made them.
    v.Views = FTab.Views;
    v.Options = FTab.OptionsPages;
    v.OptionsPanel = FTab.Options.Panel;
    v.OptionsSplitter = FTab.Options.Splitter;
    v.UseOptionsTop = FPanels.UseOptionsTop;
    v.IntervalBar = IntervalBarOn(FTab.IntervalPanel, "FVehicleIntervalPanel");
}

// Its entries go into the same store as those of the activities toolbar. Entry looks them up by
// name alone, so a name must not occur on both bars.
void TVehicleActivityPage::BuildSpeedToolBar(TVehicleActivityControls& v) {
    FSpeedToolBar = ToolBarOn(FSpeed.ToolBar, "FSpeedToolBar");
    TPageEntries& e = *FEntries;
    v.SpeedZoomIn = e.Add<TEntryS>(FSpeedToolBar, "FSpeedZoomInEntry", 8, 1564, 0, false);
    v.SpeedZoomOut = e.Add<TEntryS>(FSpeedToolBar, "FSpeedZoomOutEntry", 9, 1565, 0, false);
    v.SpeedFit = e.Add<TEntryS>(FSpeedToolBar, "FSpeedFitEntry", 10, 1566, 0, false);
    v.SpeedHeight = e.Add<TMenuEntryS>(FSpeedToolBar, "FSpeedHeightEntry", 11, 1567, 0, false);
    // This ticks zoom step 0, factor 1. The tick does not reach the diagram, as the item's handler
    // is set later in WireMenus; the same holds for the speed limit item below, whose handler
    // passes -1 as the limit.
    v.Menu.VZoomMenu1x->SetChecked(true);
    v.SpeedLimit = e.Add<TMenuEntryS>(FSpeedToolBar, "FSpeedLimitEntry", 12, 1733, 0, false);
    v.Menu.VSpeedMenuVehicle->SetChecked(true);
    v.SpeedPrint = e.Add<TEntryS>(FSpeedToolBar, "FSpeedPrintEntry", 6, 1204, 0, false);
    v.SpeedIntervalBar = IntervalBarOn(FSpeed.Interval, "FSpeedIntervalPanel");
}

// Needs a finished Build, as the entries, bars and labels are used without a null test.
void TVehicleActivityPage::ApplyLanguage() {
    FEntries->ApplyLanguage();
    // Set after the entries have taken their texts, since the store has no text number for this
    // label.
    FDetailsLabel->SetCaption(LangText(DetailsCaption) + ":");
    // The bars are refreshed once their entries have the new captions, whose widths may differ.
    for (TToolBarS* bar : {FToolBar, FSpeedToolBar})
        bar->Refresh();
    CaptionSelectionRows(FTab, LangText(SelectionCaption) + ":");
    FPanels.UsageCaption->SetCaption(LangText(UsageCaption));
    FPanels.UsageOptionsCaption->SetCaption(LangText(UsageOptionsCaption));
    // Uses the same item table as BuildViewMenus, so each caption meets the item made from it. The
    // panel is fitted last because its width depends on these captions.
    CaptionViewMenuItems(VehicleViewMenuItems(), F.Menu);
    FitOptionsPanel();
}

TEntryS* TVehicleActivityPage::Entry(const std::string& field) const {
    // The store is missing until Build has run, and stays so when the controls were handed
    // straight to Wire; the answer is then nullptr, as for an unknown name.
    return FEntries ? FEntries->Find(field) : nullptr;
}

} // namespace qelm
