/*
 * Turns a profile of check settings into "key:value" lines and takes such values back one at a
 * time. SetValue and WriteLines share the same three-letter keys, so a new field needs its key in
 * both and a value in SetDefaults. Fields without a usable line keep what they held, so defaults
 * have to be set before the values are read.
 */
#include "archive/profiles_data.h"

#include "archive/record_file.h"
#include "platform/rtl/strings.h"

namespace qelm {

// Name and Id are left as they are.
void TProfilesData::SetDefaults() {
    CheckEc561 = 1;
    CheckDirective15 = 1;
    CheckNationalWorkingTime = 1;
    AvailabilityIsWork = 0;
    ShortBreaksOption = 0;
    AverageWeeks = 16;
    MaxDailyWork = 600;
    NightFrom = 1440;
    NightTo = 360;
    NightMinimum = 120;
    CheckNightWork = 1;
    IgnoreSuspectWork = 0;
}

void TProfilesData::SetValue(std::string_view key, std::string_view value) {
    if (key == "prf") {
        Name = std::string(value);
        return;
    }
    // Each pointer array runs parallel to its key array, so their order must match: "mwt" is at
    // index 2 and so sets MaxDailyWork.
    int* const numbers[] = {&Id, &AverageWeeks, &MaxDailyWork, &NightFrom, &NightTo, &NightMinimum};
    std::uint8_t* const flags[] = {&CheckEc561,         &CheckDirective15,  &CheckNationalWorkingTime,
                                   &AvailabilityIsWork, &ShortBreaksOption, &CheckNightWork,
                                   &IgnoreSuspectWork};
    static constexpr std::string_view numberKeys[] = {"pid", "awt", "mwt", "wfm", "wto", "wti"};
    static constexpr std::string_view flagKeys[] = {"c56", "c15", "wta", "aiw", "isb", "cwt", "igs"};
    const std::optional<int> number = TryStrToInt(value);
    // Text that is not a number changes nothing, and neither does an unknown key.
    if (!number)
        return;
    for (std::size_t i = 0; i < std::size(numberKeys); ++i)
        if (key == numberKeys[i])
            *numbers[i] = *number;
    for (std::size_t i = 0; i < std::size(flagKeys); ++i)
        if (key == flagKeys[i])
            *flags[i] = static_cast<std::uint8_t>(*number);
}

void TProfilesData::WriteLines(std::vector<std::string>& lines) const {
    const auto add = [&lines](std::string_view key, const std::string& value) {
        lines.push_back(std::string(key) + ":" + value);
    };
    // Lines are appended, so several profiles can go into one list, each opened by this marker.
    lines.emplace_back("<PROFILE>");
    add("prf", Name);
    add("pid", IntToStr(Id));
    add("c56", IntToStr(CheckEc561));
    add("c15", IntToStr(CheckDirective15));
    add("wta", IntToStr(CheckNationalWorkingTime));
    add("aiw", IntToStr(AvailabilityIsWork));
    add("isb", IntToStr(ShortBreaksOption));
    add("awt", IntToStr(AverageWeeks));
    add("mwt", IntToStr(MaxDailyWork));
    add("wfm", IntToStr(NightFrom));
    add("wto", IntToStr(NightTo));
    add("wti", IntToStr(NightMinimum));
    add("cwt", IntToStr(CheckNightWork));
    add("igs", IntToStr(IgnoreSuspectWork));
}

} // namespace qelm
