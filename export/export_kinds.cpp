/*
 * Turns a kind code into the language texts shown for it and sorts the codes into families.
 * Captions and hints come from one lookup table keyed by the bare code, while the item list and
 * the family checks spell the codes out again. A new kind has to be entered in each of them, since
 * nothing links these lists at run time.
 */
#include "export/export_kinds.h"
#include "startup/languages.h"
#include <algorithm>
#include <map>

namespace qelm {

namespace {

struct TKindTexts {
    int Group; // 0 for a caption of its own
    int Caption;
    int Hint;
    int HintTail; // 0 for none
};

// Built on the first call and then shared. It holds text numbers, not texts, so LangText is asked
// anew for each caption.
const std::map<std::string, TKindTexts>& KindTexts() {
    static const std::map<std::string, TKindTexts> texts = {
        {"Aut", {0, 3150, 0, 0}},
        {"Xls", {0, 3146, 0, 0}},
        {"Fil", {0, 3179, 0, 0}},
        {"AutSmp", {0, 3109, 3110, 0}},
        {"AutDrv", {0, 3111, 3112, 0}},
        {"AutVeh", {0, 3113, 3114, 0}},
        {"XlsDrvSum", {1067, 1618, 3151, 3155}},
        {"XlsDrvAvg", {1067, 3496, 3559, 3155}},
        {"XlsDrvAct", {1067, 1891, 3152, 3155}},
        {"XlsDrvShf", {1067, 3248, 3249, 3155}},
        {"XlsDrvInf", {1067, 2027, 3529, 0}},
        {"XlsVehSum", {1208, 1618, 3167, 3166}},
        {"XlsVehAct", {1208, 1891, 3165, 3166}},
        {"XlsCmpDrv", {2530, 2908, 3153, 3156}},
        {"XlsCmpVeh", {2530, 2909, 3154, 3156}},
        {"FilDrv", {0, 3180, 3182, 0}},
        {"FilVeh", {0, 3181, 3183, 0}},
    };
    return texts;
}

bool OneOf(const std::string& kind, std::initializer_list<const char*> kinds) {
    return std::any_of(kinds.begin(), kinds.end(), [&](const char* k) { return kind == k; });
}

} // namespace

// Each item is a digit followed by a code; the digit has to be cut off before a lookup, as
// "1AutSmp" itself is no key of KindTexts. The bare "2" leaves an empty code, which has no
// caption.
const std::vector<std::string>& ExportKindItems() {
    static const std::vector<std::string> items = {
        "2Aut",       "1AutSmp",    "1AutDrv",    "1AutVeh",    "2",          "2Xls",       "1XlsDrvSum",
        "1XlsDrvAvg", "1XlsDrvAct", "1XlsDrvShf", "1XlsDrvInf", "1XlsVehSum", "1XlsVehAct", "1XlsCmpDrv",
        "1XlsCmpVeh", "2",          "2Fil",       "1FilDrv",    "1FilVeh"};
    return items;
}

std::string ExportListCaption(const std::string& code) {
    auto it = KindTexts().find(code);
    if (it == KindTexts().end())
        return {};
    const TKindTexts& texts = it->second;
    // "XlsDrvSum" gives text 1067, " - " and text 1618; "FilDrv" has Group 0 and gives text 3180
    // alone.
    return texts.Group ? LangText(texts.Group) + " - " + LangText(texts.Caption) : LangText(texts.Caption);
}

std::string ExportKindHint(const std::string& code) {
    auto it = KindTexts().find(code);
    // The headings "Aut", "Xls" and "Fil" have Hint 0, so they get a caption but no hint.
    if (it == KindTexts().end() || !it->second.Hint)
        return {};
    const TKindTexts& texts = it->second;
    return texts.HintTail ? LangText(texts.Hint) + " " + LangText(texts.HintTail) : LangText(texts.Hint);
}

bool IsAuthorityKind(const std::string& kind) {
    return OneOf(kind, {"AutSmp", "AutDrv", "AutVeh"});
}
bool IsRawKind(const std::string& kind) {
    return OneOf(kind, {"FilDrv", "FilVeh"});
}
bool IsDriverWorkbookKind(const std::string& kind) {
    return OneOf(kind, {"XlsDrvSum", "XlsDrvAvg", "XlsDrvAct", "XlsDrvShf", "XlsDrvInf"});
}
bool IsVehicleWorkbookKind(const std::string& kind) {
    return OneOf(kind, {"XlsVehSum", "XlsVehAct"});
}
bool IsBranchWorkbookKind(const std::string& kind) {
    return OneOf(kind, {"XlsCmpDrv", "XlsCmpVeh"});
}

} // namespace qelm
