#pragma once

// The symbol strip of a collapsed day and the bars of a day's diagram: which are shown, in which
// picture or colour, and in which order they are drawn.

#include "driverviews/log_list_sections.h"
#include "platform/ui/color.h"

#include <array>
#include <string>
#include <vector>

namespace qelm {

class TActListActivity;
class TActListDay;
class TDriverDay;
class TDriverEventData;

// Faults, events, infringements, controls, ferry/train, attestations, comments.
inline constexpr int DaySymbolSlots = 7;
inline constexpr int AttestSymbolSlot = 5;

bool DaySymbolShown(const TDriverDay& day, const TLogListSections& sections, int slot);
// The index in the 14 × 14 symbols; the infringement symbol by the day's worst severity.
int DaySymbolImage(const TDriverDay& day, int slot);
// After the strip: the attestation kind, else "(from card)" for a day of the held card image.
std::string DaySymbolsText(const TDriverDay& day, const TLogListSections& sections);

// The hint line of an entry under a symbol slot; empty when the entry belongs to another slot.
std::string DaySlotHintLine(int slot, const TDriverEventData& entry);

// Unknown activities, then attestations (when the day has them), then the known activities.
std::vector<const TActListActivity*> DiagramBarOrder(const TActListDay& day);
// The bar colour of an entry; false when the entry draws no bar. Selected bars take their colour
// from `selected` (driving, work, availability, break, unknown) when given.
bool DiagramBarColor(const TDriverEventData& entry, const TLogListSections& sections,
                     const std::array<TColor, 5>* selected, TColor& color);

} // namespace qelm
