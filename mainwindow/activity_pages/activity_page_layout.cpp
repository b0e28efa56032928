// The activity tabs' design, laid down in code: the toolbar and interval panels, the scroll boxes
// the views live in, the detail and selection labels below them, and the view-options panels with
// their notebooks and splitters.
#include "mainwindow/activity_pages/activity_page_layout.h"

#include "activityviews/activity_view.h"
#include "activityviews/log_list_header.h"
#include "activityviews/selection_sums.h"
#include "chrome/xelt_color_list.h"
#include "chrome/xelt_options_list.h"
#include "controls/interval_panel.h"
#include "controls/jaqo_label.h"
#include "controls/menu_item.h"
#include "controls/skin_images.h"
#include "controls/xp_ex_action_menu.h"
#include "controls/zeq_label.h"
#include "driverviews/zeq_notebook.h"
#include "driverviews/zeq_splitter.h"
#include "mainwindow/activity_pages/view_menu_specs.h"
#include "mainwindow/frame/main_entry_specs.h"
#include "platform/ui/font.h"
#include "platform/ui/scroll_box.h"
#include "startup/languages.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <vector>

namespace qelm {

namespace {

constexpr int OptionsWidth = 200;
constexpr int LogHeaderHeight = 36;
constexpr int DetailsHeight = 34;
constexpr int DetailsRowTop = 2;
// The second row of the medium and low strips, 16 px under the first. The high view has no hover
// or day labels, so its strip takes this same 18 as its height and holds its single row at
// DetailsRowTop.
constexpr int SelectionRowTop = 18;
// The sixth place of a label row that starts at 8 and steps by 100: 8 + 5 * 100 = 508, right after
// the five hover labels that LabelRow lays.
constexpr int RecordLabelLeft = 508;

template <class TLabel> TLabel* PlaceLabel(QWidget* parent, const std::string& name, int left, int top) {
    auto* label = new TLabel(parent);
    label->setObjectName(QString::fromStdString(name));
    label->move(left, top);
    return label;
}

// The labels of one row, each 100 px right of the one before; the views move the selection
// labels themselves once they know their texts.
std::vector<TZeqLabel*> LabelRow(QWidget* parent, const std::string& prefix,
                                 std::initializer_list<const char*> names, int top) {
    // The labels come back in the order of the names and callers pick them by index, so moving a
    // name in a caller's list also changes which field its label lands in. Six names stand at 8,
    // 108, 208, 308, 408 and 508.
    std::vector<TZeqLabel*> row;
    int left = 8;
    for (const char* name : names) {
        auto* label = PlaceLabel<TZeqLabel>(parent, prefix + name, left, top);
        label->SetTransparent(true);
        label->SetAutoSize(true);
        row.push_back(label);
        left += 100;
    }
    return row;
}

// The names follow the field order of TSelectionRow, with Break before Avail. The row's Panel is
// the outer border strip, not the panel the labels sit on. Without withUnknown only five labels
// exist, so the sixth is not read and Unknown stays null.
TSelectionRow SelectionRow(QWidget* border, QWidget* parent, const std::string& prefix, bool withUnknown,
                           int top) {
    std::vector<TZeqLabel*> l =
        withUnknown
            ? LabelRow(parent, prefix,
                       {"CaptionLabel", "DriveLabel", "WorkLabel", "BreakLabel", "AvailLabel", "UnknownLabel"}, top)
            : LabelRow(parent, prefix, {"CaptionLabel", "DriveLabel", "WorkLabel", "BreakLabel", "AvailLabel"}, top);
    return {border, l[0], l[1], l[2], l[3], l[4], withUnknown ? l[5] : nullptr};
}

// The white strip under a view and the panel its labels sit on.
std::pair<QWidget*, QWidget*> DetailsPanels(QWidget* parent, const std::string& prefix, int height) {
    // The outer strip takes the height and the inner panel fills it. The pair returns the outer
    // one first, and callers unpack it in that order.
    QWidget* border = LayPanel(parent, prefix + "DetailsBorderPanel", alBottom, height);
    FillBackground(border, clWhite);
    return {border, LayPanel(border, prefix + "DetailsPanel", alClient)};
}

} // namespace

TZeqNotebook* LayNotebook(QWidget* parent, const std::string& name, std::initializer_list<std::string> pages) {
    auto* notebook = new TZeqNotebook(parent);
    notebook->setObjectName(QString::fromStdString(name));
    for (const std::string& page : pages)
        FillBackground(notebook->AddPage(page.c_str()), clWhite);
    SetAlign(notebook, alClient);
    return notebook;
}

// The alignment arrives as a plain int and is cast unchecked, so it has to be a TAlign value.
TZeqSplitter* LaySplitter(QWidget* parent, const std::string& name, int align) {
    auto* splitter = new TZeqSplitter(parent);
    splitter->setObjectName(QString::fromStdString(name));
    SetAlign(splitter, TAlign(align));
    return splitter;
}

TScrollBox* LayScrollBox(QWidget* parent, const std::string& name) {
    auto* box = new TScrollBox(parent);
    box->setObjectName(QString::fromStdString(name));
    SetAlign(box, alClient);
    return box;
}

// The size is cut down in place and the move still accepted, so dragging too far leaves the panel
// at the limit instead of refusing the drag: with a limit of 300, 350 becomes 300 and 250 stays.
// The limit is captured by value because the handler outlives this call.
void StopSplitterAt(TZeqSplitter& splitter, int limit) {
    splitter.OnCanResize = [limit](TZeqSplitter*, int& size, bool& accept) {
        size = std::min(size, limit);
        accept = true;
    };
}

// In this order the splitter stays left of the panel.
TOptionsSide LayOptionsSide(QWidget* parent, const std::string& name, const std::string& splitter) {
    QWidget* panel = LayPanel(parent, name, alRight, OptionsWidth);
    FillBackground(panel, clWhite);
    return {panel, LaySplitter(parent, splitter, alRight)};
}

void ConnectSelectionSums(TActivityView* view, const TSelectionRow& row, bool folds) {
    // Filled by position, so the order has to match the fields of TSelectionLabels. The handler
    // keeps its own copy of these pointers, which means the row may be a temporary, but the labels
    // themselves must live as long as the view can report sums.
    const TSelectionLabels labels{row.Panel, row.Caption, row.Drive,   row.Work,
                                  row.Break, row.Avail,   row.Unknown, folds};
    view->OnSelectionSums = [labels](const TSelectionSums& sums) { ShowSelectionSums(labels, sums); };
}

// Builds the whole tab from the outside in: bars at the top, options at the right, then the
// notebook in the space left over, and inside each page the strips before the scroll box. Only the
// exact prefix "Driver" gives the driver's variant, with Unknown labels and no Usage label; any
// other prefix is laid out as a vehicle tab.
TActivityTabLayout LayDownActivityTab(QWidget* tab, const std::string& p) {
    const bool driver = p == "Driver";
    TActivityTabLayout t;
    t.ToolBarPanel = LayPanel(tab, p + "ActivitiesToolbarPanel", alTop, PageToolBarHeight);
    t.IntervalPanel = LayPanel(tab, p + "ActivitiesIntervalPanel", alTop, PageIntervalBarHeight);
    t.Options = LayOptionsSide(tab, p + "ViewOptionsPanel", p + "ActivitiesSplitter");
    t.OptionsPages =
        LayNotebook(t.Options.Panel, "_" + p + "ViewOptionsNotebook",
                    {p + "ViewOptionsHighDetails", p + "ViewOptionsMediumDetails", p + "ViewOptionsLowDetails"});
    // The page order is the detail level used elsewhere as an index: 0 high, 1 medium, 2 low. The
    // options notebook above lists its pages in the same order, so one level number fits both.
    t.Views = LayNotebook(tab, "_" + p + "ActivitiesNotebook",
                          {p + "ActivitiesHighTab", p + "ActivitiesMediumTab", p + "ActivitiesLowTab"});
    QWidget* const pages[] = {t.Views->widget(0), t.Views->widget(1), t.Views->widget(2)};
    t.LogHeaderPanel = LayPanel(pages[0], p + "ActivitiesHighPanel", alTop, LogHeaderHeight);

    auto [highBorder, high] = DetailsPanels(pages[0], p + "ActivitiesHigh", SelectionRowTop);
    // With no other labels in this strip, the selection sums move up to the first row; at
    // SelectionRowTop they would begin at the strip's lower edge.
    t.HighSelection = SelectionRow(highBorder, high, p + "HighSel", driver, DetailsRowTop);
    t.High = LayScrollBox(pages[0], p + "ActivitiesHighScrollBox");

    auto [mediumBorder, medium] = DetailsPanels(pages[1], p + "ActivitiesMedium", DetailsHeight);
    const std::vector<TZeqLabel*> hover =
        LabelRow(medium, p, {"DateTimeLabel", "ActivityLabel", "DurationLabel", "ActBeginLabel", "ActEndLabel"},
                 DetailsRowTop);
    // The record label is a different label class and so is placed by itself rather than by
    // LabelRow. Its name tells whose record it shows: the vehicle on the driver's tab, the driver
    // on the vehicle's. It carries no prefix of its own.
    t.Hover = {hover[0], hover[1], hover[2], hover[3], hover[4],
               PlaceLabel<TJaqoLabel>(medium, driver ? "DriverVehicleLabel" : "VehicleDriverLabel", RecordLabelLeft,
                                      DetailsRowTop)};
    t.MediumSelection = SelectionRow(mediumBorder, medium, p + "Sel", driver, SelectionRowTop);
    t.Medium = LayScrollBox(pages[1], p + "ActivitiesMediumScrollBox");

    auto [lowBorder, low] = DetailsPanels(pages[2], p + "ActivitiesLow", DetailsHeight);
    // Here Avail comes before Break, the other way round than in the selection rows. The names and
    // the fields of TDayRow share this order, and both have to change together.
    const std::vector<TZeqLabel*> day =
        driver ? LabelRow(low, p + "Low", {"DateLabel", "DriveLabel", "WorkLabel", "AvailLabel", "BreakLabel"},
                          DetailsRowTop)
               : LabelRow(low, p + "Low",
                          {"DateLabel", "DriveLabel", "WorkLabel", "AvailLabel", "BreakLabel", "UsageLabel"},
                          DetailsRowTop);
    t.Day = {day[0], day[1], day[2], day[3], day[4], driver ? nullptr : day[5]};
    // The calendar's selection row has no Unknown label on either tab, so that field is null here
    // even for the driver.
    t.LowSelection = SelectionRow(lowBorder, low, p + "LowSel", false, SelectionRowTop);
    t.Low = LayScrollBox(pages[2], p + "ActivitiesLowScrollBox");
    return t;
}

// Needs a tab from LayDownActivityTab. The null check is there for Usage, which the driver's tab
// does not have. Record is always laid and is emptied apart from the others because it takes its
// text through a UTF-8 setter.
void EmptyDetailLabels(const TActivityTabLayout& t) {
    for (TZeqLabel* label : {t.Hover.DateTime, t.Hover.Activity, t.Hover.Duration, t.Hover.Begin, t.Hover.End,
                             t.Day.Date, t.Day.Drive, t.Day.Work, t.Day.Avail, t.Day.Break, t.Day.Usage})
        if (label)
            label->SetCaption("");
    t.Hover.Record->SetCaptionUTF8("");
}

void CaptionSelectionRows(const TActivityTabLayout& t, const std::string& caption) {
    for (const TSelectionRow* row : {&t.HighSelection, &t.MediumSelection, &t.LowSelection})
        row->Caption->SetCaption(caption);
}

TZeqLabel* LayHeading(QWidget* parent, const char* name, int top, unsigned style) {
    auto* label = PlaceLabel<TZeqLabel>(parent, name, 8, top);
    label->SetTransparent(true);
    label->SetAutoSize(true);
    label->SetFont(TFont("DejaVu Sans", 8, style, clBlack));
    return label;
}

// Goes through the specs once and creates a menu when its name first turns up, so the items of one
// menu need not stand together; within a menu they keep the order of the specs. The result holds
// just the items, while the menus are reached as named children of the owner.
template <class TMenu> TMenu BuildViewMenus(QWidget* owner, std::span<const TViewMenuItemSpec<TMenu>> specs) {
    std::map<std::string, TXPExActionMenu*> menus;
    TMenu built;
    for (const TViewMenuItemSpec<TMenu>& spec : specs) {
        // A reference into the map: a new name inserts a null pointer, and assigning the new menu
        // below stores it for the later specs of that name.
        TXPExActionMenu*& menu = menus[spec.Menu];
        if (!menu) {
            menu = new TXPExActionMenu(owner);
            menu->setObjectName(spec.Menu);
            // Their items' images are the symbols the option lists show beside them.
            menu->Images = &SkinImages().SmallSkinImages;
        }
        auto* item = new TMenuItem(menu);
        item->setObjectName(spec.Item);
        item->SetCaption(ViewMenuCaption(spec));
        // Tested on the spec's own caption rather than the translated one, so a separator does not
        // depend on the language.
        item->setSeparator(std::string_view(spec.Caption) == "-");
        item->AutoCheck = spec.AutoCheck;
        // Group 0 means an item that is checked independently; any other number makes it a radio
        // item among those with the same number.
        item->RadioItem = spec.Group != 0;
        item->GroupIndex = spec.Group;
        item->Tag = spec.Tag;
        item->ImageIndex = spec.ImageIndex;
        item->Checked = spec.Checked;
        menu->addAction(item);
        // Slot is a pointer to a member of TMenu, so the spec itself decides which field receives
        // the item. Two specs with one slot would leave only the later item reachable there.
        built.*spec.Slot = item;
    }
    return built;
}

template <class TMenu>
void CaptionViewMenuItems(std::span<const TViewMenuItemSpec<TMenu>> specs, const TMenu& menu) {
    // Specs without a Text keep the caption they were built with. The menu has to come from
    // BuildViewMenus with the same specs, since each slot is dereferenced unchecked.
    for (const TViewMenuItemSpec<TMenu>& spec : specs)
        if (spec.Text)
            (menu.*spec.Slot)->SetCaption(ViewMenuCaption(spec));
}

// The template bodies live in this source file, so other files can link only against the types
// instantiated here. A further menu type needs its own pair of lines, or its callers fail at link
// time.
template TVehicleViewMenu BuildViewMenus(QWidget*, std::span<const TViewMenuItemSpec<TVehicleViewMenu>>);
template TDriverViewMenu BuildViewMenus(QWidget*, std::span<const TViewMenuItemSpec<TDriverViewMenu>>);
template void CaptionViewMenuItems(std::span<const TViewMenuItemSpec<TVehicleViewMenu>>,
                                   const TVehicleViewMenu&);
template void CaptionViewMenuItems(std::span<const TViewMenuItemSpec<TDriverViewMenu>>,
                                   const TDriverViewMenu&);

// The items are the ones BuildViewMenus made, so the menus have to be built before their option
// lists.
TXeltOptionsList* OptionsListOn(QWidget* panel, const char* field, std::initializer_list<TMenuItem*> items) {
    auto* list = new TXeltOptionsList(panel);
    list->setObjectName(field);
    SetAlign(list, alClient);
    for (TMenuItem* item : items)
        list->AddMenuItem(item);
    return list;
}

TXeltLogListHeader* LogHeaderOn(QWidget* panel, const char* field) {
    auto* header = new TXeltLogListHeader(panel);
    header->setObjectName(field);
    SetAlign(header, alClient);
    return header;
}

TXeltColorList* ColorListOn(QWidget* panel, const char* field, bool driverMode) {
    auto* list = new TXeltColorList(panel, driverMode);
    list->setObjectName(field);
    SetAlign(list, alClient);
    return list;
}

TIntervalPanel* IntervalBarOn(QWidget* panel, const char* field) {
    auto* bar = new TIntervalPanel(panel);
    bar->setObjectName(field);
    SetAlign(bar, alClient);
    bar->SetShowAllLink(false);
    return bar;
}

} // namespace qelm
