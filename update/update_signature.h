#pragma once
// The downloaded installer runs only when its detached OpenPGP signature verifies against the
// update key shipped with the program.
#include <string>

namespace qelm {

// True when `signatureFile` holds at least one signature of `file`, every one of them valid and
// made by a key of `keyFile`.
bool VerifyDetachedSignature(const std::string& file, const std::string& signatureFile,
                             const std::string& keyFile);

} // namespace qelm
