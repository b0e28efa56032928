// The driver page lays its tabs down and builds its controls on them: the activities tab with its
// three views and their options, the shift tab and the remaining-times tab. The option lists exist
// before the language routine captions them, the hint panel before any view asks for it.
#include "chrome/entry_label.h"
#include "chrome/menu_entry_s.h"
#include "chrome/radio_entry.h"
#include "chrome/tool_bar_s.h"
#include "chrome/xelt_color_list.h"
#include "chrome/xelt_options_list.h"
#include "controls/menu_item.h"
#include "controls/zeq_label.h"
#include "driverviews/drv_cal_list.h"
#include "driverviews/drv_log_list.h"
#include "driverviews/drv_shift_list.h"
#include "driverviews/drv_use_list.h"
#include "driverviews/zeq_notebook.h"
#include "driverviews/zeq_splitter.h"
#include "mainwindow/activity_pages/driver_activity_page.h"
#include "mainwindow/activity_pages/view_menu_specs.h"
#include "mainwindow/frame/main_entry_specs.h"
#include "platform/ui/scroll_box.h"
#include "reportforms/drv_rem_times_list.h"
#include "startup/languages.h"

namespace qelm {

namespace {

// The use list's options stop where they show every item.
constexpr int UseOptionsHeight = 370;
// The options panels beside the views stop as the vehicle page's does.
constexpr int OptionsSplitterLimit = 250;
// Text numbers for LangText. The details caption is set both in BuildToolBar and in ApplyLanguage,
// so the shared constant keeps the two alike.
constexpr int DetailsCaption = 2213;
constexpr int SelectionCaption = 2798;

} // namespace

// Creates the bare panels and records them in FTab and FPanels. It has to run before Build, which
// places its controls on these panels and makes none of them itself. The two tabs passed in belong
// to the window; the activities tab is the page itself.
void TDriverActivityPage::LayDown(QWidget* shiftsTab, QWidget* remTimesTab) {
    FTab = LayDownActivityTab(this, "Driver");
    // The option pages follow the order of the levels: page 0 belongs to the log list, page 1 to
    // the use list and page 2 to the calendar.
    TZeqNotebook* options = FTab.OptionsPages;
    FPanels.LogOptions = LayPanel(options->widget(0), "DriverLogViewOptionsPanel", alClient);
    // Page 1 is split from the top down: the option list at a starting height of 370, a splitter,
    // and the vehicles' colour list in the space that is left.
    FPanels.UseOptionsTop = LayPanel(options->widget(1), "DriverUseViewOptionsTopPanel", alTop, UseOptionsHeight);
    FPanels.UseOptionsSplitter = LaySplitter(options->widget(1), "DriverUseViewOptionsSplitter", alTop);
    // The starting height and the splitter's stop use the same constant, so a longer option list
    // needs only that one value changed.
    StopSplitterAt(*FPanels.UseOptionsSplitter, UseOptionsHeight);
    FPanels.VehicleColors = LayPanel(options->widget(1), "DriverUseViewOptionsVehiclesPanel", alClient);
    FPanels.CalOptions = LayPanel(options->widget(2), "DriverCalViewOptionsPanel", alClient);
    FillBackground(FPanels.CalOptions, clWhite);

    // The shift tab has its own toolbar and interval bar above the options and the scroll box,
    // with the same two heights taken from the shared page constants.
    FPanels.ShiftsToolBar = LayPanel(shiftsTab, "DriverDetailsShiftsTabToolBarPanel", alTop, PageToolBarHeight);
    FPanels.ShiftsInterval = LayPanel(shiftsTab, "DriverShiftsIntervalPanel", alTop, PageIntervalBarHeight);
    FPanels.ShiftOptions = LayOptionsSide(shiftsTab, "DriverShiftsViewOptionsPanel", "DriverDetailsShiftsSplitter");
    FPanels.Shifts = LayScrollBox(shiftsTab, "DriverDetailsShiftsScrollBox");

    // This tab gets no interval bar: its times are computed for one point, chosen in its option
    // list, and not for a period.
    FPanels.RemTimesToolBar = LayPanel(remTimesTab, "DriverDetailsRemTimesToolBarPanel", alTop, PageToolBarHeight);
    FPanels.RemTimesOptions =
        LayOptionsSide(remTimesTab, "RemTimesViewOptionsPanel", "RemTimesActivitiesSplitter");
    FPanels.RemTimes = LayScrollBox(remTimesTab, "DriverDetailsRemTimesScrollBox");
    // The three splitters beside the views share the limit of 250. The use list's splitter is left
    // out because it divides a page by height and has its own stop.
    for (TZeqSplitter* splitter :
         {FTab.Options.Splitter, FPanels.ShiftOptions.Splitter, FPanels.RemTimesOptions.Splitter})
        StopSplitterAt(*splitter, OptionsSplitterLimit);
}

// Collects all controls in a local struct and hands them over in one call to Wire. LayDown must
// have run before. The helper methods fill different parts of the struct, and none of them
// attaches the page's commands, so nothing can call back into a half-built page.
void TDriverActivityPage::Build(TImageList* images, TActivityHint& hint, const TMainEntries& table) {
    TDriverActivityControls d;
    // The menus come first because the option lists built below take their items from d.Menu.
    d.Menu = BuildViewMenus(this, DriverViewMenuItems());
    d.Images = images;
    d.Hint = &hint;
    BuildLogViews(d);
    BuildCalUseViews(d);
    BuildShiftViews(d);
    d.RemTimesBox = FPanels.RemTimes;
    // The remaining-times view is made here, while its option list is made in BuildLogViews. The
    // list and its box are linked both ways: the list knows its scroll box, and the box holds the
    // list as its widget.
    d.RemTimesList = ViewOn<TDrvRemTimesList>(d.RemTimesBox, "FRemTimesList");
    d.RemTimesList->ParentScrollBox = d.RemTimesBox;
    d.RemTimesBox->setWidget(d.RemTimesList);
    EmptyDetailLabels(FTab);
    BuildToolBar(d, images);
    // The window's entries must be in the struct before Wire, since WireEntries attaches handlers
    // to them as well.
    TakeTableEntries(d, table);
    Wire(d);
    // Comes after Wire because the interval bars are reached through F, which is filled there;
    // until then they are known only to the local struct.
    ShowIntervalTexts();
}

// Builds the log list with its header and options, and also the option list of the remaining-times
// tab. It needs d.Menu to be filled.
void TDriverActivityPage::BuildLogViews(TDriverActivityControls& d) {
    const TDriverViewMenu& m = d.Menu;
    d.LogHeader = LogHeaderOn(FTab.LogHeaderPanel, "FDriverLogListHeader");
    d.HighBox = FTab.High;
    d.LogList = ViewOn<TDrvLogList>(d.HighBox, "FDriverLogList");
    // The header sits on a panel of its own outside the scroll box, so the list is given a pointer
    // to it.
    d.LogList->Header = d.LogHeader;
    ConnectSelectionSums(d.LogList, FTab.HighSelection, false);
    // The option lists show the same menu items, not copies, so a mark such as MenuDUseFaults is
    // common to the log, use, calendar and shift lists. Symbols, diagrams, odometers, distances,
    // infringement details and comments are offered in this list alone.
    d.LogOptions = OptionsListOn(FPanels.LogOptions, "FDriverLogOptions",
                                 {m.MenuDUseOldestTop,
                                  m.N1_,
                                  m.MenuDUseDriveTime,
                                  m.MenuDUseBreakTime,
                                  m.MenuDUseWorkTime,
                                  m.MenuDUseAvailTime,
                                  m.MenuDUseUnknownTime,
                                  m.MenuDUseSymbols,
                                  m.N3_,
                                  m.MenuDUseDiagrams,
                                  m.N2_,
                                  m.MenuDUseFaults,
                                  m.MenuDUseEvents,
                                  m.MenuDUseCardEvents,
                                  m.MenuDUseFerryTrain,
                                  m.MenuDUseControls,
                                  m.MenuDUseOdometers,
                                  m.MenuDUseDistances,
                                  m.N7,
                                  m.MenuDUseInfringements,
                                  m.MenuDUseInfringementDetails,
                                  m.MenuDUseAttests,
                                  m.MenuDUseComments,
                                  m.N4_,
                                  m.MenuDUseShowAll,
                                  m.MenuDUseHideAll});
    // These items appear in no other option list. The two calculation points among them lead to
    // RecalcRemainingTimes.
    d.RemTimesOptions =
        OptionsListOn(FPanels.RemTimesOptions.Panel, "FRemTimesOptions",
                      {m.DRemShowLegend, m.DRemN1, m.DRemCalcCaption, m.DRemCalcNow, m.DRemCalcActivity});
}

// Builds the views of the Low and Medium levels. Each is tied to labels on the laid-down tab: the
// calendar to the day label, the use list to the hover labels, and both to their selection sums.
void TDriverActivityPage::BuildCalUseViews(TDriverActivityControls& d) {
    const TDriverViewMenu& m = d.Menu;
    d.LowBox = FTab.Low;
    d.CalList = ViewOn<TDrvCalList>(d.LowBox, "FDriverCalList");
    ShowDayIn(d.CalList, FTab.Day);
    ConnectSelectionSums(d.CalList, FTab.LowSelection, true);
    // The calendar offers a shorter choice than the other lists, without the activity times. Show
    // all and hide all still act on the sections of all four lists, not just on the items listed
    // here.
    d.CalOptions = OptionsListOn(FPanels.CalOptions, "FDriverCalOptions",
                                 {m.MenuDUseOldestTop, m.N1_, m.MenuDUseFaults, m.MenuDUseEvents,
                                  m.MenuDUseFerryTrain, m.MenuDUseInfringements, m.MenuDUseControls,
                                  m.MenuDUseAttests, m.N4_, m.MenuDUseShowAll, m.MenuDUseHideAll});
    d.MediumBox = FTab.Medium;
    d.UseList = ViewOn<TDrvUseList>(d.MediumBox, "FDriverUseList");
    ShowHoverIn(d.UseList, FTab.Hover);
    // The use list also gets direct pointers to three hover labels, in addition to what
    // ShowHoverIn sets up.
    d.UseList->BeginLabel = FTab.Hover.Begin;
    d.UseList->EndLabel = FTab.Hover.End;
    d.UseList->VehicleLabel = FTab.Hover.Record;
    ConnectSelectionSums(d.UseList, FTab.MediumSelection, true);
    // WireViews connects this list with the use list, which takes its vehicle colours from here.
    d.VehicleColors = ColorListOn(FPanels.VehicleColors, "FDriverVehicleColors", false);
    // The two colour modes and the out-of-scope item are found only in this list. The infringement
    // details item is absent, although infringements can be switched here and that also enables or
    // disables it.
    d.UseOptions = OptionsListOn(FPanels.UseOptionsTop, "FDriverUseOptions",
                                 {m.MenuDUseOldestTop,
                                  m.N1_,
                                  m.MenuDUseActivities,
                                  m.MenuDUseDrivers,
                                  m.N12_,
                                  m.MenuDUseDriveTime,
                                  m.MenuDUseBreakTime,
                                  m.MenuDUseWorkTime,
                                  m.MenuDUseAvailTime,
                                  m.MenuDUseUnknownTime,
                                  m.N3_,
                                  m.MenuDUseOutOfScope,
                                  m.N2_,
                                  m.MenuDUseFaults,
                                  m.MenuDUseEvents,
                                  m.MenuDUseCardEvents,
                                  m.MenuDUseFerryTrain,
                                  m.MenuDUseControls,
                                  m.MenuDUseCountries,
                                  m.N7,
                                  m.MenuDUseInfringements,
                                  m.MenuDUseAttests,
                                  m.N4_,
                                  m.MenuDUseShowAll,
                                  m.MenuDUseHideAll});
}

// Builds the shift tab's option list and its view. The items from MenuDUseSingleDriver to
// MenuDUseCompensation appear only here; the others are shared, so switching events off on this
// tab switches them off in the log list too.
void TDriverActivityPage::BuildShiftViews(TDriverActivityControls& d) {
    const TDriverViewMenu& m = d.Menu;
    d.ShiftOptions = OptionsListOn(FPanels.ShiftOptions.Panel, "FDriverShiftOptions",
                                   {m.MenuDUseOldestTop,
                                    m.N1_,
                                    m.MenuDUseSingleDriver,
                                    m.MenuDUseMultiDriver,
                                    m.MenuDUseFullWRZ,
                                    m.MenuDUseReducedWRZ,
                                    m.MenuDUseFullTRZ,
                                    m.MenuDUseReducedTRZ,
                                    m.MenuDUseCompensation,
                                    m.N2_,
                                    m.MenuDUseFaults,
                                    m.MenuDUseEvents,
                                    m.MenuDUseCardEvents,
                                    m.MenuDUseFerryTrain,
                                    m.MenuDUseControls,
                                    m.MenuDUseCountries,
                                    m.N7,
                                    m.MenuDUseInfringements,
                                    m.N4_,
                                    m.MenuDUseShowAll,
                                    m.MenuDUseHideAll});
    d.ShiftsBox = FPanels.Shifts;
    d.ShiftList = ViewOn<TDrvShiftList>(d.ShiftsBox, "FDriverShiftList");
}

// Creates the page's own toolbar and the two interval bars, then copies the laid-down panels into
// the controls struct, so that later code reaches them through F.
void TDriverActivityPage::BuildToolBar(TDriverActivityControls& d, TImageList* images) {
    FToolBar = new TToolBarS(FTab.ToolBarPanel);
    FToolBar->setObjectName("FDrvActivitiesToolBar");
    SetAlign(FToolBar, alClient);
    // FEntries keeps the entries under their field names. ApplyLanguage and Entry work through it,
    // so it must exist before the first Add.
    FEntries = std::make_unique<TPageEntries>(images);
    TPageEntries& e = *FEntries;
    FDetailsLabel = e.Add<TEntryLabel>(FToolBar, "FDrvDetailsLabel", -1, 0, 0, true);
    d.High = e.Add<TRadioEntry>(FToolBar, "FDrvHighEntry", 1, 2792, 2792, true);
    d.Medium = e.Add<TRadioEntry>(FToolBar, "FDrvMediumEntry", 1, 2793, 2793, true);
    d.Low = e.Add<TRadioEntry>(FToolBar, "FDrvLowEntry", 1, 2794, 2794, true);
    d.Expand = e.Add<TEntryS>(FToolBar, "FDrvExpandEntry", 4, 1063, 2900, false);
    d.Collapse = e.Add<TMenuEntryS>(FToolBar, "FDrvCollapseEntry", 3, 1064, 2901, false);
    d.ZoomIn = e.Add<TEntryS>(FToolBar, "FDrvZoomInEntry", 8, 1564, 2902, false);
    d.ZoomOut = e.Add<TEntryS>(FToolBar, "FDrvZoomOutEntry", 9, 1565, 2903, false);
    d.Print = e.Add<TEntryS>(FToolBar, "FDrvPrintEntry", 6, 1204, 1204, false);
    d.Report = e.Add<TMenuEntryS>(FToolBar, "FDrvReportEntry", 31, 1665, 2899, false);
    d.ViewEntry = e.Add<TEntryS>(FToolBar, "FDrvViewEntry", 30, 2790, 1598, true);
    d.ViewEntry->SetHotImageIndex(40);
    d.ViewEntry->Side = 4;
    // High is ticked before Wire attaches the click handlers, so SwitchLevel does not run here.
    // The two zoom entries are therefore hidden by hand to suit that starting level.
    d.High->Check();
    // The High level has no zoom.
    d.ZoomIn->SetVisible(false);
    d.ZoomOut->SetVisible(false);
    d.IntervalBar = IntervalBarOn(FTab.IntervalPanel, "FDriverIntervalPanel");
    // The shift tab repeats the interval bar, but there is just one period behind both, held in
    // FInterval.
    d.ShiftsIntervalBar = IntervalBarOn(FPanels.ShiftsInterval, "FShiftsIntervalPanel");
    // ShowCollapseMenu later asks this notebook for its current page.
    d.Views = FTab.Views;
    d.Options = FTab.OptionsPages;
    d.OptionsPanel = FTab.Options.Panel;
    d.OptionsSplitter = FTab.Options.Splitter;
    d.ShiftOptionsPanel = FPanels.ShiftOptions.Panel;
    d.ShiftsSplitter = FPanels.ShiftOptions.Splitter;
    d.RemTimesOptionsPanel = FPanels.RemTimesOptions.Panel;
    d.RemTimesSplitter = FPanels.RemTimesOptions.Splitter;
    d.UseOptionsTop = FPanels.UseOptionsTop;
    // The caption is put together here because a colon is added to the translated text;
    // ApplyLanguage repeats the step after a change of language.
    FDetailsLabel->SetCaption(LangText(DetailsCaption) + ":");
}

// The shift and remaining-times toolbars come from the window's entry table.
void TDriverActivityPage::TakeTableEntries(TDriverActivityControls& d, const TMainEntries& table) {
    // These are borrowed pointers: the window's table keeps ownership, so it must outlive the
    // page's use of them. They are not added to FEntries, so ApplyLanguage does not caption them
    // and Entry does not find them.
    d.ShiftsExpand = table.ShiftsExpand.get();
    d.ShiftsCollapse = table.ShiftsCollapse.get();
    d.ShiftsZoomIn = table.ShiftsZoomIn.get();
    d.ShiftsZoomOut = table.ShiftsZoomOut.get();
    d.ShiftsPrint = table.ShiftsPrint.get();
    d.ShiftsReport = table.ShiftsReport.get();
    d.ShiftsViewEntry = table.ShiftsView.get();
    d.RemTimesPrint = table.RemTimesPrint.get();
    d.RemTimesReport = table.RemTimesReport.get();
    d.RemTimesViewEntry = table.RemTimesView.get();
}

// Can be called only after Build, since FEntries and the toolbar are used unchecked. The captions
// are replaced first and the options panels fitted last, because their width depends on the new
// texts.
void TDriverActivityPage::ApplyLanguage() {
    FEntries->ApplyLanguage();
    FDetailsLabel->SetCaption(LangText(DetailsCaption) + ":");
    FToolBar->Refresh();
    CaptionSelectionRows(FTab, LangText(SelectionCaption) + ":");
    CaptionViewMenuItems(DriverViewMenuItems(), F.Menu);
    FitOptionsPanels();
}

TEntryS* TDriverActivityPage::Entry(const std::string& field) const {
    // Before Build there are no entries yet, and the check turns that case into nullptr, the same
    // answer as for an unknown name.
    return FEntries ? FEntries->Find(field) : nullptr;
}

} // namespace qelm
