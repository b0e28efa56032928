/*
 * Loads the language libraries of a folder and answers requests for texts, language names and
 * country names from the selected one. TLibLanguage wraps one dlopen handle with its exports and
 * converts their texts to UTF-8; TLibLanguages owns the valid ones and points Current and
 * DefaultLanguage into that list. Its constructor picks only DefaultLanguage, so Current stays
 * null and the built-in texts answer until SelectLanguage is called. The free functions use the
 * built-in texts too while Languages is null. The tables near the end map locale codes to Windows
 * language ids and those ids to nation abbreviations.
 */
#include "startup/languages.h"

#include "platform/rtl/strings.h"
#include "startup/code_pages.h"
#include "startup/english_texts.h"
#include "startup/own_texts.h"

#include <algorithm>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <fnmatch.h>

namespace qelm {

std::unique_ptr<TLibLanguages> Languages;

namespace {

// An export the module lacks comes back as a null pointer, which is tested before the first call.
template <typename T> T Bind(void* module, const char* name) {
    return reinterpret_cast<T>(dlsym(module, name));
}

// Libraries are listed by name without regard to case.
bool NameLess(const std::unique_ptr<TLibLanguage>& a, const std::unique_ptr<TLibLanguage>& b) {
    return CompareText(a->Name, b->Name) < 0;
}

// Keeps only the low byte, so 300 gives "44".
std::string Digits(int code) {
    return std::to_string(code & 0xFF);
}

} // namespace

// A failed load throws nothing but leaves Valid false. The getters call their function pointers
// unchecked, so the owner must test Valid before using them.
TLibLanguage::TLibLanguage(const std::string& path) {
    // RTLD_NOW makes an unresolved symbol fail here rather than at a later call. RTLD_LOCAL keeps
    // the equally named exports of several libraries out of each other's symbol lookup.
    Module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!Module) {
        return;
    }
    BindExports();
    // The character set and code page exports are optional; without them the fields keep 1 and
    // 1250.
    Valid = FLangGetLangName && FLangGetLangID && FLangGetLangFlag && FLangGetLangString &&
            FLangGetLanguageName && FLangGetCountryName;
    if (Valid) {
        ReadIdentity();
    }
}

TLibLanguage::~TLibLanguage() {
    Valid = false;
    if (Module) {
        // The bound function pointers are dead from here on, while strings already returned are
        // copies and stay usable.
        dlclose(Module);
    }
}

void TLibLanguage::BindExports() {
    FLangGetLangName = Bind<TLangGetLangName>(Module, "LangGetLangName");
    FLangGetLangID = Bind<TLangGetLangID>(Module, "LangGetLangID");
    FLangGetLangFlag = Bind<TLangGetLangFlag>(Module, "LangGetLangFlag");
    FLangGetLangString = Bind<TLangGetLangString>(Module, "LangGetLangString");
    FLangGetLanguageName = Bind<TLangGetLanguageName>(Module, "LangGetLanguageName");
    FLangGetCountryName = Bind<TLangGetCountryName>(Module, "LangGetCountryName");
    FLangGetCharSet = Bind<TLangGetCharSet>(Module, "LangGetCharSet");
    FLangGetCodePage = Bind<TLangGetCodePage>(Module, "LangGetCodePage");
}

// Withdraws Valid again when the name or the flag is missing, so a library that has every required
// export can still be refused.
void TLibLanguage::ReadIdentity() {
    const char* name = nullptr;
    FLangGetLangName(&name);
    if (!name) {
        Valid = false;
        return;
    }
    std::string rawName = name; // converted once the code page is known
    FLangGetLangID(&LangID);
    if (FLangGetCharSet) {
        FLangGetCharSet(&CharSet);
    }
    // Has to run before the first ToUtf8 call, which converts with CodePage.
    if (FLangGetCodePage) {
        FLangGetCodePage(&CodePage);
    }
    Name = ToUtf8(rawName.c_str());
    const std::uint32_t* flag = nullptr;
    FLangGetLangFlag(&flag);
    if (!flag) {
        Valid = false;
        return;
    }
    Flag.Width = 16;
    Flag.Height = 16;
    // Copies 16 * 16 = 256 pixels; the library must supply at least that many.
    Flag.Pixels.assign(flag, flag + 256);
}

std::string TLibLanguage::GetString(int number) const {
    const char* text = nullptr;
    FLangGetLangString(number, &text);
    return ToUtf8(text);
}

std::string TLibLanguage::GetCountryName(int code) const {
    const char* text = nullptr;
    FLangGetCountryName(static_cast<std::uint32_t>(code), &text);
    return ToUtf8(text);
}

std::string TLibLanguage::GetLanguageName(const std::string& code) const {
    const char* text = nullptr;
    FLangGetLanguageName(code.c_str(), &text);
    return ToUtf8(text);
}

std::string TLibLanguage::ToUtf8(const char* text) const {
    return text ? AnsiToUtf8CP(text, CodePage) : std::string();
}

TLibLanguages::TLibLanguages(const std::string& folder, std::uint8_t defaultLangId)
    : Folder(folder.empty() || folder.back() == '/' ? folder : folder + "/") {
    std::error_code error;
    // A folder that cannot be opened sets `error` and ends the loop at once, leaving the list
    // empty.
    for (std::filesystem::directory_iterator it(Folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::filesystem::directory_entry& entry = *it;
        std::string fileName = entry.path().filename().string();
        if (fnmatch("P?rl_*.so", fileName.c_str(), 0) != 0) {
            continue;
        }
        // dlopen searches the system's library folders for a name without a slash; an absolute
        // path names exactly the file found here.
        auto library =
            std::make_unique<TLibLanguage>(std::filesystem::absolute(entry.path(), error).string());
        // A library that is not valid is destroyed at the end of this pass, which closes its
        // module.
        if (library->Valid) {
            Libraries.push_back(std::move(library));
        }
    }
    std::stable_sort(Libraries.begin(), Libraries.end(), NameLess);
    // Runs after the sort, so among libraries sharing an id the first by name wins.
    auto byId = [this](std::uint8_t id) -> TLibLanguage* {
        auto found = std::find_if(Libraries.begin(), Libraries.end(),
                                  [id](const auto& library) { return library->LangID == id; });
        return found == Libraries.end() ? nullptr : found->get();
    };
    DefaultLanguage = byId(defaultLangId);
    // Falls back from the user's language to id 9, English, and then to the first library; the
    // pointer stays null only when the list is empty.
    if (!DefaultLanguage) {
        DefaultLanguage = byId(9);
    }
    if (!DefaultLanguage && !Libraries.empty()) {
        DefaultLanguage = Libraries.front().get();
    }
}

TLibLanguages::~TLibLanguages() = default;

// Asks the selected library first, then the program's own texts for that language, and last the
// built-in English ones. An empty library text counts as missing.
std::string TLibLanguages::LangText(int number) const {
    std::string result = std::to_string(number);
    if (HasCurrent()) {
        result = Current->GetString(number);
        if (!result.empty() || OwnText(Current->LangID, number, result)) {
            return result;
        }
    }
    BuiltInText(number, result);
    return result;
}

std::string TLibLanguages::LanguageName(const std::string& code) const {
    if (!HasCurrent()) {
        return code;
    }
    std::string name = Current->GetLanguageName(code);
    return name.empty() ? code : name;
}

std::string TLibLanguages::CountryName(int code) const {
    int nation = code & 0xFF;
    if (!HasCurrent()) {
        std::string name = BuiltInNationName(nation);
        return name.empty() ? Digits(nation) : name;
    }
    // Codes 253 to 255 are asked for as 53 to 55, but a missing name still yields the digits of
    // the code before the shift.
    std::string name = Current->GetCountryName(nation >= 253 ? nation - 200 : nation);
    return name.empty() ? Digits(nation) : name;
}

std::int32_t TLibLanguages::CharSet() const {
    // Without a selected language, this and CodePage return the same defaults a TLibLanguage
    // starts with.
    return HasCurrent() ? Current->CharSet : 1;
}

std::int32_t TLibLanguages::CodePage() const {
    return HasCurrent() ? Current->CodePage : 1250;
}

int TLibLanguages::LangID() const {
    return HasCurrent() ? Current->LangID : 0;
}

// An unknown id selects the first library by name, not DefaultLanguage. With no libraries Current
// is left alone.
void TLibLanguages::SelectLanguage(std::uint8_t langId) {
    if (Libraries.empty()) {
        return;
    }
    auto found = std::find_if(Libraries.begin(), Libraries.end(),
                              [langId](const auto& library) { return library->LangID == langId; });
    Current = found == Libraries.end() ? Libraries.front().get() : found->get();
}

void TLibLanguages::EnumLanguages() const {
    if (!OnLanguage) {
        return;
    }
    // The callback borrows each pointer and must not add or remove libraries, since that would
    // invalidate this loop.
    for (const auto& library : Libraries) {
        OnLanguage(library.get());
    }
}

std::string LangText(int number) {
    if (Languages) {
        return Languages->LangText(number);
    }
    std::string result = std::to_string(number);
    BuiltInText(number, result);
    return result;
}

std::string CountryName(int code) {
    if (Languages) {
        return Languages->CountryName(code);
    }
    std::string name = BuiltInNationName(code & 0xFF);
    return name.empty() ? Digits(code) : name;
}

namespace {

struct TLanguageId {
    const char* Code;
    std::uint8_t Id;
};

// Several codes may share an id: "nb", "nn" and "no" are all 20, and "hr", "sr" and "bs" are all
// 26. The codes must stay lower-case and two letters long to match the lookup.
constexpr TLanguageId WindowsLanguageIds[] = {
    {"ar", 1},  {"bg", 2},  {"ca", 3},  {"zh", 4},  {"cs", 5},  {"da", 6},  {"de", 7},  {"el", 8},
    {"en", 9},  {"es", 10}, {"fi", 11}, {"fr", 12}, {"he", 13}, {"hu", 14}, {"is", 15}, {"it", 16},
    {"ja", 17}, {"ko", 18}, {"nl", 19}, {"nb", 20}, {"nn", 20}, {"no", 20}, {"pl", 21}, {"pt", 22},
    {"rm", 23}, {"ro", 24}, {"ru", 25}, {"hr", 26}, {"sr", 26}, {"bs", 26}, {"sk", 27}, {"sq", 28},
    {"sv", 29}, {"th", 30}, {"tr", 31}, {"ur", 32}, {"id", 33}, {"uk", 34}, {"be", 35}, {"sl", 36},
    {"et", 37}, {"lv", 38}, {"lt", 39},
};

struct TNationAbbrev {
    int Id;
    const char* Abbrev;
};

constexpr TNationAbbrev NationAbbrevs[] = {
    {2, "BG"},  {5, "CZ"}, {6, "DK"},  {7, "D"},    {8, "GR"},   {9, "UK"},  {10, "E"},  {11, "FIN"},
    {12, "F"},  {14, "H"}, {16, "I"},  {19, "NL"},  {20, "N"},   {21, "PL"}, {22, "P"},  {24, "RO"},
    {27, "SK"}, {29, "S"}, {31, "TR"}, {36, "SLO"}, {37, "EST"}, {38, "LV"}, {39, "LT"},
};

} // namespace

// The first variable that is set and not empty decides, in the order of locale precedence.
// "de_DE.UTF-8" is cut to "de" and gives 7.
std::uint8_t UserDefaultLangID() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) {
            continue;
        }
        std::string code = LowerCase(std::string(value).substr(0, 2));
        for (const TLanguageId& language : WindowsLanguageIds) {
            if (code == language.Code) {
                return language.Id;
            }
        }
        // A code not in the table, such as "c" from the locale "C", ends the search with 9 instead
        // of trying the next variable.
        break;
    }
    return 9;
}

std::string LangIdToNationAbbrev(int langId) {
    for (const TNationAbbrev& row : NationAbbrevs) {
        if (row.Id == langId) {
            return row.Abbrev;
        }
    }
    return {};
}

} // namespace qelm
