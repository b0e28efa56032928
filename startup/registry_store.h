#pragma once

// Named values under the program's key of the current user (`Software\Qelm\Zeq3`). Readers give
// the caller's default when the value is missing or of another kind; writers create the key and
// swallow failures.

#include <cstdint>
#include <string>

namespace qelm {

std::int32_t RegReadInteger(const std::string& name, std::int32_t defaultValue);
void RegWriteInteger(const std::string& name, std::int32_t value);
// A stored integer other than 0 reads as true.
bool RegReadBool(const std::string& name, bool defaultValue);
void RegWriteBool(const std::string& name, bool value);
std::string RegReadString(const std::string& name, const std::string& defaultValue);
void RegWriteString(const std::string& name, const std::string& value);
// Stored enciphered as hex (EncryptToHex); a missing value gives the default undeciphered.
std::string RegReadSecret(const std::string& name, const std::string& defaultValue);
void RegWriteSecret(const std::string& name, const std::string& value);
void RegDeleteValue(const std::string& name);

} // namespace qelm
