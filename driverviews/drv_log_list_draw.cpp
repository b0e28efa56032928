// How the driver log list draws each kind of row on the screen.
#include "activityviews/canvas_texts.h"
#include "activityviews/expander.h"
#include "activityviews/log_list_header.h"
#include "activityviews/log_list_paint.h"
#include "activityviews/view_canvas.h"
#include "archive/attest_kinds.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "controls/skin_images.h"
#include "driverviews/day_symbols.h"
#include "driverviews/drv_log_list.h"
#include "driverviews/entry_style.h"
#include "driverviews/log_list_texts.h"
#include "evaluation/driver_day.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/qt_strings.h"
#include "startup/code_tables.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include "startup/tacho_time.h"

namespace qelm {
namespace {

// Hovered captions turn blue and underlined. The style stays on the canvas, so callers set the
// font again before they draw other text.
void SetCaptionText(TCanvas& c, bool hovered) {
    SetLogText(c, hovered ? clBlue : clBlack, hovered ? TFontStyles(fsUnderline) : 0);
}

// The rectangle is one line high and ends at `right`, so DrawText cuts off what does not fit.
// DT_NOPREFIX keeps an ampersand in the text as a character.
void ClippedText(TCanvas& c, const QString& text, int left, int right, int top) {
    TRect r{left, top, right, top + LogLineHeight};
    c.DrawText(text, r, DT_SINGLELINE | DT_NOPREFIX);
}

// The 8 × 8 and 20 × 20 activity symbols of kinds 0 break, 1 availability, 2 work, 3 driving, 4 unknown.
constexpr int ActivitySymbols[] = {1, 3, 2, 0, 5};

} // namespace

// Clears the row, draws the tree lines and hands the rest to the method for the row's kind. The
// result is the x up to which the row needs room, or 0 for the kinds that claim none.
int TDrvLogList::PaintRow(TCanvas& c, int row, const TRect& rect) {
    // A row outside the list or below the visible height is not drawn and reports a fixed width.
    if (row < 0 || row >= int(Rows.size()) || rect.Top > height())
        return 830;
    c.Font = Font;
    c.Brush = {clWhite, bsSolid};
    c.Pen = {clWhite, 1, psSolid};
    c.FillRect(rect);
    DrawLogTreeLines(c, Rows, row, rect);
    // Set again so that each row kind starts from the list's font, whatever the tree lines left on
    // the canvas.
    c.Font = Font;
    switch (LogRowKind(Rows[row].Key)) {
    case TLogRowKind::Year:
        return DrawYearRow(c, row, rect);
    case TLogRowKind::Month:
        return DrawMonthRow(c, row, rect);
    case TLogRowKind::Day:
        return DrawDayRow(c, row, rect);
    case TLogRowKind::TableHead:
        return DrawTableHead(c, row, rect);
    case TLogRowKind::TableFoot:
        return DrawTableFoot(c, row, rect);
    case TLogRowKind::HourScale:
        return DrawHourScale(c, row, rect);
    case TLogRowKind::Diagram:
        return DrawDiagramRow(c, row, rect);
    case TLogRowKind::HourTicks:
        return DrawHourTicks(c, row, rect);
    case TLogRowKind::Entry:
        return DrawEntryRow(c, row, rect);
    default:
        return 0;
    }
}

// Used by the year and month rows, which pass bold when they are expanded. A total of zero leaves
// its column blank.
void TDrvLogList::DrawTotals(TCanvas& c, const TActTotals& t, int y, bool bold) {
    c.Font.Style = bold ? TFontStyles(fsBold) : 0;
    if (t.Distance != 0)
        TextRight(c, Columns.DistanceRight, y, ToQString(DistanceTotalText(t.Distance)));
    // Pairs each total with the right edge of its column; the texts are right-aligned there, so
    // their digits line up from row to row.
    const std::pair<int, int> times[] = {{t.Driving, Columns.DrivingRight},
                                         {t.Rest, Columns.BreakRight},
                                         {t.Work, Columns.WorkRight},
                                         {t.Availability, Columns.AvailRight},
                                         {t.Unknown, Columns.UnknownRight}};
    for (const auto& [minutes, right] : times)
        if (minutes != 0)
            TextRight(c, right, y, ToQString(TimeTotalText(minutes)));
}

int TDrvLogList::DrawYearRow(TCanvas& c, int row, const TRect& rect) {
    const auto& year = *static_cast<const TActListYear*>(Rows[row].Node);
    DrawLogYearBand(c, year.Expanded, year.Year, rect);
    DrawTotals(c, year.Totals, rect.Top + 16, year.Expanded);
    return Columns.UnknownRight + 18;
}

int TDrvLogList::DrawMonthRow(TCanvas& c, int row, const TRect& rect) {
    const auto& month = *static_cast<const TActListMonth*>(Rows[row].Node);
    DrawLogMonthBand(c, month.Expanded, month.Month, month.Year, rect);
    DrawTotals(c, month.Totals, rect.Top + 8, month.Expanded);
    return Columns.UnknownRight + 18;
}

// A collapsed day takes one line with its symbols at the end. An expanded one gets a grey band and
// a second line with the week, and its symbols are left out.
int TDrvLogList::DrawDayRow(TCanvas& c, int row, const TRect& rect) {
    const auto& node = *static_cast<const TActListDay*>(Rows[row].Node);
    const TDriverDay& day = *node.Day;
    const bool expanded = node.Expanded;
    DrawExpander(c, 40, rect.Top + 2, expanded);
    // Expanded is tested before Sunday, so an open Sunday is grey like other open days.
    Fill(c,
         expanded             ? clGray
         : day.DayOfWeek == 7 ? LogSundayColor
                              : LogBandColor,
         {70, rect.Top, rect.Right, rect.Bottom});
    const TBitmap& picture = SkinImages().CalendarDayGlyph;
    c.Draw(53, rect.Top, picture);
    SetLogText(c, day.DayOfWeek == 7 ? clRed : clBlack, fsBold);
    // The day number is drawn small to fit into the calendar picture. The list's font must come
    // back before the date is written, or the date would be tiny too.
    c.Font.SetSize(5);
    TextCentred(c, 53, 53 + picture.Width(), rect.Top + 3, QString::number(day.DayOfMonth));
    c.Font = Font;
    SetLogText(c, expanded ? clWhite : clBlack, 0);
    c.TextOut(73, rect.Top,
              ToQString(FormatDateTime(DateFormatText, day.DayNumber) + "  " + ShortDayName(day.DayOfWeek)));
    if (expanded)
        c.TextOut(73, rect.Top + 15, ToQString(WeekText(day.DayNumber)));
    DrawDayCells(c, node, rect);
    // Only a collapsed day draws symbols, and then the row's width depends on the text that
    // follows them.
    return expanded ? Columns.UnknownRight + 8 : DrawDaySymbols(c, node, rect);
}

// DayTimeCells turns the day's minutes into cells placed by Columns, and the shared painter draws
// them along with the distance.
void TDrvLogList::DrawDayCells(TCanvas& c, const TActListDay& node, const TRect& rect) {
    const TDriverDay& day = *node.Day;
    DrawLogDayTotals(c, Columns, Columns.PeriodEnd + 8, DayTimeCells(day, Columns), day.Distance,
                     day.DrivingMinutes, node.Expanded, rect);
}

int TDrvLogList::DrawDaySymbols(TCanvas& c, const TActListDay& node, const TRect& rect) {
    const TDriverDay& day = *node.Day;
    const TImageList& symbols = SkinImages().SmallSkinImages;
    // A slot that is not shown leaves its place empty, so a given symbol stands at the same x on
    // each day. IconSlotAt relies on this when it turns a mouse position back into a slot.
    for (int slot = 0; slot < DaySymbolSlots; ++slot)
        if (DaySymbolShown(day, FSections, slot))
            symbols.Draw(c, Columns.IconsX + slot * (symbols.Width() + 2), rect.Top + 2,
                         DaySymbolImage(day, slot));
    const QString text = ToQString(DaySymbolsText(day, FSections));
    SetLogText(c, clBlack, 0);
    c.TextOut(Columns.IconsRight + 8, rect.Top, text);
    // The text starts 8 past the strip, so 12 leaves 4 pixels after it.
    return Columns.IconsRight + 12 + (text.isEmpty() ? 0 : c.TextWidth(text));
}

// Draws one grey cell per column with a line to its left. The columns are 16 apart, so the line at
// x - 8 stands in the middle of the gap.
int TDrvLogList::DrawTableHead(TCanvas& c, int, const TRect& rect) {
    const TDrvLogColumns& k = Columns;
    const int right = k.DetailsX + k.DetailsWidth + 8;
    c.Pen = {clSilver, 1, psSolid};
    HLine(c, rect.Top + 14, k.TimeX - 8, right);
    // Columns and captions are matched by index, and the loop below counts to eight. A new column
    // needs an entry in both arrays and a new limit.
    const std::pair<int, int> columns[] = {{k.TimeX, k.TimeWidth},         {k.DurationX, k.DurationWidth},
                                           {k.ActivityX, k.ActivityWidth}, {k.KmX, k.KmWidth},
                                           {k.SingleX, k.SingleWidth},     {k.SlotX, k.SlotWidth},
                                           {k.CardX, k.CardWidth},         {k.DetailsX, k.DetailsWidth}};
    const int captions[] = {1078, 1100, 1101, 1102, 1103, 1104, 1107, 2213};
    for (int i = 0; i < 8; ++i) {
        const auto& [x, w] = columns[i];
        // The fill goes 6 pixels left and 7 right of the column, so it stops short of the lines on
        // both sides.
        Fill(c, clSilver, {x - 6, rect.Top + 16, x + w + 7, rect.Bottom});
        SetLogText(c, clBlack, 0);
        TextCentred(c, x, x + w, rect.Top + 16, T(captions[i]));
        VLine(c, x - 8, rect.Top + 14, rect.Bottom);
    }
    VLine(c, right, rect.Top + 14, rect.Bottom);
    return k.DetailsX + k.DetailsWidth + 16;
}

// Closes the table: each vertical line is carried 2 pixels down to the horizontal one. The x
// positions must equal those in DrawTableHead and DrawEntryRow, or the lines would break between
// rows.
int TDrvLogList::DrawTableFoot(TCanvas& c, int, const TRect& rect) {
    const TDrvLogColumns& k = Columns;
    const int right = k.DetailsX + k.DetailsWidth + 8;
    c.Pen = {clSilver, 1, psSolid};
    HLine(c, rect.Top + 2, k.TimeX - 8, right);
    for (int x : {k.TimeX, k.DurationX, k.ActivityX, k.KmX, k.SingleX, k.SlotX, k.CardX, k.DetailsX})
        VLine(c, x - 8, rect.Top, rect.Top + 2);
    VLine(c, right, rect.Top, rect.Top + 2);
    return k.DetailsX + k.DetailsWidth + 16;
}

int TDrvLogList::DrawHourScale(TCanvas& c, int, const TRect& rect) {
    // TimeX - 8 is the zero point of the day's scale, the same x from which DrawDiagramBar counts
    // its minutes.
    DrawLogHourScale(c, Columns.TimeX - 8, clGray, rect);
    return 0;
}

int TDrvLogList::DrawHourTicks(TCanvas& c, int, const TRect& rect) {
    DrawLogHourTicks(c, Columns.TimeX - 8, rect);
    return 0;
}

// Stores the painted rectangle in the day node, so the bounds are those of the last painting.
int TDrvLogList::DrawDiagramRow(TCanvas& c, int row, const TRect& rect) {
    auto& day = *static_cast<TActListDay*>(Rows[row].Node);
    day.Bounds = {rect.Left, rect.Top, rect.Right, rect.Bottom};
    // Bars are painted over one another, so DiagramBarOrder decides which one stays visible where
    // two overlap.
    for (const TActListActivity* node : DiagramBarOrder(day))
        DrawDiagramBar(c, rect, *node);
    c.Pen = {clGray, 1, psSolid};
    // Without the clear brush the frame would fill its inside and hide the bars.
    c.Brush.Style = bsClear;
    // The frame lies one pixel outside the scale: 1440 minutes at two per pixel are 720, from
    // TimeX - 8 to TimeX + 712.
    c.Rectangle(Columns.TimeX - 9, rect.Top, Columns.TimeX + 713, rect.Bottom);
    return 0;
}

void TDrvLogList::DrawDiagramBar(TCanvas& c, const TRect& rect, const TActListActivity& node) {
    TColor color = 0;
    // The colour test can refuse an entry, which then gets no bar. Colours for selected entries
    // are passed only when the node is selected.
    if (!DiagramBarColor(*node.Entry, FSections, node.Selected ? &SelectedColors : nullptr, color))
        return;
    const int x0 = Columns.TimeX - 8;
    const TDriverEventData& e = *node.Entry;
    c.Pen = {color, 1, psSolid};
    c.Brush = {color, bsSolid};
    // The end is halved as a sum, not as start plus half the duration, so that neighbours meet. A
    // bar from minute 481 lasting 45 runs from 240 to 526 / 2 = 263, where a bar starting at 526
    // begins.
    c.Rectangle(x0 + e.StartMinute / 2, rect.Top, x0 + (e.StartMinute + e.DurationMinutes) / 2,
                rect.Bottom - 1);
}

// Draws the background, then the separators, then the cells, as the fill would cover anything
// drawn before it. What follows the time, duration and distance depends on whether the entry is an
// activity.
int TDrvLogList::DrawEntryRow(TCanvas& c, int row, const TRect& rect) {
    auto& node = *static_cast<TActListActivity*>(Rows[row].Node);
    node.Bounds = {rect.Left, rect.Top, rect.Right, rect.Bottom};
    const TDriverEventData& e = *node.Entry;
    const TDrvLogColumns& k = Columns;
    const TEntryStyle style = EntryStyle(e);
    // Relies on the order of the kinds: the activities come first and dekUnknown is the last of
    // them.
    const bool activity = e.Kind <= dekUnknown;
    const int right = k.DetailsX + k.DetailsWidth;
    Fill(c, activity ? ActivityFill(e, node.Selected) : style.Fill,
         {k.TimeX - 6, rect.Top, right + 7, rect.Bottom});
    c.Pen = {clSilver, 1, psSolid};
    for (int x : {k.TimeX, k.DurationX, k.ActivityX})
        VLine(c, x - 8, rect.Top, rect.Bottom);
    // DrawActivityCells writes one text across the columns from SingleX to the details for a
    // manual activity, so the separators inside that stretch are dropped.
    const bool manual = activity && e.ManualEntry;
    for (int x : {k.KmX, k.SingleX, k.SlotX, k.CardX, k.DetailsX}) {
        if (style.Separators == TSeparatorRule::NoneFromKm || (manual && (x == k.SlotX || x == k.CardX)))
            continue;
        // The first line of such a row is kept free of separators between the distance and the
        // card column; they start one line lower. The one before the details runs the full height.
        const bool fromSecond = style.Separators == TSeparatorRule::KmToCardFromSecondLine && x != k.DetailsX;
        VLine(c, x - 8, rect.Top + (fromSecond ? LineHeight : 0), rect.Bottom);
    }
    VLine(c, right + 8, rect.Top, rect.Bottom);
    SetLogText(c, clBlack, 0);
    if (e.Kind != dekNoData && e.Kind != dekComment)
        TextRight(c, k.TimeX + k.TimeWidth, rect.Top, ToQString(FormatDateTime(TimeSecFormat, e.Moment)));
    if (style.Duration && e.DurationSeconds > 0)
        TextRight(c, k.DurationX + k.DurationWidth, rect.Top,
                  ToQString(MinutesToHourText(EntryDurationMinutes(e), 5)));
    // A positive Value goes before Distance: Value 0 with Distance 120 shows 120, Value 35 with
    // Distance 120 shows 35. Nothing is drawn when neither is positive.
    const int km = e.Value > 0 ? e.Value : e.Distance;
    if (km > 0)
        TextRight(c, k.KmX + k.KmWidth, rect.Top, QString::number(km));
    // w is handed to DrawEntryTexts, which starts its detail text that far to the right, so the
    // vehicle has to be drawn first.
    const int w = style.VehiclePlace ? DrawEntryVehicle(c, e, rect.Top) : 0;
    if (activity)
        DrawActivityCells(c, row, e, rect.Top);
    else
        DrawEntryTexts(c, row, e, rect, w);
    return right + 50;
}

// Builds the start of the details from left to right: vehicle name, country, then the out of scope
// text. w is the width used so far, and each piece is fitted into what remains of DetailsWidth.
int TDrvLogList::DrawEntryVehicle(TCanvas& c, const TDriverEventData& e, int top) {
    const TDrvLogColumns& k = Columns;
    SetLogText(c, clNavy, 0);
    const QString country = e.PlaceCountry != 0 ? ToQString(CountryName(e.PlaceCountry)) : QString();
    if (e.VehicleKey.empty()) {
        c.TextOut(k.DetailsX, top, FitText(c, country, k.DetailsWidth));
        return 0;
    }
    int w = 0;
    // No vehicle table and an unknown key come to the same: no name is drawn, and the country then
    // starts without a comma.
    const TVehicleData* vehicle = VehiclesTable ? VehiclesTable->Find(e.VehicleKey) : nullptr;
    if (vehicle) {
        SetLogText(c, clBlack, 0);
        const QString name = FitText(c, ToQString(vehicle->DisplayName()), k.DetailsWidth);
        c.TextOut(k.DetailsX, top, name);
        w = c.TextWidth(name);
    }
    if (!country.isEmpty()) {
        SetLogText(c, clNavy, 0);
        // With 400 pixels for the details and a name of 150, the country with its comma is fitted
        // into 250.
        const QString text = FitText(c, (vehicle ? ", " : "") + country, k.DetailsWidth - w);
        c.TextOut(k.DetailsX + w, top, text);
        w += c.TextWidth(text);
    }
    if (e.OutOfScope) {
        SetLogText(c, clBlack, 0);
        c.TextOut(k.DetailsX + w, top, FitText(c, (w > 0 ? ", " : "") + T(2191), k.DetailsWidth - w));
    }
    return w;
}

// Must be called for activities only, because the kind is used as an index into the five symbols.
void TDrvLogList::DrawActivityCells(TCanvas& c, int row, const TDriverEventData& e, int top) {
    const TDrvLogColumns& k = Columns;
    int x = k.ActivityX;
    if (FSections.Symbols) {
        SkinImages().TinySkinImages.Draw(c, x, top + 3, ActivitySymbols[e.Kind]);
        // The caption moves right by the space that Measure added to the width of the activity
        // column.
        x += 16;
    }
    SetCaptionText(c, row == FHover.Row);
    c.TextOut(x, top, ToQString(ActivityCaption(e, EntryDurationMinutes(e))));
    SetLogText(c, clBlack, 0);
    // A manual activity has one text centred over the three columns up to the details, so the
    // answers for them are skipped.
    if (e.ManualEntry) {
        TextCentred(c, k.SingleX, k.DetailsX - 16, top, T(2028));
        return;
    }
    // Out of scope leaves those three columns empty; DrawEntryVehicle writes the matching text in
    // the details.
    if (e.OutOfScope)
        return;
    TextCentred(c, k.SingleX, k.SingleX + k.SingleWidth, top, T(e.CrewOrKnown ? 1016 : 1015));
    TextCentred(c, k.SlotX, k.SlotX + k.SlotWidth, top, T(e.CoDriverSlot != 0 ? 1106 : 1105));
    TextCentred(c, k.CardX, k.CardX + k.CardWidth, top, T(e.CardNotInserted ? 1016 : 1015));
}

// Writes each text wrapped between the activity column and `right`, and starts the next one below
// it on the list's own line grid.
void TDrvLogList::DrawWrappedLines(TCanvas& c, const std::vector<std::string>& lines, int top, int right) {
    TRect one{0, 0, right - Columns.ActivityX, 100};
    // Measures a single line with DT_CALCRECT, which draws nothing. The lower limit of 1 keeps the
    // division below from dividing by zero.
    const int lineHeight = std::max(1, c.DrawText("Aq", one, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX));
    for (const std::string& line : lines) {
        // The height only has to be large enough for the wrapped text; the drawn height comes from
        // DrawText's result.
        TRect r{Columns.ActivityX, top, right, top + 100 * LineHeight};
        const int height = c.DrawText(ToQString(line), r, DT_WORDBREAK | DT_NOPREFIX);
        // Turns the drawn height into whole lines: 39 pixels at 13 per line are 3 lines, so top
        // moves by 3 * LineHeight.
        top += height / lineHeight * LineHeight;
    }
}

void TDrvLogList::DrawEntryTexts(TCanvas& c, int row, const TDriverEventData& e, const TRect& rect, int w) {
    const TDrvLogColumns& k = Columns;
    const bool hovered = row == FHover.Row;
    SetCaptionText(c, hovered);
    c.TextOut(k.ActivityX, rect.Top, ToQString(EntryCaption(e)));
    // Takes the hover style off again, so that the details do not look like part of the caption.
    SetLogText(c, clBlack, 0);
    switch (e.Kind) {
    case dekControl: {
        int top = rect.Top;
        for (const std::string& line : ControlLines(e)) {
            ClippedText(c, ToQString(line), k.DetailsX, k.RowEndX, top);
            top += LineHeight;
        }
        return;
    }
    case dekNoData:
        SetLogText(c, clRed, fsBold);
        c.TextOut(k.DetailsX, rect.Top, T(2828) + "!");
        return;
    // The note text itself is the caption here, so it follows the hover and may run from the
    // activity column to RowEndX. Type 8 carries a text that can wrap; the other types have a
    // one-line text looked up by number.
    case dekInformation:
        SetCaptionText(c, hovered);
        if (e.EventType == 8) {
            DrawWrappedLines(c, {InfringementNoteText(e)}, rect.Top, k.RowEndX);
        } else {
            ClippedText(c, ToQString(NoteCodeText(e.EventType)), k.ActivityX, k.RowEndX, rect.Top);
        }
        return;
    case dekInfringement:
        SetCaptionText(c, hovered);
        DrawWrappedLines(c, InfringementLines(e, Profile, FSections.InfringementDetails), rect.Top,
                         k.RowEndX);
        return;
    // The comment is shortened to end at RowEndX, before the two symbols. These stand at the
    // button positions that MouseColumns reports.
    case dekComment: {
        c.TextOut(k.ActivityX, rect.Top, FitText(c, ToQString(e.CommentText), k.RowEndX - k.ActivityX));
        const TImageList& symbols = SkinImages().SmallSkinImages;
        symbols.Draw(c, k.EditButtonX, rect.Top + 2, 20);
        symbols.Draw(c, k.DeleteButtonX, rect.Top + 2, 21);
        return;
    }
    default:
        // Starts behind whatever DrawEntryVehicle has written, whose width is w.
        ClippedText(c, ToQString(EntryDetailText(e, false)), k.DetailsX + w, k.RowEndX, rect.Top);
    }
}

} // namespace qelm
