// The design-time part of the activity tabs, laid down in code: the toolbar and interval panels,
// the scroll boxes the views live in, the detail and selection labels below them, and the
// view-options panels with their notebooks and splitters.
#include "controls/jaqo_label.h"
#include "controls/zeq_label.h"
#include "driverviews/zeq_notebook.h"
#include "driverviews/zeq_splitter.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/main_entry_specs.h"
#include "platform/ui/align.h"
#include "platform/ui/font.h"
#include "platform/ui/scroll_box.h"

#include <QLabel>
#include <QScrollBar>
#include <algorithm>
#include <functional>
#include <vector>

namespace qelm {

namespace {

constexpr int ToolBarHeight = 22;
constexpr int IntervalBarHeight = 20;
constexpr int OptionsWidth = 200;
constexpr int LogHeaderHeight = 36;
// Two label rows fit in here, at tops 2 and 18, which leaves the second one 16 px. The strip of
// the High page has a single row and takes SelectionRowTop as its height instead.
constexpr int DetailsHeight = 34;
constexpr int DriverUseOptionsHeight = 370;
constexpr int VehicleUseOptionsHeight = 395;
// Lies above the panel's starting height of 395, so the splitter can still enlarge it by 5 px. The
// driver's panel starts at its own limit of 370 and can only be dragged smaller.
constexpr int VehicleUseOptionsLimit = 400;
constexpr int VehicleCalOptionsHeight = 200;
constexpr int SpeedRulerHeight = 30;
constexpr int SpeedScrollHeight = 17;
constexpr int DetailsRowTop = 2;
constexpr int SelectionRowTop = 18;
constexpr int UsageHeadingsHeight = 40;

// The object name is the link to the view builders, which look the labels up by type and name; a
// label renamed or given another type here must be changed there too. The parent owns the label.
template <class TLabel> TLabel* PlaceLabel(QWidget* parent, const std::string& name, int left, int top) {
    auto* label = new TLabel(parent);
    label->setObjectName(QString::fromStdString(name));
    label->move(left, top);
    return label;
}

// The labels of one row, each 100 px right of the one before; the views move the selection
// labels themselves once they know their texts. Hands back the row's first label.
TZeqLabel* LabelRow(QWidget* parent, const std::string& prefix, const std::vector<const char*>& names,
                    int top) {
    // Stays null for an empty list of names; the callers here pass at least five.
    TZeqLabel* first = nullptr;
    int left = 8;
    for (const char* name : names) {
        auto* label = PlaceLabel<TZeqLabel>(parent, prefix + name, left, top);
        label->SetTransparent(true);
        label->SetAutoSize(true);
        if (!first)
            first = label;
        // Five names land at 8, 108, 208, 308 and 408; a sixth one lands at 508.
        left += 100;
    }
    return first;
}

// A splitter that does not move its panel past the limit.
std::function<void(TZeqSplitter*, int&, bool&)> StopAt(int limit) {
    // The limit is captured by value because the handler is called long after this function has
    // returned.
    return [limit](TZeqSplitter*, int& size, bool& accept) {
        // The size is corrected rather than refused: with a limit of 400, a drag to 430 ends at
        // 400 and one to 380 stays as it is. There is no lower bound here.
        size = std::min(size, limit);
        accept = true;
    };
}

TZeqLabel* HeadingLabel(QWidget* parent, const char* name, int top, unsigned style) {
    auto* label = PlaceLabel<TZeqLabel>(parent, name, 8, top);
    label->SetTransparent(true);
    label->SetAutoSize(true);
    label->SetFont(TFont("DejaVu Sans", 8, style, clBlack));
    return label;
}

} // namespace

// Takes the space that the edge-aligned panels leave, so the callers lay those down first. They
// keep the box in FScrollBoxes, where the view builders pick it up.
TScrollBox* THobixMainForm_2934::ScrollBoxPanel(QWidget* parent, const char* name) {
    auto* box = new TScrollBox(parent);
    box->setObjectName(name);
    SetAlign(box, alClient);
    return box;
}

// Two nested panels: the outer one carries the height and the white ground and is the one the
// selection sums look up by name; the inner one is handed back as the parent for the labels.
QWidget* THobixMainForm_2934::DetailsBorderPanel(QWidget* parent, const std::string& prefix, int height) {
    QWidget* border = Panel(parent, (prefix + "DetailsBorderPanel").c_str(), alBottom, height);
    FillBackground(border, clWhite);
    return Panel(border, (prefix + "DetailsPanel").c_str(), alClient);
}

// A right-hand options panel and its splitter, in the order that keeps the splitter left of it.
QWidget* THobixMainForm_2934::OptionsPanel(QWidget* parent, const char* name, const char* splitter) {
    QWidget* panel = Panel(parent, name, alRight, OptionsWidth);
    FillBackground(panel, clWhite);
    Splitter(parent, splitter, alRight);
    return panel;
}

// The toolbar, the interval bar, the options panel with one options page per level and the
// views' notebook of a driver ("Driver") or vehicle ("Vehicle") activity tab; the options pages
// are filled by the caller.
TZeqNotebook* THobixMainForm_2934::LayDownActivityTab(QWidget* tab, const std::string& p) {
    // The prefix does two jobs: it starts the object names, and it chooses the notebook fields,
    // where anything but "Driver" counts as the vehicle. Both edge panels come first, the notebook
    // last, since it gets the remaining space.
    Panel(tab, (p + "ActivitiesToolbarPanel").c_str(), alTop, ToolBarHeight);
    Panel(tab, (p + "ActivitiesIntervalPanel").c_str(), alTop, IntervalBarHeight);
    QWidget* options =
        OptionsPanel(tab, (p + "ViewOptionsPanel").c_str(), (p + "ActivitiesSplitter").c_str());
    // The names are held in an array because the calls below take bare pointers into these
    // strings, which have to stay alive until Notebook returns.
    const std::string pages[] = {p + "ViewOptionsHighDetails", p + "ViewOptionsMediumDetails",
                                 p + "ViewOptionsLowDetails"};
    (p == "Driver" ? FNotebooks.DriverViewOptions : FNotebooks.VehicleViewOptions) =
        Notebook(options, ("_" + p + "ViewOptionsNotebook").c_str(),
                 {pages[0].c_str(), pages[1].c_str(), pages[2].c_str()});
    const std::string views[] = {p + "ActivitiesHighTab", p + "ActivitiesMediumTab", p + "ActivitiesLowTab"};
    TZeqNotebook* notebook = (p == "Driver" ? FNotebooks.DriverActivities : FNotebooks.VehicleActivities) =
        Notebook(tab, ("_" + p + "ActivitiesNotebook").c_str(),
                 {views[0].c_str(), views[1].c_str(), views[2].c_str()});
    // Only the High page gets a header strip; its list header is put into this panel later, found
    // by name.
    Panel(notebook->widget(0), (p + "ActivitiesHighPanel").c_str(), alTop, LogHeaderHeight);
    return notebook;
}

// The details and selection labels below the three views and the views' scroll boxes. The
// driver's views add the unknown times, the vehicle calendar its usage.
void THobixMainForm_2934::LayDownActivityDetails(TZeqNotebook* views, const std::string& p, bool driver) {
    // CaptionLabel has to stay first: LabelRow returns the first label, and that one goes into
    // FSelectionCaptionLabels.
    std::vector<const char*> selection = {"CaptionLabel", "DriveLabel", "WorkLabel", "BreakLabel",
                                          "AvailLabel"};
    if (driver)
        selection.push_back("UnknownLabel");
    // One row only, so the strip is 18 px high, the top of the second row on the other pages.
    QWidget* high = DetailsBorderPanel(views->widget(0), p + "ActivitiesHigh", SelectionRowTop);
    FSelectionCaptionLabels.push_back(LabelRow(high, p + "HighSel", selection, DetailsRowTop));
    (driver ? FScrollBoxes.DriverHigh : FScrollBoxes.VehicleHigh) =
        ScrollBoxPanel(views->widget(0), (p + "ActivitiesHighScrollBox").c_str());
    QWidget* medium = DetailsBorderPanel(views->widget(1), p + "ActivitiesMedium", DetailsHeight);
    // These names carry the bare prefix, such as DriverDateTimeLabel, while the selection row
    // below adds "Sel", as in DriverSelDriveLabel; the two rows would otherwise both claim names
    // like DriverDriveLabel's pattern.
    LabelRow(medium, p, {"DateTimeLabel", "ActivityLabel", "DurationLabel", "ActBeginLabel", "ActEndLabel"},
             DetailsRowTop);
    // Continues the row above by hand at the sixth position, 8 + 5 * 100 = 508, because this label
    // has another type than the five before it.
    PlaceLabel<TJaqoLabel>(medium, driver ? "DriverVehicleLabel" : "VehicleDriverLabel", 508, DetailsRowTop);
    FSelectionCaptionLabels.push_back(LabelRow(medium, p + "Sel", selection, SelectionRowTop));
    (driver ? FScrollBoxes.DriverMedium : FScrollBoxes.VehicleMedium) =
        ScrollBoxPanel(views->widget(1), (p + "ActivitiesMediumScrollBox").c_str());
    QWidget* low = DetailsBorderPanel(views->widget(2), p + "ActivitiesLow", DetailsHeight);
    // Here AvailLabel comes before BreakLabel, the reverse of the selection row. Only the position
    // depends on that, since the views find the labels by name.
    std::vector<const char*> day = {"DateLabel", "DriveLabel", "WorkLabel", "AvailLabel", "BreakLabel"};
    if (!driver)
        day.push_back("UsageLabel");
    LabelRow(low, p + "Low", day, DetailsRowTop);
    // Written out rather than taken from the selection list, so the driver's Low page has no
    // UnknownLabel either.
    FSelectionCaptionLabels.push_back(
        LabelRow(low, p + "LowSel", {"CaptionLabel", "DriveLabel", "WorkLabel", "BreakLabel", "AvailLabel"},
                 SelectionRowTop));
    (driver ? FScrollBoxes.DriverLow : FScrollBoxes.VehicleLow) =
        ScrollBoxPanel(views->widget(2), (p + "ActivitiesLowScrollBox").c_str());
}

void THobixMainForm_2934::LayDownDriverActivities(QWidget* tab) {
    TZeqNotebook* views = LayDownActivityTab(tab, "Driver");
    // Valid only after LayDownActivityTab, which sets this field.
    auto* options = FNotebooks.DriverViewOptions;
    Panel(options->widget(0), "DriverLogViewOptionsPanel", alClient);
    Panel(options->widget(1), "DriverUseViewOptionsTopPanel", alTop, DriverUseOptionsHeight);
    // The limit equals the starting height, so dragging can give room to the vehicles panel below
    // but not take more from it.
    Splitter(options->widget(1), "DriverUseViewOptionsSplitter", alTop)->OnCanResize =
        StopAt(DriverUseOptionsHeight);
    Panel(options->widget(1), "DriverUseViewOptionsVehiclesPanel", alClient);
    Panel(options->widget(2), "DriverCalViewOptionsPanel", alClient);
    LayDownActivityDetails(views, "Driver", true);
}

// There are no levels here and thus no notebook: one scroll box fills the tab, without a strip of
// detail labels below it.
void THobixMainForm_2934::LayDownDriverShifts(QWidget* tab) {
    Panel(tab, "DriverDetailsShiftsTabToolBarPanel", alTop, ToolBarHeight);
    Panel(tab, "DriverShiftsIntervalPanel", alTop, IntervalBarHeight);
    OptionsPanel(tab, "DriverShiftsViewOptionsPanel", "DriverDetailsShiftsSplitter");
    FScrollBoxes.DriverShifts = ScrollBoxPanel(tab, "DriverDetailsShiftsScrollBox");
}

// Laid out like the shifts tab, but without an interval bar.
void THobixMainForm_2934::LayDownDriverRemTimes(QWidget* tab) {
    Panel(tab, "DriverDetailsRemTimesToolBarPanel", alTop, ToolBarHeight);
    OptionsPanel(tab, "RemTimesViewOptionsPanel", "RemTimesActivitiesSplitter");
    FScrollBoxes.DriverRemTimes = ScrollBoxPanel(tab, "DriverDetailsRemTimesScrollBox");
}

void THobixMainForm_2934::LayDownVehicleActivities(QWidget* tab) {
    TZeqNotebook* views = LayDownActivityTab(tab, "Vehicle");
    auto* options = FNotebooks.VehicleViewOptions;
    Panel(options->widget(0), "VehicleLogViewOptionsPanel", alClient);
    Panel(options->widget(1), "VehicleUseViewOptionsTopPanel", alTop, VehicleUseOptionsHeight);
    Splitter(options->widget(1), "VehicleUseViewOptionsSplitter", alTop)->OnCanResize =
        StopAt(VehicleUseOptionsLimit);
    Panel(options->widget(1), "VehicleUseViewOptionsDriversPanel", alClient);
    // Stacked from the top: 200 px of options, a gap of 8 px, then the usage part with all that
    // remains.
    Panel(options->widget(2), "VehicleCalViewOptionsTopPanel", alTop, VehicleCalOptionsHeight);
    Panel(options->widget(2), "VehicleCalViewOptionsCenterPanel", alTop, 8);
    QWidget* usage = Panel(options->widget(2), "VehicleCalViewOptionsBottomPanel", alClient);
    // The two headings sit at tops 4 and 22 inside these 40 px; the usage options list later fills
    // the panel below them.
    QWidget* headings = Panel(usage, "VehicleUsageHeadingPanel", alTop, UsageHeadingsHeight);
    FVehicleUsageCaptionLabel = HeadingLabel(headings, "VehicleUsageCaptionLabel", 4, fsBold);
    FVehicleUsageOptionsLabel = HeadingLabel(headings, "VehicleUsageOptionsLabel", 22, 0);
    LayDownActivityDetails(views, "Vehicle", false);
}

void THobixMainForm_2934::LayDownVehicleSpeed(QWidget* tab) {
    Panel(tab, "VehicleSpeedToolbarPanel", alTop, ToolBarHeight);
    Panel(tab, "VehicleSpeedIntervalPanel", alTop, IntervalBarHeight);
    QWidget* speed = Panel(tab, "VehicleDetailsSpeedPanel", alClient);
    FillBackground(speed, clWhite);
    // Although named a panel, this is a label; the speed ruler is later created as its child and
    // fills it.
    auto* ruler = new QLabel(speed);
    ruler->setObjectName("SpeedLinealPanel");
    // The height has to be given here, as the top alignment is asked for without one.
    ruler->resize(speed->width(), SpeedRulerHeight);
    SetAlign(ruler, alTop);
    QWidget* scroll = Panel(speed, "SpeedScrollPanel", alBottom, SpeedScrollHeight);
    auto* bar = new QScrollBar(Qt::Horizontal, scroll);
    bar->setObjectName("SpeedScrollBar");
    SetAlign(bar, alClient);
    QWidget* details = Panel(speed, "SpeedDetailsPanel", alBottom, SpeedScrollHeight);
    auto* readout = new QLabel(details);
    readout->setObjectName("SpeedDetailsLabel");
    readout->move(8, 1);
    // Comes last, between the ruler at the top and the two 17 px strips at the bottom.
    FScrollBoxes.VehicleSpeed = ScrollBoxPanel(speed, "VehicleSpeedScrollBox");
}

} // namespace qelm
