#pragma once

// Names, colours and period texts of attestation kinds for the driver views. Kinds: 0 sick leave,
// 1 vacation, 2 vehicle exempted from the rules, 3 other activities, 4 holiday or rest,
// 5 availability.

#include "startup/look_values.h"

#include <string>

namespace qelm {

// Empty for a kind outside 0-5.
std::string AttestKindName(int kind);
// The name with " (Attestation of activities)"; kind 2 its name alone.
std::string AttestKindCaption(int kind);
// The shared colour of the kind; white for others.
TColor AttestKindColor(int kind);
// The kind itself for 0-5, 0xFFFFFF for others.
int AttestKindImageIndex(int kind);
// "08:00 to 12:00" within one day (empty for the whole day), else both dates, with their times
// when they have any.
std::string AttestPeriodText(double from, double to);

} // namespace qelm
