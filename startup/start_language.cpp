/*
 * Tries three sources in turn, a negative number standing for no answer, and hands the outcome to
 * the global language object; without that object nothing is selected.
 */
#include "startup/start_language.h"

#include "platform/registry/registry.h"
#include "startup/languages.h"
#include "startup/registry_store.h"

namespace qelm {

std::int32_t ReadInstallLanguage() {
    return RegistryReadInteger(TRegScope::LocalMachine, "", "InstLang").value_or(-1);
}

void InitLanguage() {
    std::int32_t id = RegReadInteger("Language", -1);
    if (id < 0)
        id = ReadInstallLanguage();
    if (id < 0)
        id = UserDefaultLangID();
    // The mask drops the higher bits: 1031 (0x0407) selects 7.
    if (Languages)
        Languages->SelectLanguage(static_cast<std::uint8_t>(id & 0xFF));
}

} // namespace qelm
