#pragma once
// The C interface of a language library, as the program binds it by name.
#include <cstdint>

extern "C" {
using TLangGetLangString = void (*)(std::int32_t number, const char** text);
using TLangGetLangFlag = void (*)(const std::uint32_t** flag);
using TLangGetCodePage = void (*)(std::int32_t* codePage);
using TLangGetCharSet = void (*)(std::int32_t* charSet);
using TLangGetLangID = void (*)(std::uint8_t* langId);
using TLangGetLanguageName = void (*)(const char* code, const char** name);
// Only the low byte of the nation code counts.
using TLangGetCountryName = void (*)(std::uint32_t code, const char** name);
using TLangGetLangName = void (*)(const char** name);
}
