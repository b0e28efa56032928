#include "startup/registry_store.h"

#include "platform/registry/registry.h"
#include "startup/credential_cipher.h"

namespace qelm {
namespace {

constexpr TRegScope kScope = TRegScope::CurrentUser;
const std::string kProgramKey; // the scope's file is the program's key itself

} // namespace

std::int32_t RegReadInteger(const std::string& name, std::int32_t defaultValue) {
    return RegistryReadInteger(kScope, kProgramKey, name).value_or(defaultValue);
}

void RegWriteInteger(const std::string& name, std::int32_t value) {
    RegistryWriteInteger(kScope, kProgramKey, name, value);
}

bool RegReadBool(const std::string& name, bool defaultValue) {
    return RegReadInteger(name, defaultValue ? 1 : 0) != 0;
}

void RegWriteBool(const std::string& name, bool value) {
    RegWriteInteger(name, value ? 1 : 0);
}

std::string RegReadString(const std::string& name, const std::string& defaultValue) {
    return RegistryReadText(kScope, kProgramKey, name).value_or(defaultValue);
}

void RegWriteString(const std::string& name, const std::string& value) {
    RegistryWriteText(kScope, kProgramKey, name, value);
}

std::string RegReadSecret(const std::string& name, const std::string& defaultValue) {
    std::optional<std::string> stored = RegistryReadText(kScope, kProgramKey, name);
    return stored ? DecryptFromHex(*stored) : defaultValue;
}

void RegWriteSecret(const std::string& name, const std::string& value) {
    RegWriteString(name, EncryptToHex(value));
}

void RegDeleteValue(const std::string& name) {
    RegistryDeleteValue(kScope, kProgramKey, name);
}

} // namespace qelm
