#pragma once
// What both activity pages lay their tabs down from: named panels, notebooks, splitters and scroll
// boxes, the label rows under the three views, the views' menus, and the lists and bars placed on
// the panels. The names stay those of the window's design, which tests and traces read.

#include "mainwindow/activity_pages/view_menu_specs.h"
#include "mainwindow/common/form_panels.h"
#include "platform/ui/align.h"

#include <initializer_list>
#include <span>
#include <string>

namespace qelm {

class TActivityView;
class TImageList;
class TIntervalPanel;
class TJaqoLabel;
class TMenuItem;
class TScrollBox;
class TXeltColorList;
class TXeltLogListHeader;
class TXeltOptionsList;
class TZeqLabel;
class TZeqNotebook;
class TZeqSplitter;

inline constexpr int PageToolBarHeight = 22;
inline constexpr int PageIntervalBarHeight = 20;
// A notebook of white pages, one per name.
TZeqNotebook* LayNotebook(QWidget* parent, const std::string& name, std::initializer_list<std::string> pages);
TZeqSplitter* LaySplitter(QWidget* parent, const std::string& name, int align);
TScrollBox* LayScrollBox(QWidget* parent, const std::string& name);
// The splitter does not let its panel grow past the limit.
void StopSplitterAt(TZeqSplitter& splitter, int limit);

// A right-hand options panel with its splitter left of it.
struct TOptionsSide {
    QWidget* Panel = nullptr;
    TZeqSplitter* Splitter = nullptr;
};
TOptionsSide LayOptionsSide(QWidget* parent, const std::string& name, const std::string& splitter);

// What a view's selection sums up, below the view; Unknown only on the driver's views.
struct TSelectionRow {
    QWidget* Panel = nullptr;
    TZeqLabel* Caption = nullptr;
    TZeqLabel* Drive = nullptr;
    TZeqLabel* Work = nullptr;
    TZeqLabel* Break = nullptr;
    TZeqLabel* Avail = nullptr;
    TZeqLabel* Unknown = nullptr;
};
// The view shows its selection's sums in the row; a folding row shrinks while nothing is summed.
void ConnectSelectionSums(TActivityView* view, const TSelectionRow& row, bool folds);

// The activity under the mouse in the use list, with the vehicle or driver of that time.
struct THoverRow {
    TZeqLabel* DateTime = nullptr;
    TZeqLabel* Activity = nullptr;
    TZeqLabel* Duration = nullptr;
    TZeqLabel* Begin = nullptr;
    TZeqLabel* End = nullptr;
    TJaqoLabel* Record = nullptr;
};

// The day under the mouse in the calendar; Usage only on the vehicle's.
struct TDayRow {
    TZeqLabel* Date = nullptr;
    TZeqLabel* Drive = nullptr;
    TZeqLabel* Work = nullptr;
    TZeqLabel* Avail = nullptr;
    TZeqLabel* Break = nullptr;
    TZeqLabel* Usage = nullptr;
};

// The calendar's labels of the day under the mouse.
template <class TCalendar> void ShowDayIn(TCalendar* calendar, const TDayRow& row) {
    calendar->DateLabel = row.Date;
    calendar->DriveLabel = row.Drive;
    calendar->WorkLabel = row.Work;
    calendar->AvailLabel = row.Avail;
    calendar->BreakLabel = row.Break;
}
// The use list's labels of the activity under the mouse, but for its begin, end and record.
template <class TUseList> void ShowHoverIn(TUseList* list, const THoverRow& row) {
    list->DateTimeLabel = row.DateTime;
    list->ActivityLabel = row.Activity;
    list->DurationLabel = row.Duration;
}

// An activity tab as the driver's and the vehicle's have it alike: toolbar and interval panels,
// the options panel with one options page per level, and the three views' notebook with their
// scroll boxes and label rows.
struct TActivityTabLayout {
    QWidget* ToolBarPanel = nullptr;
    QWidget* IntervalPanel = nullptr;
    TOptionsSide Options;
    TZeqNotebook* OptionsPages = nullptr;
    TZeqNotebook* Views = nullptr;
    QWidget* LogHeaderPanel = nullptr;
    TScrollBox* High = nullptr;
    TScrollBox* Medium = nullptr;
    TScrollBox* Low = nullptr;
    TSelectionRow HighSelection;
    TSelectionRow MediumSelection;
    TSelectionRow LowSelection;
    THoverRow Hover;
    TDayRow Day;
};
// Prefix "Driver" or "Vehicle".
TActivityTabLayout LayDownActivityTab(QWidget* tab, const std::string& prefix);
// Every detail label of the tab empty.
void EmptyDetailLabels(const TActivityTabLayout& tab);
// The "Selected activities:" captions of the tab's three selection rows.
void CaptionSelectionRows(const TActivityTabLayout& tab, const std::string& caption);

// A bold or plain heading label on a panel.
TZeqLabel* LayHeading(QWidget* parent, const char* name, int top, unsigned style);

// The view-option menus of the specs as children of the owner, each item in its field; for the
// driver's and the vehicle's menu.
template <class TMenu> TMenu BuildViewMenus(QWidget* owner, std::span<const TViewMenuItemSpec<TMenu>> specs);
// The items in the current language.
template <class TMenu>
void CaptionViewMenuItems(std::span<const TViewMenuItemSpec<TMenu>> specs, const TMenu& menu);
// An option list filling the panel, showing the items in order.
TXeltOptionsList* OptionsListOn(QWidget* panel, const char* field, std::initializer_list<TMenuItem*> items);
TXeltLogListHeader* LogHeaderOn(QWidget* panel, const char* field);
TXeltColorList* ColorListOn(QWidget* panel, const char* field, bool driverMode);
// A view on the scroll box, as wide as the box makes it.
template <class TView> TView* ViewOn(QWidget* box, const char* field) {
    auto* view = new TView(box);
    view->setObjectName(field);
    SetAlign(view, alNone);
    view->setGeometry(0, 0, 5, view->height());
    return view;
}

// An interval bar filling the panel, without its show-all link until a period is limited.
TIntervalPanel* IntervalBarOn(QWidget* panel, const char* field);

} // namespace qelm
