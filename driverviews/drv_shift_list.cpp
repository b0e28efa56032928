#include "driverviews/drv_shift_list.h"

#include "archive/driver_data.h"
#include "controls/skin_images.h"
#include "driverviews/bar_rows.h"
#include "driverviews/nation_flags.h"
#include "driverviews/use_list_borders.h"
#include "evaluation/driver_day.h"
#include "evaluation/driver_details.h"
#include "platform/ui/scroll_box.h"
#include "startup/look_values.h"

#include <QPaintEvent>
#include <algorithm>

namespace qelm {
namespace {

constexpr TColor SundayColor = 0xE8E8FF;

} // namespace

TDrvShiftList::TDrvShiftList(QWidget* owner) : QWidget(owner), Font(UiFontName, 8) {
    if (auto* box = dynamic_cast<TScrollBox*>(owner)) {
        ParentScrollBox = box;
        box->setWidget(this);
    }
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    resize(1000, 0);
}

TDrvShiftList::~TDrvShiftList() = default;

void TDrvShiftList::BeginUpdate() {
    FUpdateCount.Begin();
}

void TDrvShiftList::EndUpdate() {
    if (FUpdateCount.End())
        FinishUpdate();
}

void TDrvShiftList::FinishUpdate() {
    const int height = TotalHeight();
    if (ParentScrollBox)
        ParentScrollBox->VertScrollBar.SetRange(height);
    repaint();
}

void TDrvShiftList::SetDriverData(const TDriverData&, TDriverDetailsData& details, double fromDate,
                                  double toDate, bool oldestTop, bool) {
    BeginUpdate();
    Rows.clear();
    OldestTop = oldestTop;
    if (details.ActivityTree)
        details.ActivityTree->BuildUseListRows(Rows, details.LastDay(), oldestTop, fromDate, toDate);
    EndUpdate();
}

void TDrvShiftList::Clear() {
    Rows.clear();
    if (FUpdateCount.Idle())
        FinishUpdate();
    FUpdateCount.Reset();
}

template <class TFlags> void TDrvShiftList::SetFlag(TFlags& flags, bool TFlags::*flag, bool value) {
    if (flags.*flag == value)
        return;
    BeginUpdate();
    flags.*flag = value;
    EndUpdate();
}

void TDrvShiftList::SetShowSingleDriver(bool value) {
    SetFlag(FSections, &TShiftSections::ShowSingleDriver, value);
}
void TDrvShiftList::SetShowMultiDriver(bool value) {
    SetFlag(FSections, &TShiftSections::ShowMultiDriver, value);
}
void TDrvShiftList::SetShowFullWRZ(bool value) {
    SetFlag(FSections, &TShiftSections::ShowFullWRZ, value);
}
void TDrvShiftList::SetShowReducedWRZ(bool value) {
    SetFlag(FSections, &TShiftSections::ShowReducedWRZ, value);
}
void TDrvShiftList::SetShowFullTRZ(bool value) {
    SetFlag(FSections, &TShiftSections::ShowFullTRZ, value);
}
void TDrvShiftList::SetShowReducedTRZ(bool value) {
    SetFlag(FSections, &TShiftSections::ShowReducedTRZ, value);
}
void TDrvShiftList::SetShowCompensation(bool value) {
    SetFlag(FSections, &TShiftSections::ShowCompensation, value);
}
void TDrvShiftList::SetShowFaults(bool value) {
    SetFlag(FSymbols, &TUseListSections::ShowFaults, value);
}
void TDrvShiftList::SetShowEvents(bool value) {
    SetFlag(FSymbols, &TUseListSections::ShowEvents, value);
}
void TDrvShiftList::SetShowCardEvents(bool value) {
    SetFlag(FSymbols, &TUseListSections::ShowCardEvents, value);
}
void TDrvShiftList::SetShowFerryTrain(bool value) {
    SetFlag(FSymbols, &TUseListSections::ShowFerryTrain, value);
}
void TDrvShiftList::SetShowCountries(bool value) {
    SetFlag(FSymbols, &TUseListSections::ShowCountries, value);
}
void TDrvShiftList::SetShowControls(bool value) {
    SetFlag(FSymbols, &TUseListSections::ShowControls, value);
}
void TDrvShiftList::SetShowInfringements(bool value) {
    SetFlag(FSymbols, &TUseListSections::ShowInfringements, value);
}

void TDrvShiftList::SetAllSections(bool singleDriver, bool multiDriver, bool fullWRZ, bool reducedWRZ,
                                   bool fullTRZ, bool reducedTRZ, bool compensation, bool faults, bool events,
                                   bool cardEvents, bool ferryTrain, bool controls, bool infringements,
                                   bool attests, bool countries) {
    BeginUpdate();
    FSections = {singleDriver, multiDriver, fullWRZ, reducedWRZ, fullTRZ, reducedTRZ, compensation};
    FSymbols.ShowFaults = faults;
    FSymbols.ShowEvents = events;
    FSymbols.ShowCardEvents = cardEvents;
    FSymbols.ShowFerryTrain = ferryTrain;
    FSymbols.ShowControls = controls;
    FSymbols.ShowInfringements = infringements;
    FSymbols.ShowAttests = attests;
    FSymbols.ShowCountries = countries;
    EndUpdate();
}

void TDrvShiftList::ExpandAll() {
    BeginUpdate();
    SetAllExpanded(Rows, true);
    EndUpdate();
}

void TDrvShiftList::CollapseAll() {
    BeginUpdate();
    SetAllExpanded(Rows, false);
    EndUpdate();
}

void TDrvShiftList::SetExpanded(int row, char kind, bool expand) {
    BeginUpdate();
    SetRowExpanded(Rows, row, kind, expand);
    EndUpdate();
}

void TDrvShiftList::ExpandYearRow(int row) {
    SetExpanded(row, '2', true);
}
void TDrvShiftList::CollapseYearRow(int row) {
    SetExpanded(row, '2', false);
}
void TDrvShiftList::ExpandMonthRow(int row) {
    SetExpanded(row, '1', true);
}
void TDrvShiftList::CollapseMonthRow(int row) {
    SetExpanded(row, '1', false);
}

int TDrvShiftList::RowHeight(int row) const {
    return BarRowHeight(Rows, row, DefaultRowHeight);
}

int TDrvShiftList::RowTop(int row) const {
    return BarRowTop(Rows, row, DefaultRowHeight);
}

int TDrvShiftList::TotalHeight() {
    const int height = BarRowsHeight(Rows, DefaultRowHeight);
    resize(width(), height);
    return height;
}

int TDrvShiftList::RowAndOffsetAt(int y, int& rest) const {
    return BarRowAt(Rows, y, DefaultRowHeight, rest);
}

int TDrvShiftList::RowAt(int y) const {
    int rest = 0;
    return RowAndOffsetAt(y, rest);
}

int TDrvShiftList::MinuteToX(int minute) const {
    return UseListMinuteToX(FZoomStep, minute);
}

int TDrvShiftList::MinuteAt(int position) const {
    return UseListMinuteAt(FZoomStep, position);
}

int TDrvShiftList::ScrollX() const {
    return ParentScrollBox ? ParentScrollBox->HorzScrollBar.Position() : 0;
}

int TDrvShiftList::ScrollWidth() const {
    return ParentScrollBox ? ParentScrollBox->viewport()->width() : width();
}

void TDrvShiftList::FitWidth() {
    if (Rows.size() <= 1)
        return;
    const int wanted =
        std::max(ParentScrollBox ? ParentScrollBox->width() - 25 : 0, UseListBorders.BarRight + 50);
    if (ParentScrollBox)
        ParentScrollBox->HorzScrollBar.SetRange(wanted);
    else
        resize(wanted, height());
}

void TDrvShiftList::paintEvent(QPaintEvent* event) {
    ++FPaintCount;
    UseListBorders.SetZoom(FZoomStep);
    QPainter painter(this);
    TCanvas c(painter);
    c.Font = Font;
    const QRect band = event->rect();
    FClipLeft = std::max(band.left(), ScrollX());
    FClipRight = std::min(band.left() + band.width(), ScrollX() + ScrollWidth());
    c.Brush = {clWhite, bsSolid};
    c.FillRect({band.left(), band.top(), band.left() + band.width(), band.top() + band.height()});
    const int bandBottom = band.top() + band.height();
    bool drawn = false;
    int top = 0;
    for (int i = 0; i < int(Rows.size()) && top < bandBottom; ++i) {
        const int h = RowHeight(i);
        if (h > 0 && top + h > band.top()) {
            DrawRow(c, i, {0, top, width(), top + h});
            drawn = true;
        }
        top += h;
    }
    if (drawn)
        FitWidth();
}

int TDrvShiftList::DrawRow(TCanvas& c, int row, const TRect& r) {
    const int needed = UseListBorders.BarRight + 50;
    if (r.Bottom < 0 || r.Top > height() || row >= int(Rows.size()))
        return needed;
    c.Font = Font;
    c.Brush = {clWhite, bsSolid};
    c.FillRect({std::max(r.Left, FClipLeft), r.Top, std::min(r.Right, FClipRight), r.Bottom});
    DrawBarTreeLines(c, Rows, row, r);
    const TActRow& rowData = Rows[std::size_t(row)];
    switch (rowData.Key[0]) {
    case '2':
        DrawBarYearRow(c, *static_cast<const TActListYear*>(rowData.Node), r);
        break;
    case '1':
        DrawBarMonthRow(c, *static_cast<const TActListMonth*>(rowData.Node), r);
        break;
    case 'x': {
        const TBorders& b = UseListBorders;
        const int l = r.Left + BarRowIndent;
        c.Pen = {clGray, 1, psSolid};
        c.MoveTo(l + b.DayLeft, r.Bottom - 1);
        c.LineTo(l + b.BarRight + 1, r.Bottom - 1);
        DrawHourScale(c, FZoomStep, l, r.Top + 16, r.Bottom, {ScrollX(), ScrollWidth()});
        break;
    }
    case '|':
        if (const auto* day = static_cast<const TActListDay*>(rowData.Node); day && day->Day)
            DrawDayRow(c, *day, r);
        break;
    default:
        break;
    }
    return needed;
}

void TDrvShiftList::DrawDayRow(TCanvas& c, const TActListDay& node, const TRect& r) {
    const int l = r.Left + BarRowIndent;
    DrawBarDayFrame(c, *node.Day, l, r.Top, r.Bottom, {FClipLeft, FClipRight - FClipLeft}, true);
    for (const auto& entry : node.ShiftsAndRests) {
        if (const auto* shift = dynamic_cast<const TActListShift*>(entry.get()))
            DrawShift(c, *shift, l, r.Top, r.Bottom);
        else if (const auto* rest = dynamic_cast<const TActListRest*>(entry.get()))
            DrawRest(c, *rest, l, r.Top, r.Bottom);
    }
    DrawHourGrid(c, FZoomStep, l, r.Top, r.Bottom, {ScrollX(), ScrollWidth()});
    for (const TDayEntry& entry : node.Day->Events)
        DrawSymbol(c, *entry.Event, l, r.Top);
}

void TDrvShiftList::DrawStretch(TCanvas& c, TColor color, int l, int fromMinute, int toMinute, int y1,
                                int y2) {
    const TBorders& b = UseListBorders;
    const int x1 = l + b.BarLeft + MinuteToX(fromMinute);
    const int x2 = l + b.BarLeft + MinuteToX(toMinute);
    const int p = ScrollX();
    const int w = ScrollWidth();
    if (x2 <= p || x1 >= p + w)
        return;
    c.Brush = {color, bsSolid};
    c.Pen = {color, 1, psSolid};
    c.Rectangle(std::max(x1, p), y1, std::min(x2, p + w), y2);
}

void TDrvShiftList::DrawShift(TCanvas& c, const TActListShift& shift, int l, int t, int b) {
    if (!shift.Visible)
        return;
    const bool shown = shift.Team ? FSections.ShowMultiDriver : FSections.ShowSingleDriver;
    if (!shown)
        return;
    if (shift.Team) {
        DrawStretch(c, ShiftColor, l, shift.StartMinute, shift.EndMinute, t, t + 6);
        DrawStretch(c, ShiftColor, l, shift.StartMinute, shift.EndMinute, t + 8, b - 1);
    } else {
        DrawStretch(c, ShiftColor, l, shift.StartMinute, shift.EndMinute, t, b - 1);
    }
    if (shift.HasSplit && FSections.ShowFullTRZ)
        DrawStretch(c, FullTRZColor, l, shift.SplitStart, shift.SplitEnd, shift.Team ? t + 8 : t + 7, b - 1);
}

void TDrvShiftList::DrawRest(TCanvas& c, const TActListRest& rest, int l, int t, int b) {
    if (!rest.Visible)
        return;
    const int a = rest.StartMinute;
    const int f = rest.CountedEndMinute;
    const int e = rest.EndMinute;
    if (rest.IsMain) {
        const bool dailyShown = rest.Reduced ? FSections.ShowReducedTRZ : FSections.ShowFullTRZ;
        if (a < f && dailyShown)
            DrawStretch(c, rest.Reduced ? RedTRZColor : FullTRZColor, l, a, f, t, b - 1);
        const bool weekly =
            (rest.RestKind == 1 && FSections.ShowReducedWRZ) || (rest.RestKind == 2 && FSections.ShowFullWRZ);
        if (weekly) {
            const TColor color = rest.RestKind == 1 ? RedWRZColor : FullWRZColor;
            if (a != f)
                DrawStretch(c, color, l, a, f, t, dailyShown ? t + (b - t) / 2 - 1 : b - 1);
            if (f < e)
                DrawStretch(c, color, l, f, e, t, b - 1);
        }
    }
    if (FSections.ShowCompensation)
        for (const TActCompensation& piece : rest.Compensations)
            DrawStretch(c, CompColor, l, piece.StartMinute, piece.EndMinute, t, b - 1);
}

void TDrvShiftList::DrawSymbol(TCanvas& c, const TDriverEventData& e, int l, int t) {
    DrawBarSymbol(c, e, FSymbols, l + UseListBorders.BarLeft, MinuteToX(e.StartMinute), t);
}

} // namespace qelm
