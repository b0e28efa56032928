#include "startup/registry_store.h"

#include "platform/registry/registry.h"
#include "startup/credential_cipher.h"
#include "startup/damaged_files.h"

#include <mutex>
#include <set>

namespace qelm {
namespace {

constexpr TRegScope kScope = TRegScope::CurrentUser;
const std::string kProgramKey; // the scope's file is the program's key itself

// Before the first value of a settings file is read or written, a file damaged in part is mended
// so that every value that can be read is read, and the user is told of the copy kept.
void CheckSettingsFile() {
    static std::mutex lock;
    static std::set<std::string> checked;
    const std::string file = RegistryFile(kScope);
    std::lock_guard guard(lock);
    if (checked.insert(file).second && RepairRegistryFile(kScope))
        ReportDamagedFile(file, TDamagedFileKind::ReadInPart);
}

} // namespace

std::int32_t RegReadInteger(const std::string& name, std::int32_t defaultValue) {
    CheckSettingsFile();
    return RegistryReadInteger(kScope, kProgramKey, name).value_or(defaultValue);
}

void RegWriteInteger(const std::string& name, std::int32_t value) {
    CheckSettingsFile();
    RegistryWriteInteger(kScope, kProgramKey, name, value);
}

bool RegReadBool(const std::string& name, bool defaultValue) {
    return RegReadInteger(name, defaultValue ? 1 : 0) != 0;
}

void RegWriteBool(const std::string& name, bool value) {
    RegWriteInteger(name, value ? 1 : 0);
}

std::string RegReadString(const std::string& name, const std::string& defaultValue) {
    CheckSettingsFile();
    return RegistryReadText(kScope, kProgramKey, name).value_or(defaultValue);
}

void RegWriteString(const std::string& name, const std::string& value) {
    CheckSettingsFile();
    RegistryWriteText(kScope, kProgramKey, name, value);
}

std::string RegReadSecret(const std::string& name, const std::string& defaultValue) {
    CheckSettingsFile();
    std::optional<std::string> stored = RegistryReadText(kScope, kProgramKey, name);
    return stored ? DecryptFromHex(*stored) : defaultValue;
}

void RegWriteSecret(const std::string& name, const std::string& value) {
    RegWriteString(name, EncryptToHex(value));
}

void RegDeleteValue(const std::string& name) {
    CheckSettingsFile();
    RegistryDeleteValue(kScope, kProgramKey, name);
}

} // namespace qelm
