#pragma once
// The language libraries found beside the program, and the text of a number in the current language.
#include "langlib/language_exports.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qelm {

// A 16 x 16 picture of colours 0x00BBGGRR; magenta stands for transparent.
struct TFlagPicture {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;
    std::uint32_t Pixel(int x, int y) const { return Pixels[static_cast<std::size_t>(y * Width + x)]; }
};

// One loaded language library. Every text it hands out is converted from its code page to UTF-8.
class TLibLanguage {
public:
    explicit TLibLanguage(const std::string& path);
    ~TLibLanguage();
    TLibLanguage(const TLibLanguage&) = delete;
    TLibLanguage& operator=(const TLibLanguage&) = delete;

    // The library's text of a number; empty when it has none.
    std::string GetString(int number) const;
    std::string GetCountryName(int code) const;
    std::string GetLanguageName(const std::string& code) const;

    void* Module = nullptr;
    TFlagPicture Flag;
    std::string Name;
    std::uint8_t LangID = 0;
    bool Valid = false;
    std::int32_t CharSet = 1;
    std::int32_t CodePage = 1250;

private:
    void BindExports();
    void ReadIdentity();
    std::string ToUtf8(const char* text) const;

    TLangGetLangName FLangGetLangName = nullptr;
    TLangGetLangID FLangGetLangID = nullptr;
    TLangGetLangFlag FLangGetLangFlag = nullptr;
    TLangGetLangString FLangGetLangString = nullptr;
    TLangGetLanguageName FLangGetLanguageName = nullptr;
    TLangGetCountryName FLangGetCountryName = nullptr;
    TLangGetCharSet FLangGetCharSet = nullptr;
    TLangGetCodePage FLangGetCodePage = nullptr;
};

class TLibLanguages {
public:
    // Loads every "P?rl_*.so" of the folder; defaultLangId is the user's language (UserDefaultLangID).
    TLibLanguages(const std::string& folder, std::uint8_t defaultLangId);
    ~TLibLanguages();
    TLibLanguages(const TLibLanguages&) = delete;
    TLibLanguages& operator=(const TLibLanguages&) = delete;

    std::string LangText(int number) const;
    std::string LanguageName(const std::string& code) const;
    std::string CountryName(int code) const;
    std::int32_t CharSet() const;
    std::int32_t CodePage() const;
    int LangID() const;
    void SelectLanguage(std::uint8_t langId);
    int Count() const { return static_cast<int>(Libraries.size()); }
    void EnumLanguages() const;

    // The valid libraries, owned, sorted by name without regard to case.
    std::vector<std::unique_ptr<TLibLanguage>> Libraries;
    std::string Folder;
    TLibLanguage* Current = nullptr;
    TLibLanguage* DefaultLanguage = nullptr;
    std::function<void(TLibLanguage*)> OnLanguage;

private:
    bool HasCurrent() const { return Current && Current->Valid; }
};

// The one language object, created by the program entry with the program folder.
extern std::unique_ptr<TLibLanguages> Languages;

// The text of a number in the current language, else in English; works before Languages exists.
std::string LangText(int number);
// The name of a nation code in the current language, else in English.
std::string CountryName(int code);

// The Windows primary language id of the user's locale (LC_ALL, LC_MESSAGES, LANG); 9 when unknown.
std::uint8_t UserDefaultLangID();

// The nation abbreviation of a Windows primary language id; empty for an id not in the table.
std::string LangIdToNationAbbrev(int langId);

} // namespace qelm
