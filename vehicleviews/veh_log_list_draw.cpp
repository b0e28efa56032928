// How the vehicle log list paints each kind of row on the screen.
#include "activityviews/canvas_texts.h"
#include "activityviews/expander.h"
#include "activityviews/log_list_header.h"
#include "activityviews/log_list_paint.h"
#include "activityviews/view_canvas.h"
#include "controls/skin_images.h"
#include "driverviews/log_list_rows.h"
#include "driverviews/log_list_texts.h"
#include "evaluation/vehicle_day.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include "startup/code_tables.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include "startup/tacho_time.h"
#include "vehicleviews/veh_day_cells.h"
#include "vehicleviews/veh_entry_rows.h"
#include "vehicleviews/veh_log_list.h"
#include "vehicleviews/veh_log_rows.h"

#include <algorithm>

namespace qelm {

namespace {

constexpr TColor CoDriverColor = 0xA0A0A0;

// Pen and brush share the colour, so the border belongs to the filled area. Both stay set
// afterwards: a caller that draws lines or a frame next must choose its own.
void Box(TCanvas& c, TColor color, const TRect& r) {
    c.Brush = {color, bsSolid};
    c.Pen = {color, 1, psSolid};
    c.Rectangle(r);
}

// Draws one line and cuts it at `right` and at the height of one text line. DT_NOPREFIX keeps an
// ampersand in the text as it is instead of turning it into an underline.
void ClippedText(TCanvas& c, const QString& text, int left, int right, int top) {
    TRect r{left, top, right, top + VehEmptyRowHeight};
    c.DrawText(text, r, DT_SINGLELINE | DT_NOPREFIX);
}

// The entry-table columns by their left edges, as the separators and captions run.
std::array<std::pair<int, int>, 7> TableColumns(const TVehLogColumns& k) {
    // The order must match the captions in PaintBlockBegin, which pairs the two lists by index.
    return {{{k.TimeX, k.TimeWidth},
             {k.DurationX, k.DurationWidth},
             {k.ActivityX, k.ActivityWidth},
             {k.KmX, k.KmWidth},
             {k.SingleX, k.SingleWidth},
             {k.CardX, k.CardWidth},
             {k.DetailsX, k.DetailsWidth}}};
}

} // namespace

// Clears the row, draws the tree lines and hands over to the painter for the row's kind. The key
// tells the kind and the slot, and the kind decides what type the node is cast to. The result is
// the x the row needs.
int TVehLogList::PaintRow(TCanvas& c, int index, const TRect& rect) {
    // A row outside the view or the list draws nothing and reports a fixed width; the index is
    // checked before Rows is read.
    if (rect.Bottom < 0 || rect.Top > height() || index < 0 || index >= int(Rows.size()))
        return 830;
    c.Font = Font;
    Fill(c, clWhite, rect);
    DrawLogTreeLines(c, Rows, index, rect);
    // Set again after the tree lines so that each row painter starts from the view's own font,
    // whatever was drawn before.
    c.Font = Font;
    TActListEntry* node = Rows[index].Node;
    const std::string& key = Rows[index].Key;
    // Only the rows of a day hold its node; a year or month row holds its own.
    const auto day = [node]() -> vehact::TActListDay& { return *static_cast<vehact::TActListDay*>(node); };
    const bool coDriverSlot = LogRowSlot(key) == '1';
    // Tested before the switch, which has no case for this heading.
    if (IsCoDriverHeading(key)) {
        PaintCoDriverRow(c, day(), rect);
        return Columns.UnknownRight + 8;
    }
    switch (LogRowKind(key)) {
    case TLogRowKind::Year:
        return PaintYearRow(c, *static_cast<vehact::TActListYear*>(node), rect);
    case TLogRowKind::Month:
        return PaintMonthRow(c, *static_cast<vehact::TActListMonth*>(node), rect);
    case TLogRowKind::Day:
        return PaintDayRow(c, day(), rect);
    case TLogRowKind::TableHead:
        return PaintBlockBegin(c, rect);
    case TLogRowKind::TableFoot:
        return PaintBlockEnd(c, rect);
    case TLogRowKind::HourScale:
        PaintHourScale(c, rect);
        return 0;
    case TLogRowKind::Diagram:
        PaintDiagram(c, day(), coDriverSlot, rect);
        return 0;
    case TLogRowKind::HourTicks:
        PaintTicks(c, rect);
        return 0;
    case TLogRowKind::Entry:
        // The screen never asks for filled activities; in the entry block only the row's own look
        // decides its background.
        return PaintEntryRow(c, index, rect, false, coDriverSlot);
    default:
        return 0;
    }
}

// A total of zero leaves its cell blank instead of printing 0. The font style stays as set here,
// which does no harm because PaintRow starts each row with the view's font.
void TVehLogList::PaintTotals(TCanvas& c, const TActTotals& t, int y, bool bold) {
    c.Font.Style = bold ? fsBold : fsNone;
    if (t.Distance != 0)
        TextRight(c, Columns.DistanceRight, y, ToQString(DistanceTotalText(t.Distance)));
    for (const TLogTimeCell& cell : TotalsTimeCells(t, Columns))
        if (cell.Minutes != 0)
            TextRight(c, cell.Right, y, ToQString(TimeTotalText(cell.Minutes)));
}

int TVehLogList::PaintYearRow(TCanvas& c, const vehact::TActListYear& year, const TRect& rect) {
    DrawLogYearBand(c, year.Expanded, year.Year, rect);
    // The totals stand 16 pixels below the top here and 8 in a month row, and turn bold while the
    // row is expanded.
    PaintTotals(c, year.Totals, rect.Top + 16, year.Expanded);
    return Columns.UnknownRight + 18;
}

int TVehLogList::PaintMonthRow(TCanvas& c, const vehact::TActListMonth& month, const TRect& rect) {
    DrawLogMonthBand(c, month.Expanded, month.Month, month.Year, rect);
    PaintTotals(c, month.Totals, rect.Top + 8, month.Expanded);
    return Columns.UnknownRight + 18;
}

int TVehLogList::PaintDayRow(TCanvas& c, const vehact::TActListDay& node, const TRect& rect) {
    const TVehicleDay& day = *node.Day;
    const bool expanded = node.Expanded;
    const bool sunday = day.DayOfWeek == 7;
    DrawExpander(c, 40, rect.Top + 2, expanded);
    // Expanded wins over Sunday: an open Sunday has the grey band of any open day, and only the
    // number in its badge stays red.
    Fill(c,
         expanded ? clGray
         : sunday ? LogSundayColor
                  : LogBandColor,
         {70, rect.Top, rect.Right, rect.Bottom});
    const TBitmap& badge = SkinImages().CalendarDayGlyph;
    c.Draw(53, rect.Top, badge);
    SetLogText(c, sunday ? clRed : clBlack, fsBold);
    c.Font.SetSize(5);
    TextCentred(c, 53, 53 + badge.Width(), rect.Top + 3, QString::number(day.DayOfMonth));
    // The badge number used a bold font of size 5, so the normal font has to come back before the
    // date is written.
    c.Font = Font;
    SetLogText(c, expanded ? clWhite : clBlack, 0);
    c.TextOut(73, rect.Top,
              ToQString(FormatDateTime("dd.mm.yyyy", day.DayNumber) + "  " + ShortDayName(day.DayOfWeek)));
    PaintDayValues(c, node, rect);
    // An expanded day shows no icons, so it needs less width than a collapsed one, which must
    // reach past the icon cell.
    if (expanded)
        return Columns.UnknownRight + 8;
    const TImageList& icons = SkinImages().SmallSkinImages;
    // Each slot has a fixed place, and a hidden icon leaves its place empty. Slot 3 is drawn at
    // IconsX + 48, and IconSlotAt finds it again as 48 / 16 = 3; closing the gaps would break
    // that.
    for (int slot = 0; slot < TVehLogColumns::IconSlots; ++slot)
        if (DayIconShown(day, slot))
            icons.Draw(c, Columns.IconsX + slot * TVehLogColumns::IconStep, rect.Top + 2, DayIconImage(slot));
    return Columns.IconsRight + 12;
}

bool TVehLogList::DayIconShown(const TVehicleDay& day, int slot) const {
    // Depends on the section flags as well as on the day, so switching a section off can also
    // remove an icon.
    return VehDayIconShown(day, FSections, slot);
}

void TVehLogList::PaintDayValues(TCanvas& c, const vehact::TActListDay& node, const TRect& rect) {
    const TVehicleDay& day = *node.Day;
    DrawLogDayTotals(c, Columns, Columns.DateRight + 8, VehDayTimeCells(day, Columns), day.Distance,
                     day.DriveMinutes, node.Expanded, rect);
}

void TVehLogList::PaintCoDriverRow(TCanvas& c, const vehact::TActListDay& day, const TRect& rect) {
    const TVehLogColumns& k = Columns;
    // The band runs past the details column by twice the indent of the table: with TimeX at 97
    // that is 2 * 27 = 54 pixels beyond DetailsRight.
    Box(c, CoDriverColor, {70, rect.Top, k.DetailsRight + 2 * (k.TimeX - 70), rect.Bottom});
    SetLogText(c, clBlack, 0);
    c.TextOut(75, rect.Top + 1, ToQString(LangText(1106)));
    for (const TLogTimeCell& cell : CoDriverTimeCells(*day.Day, k)) {
        if (cell.Minutes <= 0)
            continue;
        // The coloured box is drawn even when the cell hides its text, so a time stays visible by
        // its colour alone.
        Fill(c, cell.Color, {cell.BoxX - 2, rect.Top, cell.Right + 2, rect.Bottom});
        if (!cell.TextShown)
            continue;
        c.Font.Color = cell.TextColor;
        c.Brush = {cell.Color, bsSolid};
        TextRight(c, cell.Right, rect.Top, ToQString(TimeTotalText(cell.Minutes)));
    }
}

// Opens an entry table with its top line, captions and separators. The first 14 pixels stay free
// as a gap to the row above, and the captions begin 2 pixels below the line.
int TVehLogList::PaintBlockBegin(TCanvas& c, const TRect& rect) {
    const TVehLogColumns& k = Columns;
    const int right = k.DetailsX + k.DetailsWidth + 8;
    c.Pen = {clSilver, 1, psSolid};
    HLine(c, rect.Top + 14, k.TimeX - 8, right);
    const int captions[] = {1078, 1100, 1101, 1102, 1103, 1107, 2213};
    const auto columns = TableColumns(k);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const auto& [x, w] = columns[i];
        // The fill stays clear of the separators on both sides. With x = 97 and w = 50 it runs
        // from 91 to 154, between the separators at 89 and 155.
        Fill(c, clSilver, {x - 6, rect.Top + 16, x + w + 7, rect.Bottom});
        SetLogText(c, clBlack, 0);
        TextCentred(c, x, x + w, rect.Top + 16, ToQString(LangText(captions[i])));
        VLine(c, x - 8, rect.Top + 14, rect.Bottom);
    }
    VLine(c, right, rect.Top + 14, rect.Bottom);
    return k.DetailsX + k.DetailsWidth + 16;
}

// Closes the table: the separators run 2 pixels further down to meet the bottom line, at the same
// x as in PaintBlockBegin. The width returned is the same too.
int TVehLogList::PaintBlockEnd(TCanvas& c, const TRect& rect) {
    const TVehLogColumns& k = Columns;
    const int right = k.DetailsX + k.DetailsWidth + 8;
    HLine(c, rect.Top + 2, k.TimeX - 8, right);
    for (const auto& column : TableColumns(k))
        VLine(c, column.first - 8, rect.Top, rect.Top + 2);
    VLine(c, right, rect.Top, rect.Top + 2);
    return k.DetailsX + k.DetailsWidth + 16;
}

void TVehLogList::PaintHourScale(TCanvas& c, const TRect& rect) {
    DrawLogHourScale(c, Columns.TimeX - 8, clBlack, rect);
}

// Uses the same origin as PaintHourScale, so the ticks stand under their hours.
void TVehLogList::PaintTicks(TCanvas& c, const TRect& rect) {
    DrawLogHourTicks(c, Columns.TimeX - 8, rect);
}

// Draws one slot's day at two minutes a pixel, so 24 hours take 720 pixels, and the frame adds one
// on either side for 722. Entries without a bar colour are skipped, which is how switched-off
// sections vanish from the diagram.
void TVehLogList::PaintDiagram(TCanvas& c, vehact::TActListDay& day, bool coDriverSlot, const TRect& rect) {
    const int x0 = Columns.TimeX - 9;
    // Both diagrams of a day share this node, so only the driver slot's diagram records its place;
    // otherwise the co-driver's would overwrite it.
    if (!coDriverSlot)
        day.Bounds = {rect.Left, rect.Top, rect.Right, rect.Bottom};
    for (const auto& row : coDriverSlot ? day.CoRows : day.Rows) {
        TColor color = 0;
        if (!VehDiagramBarColor(*row, FSections, row->Selected ? &SelectedColors : nullptr, color))
            continue;
        const TVehicleEventData& e = *row->Entry;
        // The end is halved from the sum, not from the duration alone, so that neighbours meet.
        // Start 61 with 61 minutes gives 30 to 61, and the next entry at 122 begins at 61; halving
        // each part would end at 60 and leave a gap.
        Box(c, color,
            {x0 + 1 + e.StartMinute / 2, rect.Top, x0 + 1 + (e.StartMinute + e.DurationMinutes) / 2,
             rect.Bottom - 1});
    }
    // The frame comes last so that no bar covers it, and with a clear brush so that it does not
    // paint over the bars.
    c.Pen = {clGray, 1, psSolid};
    c.Brush.Style = bsClear;
    c.Rectangle(x0, rect.Top, x0 + 722, rect.Bottom);
}

// Paints an entry in layers: background, separators, the time, duration, km and holder cells, then
// the texts that differ between activities and recorded entries. The background must come first
// because it covers the whole table width.
int TVehLogList::PaintEntryRow(TCanvas& c, int index, const TRect& rect, bool fillActivities,
                               bool coDriverSlot) {
    auto& node = *static_cast<vehact::TActListActivity*>(Rows[index].Node);
    node.Bounds = {rect.Left, rect.Top, rect.Right, rect.Bottom};
    const TVehicleEventData& e = *node.Entry;
    const TVehLogColumns& k = Columns;
    // The co-driver block passes false, so a selected flag on one of its entries does not change
    // the look of its row.
    const TVehEntryLook look = VehEntryLook(e, fillActivities, node.Selected && !coDriverSlot);
    const int end = k.DetailsX + k.DetailsWidth;
    if (look.Filled)
        Box(c, look.Background, {k.TimeX - 6, rect.Top, end + 7, rect.Bottom});
    c.Pen = {clSilver, 1, psSolid};
    c.Brush.Style = bsClear;
    for (int x : {k.TimeX, k.DurationX, k.ActivityX, k.DetailsX})
        VLine(c, x - 8, rect.Top, rect.Bottom);
    // A manual entry writes a single text across the single-driver and card columns, so the
    // separator between them is left out.
    const bool manual = e.IsActivity && e.ManualEntry;
    for (int x : {k.KmX, k.SingleX, k.CardX})
        if (!(manual && x == k.CardX))
            VLine(c, x - 8, rect.Top + (look.TwoLine ? 16 : 0), rect.Bottom);
    VLine(c, end + 8, rect.Top, rect.Bottom);
    SetLogText(c, clBlack, 0);
    // These two kinds have no time of day to show, so their time cell stays blank.
    if (e.Kind != vekNoData && e.Kind != vekComment)
        TextRight(c, k.TimeX + k.TimeWidth, rect.Top, ToQString(FormatDateTime("hh:nn:ss", e.Moment)));
    if (VehEntryDurationShown(e))
        TextRight(c, k.DurationX + k.DurationWidth, rect.Top,
                  ToQString(MinutesToHourText(VehEntryShownMinutes(e), 5)));
    const int km = VehEntryKm(e);
    if (km > 0)
        TextRight(c, k.KmX + k.KmWidth, rect.Top, QString::number(km));
    if (look.Holder)
        c.TextOut(k.DetailsX, rect.Top,
                  FitText(c, ToQString(CardHolderText(e, coDriverSlot)), k.DetailsWidth));
    const bool hovered = index == FHover.Row;
    if (e.IsActivity)
        PaintActivityTexts(c, e, hovered, rect);
    else
        PaintEntryTexts(c, e, hovered, rect);
    // A comment's buttons stand right of the details column: the view must be wide enough to reach them.
    return e.Kind == vekComment ? std::max(end + 16, k.DeleteButtonRight + 8) : end + 16;
}

// Writes the activity's name, with its symbol if switched on, and then one of three things: the
// manual-entry text, the out-of-scope text or the two yes/no cells.
void TVehLogList::PaintActivityTexts(TCanvas& c, const TVehicleEventData& e, bool hovered,
                                     const TRect& rect) {
    const TVehLogColumns& k = Columns;
    int x = k.ActivityX;
    if (FSections.Symbols) {
        SkinImages().TinySkinImages.Draw(c, x, rect.Top + 3, ActivitySymbolImage(e.Kind));
        // The same 16 pixels that Measure added to the names' widths, so a name still fits its
        // column behind the symbol.
        x += 16;
    }
    SetLogText(c, hovered ? clBlue : clBlack, hovered ? fsUnderline : fsNone);
    c.TextOut(x, rect.Top, ToQString(VehEntryName(e)));
    // Back to plain black, so that the hover's blue underline marks the name alone.
    SetLogText(c, clBlack, 0);
    // The order matters: an entry that is both manual and out of scope shows the manual text only.
    // Out-of-scope rows leave the single-driver and card cells empty.
    if (e.ManualEntry) {
        TextCentred(c, k.SingleX, k.DetailsX - 16, rect.Top, ToQString(LangText(2028)));
    } else if (e.OutOfScope) {
        ClippedText(c, ToQString(LangText(2191)), k.DetailsX, k.DetailsRight, rect.Top);
    } else {
        // Both cells choose between texts 1015 and 1016, which Measure included in the widths of
        // both columns.
        TextCentred(c, k.SingleX, k.SingleX + k.SingleWidth, rect.Top,
                    ToQString(LangText(e.CrewOrKnown ? 1016 : 1015)));
        TextCentred(c, k.CardX, k.CardX + k.CardWidth, rect.Top,
                    ToQString(LangText(e.CardNotInserted ? 1016 : 1015)));
    }
}

// Handles the kinds with a layout of their own first and returns early; the rest get a name in the
// activity column and their details line by line.
void TVehLogList::PaintEntryTexts(TCanvas& c, const TVehicleEventData& e, bool hovered, const TRect& rect) {
    const TVehLogColumns& k = Columns;
    if (e.Kind == vekNoData) {
        SetLogText(c, clRed, fsBold);
        c.TextOut(k.DetailsX, rect.Top, ToQString(LangText(2828) + "!"));
        return;
    }
    if (e.Kind == vekComment) {
        // A comment has no name or details cells, so its text may use everything from the activity
        // column to the right end of the details, across the separators.
        ClippedText(c, FitText(c, ToQString(e.CommentText), k.DetailsRight - k.ActivityX), k.ActivityX,
                    k.DetailsRight, rect.Top);
        const TImageList& icons = SkinImages().SmallSkinImages;
        // Drawn at the button positions from Place, beyond the table's right border, which is why
        // PaintEntryRow reports a larger width for comments.
        icons.Draw(c, k.EditButtonX, rect.Top + 2, 20);
        icons.Draw(c, k.DeleteButtonX, rect.Top + 2, 21);
        return;
    }
    SetLogText(c, hovered ? clBlue : clBlack, hovered ? fsUnderline : fsNone);
    c.TextOut(k.ActivityX, rect.Top, ToQString(VehEntryName(e)));
    if (e.Kind == vekOverspeedBegin) {
        c.TextOut(k.ActivityX, rect.Top + 16, ToQString(OverspeedLine(e, true)));
        return;
    }
    SetLogText(c, clBlack, 0);
    int top = rect.Top;
    // Each line is shortened to fit, then clipped, and the next starts 16 pixels lower. Nothing
    // here checks the bottom of the row, so VehEntryHeight has to allow for as many lines as
    // VehEntryDetails returns.
    for (const std::string& line : VehEntryDetails(e)) {
        ClippedText(c, FitText(c, ToQString(line), k.DetailsRight - k.DetailsX), k.DetailsX, k.DetailsRight,
                    top);
        top += 16;
    }
}

} // namespace qelm
