#pragma once

// Member-state certificates opened once per thread and root key, and kept for the run: an import or
// an archive-wide check of many downloads from one country opens its certificate once.
// The equipment key is made once per thread as well and loaded for each download.

#include "acquisition/signature_crypto.h"

#include <cstdint>
#include <span>

namespace qelm {

// The content of an opened member-state certificate and its key, ready for the equipment
// certificates it signs. The key is not loaded when the content holds no usable key.
struct TMemberStateKey {
    TCertificateContent Content{};
    TRsaPublicKey Key;
};

// The opened certificate, from the cache when the same certificate was opened under the same root
// key before; none when it does not open. Valid until the next call on the same thread.
const TMemberStateKey* OpenMemberStateCertificate(std::span<const std::uint8_t> certificate,
                                                  std::span<const std::uint8_t> rootKey);

// The key of the equipment certificate under check, one per thread and loaded anew for every file,
// so its numbers and contexts are allocated once per thread rather than once per file.
TRsaPublicKey& EquipmentKey();

} // namespace qelm
