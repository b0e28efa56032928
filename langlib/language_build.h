#pragma once
// The data of one language library build, written by the generator.
#include "langlib/text_table.h"

#include <cstddef>
#include <cstdint>

namespace qelm {

struct TLanguageRow {
    const char* Code;
    const char* Name;
};

// Everything a language library answers, in the build's code page.
struct TLanguageBuild {
    const char* OwnName;
    std::uint8_t LangID;
    std::int32_t CharSet;
    std::int32_t CodePage;
    bool ConvertEscapes;
    const TTextRange* Ranges;
    const char* const* Countries;
    const TLanguageRow* Languages;
    std::size_t LanguageCount;
    const std::uint32_t* Flag;
};

extern const TLanguageBuild LanguageBuild;

} // namespace qelm
