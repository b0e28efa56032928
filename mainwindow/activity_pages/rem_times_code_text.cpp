/*
 * Looks up the text number of a row code in a fixed table and fetches the text for it. SWA is
 * handled before the lookup because its text takes a number of weeks.
 */
#include "mainwindow/activity_pages/rem_times_code_text.h"

#include "startup/languages.h"

#include <map>

namespace qelm {

namespace {

const std::map<std::string, int>& CodeTexts() {
    // Built once, at the first call. It holds text numbers rather than texts, so each caption is
    // fetched anew.
    static const std::map<std::string, int> texts = {
        {"LNK", 1056}, {"RST", 1057}, {"ARB", 1058}, {"SON", 3380}, {"UUL", 3381}, {"TGL", 3382},
        {"WLL", 3383}, {"DWL", 3384}, {"DVR", 3385}, {"TGR", 3386}, {"WLR", 3387}, {"UUA", 3388},
        {"TGA", 3389}, {"WLA", 3390}, {"WLV", 3391}, {"TRR", 3392}, {"AWW", 3413}, {"ISH", 3340}};
    return texts;
}

std::string WithWeeks(std::string text, int weeks) {
    // Replaces the first %s only: with 17 weeks, "%s weeks" becomes "17 weeks". A text without the
    // mark comes back unchanged.
    if (const auto at = text.find("%s"); at != std::string::npos)
        text.replace(at, 2, std::to_string(weeks));
    return text;
}

} // namespace

void RemTimesCodeCaption(const std::string& code, std::string& text, std::optional<int> averageWeeks) {
    if (code == "SWA") {
        if (averageWeeks)
            text = WithWeeks(LangText(3412), *averageWeeks);
        return;
    }
    const auto found = CodeTexts().find(code);
    text = found == CodeTexts().end() ? std::string() : LangText(found->second);
}

} // namespace qelm
