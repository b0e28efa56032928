/*
 * Works out the x positions of the driver log list from the widths of the texts its columns must
 * hold. Measure goes from left to right and starts each column from the right edge of the one
 * before, so its assignments depend on their order. First come the totals columns and the symbol
 * strip, then the day table with its two comment buttons. The painting and mouse code read the
 * results, and ActivityCaptionWidth is shared with the print layout.
 */
#include "driverviews/drv_log_list_columns.h"

#include "platform/rtl/date_time.h"
#include "startup/languages.h"
#include "startup/look_values.h"

#include <algorithm>
#include <initializer_list>

namespace qelm {
int ActivityCaptionWidth(const TTextWidthFn& tw, int extra, bool print) {
    // The column's own heading, 1101, gets no `extra`, because no symbol is drawn in front of it.
    int width = std::max(tw(LangText(1101)), tw(LangText(1405)) + extra);
    const std::string ferry = print ? "" : " (" + LangText(2805) + ")";
    for (int number : {1095, 1096, 1458, 1097, 1098})
        width = std::max(width, tw(LangText(number) + ferry) + extra);
    for (int number : {1099, 1120, 1121, 1118, 1119, 1195})
        width = std::max(width, tw(LangText(number)));
    return print ? std::max(width, tw(LangText(1402))) : width;
}

void TDrvLogColumns::Measure(const TTextWidthFn& tw, int symbolWidth, int editWidth, int deleteWidth) {
    const std::string hours = "00000:00 h";
    PeriodEnd = PeriodX + tw("00.00.0000  Moo");
    DistanceX = PeriodEnd + 30;
    DistanceRight = DistanceX + std::max(tw(LangText(1094)), tw("9.999.999 km"));
    // Sets both edges, since the totals are right-aligned: with a previous right edge of 300 and a
    // widest text of 60, x becomes 330 and right 390.
    const auto next = [&](int previousRight, int caption, int& x, int& right) {
        x = previousRight + 30;
        right = x + std::max(tw(LangText(caption)), tw(hours));
    };
    next(DistanceRight, 1089, DrivingX, DrivingRight);
    next(DrivingRight, 1090, BreakX, BreakRight);
    next(BreakRight, 1091, WorkX, WorkRight);
    next(WorkRight, 1092, AvailX, AvailRight);
    next(AvailRight, 1387, UnknownX, UnknownRight);
    // The percentage shares the right edge of its time column, so only its left edge differs.
    const int percent = tw("00,00 %");
    DrivingPctX = DrivingRight - percent;
    BreakPctX = BreakRight - percent;
    WorkPctX = WorkRight - percent;
    AvailPctX = AvailRight - percent;
    UnknownPctX = UnknownRight - percent;
    IconsX = UnknownRight + 15;
    // Seven symbols with 2 pixels between them and none after the last: 14-pixel symbols give 7 *
    // 16 - 2 = 110.
    IconsRight = IconsX + 7 * (symbolWidth + 2) - 2;

    TimeWidth = std::max(tw(FormatDateTime(TimeSecFormat, 0)), tw(LangText(1078)));
    DurationWidth = std::max(tw("0000:00"), tw(LangText(1100)));
    // The 16 is the step DrawActivityCells makes past the activity symbol.
    ActivityWidth = ActivityCaptionWidth(tw, 16, false);
    KmWidth = std::max(tw("999.999"), tw(LangText(1102)));
    SingleWidth = Widest(tw, {LangText(1103), LangText(1015), LangText(1016)});
    SlotWidth = Widest(tw, {LangText(1104), LangText(1105), LangText(1106)});
    CardWidth = Widest(tw, {LangText(1107), "Yes", "No"});
    TimeX = Indent + 81;
    // Equals TimeX + TimeWidth + 16, the same gap as between the later columns, because 97 is 81 +
    // 16.
    DurationX = Indent + TimeWidth + 97;
    ActivityX = DurationX + DurationWidth + 16;
    KmX = ActivityX + ActivityWidth + 16;
    SingleX = KmX + KmWidth + 16;
    SlotX = SingleX + SingleWidth + 16;
    CardX = SlotX + SlotWidth + 16;
    DetailsX = CardX + CardWidth + 16;
    RowEndX = DetailsX + DetailsWidth - 16;
    EditButtonX = DetailsX + DetailsWidth + 16;
    EditButtonRight = EditButtonX + editWidth;
    DeleteButtonX = EditButtonRight + 4;
    DeleteButtonRight = DeleteButtonX + deleteWidth;
}

} // namespace qelm
