#pragma once
// The driver page's activity, shift and remaining-times tabs: the log list, use list, calendar,
// shift list and remaining-times list with their option lists and the vehicles' colour list, the
// detail-level, expand, collapse and zoom entries, the interval bars and the printouts. The page
// refills every view from the driver it is told to show, keeps its period and remembers whose
// cached details its rows point into.

#include "dialogs/interval_choice.h"
#include "mainwindow/activity_pages/activity_page_host.h"
#include "mainwindow/activity_pages/activity_page_layout.h"
#include "mainwindow/activity_pages/page_entries.h"
#include "mainwindow/activity_pages/view_menu_specs.h"

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace qelm {

class TActivityHint;
class TDriverData;
class TDriverDetailsData;
class TDrvCalList;
class TDrvLogList;
class TDrvRemTimesList;
class TDrvShiftList;
class TDrvUseList;
class TEntryLabel;
class TEntryS;
class TImageList;
class TIntervalPanel;
class TMenuEntryS;
class TMenuItem;
class TRadioEntry;
class TScrollBox;
class TToolBarS;
class TXPExActionMenu;
class TXeltLogListHeader;
class TXeltOptionsList;
class TZeqNotebook;
class TZeqSplitter;
struct TDriverRefill;
struct TMainEntries;
struct TDriverSectionItem;

// What the page asks of the window around it.
class TDriverActivityPageHost : public TActivityPageHost {
public:
    // The period dialog over the choice; true when it was confirmed with a change.
    virtual bool EditDriverInterval(TIntervalChoice& choice) = 0;
    // The driver selected in the driver list on screen; nullptr for none.
    virtual TDriverData* SelectedDriver() = 0;
    // The driver the page's caption bar shows; nullptr for none.
    virtual TDriverData* ShownDriver() const = 0;
    // True while the list of inactive drivers is on screen.
    virtual bool InactiveDriversShown() = 0;
    // The page's views were refilled for a new period.
    virtual void DriverViewsRefilled() = 0;
    // The remaining times were computed now.
    virtual void RemainingTimesComputed() = 0;
    // The driver details tab that holds the activity views comes to the front.
    virtual void ShowDriverActivitiesTab() = 0;
};

// The page's controls, made by the page's Build (or by a test in its place).
struct TDriverActivityControls {
    TXeltLogListHeader* LogHeader = nullptr;
    TDrvLogList* LogList = nullptr;
    TDrvUseList* UseList = nullptr;
    TDrvCalList* CalList = nullptr;
    TDrvShiftList* ShiftList = nullptr;
    TDrvRemTimesList* RemTimesList = nullptr;
    TScrollBox* HighBox = nullptr;
    TScrollBox* MediumBox = nullptr;
    TScrollBox* LowBox = nullptr;
    TScrollBox* ShiftsBox = nullptr;
    TScrollBox* RemTimesBox = nullptr;
    TXeltColorList* VehicleColors = nullptr;
    TXeltOptionsList* LogOptions = nullptr;
    TXeltOptionsList* UseOptions = nullptr;
    TXeltOptionsList* CalOptions = nullptr;
    TXeltOptionsList* ShiftOptions = nullptr;
    TXeltOptionsList* RemTimesOptions = nullptr;
    TZeqNotebook* Views = nullptr;
    TZeqNotebook* Options = nullptr;
    // The options panels beside the views with their splitters.
    QWidget* OptionsPanel = nullptr;
    QWidget* OptionsSplitter = nullptr;
    QWidget* ShiftOptionsPanel = nullptr;
    TZeqSplitter* ShiftsSplitter = nullptr;
    QWidget* RemTimesOptionsPanel = nullptr;
    QWidget* RemTimesSplitter = nullptr;
    // The use list's option list above the vehicles' colour list.
    QWidget* UseOptionsTop = nullptr;
    TIntervalPanel* IntervalBar = nullptr;
    TIntervalPanel* ShiftsIntervalBar = nullptr;
    TRadioEntry* High = nullptr;
    TRadioEntry* Medium = nullptr;
    TRadioEntry* Low = nullptr;
    TEntryS* Expand = nullptr;
    TMenuEntryS* Collapse = nullptr;
    TEntryS* ZoomIn = nullptr;
    TEntryS* ZoomOut = nullptr;
    TEntryS* Print = nullptr;
    TMenuEntryS* Report = nullptr;
    TEntryS* ViewEntry = nullptr;
    TEntryS* ShiftsExpand = nullptr;
    TEntryS* ShiftsCollapse = nullptr;
    TEntryS* ShiftsZoomIn = nullptr;
    TEntryS* ShiftsZoomOut = nullptr;
    TEntryS* ShiftsPrint = nullptr;
    TEntryS* ShiftsReport = nullptr;
    TEntryS* ShiftsViewEntry = nullptr;
    TEntryS* RemTimesPrint = nullptr;
    TEntryS* RemTimesReport = nullptr;
    TEntryS* RemTimesViewEntry = nullptr;
    TImageList* Images = nullptr;
    TActivityHint* Hint = nullptr;
    // The view-option menus' items.
    TDriverViewMenu Menu;
};

// The items of the collapse entry's drop-down, which the page makes itself.
struct TDriverCollapseMenu {
    TMenuItem* CollapseAllMenuItem = nullptr;
    TMenuItem* CollapseMonthsMenuItem = nullptr;
    TMenuItem* CollapseDaysMenuItem = nullptr;
};

class TDriverActivityPage : public QWidget {
    Q_OBJECT
public:
    TDriverActivityPage(QWidget* parent, TDriverActivityPageHost& host);

    // The page's panels on itself (the activities tab) and on the shift and remaining-times tabs.
    void LayDown(QWidget* shiftsTab, QWidget* remTimesTab);
    // The panels laid down for the window's shift and remaining-times toolbars.
    QWidget* ShiftsToolBarPanel() const { return FPanels.ShiftsToolBar; }
    QWidget* RemTimesToolBarPanel() const { return FPanels.RemTimesToolBar; }
    // The menus, views, option and colour lists, toolbar and interval bars on the laid-down
    // panels, wired; the shift and remaining-times entries are the window's table entries.
    void Build(TImageList* images, TActivityHint& hint, const TMainEntries& table);
    // Takes the controls and wires their commands; before any other call.
    void Wire(const TDriverActivityControls& controls);
    const TDriverActivityControls& Controls() const { return F; }
    const TActivityTabLayout& Tab() const { return FTab; }
    // The entry of the page's own toolbar of that field name; nullptr for none.
    TEntryS* Entry(const std::string& field) const;
    // Entries, labels and menu items in the current language, the options panels fitted to them.
    void ApplyLanguage();

    // Every view from the driver of the key as the period and the view options say.
    void ShowDriver(const std::string& key);
    // The same for a record; nothing for none or one whose list is not on screen.
    void Show(TDriverData* driver);
    void RefreshLogList(TDriverData* driver);
    void RefreshUseList(TDriverData* driver);
    void RefreshCalList(TDriverData* driver);
    void RefreshShiftList(TDriverData* driver);
    void RefreshRemTimes(TDriverData* driver);
    void FillVehicleColors(const TDriverData* driver);
    // Into the record the use list shows, for when it is shown again.
    void StorePositions();
    void ClearActivityViews();
    void ClearVehicleColors();
    // The cache drops the details of the key: the views let go of their rows first.
    void DetailsDropping(const std::string& key);
    // Whose cached details the views' rows point into; empty for none.
    const std::string& ViewsKey() const { return FViewsKey; }

    // 0 High, 1 Medium, 2 Low by the ticked radio entry.
    int DetailLevel() const;
    void SwitchLevel(int level);
    void ExpandClicked();
    void CollapseAllClicked();
    void CollapseMonthsClicked();
    void CollapseDaysClicked();
    void ShowCollapseMenu();
    void ZoomInClicked();
    void ZoomOutClicked();
    void ExpandShifts();
    void CollapseShifts();
    void ZoomInShifts();
    void ZoomOutShifts();
    // The day in the log list, its month and day opened, on the activities tab.
    void GoToDay(int day);
    void SetAllSections(bool value);

    TIntervalChoice& Interval() { return FInterval; }
    void IntervalClicked();
    void ShowAllClicked();
    // The bars show the period and the selected driver's views follow it.
    void IntervalChanged();
    void ShowIntervalTexts();

    // The remaining times of the shown driver computed again at the chosen point.
    void RecalcRemainingTimes();
    // True when the remaining times are computed for now.
    bool CalculatesForNow() const;
    void RemTimesCodeText(const std::string& code, std::string& text) const;

    void PrintActivities();
    void PrintShifts();
    void PrintRemainingTimes();

    void ViewOptionsClicked();
    void ShiftsViewOptionsClicked();
    void RemTimesViewOptionsClicked();
    // The options panels widen to show their captions in the current language.
    void FitOptionsPanels();
    // The views measured from texts and the option lists after a change of language.
    void RefreshTexts();
    void SetPalette(const TColorPalette& palette);

    // The page's look between runs: period, options panels, level and view options.
    void LoadSettings();
    void SaveSettings() const;

private:
    void BuildLogViews(TDriverActivityControls& d);
    void BuildCalUseViews(TDriverActivityControls& d);
    void BuildShiftViews(TDriverActivityControls& d);
    void BuildToolBar(TDriverActivityControls& d, TImageList* images);
    void TakeTableEntries(TDriverActivityControls& d, const TMainEntries& table);
    void WireEntries();
    void WireMenus();
    void WireViews();
    void BuildCollapseMenu();
    void SectionClicked(const TDriverSectionItem& item);
    void OldestTopClicked();
    void ColorModeClicked(bool activities);
    void FillViews(TDriverData& driver);
    void EmptyViews(TDriverData& driver);
    void EnableEntries(bool enabled);
    // Keeps the scroll box's position in the details across the fill, also when the fill throws.
    void Refill(TDriverData* driver, TScrollBox* box, int TDriverDetailsData::*position,
                const std::function<void(const TDriverRefill&)>& fill);

    // The panels the page lays down beyond those every activity tab has.
    struct TPanels {
        QWidget* LogOptions = nullptr;
        QWidget* UseOptionsTop = nullptr;
        TZeqSplitter* UseOptionsSplitter = nullptr;
        QWidget* VehicleColors = nullptr;
        QWidget* CalOptions = nullptr;
        QWidget* ShiftsToolBar = nullptr;
        QWidget* ShiftsInterval = nullptr;
        TOptionsSide ShiftOptions;
        TScrollBox* Shifts = nullptr;
        QWidget* RemTimesToolBar = nullptr;
        TOptionsSide RemTimesOptions;
        TScrollBox* RemTimes = nullptr;
    };

    TDriverActivityPageHost& FHost;
    TActivityTabLayout FTab;
    TPanels FPanels;
    TToolBarS* FToolBar = nullptr;
    TEntryLabel* FDetailsLabel = nullptr;
    std::unique_ptr<TPageEntries> FEntries;
    TDriverActivityControls F;
    TIntervalChoice FInterval;
    std::string FViewsKey;
    TXPExActionMenu* FCollapseMenu = nullptr;
    TDriverCollapseMenu FCollapseItems;
};

} // namespace qelm
