#pragma once

// What the 24-hour views show of a day: the symbol or flag of a day event on the bar, and where a
// symbol sits on the bar. Screen, paper and hover choose alike.

#include "activityviews/use_list_sections.h"

namespace qelm {

class TDriverEventData;

// A picture of the event symbols, or of the nation flags when Flag is set; Index -1 shows nothing.
struct TBarSymbol {
    bool Flag = false;
    int Index = -1;
};

// Activities and attested periods lie on the bar as segments.
bool IsBarSegment(const TDriverEventData& entry);
TBarSymbol BarSymbol(const TDriverEventData& entry, const TUseListSections& sections);
// Whether the pointer collects the event for the hint: as BarSymbol, but every country entry.
bool HoverSymbol(const TDriverEventData& entry, const TUseListSections& sections);
// The symbol's left edge from the bar's, centred on its time and kept on the bar.
int SymbolLeft(int timeX, int symbolWidth, int barWidth);

} // namespace qelm
