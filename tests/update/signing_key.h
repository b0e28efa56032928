#pragma once
// An OpenPGP signing key made for one test with gpg in a home folder of its own.
#include <filesystem>
#include <string>

namespace qelm::test {

class TSigningKey {
public:
    // The key and its exported public key file under `folder`.
    explicit TSigningKey(const std::filesystem::path& folder);
    ~TSigningKey();
    TSigningKey(const TSigningKey&) = delete;
    TSigningKey& operator=(const TSigningKey&) = delete;

    bool Made() const { return FMade; }
    const std::filesystem::path& PublicKeyFile() const { return FPublicKey; }
    // A detached signature of `file` into `signature`.
    bool Sign(const std::filesystem::path& file, const std::filesystem::path& signature) const;

private:
    std::filesystem::path FHome, FPublicKey;
    bool FMade = false;
};

} // namespace qelm::test
