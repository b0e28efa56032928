/*
 * Turns text widths into the pixel positions the vehicle log list draws at. Measure lays the
 * totals columns out from left to right, each starting 30 pixels after the previous right edge,
 * then sets the entry table's widths and calls Place, which derives the table's positions from
 * them. SetColumnWidth replaces one width and calls Place again, so positions follow from widths
 * alone. IconSlotAt goes the other way, from an x to an icon slot.
 */
#include "vehicleviews/veh_log_columns.h"

#include "platform/rtl/date_time.h"
#include "startup/languages.h"
#include "startup/look_values.h"

#include <algorithm>
#include <initializer_list>

namespace qelm {
void TVehLogColumns::Measure(const TVehTextWidthFn& tw, int editWidth, int deleteWidth) {
    const std::string hours = "00000:00 h";
    const int percent = tw("00,00 %");
    DateRight = 75 + tw("00.00.0000  Moo");
    DistanceX = DateRight + 30;
    DistanceRight = DistanceX + std::max(tw(LangText(1094)), tw("9.999.999 km"));
    const auto next = [&](int previousRight, int caption, int& x, int& right, int& box) {
        x = previousRight + 30;
        right = x + std::max(tw(LangText(caption)), tw(hours));
        box = right - percent;
    };
    next(DistanceRight, 1089, DrivingX, DrivingRight, DrivingBoxX);
    next(DrivingRight, 1090, BreakX, BreakRight, BreakBoxX);
    next(BreakRight, 1091, WorkX, WorkRight, WorkBoxX);
    next(WorkRight, 1092, AvailX, AvailRight, AvailBoxX);
    next(AvailRight, 1387, UnknownX, UnknownRight, UnknownBoxX);
    IconsX = UnknownRight + 15;
    IconsRight = IconsX + IconSlots * IconStep - 2;

    int activity = tw(LangText(1101));
    // The 16 extra pixels hold the symbol that PaintActivityTexts draws before the name; they are
    // reserved even while symbols are switched off.
    for (int number : {1405, 1095, 1096, 1458, 1097, 1098})
        activity = std::max(activity, tw(LangText(number)) + 16);
    for (int number : {1099, 1120, 1121, 1118, 1119, 1195})
        activity = std::max(activity, tw(LangText(number)));
    TimeWidth = std::max(tw(FormatDateTime("hh:nn:ss", 0)), tw(LangText(1078)));
    DurationWidth = std::max(tw("0000:00"), tw(LangText(1100)));
    ActivityWidth = activity;
    KmWidth = std::max(tw("999.999"), tw(LangText(1102)));
    SingleWidth = Widest(tw, {LangText(1103), LangText(1015), LangText(1016)});
    CardWidth = Widest(tw, {LangText(1107), LangText(1015), LangText(1016)});
    EditWidth = editWidth;
    DeleteWidth = deleteWidth;
    Place();
}

void TVehLogColumns::SetColumnWidth(int index, int width) {
    // The index counts the columns from left to right, 0 for the time and 6 for the details.
    // Measure overwrites the first six widths but leaves DetailsWidth as set here.
    int* widths[] = {&TimeWidth,   &DurationWidth, &ActivityWidth, &KmWidth,
                     &SingleWidth, &CardWidth,     &DetailsWidth};
    if (index >= 0 && index < 7)
        *widths[index] = width;
    Place();
}

void TVehLogColumns::Place() {
    DurationX = TimeX + TimeWidth + 16;
    ActivityX = DurationX + DurationWidth + 16;
    KmX = ActivityX + ActivityWidth + 16;
    SingleX = KmX + KmWidth + 16;
    CardX = SingleX + SingleWidth + 16;
    DetailsX = CardX + CardWidth + 16;
    DetailsRight = DetailsX + DetailsWidth - 16;
    EditButtonX = DetailsX + DetailsWidth + 16;
    EditButtonRight = EditButtonX + EditWidth;
    DeleteButtonX = EditButtonRight + 4;
    DeleteButtonRight = DeleteButtonX + DeleteWidth;
}

int TVehLogColumns::IconSlotAt(int x) const {
    if (x < IconsX || x > IconsRight)
        return -1;
    const int offset = x - IconsX;
    // Offset 37 is 5 pixels into slot 2; offset 31 has the remainder 15 and gives -1.
    return offset % IconStep > 14 ? -1 : offset / IconStep;
}

} // namespace qelm
