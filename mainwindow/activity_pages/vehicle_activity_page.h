#pragma once
// The vehicle page's activity and speed tabs: the log list, use list and calendar with their
// option lists and the drivers' colour list, the speed diagram, the detail-level and zoom entries
// and the interval bars. The page refills every view from the vehicle it is told to show, keeps
// its period and remembers whose cached details its rows point into.

#include "dialogs/interval_choice.h"
#include "mainwindow/activity_pages/activity_page_host.h"
#include "mainwindow/activity_pages/activity_page_layout.h"
#include "mainwindow/activity_pages/page_entries.h"
#include "mainwindow/activity_pages/view_menu_specs.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <string>

class QLabel;
class QScrollBar;

namespace qelm {

class TEntryLabel;
class TEntryS;
class TImageList;
class TIntervalPanel;
class TMenuEntryS;
class TMenuItem;
class TRadioEntry;
class TScrollBox;
class TToolBarS;
class TUsageColorStrip;
class TVehCalList;
class TVehLogList;
class TVehUseList;
class TVehicleData;
class TVehicleDetailsData;
class TXPExActionMenu;
class TXeltColorList;
class TXeltLogListHeader;
class TXeltOptionsList;
class TXeltSpeedLineal;
class TXeltSpeedList;
class TZeqNotebook;
class TZeqSplitter;
class TActivityHint;
struct TSpeedDay;

// What the page asks of the window around it.
class TVehicleActivityPageHost : public TActivityPageHost {
public:
    // The period dialog over the choice; true when it was confirmed with a change.
    virtual bool EditVehicleInterval(TIntervalChoice& choice) = 0;
    // The vehicle selected in the vehicle list on screen; nullptr for none.
    virtual TVehicleData* SelectedVehicle() = 0;
    // The vehicle the page's caption bar shows; nullptr for none.
    virtual TVehicleData* ShownVehicle() = 0;
    // True while the list of inactive vehicles is on screen.
    virtual bool InactiveVehiclesShown() = 0;
    // The page's views were refilled for a new period.
    virtual void VehicleViewsRefilled() = 0;
    // The vehicle details tab that holds the activity views comes to the front.
    virtual void ShowVehicleActivitiesTab() = 0;
};

// The page's controls, made by the page's Build (or by a test in its place).
struct TVehicleActivityControls {
    TXeltLogListHeader* LogHeader = nullptr;
    TVehLogList* LogList = nullptr;
    TVehUseList* UseList = nullptr;
    TVehCalList* CalList = nullptr;
    TXeltSpeedLineal* SpeedLineal = nullptr;
    TXeltSpeedList* SpeedList = nullptr;
    TScrollBox* SpeedBox = nullptr;
    QWidget* SpeedPanel = nullptr;
    TXeltColorList* DriverColors = nullptr;
    TXeltOptionsList* LogOptions = nullptr;
    TXeltOptionsList* UseOptions = nullptr;
    TXeltOptionsList* CalOptions = nullptr;
    TXeltOptionsList* UsageOptions = nullptr;
    TZeqNotebook* Views = nullptr;
    TZeqNotebook* Options = nullptr;
    // The options panel beside the views, its splitter and the entry that shows or hides it.
    QWidget* OptionsPanel = nullptr;
    TZeqSplitter* OptionsSplitter = nullptr;
    TEntryS* ViewEntry = nullptr;
    // The use list's option list above the drivers' colour list.
    QWidget* UseOptionsTop = nullptr;
    TIntervalPanel* IntervalBar = nullptr;
    TIntervalPanel* SpeedIntervalBar = nullptr;
    TRadioEntry* High = nullptr;
    TRadioEntry* Medium = nullptr;
    TRadioEntry* Low = nullptr;
    TEntryS* Expand = nullptr;
    TEntryS* Collapse = nullptr;
    TEntryS* ZoomIn = nullptr;
    TEntryS* ZoomOut = nullptr;
    TEntryS* Print = nullptr;
    TEntryS* SpeedZoomIn = nullptr;
    TEntryS* SpeedZoomOut = nullptr;
    TEntryS* SpeedFit = nullptr;
    TMenuEntryS* SpeedHeight = nullptr;
    TMenuEntryS* SpeedLimit = nullptr;
    TEntryS* SpeedPrint = nullptr;
    TXPExActionMenu* ZoomMenu = nullptr;
    TXPExActionMenu* SpeedMenu = nullptr;
    QWidget* SpeedReadout = nullptr;
    QLabel* SpeedReadoutLabel = nullptr;
    TActivityHint* Hint = nullptr;
    // The view-option menus' items.
    TVehicleViewMenu Menu;
};

class TVehicleActivityPage : public QWidget {
    Q_OBJECT
public:
    TVehicleActivityPage(QWidget* parent, TVehicleActivityPageHost& host);

    // The page's panels on itself (the activities tab) and on the speed tab.
    void LayDown(QWidget* speedTab);
    // The menus, views, option and colour lists, toolbars and interval bars on the laid-down
    // panels, wired.
    void Build(TImageList* images, TActivityHint& hint);
    // Takes the controls and wires their commands; before any other call.
    void Wire(const TVehicleActivityControls& controls);
    const TVehicleActivityControls& Controls() const { return F; }
    const TActivityTabLayout& Tab() const { return FTab; }
    // The colour strip of the calendar's use, right on the activities toolbar.
    TUsageColorStrip* UsageStrip() const { return FUsageStrip; }
    // The entry of the page's own toolbars of that field name; nullptr for none.
    TEntryS* Entry(const std::string& field) const;
    // Entries, labels and menu items in the current language, the options panel fitted to them.
    void ApplyLanguage();

    // Every view from the vehicle of the key as the period and the view options say.
    void ShowVehicle(const std::string& key);
    // The same for a record; nothing for none or one whose list is not on screen.
    void Show(TVehicleData* vehicle);
    void RefreshLogList(TVehicleData* vehicle);
    void RefreshUseList(TVehicleData* vehicle);
    void RefreshCalList(TVehicleData* vehicle);
    void RefreshSpeedList(TVehicleData* vehicle);
    void RefreshAll(TVehicleData* vehicle);
    void AddSpeedDay(const TSpeedDay& day);
    void FillDriverColors(const TVehicleData* vehicle);
    // Into the shown vehicle's record, for when it is shown again.
    void StorePositions(TVehicleData& shown) const;
    void ClearActivityViews();
    void ClearSpeedView();
    // The fourteen entries of the activity and speed toolbars.
    void EnableEntries(bool enabled);
    // The cache drops the details of the key: the views let go of their rows first.
    void DetailsDropping(const std::string& key);
    // Whose cached details the views' rows point into; empty for none.
    const std::string& ViewsKey() const { return FViewsKey; }

    // The break limit the calendar counts as use: 15, 30, 45, 60 by the first ticked item, else 0.
    int UsageBreakLimit() const;
    // 0 High, 1 Medium, 2 Low by the ticked radio entry; -1 when none is.
    int DetailLevel() const;
    void SwitchLevel(int level);
    void ExpandClicked();
    void CollapseClicked();
    void ZoomInClicked();
    void ZoomOutClicked();
    void SetAllSections(bool value);

    TIntervalChoice& Interval() { return FInterval; }
    void IntervalClicked();
    void ShowAllClicked();
    // The bars show the period and the selected vehicle's views follow it.
    void IntervalChanged();
    void ShowIntervalTexts();

    void SpeedHeightDropDown();
    void SpeedLimitDropDown();
    void ShowSpeedReadout(const std::string& text, int x, int y);
    void HideSpeedReadout();
    void SpeedZoomChanged(int step);
    void SpeedZoomInClick();
    void SpeedZoomOutClick();
    void SpeedFitClick();
    void SpeedBoxResize();

    void PrintActivities();
    void PrintSpeedDiagram();
    // The day in the log list on the activities tab.
    void GoToDay(int day);

    void ViewOptionsClicked();
    // The options panel widens to show its captions in the current language.
    void FitOptionsPanel();
    // The views measured from texts and the option lists after a change of language.
    void RefreshTexts();
    void SetPalette(const TColorPalette& palette);
    // The splitter beside the options panel stops the panel at 250 pixels.
    static void OptionsSplitterCanResize(int& newSize, bool& accept);

    // The page's look between runs: period, options panel, level and view options.
    void LoadSettings();
    void SaveSettings() const;

private:
    void LayDownSpeedTab(QWidget* tab);
    void BuildLogViews(TVehicleActivityControls& v);
    void BuildUseViews(TVehicleActivityControls& v);
    void BuildCalViews(TVehicleActivityControls& v);
    void BuildSpeedPage(TVehicleActivityControls& v);
    void BuildToolBar(TVehicleActivityControls& v);
    void BuildSpeedToolBar(TVehicleActivityControls& v);
    void WireEntries();
    void WireMenus();
    void WireSpeedDiagram();
    void WireViews();
    // Keeps the scroll box's position in the details across the fill, also when the fill throws.
    void Refill(TVehicleData* vehicle, TScrollBox* box, int TVehicleDetailsData::*position,
                const std::function<void(TVehicleDetailsData&, int fromDay, int toDay)>& fill);

    // The panels the page lays down beyond those every activity tab has.
    struct TPanels {
        QWidget* LogOptions = nullptr;
        QWidget* UseOptionsTop = nullptr;
        TZeqSplitter* UseOptionsSplitter = nullptr;
        QWidget* DriverColors = nullptr;
        QWidget* CalOptions = nullptr;
        QWidget* UsageOptions = nullptr;
        TZeqLabel* UsageCaption = nullptr;
        TZeqLabel* UsageOptionsCaption = nullptr;
    };
    // The speed tab's panels.
    struct TSpeedPanels {
        QWidget* ToolBar = nullptr;
        QWidget* Interval = nullptr;
        QWidget* Panel = nullptr;
        QLabel* Ruler = nullptr;
        QWidget* ScrollPanel = nullptr;
        QScrollBar* ScrollBar = nullptr;
        QLabel* Readout = nullptr;
        TScrollBox* Box = nullptr;
    };

    TVehicleActivityPageHost& FHost;
    TActivityTabLayout FTab;
    TPanels FPanels;
    TSpeedPanels FSpeed;
    TToolBarS* FToolBar = nullptr;
    TToolBarS* FSpeedToolBar = nullptr;
    TEntryLabel* FDetailsLabel = nullptr;
    TUsageColorStrip* FUsageStrip = nullptr;
    std::unique_ptr<TPageEntries> FEntries;
    TVehicleActivityControls F;
    TIntervalChoice FInterval;
    std::string FViewsKey;
};

} // namespace qelm
