#pragma once

// One evaluation profile: the switches and limits that decide which rules the evaluation applies
// to a driver and how. Flag bytes hold the number read; 0 is off, anything else on.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qelm {

class TProfilesData {
public:
    TProfilesData() { SetDefaults(); }

    void SetDefaults();
    // Applies one line of the profile file; unknown keys and values that are no integer change nothing.
    void SetValue(std::string_view key, std::string_view value);
    // Appends the profile's 15 lines: "<PROFILE>" and one "key:value" line per field.
    void WriteLines(std::vector<std::string>& lines) const;

    int Id = 0;
    std::string Name;
    std::uint8_t CheckEc561 = 1;               // c56
    std::uint8_t CheckDirective15 = 1;         // c15
    std::uint8_t CheckNationalWorkingTime = 1; // wta
    std::uint8_t AvailabilityIsWork = 0;       // aiw
    std::uint8_t ShortBreaksOption = 0;        // isb
    int AverageWeeks = 16;                     // awt
    int MaxDailyWork = 600;                    // mwt, minutes
    int NightFrom = 1440;                      // wfm, minute of the day
    int NightTo = 360;                         // wto, minute of the day
    int NightMinimum = 120;                    // wti, minutes
    std::uint8_t CheckNightWork = 1;           // cwt
    std::uint8_t IgnoreSuspectWork = 0;        // igs
};

} // namespace qelm
