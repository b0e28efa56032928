#pragma once

// Where the vehicle log list puts its totals columns, its icon cell and its entry table, measured
// from the widths of the texts they must hold.

#include "activityviews/column_widths.h"

#include <string>

namespace qelm {

using TVehTextWidthFn = TTextWidthFn;

struct TVehLogColumns {
    static constexpr int IconSlots = 8;
    static constexpr int IconStep = 16; // a 14 × 14 icon and its 2-pixel gap

    // Totals columns: right edges, starts and the left edge of the share box of each time column.
    int DateRight = 0;
    int DistanceX = 0, DistanceRight = 0;
    int DrivingX = 0, DrivingRight = 0, DrivingBoxX = 0;
    int BreakX = 0, BreakRight = 0, BreakBoxX = 0;
    int WorkX = 0, WorkRight = 0, WorkBoxX = 0;
    int AvailX = 0, AvailRight = 0, AvailBoxX = 0;
    int UnknownX = 0, UnknownRight = 0, UnknownBoxX = 0;
    int IconsX = 0, IconsRight = 0;

    // Entry table.
    int TimeX = 97, TimeWidth = 0;
    int DurationX = 0, DurationWidth = 0;
    int ActivityX = 0, ActivityWidth = 0;
    int KmX = 0, KmWidth = 0;
    int SingleX = 0, SingleWidth = 0;
    int CardX = 0, CardWidth = 0;
    int DetailsX = 0, DetailsWidth = 400;
    int DetailsRight = 0;
    int EditWidth = 14, DeleteWidth = 14;
    // Both inclusive.
    int EditButtonX = 0, EditButtonRight = 0, DeleteButtonX = 0, DeleteButtonRight = 0;

    // Texts by number in the current language; the button widths are those of their icons.
    void Measure(const TVehTextWidthFn& tw, int editWidth, int deleteWidth);
    // Recomputes every column position from the stored widths.
    void SetColumnWidth(int index, int width);
    // The icon slot under x, -1 outside the cell or on the gap after an icon.
    int IconSlotAt(int x) const;

private:
    void Place();
};

} // namespace qelm
