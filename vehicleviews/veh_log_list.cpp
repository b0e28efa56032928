/*
 * Keeps the vehicle log list's rows, section flags and columns in step and frames each paint.
 * SetVehicleData lets the activity-list tree build the flat row list, and from then on heights and
 * painting look up rows by index, with the section flags deciding the heights. BeginPaint prepares
 * the font and colours the row painters rely on; EndPaint takes the width they needed and has it
 * applied after the paint.
 */
#include "vehicleviews/veh_log_list.h"

#include "activityviews/log_list_header.h"
#include "archive/vehicle_data.h"
#include "controls/skin_images.h"
#include "driverviews/log_list_rows.h"
#include "evaluation/vehicle_day.h"
#include "evaluation/vehicle_details.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include "platform/ui/scroll_box.h"
#include "platform/ui/text_metrics.h"
#include "startup/color_tools.h"
#include "startup/look_values.h"
#include "vehicleviews/veh_entry_rows.h"
#include "vehicleviews/veh_log_rows.h"

#include <QMetaObject>
#include <QPaintEvent>
#include <algorithm>

namespace qelm {

TVehLogList::TVehLogList(QWidget* owner) : TLogListView(owner), Font(UiFontName, 8) {
    UpdateColumns();
}

TVehLogList::~TVehLogList() = default;

void TVehLogList::SetAllSections(bool drive, bool breakTime, bool work, bool avail, bool unknown, bool faults,
                                 bool events, bool cardEvents, bool overspeedings, bool ferryTrain,
                                 bool controls, bool downloads, bool locks, bool diagrams, bool odometers,
                                 bool distances, bool coDrivers, bool symbols, bool comments) {
    BeginUpdate();
    // The parameters stand in another order than these fields, and all of them are bool, so a
    // swapped pair would still compile. The field names make the assignment clear.
    FSections = {.DriveTime = drive,
                 .WorkTime = work,
                 .AvailTime = avail,
                 .BreakTime = breakTime,
                 .UnknownTime = unknown,
                 .Symbols = symbols,
                 .Faults = faults,
                 .Events = events,
                 .CardEvents = cardEvents,
                 .FerryTrain = ferryTrain,
                 .Controls = controls,
                 .Diagrams = diagrams,
                 .Distances = distances,
                 .Odometers = odometers,
                 .Comments = comments,
                 .Overspeedings = overspeedings,
                 .Downloads = downloads,
                 .Locks = locks,
                 .CoDrivers = coDrivers};
    EndUpdate();
}

void TVehLogList::SetVehicleData(const TVehicleData& vehicle, TVehicleDetailsData& details, double from,
                                 double to, bool oldestFirst) {
    VehicleKey = vehicle.Key;
    const TUpdateScope update(*this);
    // The old rows point to nodes of the tree shown before, so they go before the new tree is
    // taken over. Tree and both selections then point into `details`, which must outlive them or
    // be released with Clear.
    Rows.clear();
    Tree = &details.ActListData;
    Selection1 = &Tree->Selection;
    Selection2 = &Tree->CoSelection;
    Anchor = nullptr;
    Tree->BuildLogListRows(Rows, oldestFirst, from, to);
    if (Header)
        Header->SetTotals(Tree->Totals);
}

void TVehLogList::Clear() {
    Rows.clear();
    Tree = nullptr;
    Selection1 = nullptr;
    Selection2 = nullptr;
    Anchor = nullptr;
    AfterRowsCleared();
}

void TVehLogList::UpdateColumns() {
    // Needed again whenever the font or the language changes, since the columns are sized by their
    // texts. Both comment buttons get the width of one small icon.
    const TTextWidthFn tw = ScreenTextWidths(Font);
    const int icon = SkinImages().SmallSkinImages.Width();
    Columns.Measure(tw, icon, icon);
    update();
}

void TVehLogList::SetColumnWidth(int index, int width) {
    Columns.SetColumnWidth(index, width);
}

bool TVehLogList::ScrollToDay(int day) {
    // The calendar expands the day just before; the range must already hold its new height.
    const int height = ContentHeight();
    if (ScrollBox)
        ScrollBox->VertScrollBar.SetRange(height);
    return ScrollToDayRow(day);
}

int TVehLogList::RowHeight(int index) const {
    return VehLogRowHeight(Rows[index].Key, Rows[index].Node, FSections);
}

int TVehLogList::EntryRowHeight(const vehact::TActListActivity& entry, bool coDriverSlot) const {
    return VehEntryHeight(*entry.Entry, FSections, coDriverSlot);
}

int TVehLogList::PrintRowHeight(int index) const {
    return VehLogRowHeight(Rows[index].Key, Rows[index].Node, FSections, true);
}

bool TVehLogList::BeginPaint(TCanvas& c, const QRect&) {
    if (Rows.empty())
        return false;
    // After scrolling, another row lies under the mouse, so the remembered hover would underline
    // the wrong text.
    if (ScrollPosition() != FLastScrollPos && FHover.Row >= 0)
        FHover.Reset(*this);
    FLastScrollPos = ScrollPosition();
    c.Font = Font;
    SelectedColors = {DarkerColor(DriveColor), DarkerColor(WorkColor), DarkerColor(AvailColor),
                      DarkerColor(BreakColor)};
    return true;
}

void TVehLogList::EndPaint(int needed, bool) {
    if (int(Rows.size()) > 1 && needed != FNeededWidth) {
        FNeededWidth = needed;
        // Resizing in the middle of a paint would disturb it, so the width is applied later from
        // the event loop. With `this` as context, Qt drops the call if the view is destroyed
        // first. FNeededWidth is already stored, so an unchanged width queues nothing more.
        QMetaObject::invokeMethod(
            this, [this] { ApplyNeededWidth(); }, Qt::QueuedConnection);
    }
    UpdateSelectionSummary();
}

void TVehLogList::ApplyNeededWidth() {
    if (FNeededWidth <= 0 || FNeededWidth == width())
        return;
    // Inside a scroll box only the scroll range grows; a view without one takes the width itself.
    if (ScrollBox)
        ScrollBox->HorzScrollBar.SetRange(FNeededWidth);
    else
        resize(FNeededWidth, height());
}

} // namespace qelm
