// A language library of the tests, built in variants that break one rule each of the contract.
#include "langlib/language_exports.h"

#define QELM_EXPORT extern "C" __attribute__((visibility("default")))

namespace {
const std::uint32_t Flag[256] = {0x000000FF};
}

QELM_EXPORT void LangGetLangName(const char** name) {
#ifdef STAND_IN_NO_NAME
    *name = nullptr;
#else
    *name = STAND_IN_NAME;
#endif
}

QELM_EXPORT void LangGetLangID(std::uint8_t* langId) {
    *langId = STAND_IN_ID;
}

QELM_EXPORT void LangGetLangFlag(const std::uint32_t** flag) {
#ifdef STAND_IN_NO_FLAG
    *flag = nullptr;
#else
    *flag = Flag;
#endif
}

// 1000 answers, 1001 is the code page 1250 letter a-breve, 2785 (the About box's second link) the
// variant's text if it has one, every other number a null pointer.
QELM_EXPORT void LangGetLangString(std::int32_t number, const char** text) {
    *text = number == 1000 ? STAND_IN_NAME " OK" : number == 1001 ? "\xE3" : nullptr;
#ifdef STAND_IN_TEXT_2785
    if (number == 2785)
        *text = STAND_IN_TEXT_2785;
#endif
}

QELM_EXPORT void LangGetLanguageName(const char*, const char** name) {
    *name = nullptr;
}

#ifndef STAND_IN_NO_COUNTRIES
QELM_EXPORT void LangGetCountryName(std::uint32_t code, const char** name) {
    *name = code == 55 ? "World" : "";
}
#endif
