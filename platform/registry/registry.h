#pragma once

// The program's registry key on Linux: typed values (integer, text, binary) under key paths,
// kept in an INI file per scope. The user scope is $XDG_CONFIG_HOME/Qelm/Zeq3.ini, the machine
// scope Qelm/Zeq3.ini in the first folder of $XDG_CONFIG_DIRS (/etc/xdg when unset). A key path
// is written from the program's key on: "" is `Software\Qelm\Zeq3` itself, "Sub\Key" a subkey.
// A value read in another kind than it was written gives nothing, as a registry read of the wrong
// type fails.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qelm {

enum class TRegScope { CurrentUser, LocalMachine };

// The configuration folder of a scope, ending in "/"; the INI file lies in its "Qelm/".
std::string RegistryFolder(TRegScope scope);
// Points a scope at another folder (tests); an empty folder goes back to the XDG variables.
void SetRegistryFolder(TRegScope scope, const std::string& folder);
// The full path of a scope's INI file.
std::string RegistryFile(TRegScope scope);

std::optional<std::int32_t> RegistryReadInteger(TRegScope scope, const std::string& keyPath,
                                                const std::string& name);
std::optional<std::string> RegistryReadText(TRegScope scope, const std::string& keyPath,
                                            const std::string& name);
std::optional<std::vector<std::uint8_t>> RegistryReadBinary(TRegScope scope, const std::string& keyPath,
                                                            const std::string& name);

// Writers create the key when it is missing; false when the file could not be written.
bool RegistryWriteInteger(TRegScope scope, const std::string& keyPath, const std::string& name,
                          std::int32_t value);
bool RegistryWriteText(TRegScope scope, const std::string& keyPath, const std::string& name,
                       const std::string& value);
bool RegistryWriteBinary(TRegScope scope, const std::string& keyPath, const std::string& name,
                         const std::vector<std::uint8_t>& value);

// A line that breaks the INI format hides the values after it: a group line without its "]"
// files them under another group. Such lines, and others that are neither a value, a group nor
// a comment, are left out of the scope's file; the file as it was is kept beside it as
// "Zeq3.ini.damaged". True when the file was repaired so.
bool RepairRegistryFile(TRegScope scope);

bool RegistryValueExists(TRegScope scope, const std::string& keyPath, const std::string& name);
// Deletes the value when it exists; never creates the file or the key.
bool RegistryDeleteValue(TRegScope scope, const std::string& keyPath, const std::string& name);

} // namespace qelm
