// The eight exports of a language library; the build's data comes from its generated tables.
#include "langlib/language_build.h"
#include "langlib/language_exports.h"
#include "langlib/letter_escapes.h"

#include <string>

namespace qelm {

namespace {

// The text last handed out by a text-returning export; valid until the next such call.
std::string LastText;

// Both branches end in LastText, so the pointer handed out is never null, even for an empty text.
const char* HandOut(std::string text) {
    LastText = LanguageBuild.ConvertEscapes ? ConvertLetterEscapes(std::move(text)) : std::move(text);
    return LastText.c_str();
}

// Kept apart from LastText so that later text calls leave this pointer valid. It is built as the
// library loads, so LanguageBuild must be constant-initialised: the order of dynamic
// initialisation across source files is not fixed.
const std::string OwnName = LanguageBuild.ConvertEscapes ? ConvertLetterEscapes(LanguageBuild.OwnName)
                                                         : std::string(LanguageBuild.OwnName);

// Moves 0xFD, 0xFE and 0xFF down to slots 53, 54 and 55, the last of the table. Other codes are
// their own slot, so the caller must still check the range.
int CountrySlot(std::uint8_t code) {
    return code >= 253 ? code - 200 : code;
}

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char AsciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

} // namespace qelm

using namespace qelm;

extern "C" {

__attribute__((visibility("default"))) void LangGetLangString(std::int32_t number, const char** text) {
    // A number outside the ranges and a null entry both come back as an empty text.
    const char* found = FindText(LanguageBuild.Ranges, number);
    *text = HandOut(found ? found : "");
}

__attribute__((visibility("default"))) void LangGetLangFlag(const std::uint32_t** flag) {
    *flag = LanguageBuild.Flag;
}

__attribute__((visibility("default"))) void LangGetCodePage(std::int32_t* codePage) {
    *codePage = LanguageBuild.CodePage;
}

__attribute__((visibility("default"))) void LangGetCharSet(std::int32_t* charSet) {
    *charSet = LanguageBuild.CharSet;
}

__attribute__((visibility("default"))) void LangGetLangID(std::uint8_t* langId) {
    *langId = LanguageBuild.LangID;
}

__attribute__((visibility("default"))) void LangGetLanguageName(const char* code, const char** name) {
    // Only two characters count, so "DEU" is looked up as "de"; a null code becomes an empty one.
    std::string given = code ? std::string(code).substr(0, 2) : std::string();
    std::string lowered;
    for (char c : given) {
        lowered += AsciiLower(c);
    }
    for (std::size_t row = 0; row < LanguageBuild.LanguageCount; ++row) {
        // Only the given code is lowered, so the table's codes must be in lower case to match.
        if (lowered == LanguageBuild.Languages[row].Code) {
            *name = HandOut(LanguageBuild.Languages[row].Name);
            return;
        }
    }
    for (char& c : given) {
        c = AsciiUpper(c);
    }
    LastText = given; // an unknown code comes back upper-cased, without letter conversion
    *name = LastText.c_str();
}

__attribute__((visibility("default"))) void LangGetCountryName(std::uint32_t code, const char** name) {
    // 0x1FF is cut to 0xFF and reads slot 55; 0x40 is slot 64, past the table, and gives an empty
    // name.
    int slot = CountrySlot(static_cast<std::uint8_t>(code & 0xFF));
    *name = HandOut(slot < CountrySlots ? LanguageBuild.Countries[slot] : "");
}

__attribute__((visibility("default"))) void LangGetLangName(const char** name) {
    *name = OwnName.c_str();
}

} // extern "C"
