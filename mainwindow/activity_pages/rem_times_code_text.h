#pragma once
// The caption of a row code of the remaining-times list. Codes compare exactly; an unknown code
// gives an empty caption.

#include <optional>
#include <string>

namespace qelm {

// averageWeeks: the averaging period of the shown driver's profile, none when no driver is shown;
// without it "SWA" leaves text as the caller passed it.
void RemTimesCodeCaption(const std::string& code, std::string& text, std::optional<int> averageWeeks);

} // namespace qelm
