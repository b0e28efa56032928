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
#include "platform/ui/scroll_box.h"

#include <QLabel>
#include <QScrollBar>

namespace qelm {

namespace {

constexpr int ToolBarHeight = 22;
constexpr int IntervalBarHeight = 20;
constexpr int OptionsWidth = 200;
constexpr int LogHeaderHeight = 36;
constexpr int DetailsHeight = 34;
constexpr int DriverUseOptionsHeight = 370;
constexpr int VehicleUseOptionsHeight = 395;
constexpr int SpeedRulerHeight = 30;
constexpr int SpeedScrollHeight = 17;
constexpr int DetailsRowTop = 2;
constexpr int SelectionRowTop = 18;

template <class TLabel> TLabel* PlaceLabel(QWidget* parent, const std::string& name, int left, int top) {
    auto* label = new TLabel(parent);
    label->setObjectName(QString::fromStdString(name));
    label->move(left, top);
    return label;
}

// The labels of one row, each 100 px right of the one before; the views move the selection
// labels themselves once they know their texts.
void LabelRow(QWidget* parent, const std::string& prefix, std::initializer_list<const char*> names, int top) {
    int left = 8;
    for (const char* name : names) {
        auto* label = PlaceLabel<TZeqLabel>(parent, prefix + name, left, top);
        label->SetTransparent(true);
        label->SetAutoSize(true);
        left += 100;
    }
}

} // namespace

TScrollBox* THobixMainForm_2934::ScrollBoxPanel(QWidget* parent, const char* name) {
    auto* box = new TScrollBox(parent);
    box->setObjectName(name);
    SetAlign(box, alClient);
    return box;
}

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

void THobixMainForm_2934::LayDownDriverActivities(QWidget* tab) {
    Panel(tab, "DriverActivitiesToolbarPanel", alTop, ToolBarHeight);
    Panel(tab, "DriverActivitiesIntervalPanel", alTop, IntervalBarHeight);
    QWidget* options = OptionsPanel(tab, "DriverViewOptionsPanel", "DriverActivitiesSplitter");
    TZeqNotebook* optionPages = Notebook(
        options, "_DriverViewOptionsNotebook",
        {"DriverViewOptionsHighDetails", "DriverViewOptionsMediumDetails", "DriverViewOptionsLowDetails"});
    Panel(optionPages->widget(0), "DriverLogViewOptionsPanel", alClient);
    Panel(optionPages->widget(1), "DriverUseViewOptionsTopPanel", alTop, DriverUseOptionsHeight);
    Splitter(optionPages->widget(1), "DriverUseViewOptionsSplitter", alTop);
    Panel(optionPages->widget(1), "DriverUseViewOptionsVehiclesPanel", alClient);
    Panel(optionPages->widget(2), "DriverCalViewOptionsPanel", alClient);
    TZeqNotebook* views =
        Notebook(tab, "_DriverActivitiesNotebook",
                 {"DriverActivitiesHighTab", "DriverActivitiesMediumTab", "DriverActivitiesLowTab"});
    Panel(views->widget(0), "DriverActivitiesHighPanel", alTop, LogHeaderHeight);
    QWidget* high = DetailsBorderPanel(views->widget(0), "DriverActivitiesHigh", SelectionRowTop);
    LabelRow(high, "DriverHighSel",
             {"CaptionLabel", "DriveLabel", "WorkLabel", "BreakLabel", "AvailLabel", "UnknownLabel"},
             DetailsRowTop);
    ScrollBoxPanel(views->widget(0), "DriverActivitiesHighScrollBox");
    QWidget* medium = DetailsBorderPanel(views->widget(1), "DriverActivitiesMedium", DetailsHeight);
    LabelRow(medium, "Driver",
             {"DateTimeLabel", "ActivityLabel", "DurationLabel", "ActBeginLabel", "ActEndLabel"},
             DetailsRowTop);
    PlaceLabel<TJaqoLabel>(medium, "DriverVehicleLabel", 508, DetailsRowTop);
    LabelRow(medium, "DriverSel",
             {"CaptionLabel", "DriveLabel", "WorkLabel", "BreakLabel", "AvailLabel", "UnknownLabel"},
             SelectionRowTop);
    ScrollBoxPanel(views->widget(1), "DriverActivitiesMediumScrollBox");
    QWidget* low = DetailsBorderPanel(views->widget(2), "DriverActivitiesLow", DetailsHeight);
    LabelRow(low, "DriverLow", {"DateLabel", "DriveLabel", "WorkLabel", "AvailLabel", "BreakLabel"},
             DetailsRowTop);
    LabelRow(low, "DriverLowSel", {"CaptionLabel", "DriveLabel", "WorkLabel", "BreakLabel", "AvailLabel"},
             SelectionRowTop);
    ScrollBoxPanel(views->widget(2), "DriverActivitiesLowScrollBox");
}

void THobixMainForm_2934::LayDownDriverShifts(QWidget* tab) {
    Panel(tab, "DriverDetailsShiftsTabToolBarPanel", alTop, ToolBarHeight);
    Panel(tab, "DriverShiftsIntervalPanel", alTop, IntervalBarHeight);
    OptionsPanel(tab, "DriverShiftsViewOptionsPanel", "DriverDetailsShiftsSplitter");
    ScrollBoxPanel(tab, "DriverDetailsShiftsScrollBox");
}

void THobixMainForm_2934::LayDownDriverRemTimes(QWidget* tab) {
    Panel(tab, "DriverDetailsRemTimesToolBarPanel", alTop, ToolBarHeight);
    OptionsPanel(tab, "RemTimesViewOptionsPanel", "RemTimesActivitiesSplitter");
    ScrollBoxPanel(tab, "DriverDetailsRemTimesScrollBox");
}

void THobixMainForm_2934::LayDownVehicleActivities(QWidget* tab) {
    Panel(tab, "VehicleActivitiesToolbarPanel", alTop, ToolBarHeight);
    Panel(tab, "VehicleActivitiesIntervalPanel", alTop, IntervalBarHeight);
    QWidget* options = OptionsPanel(tab, "VehicleViewOptionsPanel", "VehicleActivitiesSplitter");
    TZeqNotebook* optionPages = Notebook(
        options, "_VehicleViewOptionsNotebook",
        {"VehicleViewOptionsHighDetails", "VehicleViewOptionsMediumDetails", "VehicleViewOptionsLowDetails"});
    Panel(optionPages->widget(0), "VehicleLogViewOptionsPanel", alClient);
    Panel(optionPages->widget(1), "VehicleUseViewOptionsTopPanel", alTop, VehicleUseOptionsHeight);
    Splitter(optionPages->widget(1), "VehicleUseViewOptionsSplitter", alTop);
    Panel(optionPages->widget(1), "VehicleUseViewOptionsDriversPanel", alClient);
    Panel(optionPages->widget(2), "VehicleCalViewOptionsTopPanel", alTop, 200);
    Panel(optionPages->widget(2), "VehicleCalViewOptionsCenterPanel", alTop, 8);
    Panel(optionPages->widget(2), "VehicleCalViewOptionsBottomPanel", alClient);
    TZeqNotebook* views =
        Notebook(tab, "_VehicleActivitiesNotebook",
                 {"VehicleActivitiesHighTab", "VehicleActivitiesMediumTab", "VehicleActivitiesLowTab"});
    Panel(views->widget(0), "VehicleActivitiesHighPanel", alTop, LogHeaderHeight);
    QWidget* high = DetailsBorderPanel(views->widget(0), "VehicleActivitiesHigh", SelectionRowTop);
    LabelRow(high, "VehicleHighSel", {"CaptionLabel", "DriveLabel", "WorkLabel", "BreakLabel", "AvailLabel"},
             DetailsRowTop);
    ScrollBoxPanel(views->widget(0), "VehicleActivitiesHighScrollBox");
    QWidget* medium = DetailsBorderPanel(views->widget(1), "VehicleActivitiesMedium", DetailsHeight);
    LabelRow(medium, "Vehicle",
             {"DateTimeLabel", "ActivityLabel", "DurationLabel", "ActBeginLabel", "ActEndLabel"},
             DetailsRowTop);
    PlaceLabel<TJaqoLabel>(medium, "VehicleDriverLabel", 508, DetailsRowTop);
    LabelRow(medium, "VehicleSel", {"CaptionLabel", "DriveLabel", "WorkLabel", "BreakLabel", "AvailLabel"},
             SelectionRowTop);
    ScrollBoxPanel(views->widget(1), "VehicleActivitiesMediumScrollBox");
    QWidget* low = DetailsBorderPanel(views->widget(2), "VehicleActivitiesLow", DetailsHeight);
    LabelRow(low, "VehicleLow",
             {"DateLabel", "DriveLabel", "WorkLabel", "AvailLabel", "BreakLabel", "UsageLabel"},
             DetailsRowTop);
    LabelRow(low, "VehicleLowSel", {"CaptionLabel", "DriveLabel", "WorkLabel", "BreakLabel", "AvailLabel"},
             SelectionRowTop);
    ScrollBoxPanel(views->widget(2), "VehicleActivitiesLowScrollBox");
}

void THobixMainForm_2934::LayDownVehicleSpeed(QWidget* tab) {
    Panel(tab, "VehicleSpeedToolbarPanel", alTop, ToolBarHeight);
    Panel(tab, "VehicleSpeedIntervalPanel", alTop, IntervalBarHeight);
    QWidget* speed = Panel(tab, "VehicleDetailsSpeedPanel", alClient);
    FillBackground(speed, clWhite);
    auto* ruler = new QLabel(speed);
    ruler->setObjectName("SpeedLinealPanel");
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
    ScrollBoxPanel(speed, "VehicleSpeedScrollBox");
}

} // namespace qelm
