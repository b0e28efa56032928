#include "acquisition/member_state_keys.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace qelm {
namespace {

struct TCachedKey {
    std::vector<std::uint8_t> RootKey;
    std::vector<std::uint8_t> Certificate;
    std::unique_ptr<TMemberStateKey> Opened;
};

// Far more than the member states a run meets; the oldest goes when it is full.
constexpr std::size_t CacheSize = 64;

} // namespace

const TMemberStateKey* OpenMemberStateCertificate(std::span<const std::uint8_t> certificate,
                                                  std::span<const std::uint8_t> rootKey) {
    // One cache per thread: checks run on import threads and need no lock.
    thread_local std::vector<TCachedKey> cache;
    const auto found = std::ranges::find_if(cache, [&](const TCachedKey& entry) {
        return std::ranges::equal(entry.Certificate, certificate) &&
               std::ranges::equal(entry.RootKey, rootKey);
    });
    if (found != cache.end())
        return found->Opened.get();
    auto opened = std::make_unique<TMemberStateKey>();
    if (!UnwrapCertificate(certificate, rootKey, opened->Content))
        return nullptr;
    opened->Key.Load(opened->Content);
    if (cache.size() >= CacheSize)
        cache.erase(cache.begin());
    cache.push_back(
        {{rootKey.begin(), rootKey.end()}, {certificate.begin(), certificate.end()}, std::move(opened)});
    return cache.back().Opened.get();
}

TRsaPublicKey& EquipmentKey() {
    thread_local TRsaPublicKey key;
    return key;
}

} // namespace qelm
