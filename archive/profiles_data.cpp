#include "archive/profiles_data.h"

namespace qelm {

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

} // namespace qelm
