#pragma once

// Where the driver log list puts its totals columns, its symbol strip and its day table, measured
// from the widths of the texts they must hold.

#include "activityviews/column_widths.h"

#include <string>

namespace qelm {

struct TDrvLogColumns {
    int PeriodX = 75;
    int PeriodEnd = 0;
    int DistanceX = 0, DistanceRight = 0;
    int DrivingX = 0, DrivingRight = 0;
    int BreakX = 0, BreakRight = 0;
    int WorkX = 0, WorkRight = 0;
    int AvailX = 0, AvailRight = 0;
    int UnknownX = 0, UnknownRight = 0;
    int DrivingPctX = 0, BreakPctX = 0, WorkPctX = 0, AvailPctX = 0, UnknownPctX = 0;
    int IconsX = 0, IconsRight = 0;
    int Indent = 16;
    int TimeWidth = 0, DurationWidth = 0, ActivityWidth = 0, KmWidth = 0, SingleWidth = 0, SlotWidth = 0,
        CardWidth = 0;
    int DetailsWidth = 400;
    int TimeX = 0, DurationX = 0, ActivityX = 0, KmX = 0, SingleX = 0, SlotX = 0, CardX = 0, DetailsX = 0;
    int RowEndX = 0;
    int EditButtonX = 0, EditButtonRight = 0, DeleteButtonX = 0, DeleteButtonRight = 0;

    // Texts by number in the current language; symbolWidth is that of the 14 × 14 symbols.
    void Measure(const TTextWidthFn& tw, int symbolWidth, int editWidth, int deleteWidth);
};

// The widest caption of the activity column, `extra` added to each activity caption; the screen's
// captions carry the ferry/train mark, the printed ones the distance caption.
int ActivityCaptionWidth(const TTextWidthFn& tw, int extra, bool print);

} // namespace qelm
