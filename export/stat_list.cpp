/*
 * Supplies the item codes of the statistics kind list and looks up the caption or hint that
 * belongs to a code. The first character of an item marks it as heading, entry or separator, and
 * both lookups expect the code without that character.
 */
#include "export/stat_list.h"
#include "startup/languages.h"
#include <algorithm>
#include <map>

namespace qelm {

const std::vector<std::string>& StatKindItems() {
    static const std::vector<std::string> items = {
        "2Inf561",    "1Inf561Drv", "1Inf561Zwg", "1Inf561Cmp", "2",          "2InfAll",    "1InfAllDrv",
        "1InfAllZwg", "1InfAllCmp", "2",          "2AvgWrk",    "1AvgWrkDrv", "1AvgWrkZwg",
    };
    return items;
}

std::string StatKindCaption(const std::string& code) {
    if (code == "Inf561")
        return LangText(2027) + " " + LangText(3408);
    if (code == "InfAll")
        return LangText(2027) + " " + LangText(3492);
    if (code == "AvgWrk")
        return LangText(3496);
    const auto& items = StatKindItems();
    // Only listed entries pass, which also guarantees that substr(6) has a full group prefix to
    // cut off: "AvgWrkZwg" leaves "Zwg".
    if (code.empty() || std::find(items.begin(), items.end(), "1" + code) == items.end())
        return {};
    const std::string subject = code.substr(6);
    return subject == "Drv"   ? LangText(1105)
           : subject == "Zwg" ? LangText(2748)
           : subject == "Cmp" ? LangText(1526)
                              : "";
}

std::string StatKindHint(const std::string& code) {
    static const std::map<std::string, int> hints = {
        {"Inf561Drv", 3409}, {"Inf561Zwg", 3410}, {"Inf561Cmp", 3411}, {"InfAllDrv", 3493},
        {"InfAllZwg", 3494}, {"InfAllCmp", 3495}, {"AvgWrkDrv", 3497}, {"AvgWrkZwg", 3576},
    };
    const auto it = hints.find(code);
    return it != hints.end() ? LangText(it->second) : std::string();
}

} // namespace qelm
