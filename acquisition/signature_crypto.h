#pragma once

// The public-key operations of first-generation tachograph downloads: RSA-1024
// public operations on 128-byte blocks, SHA-1, and the opening of certificates.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace qelm {

constexpr std::size_t RootKeySize = 144;
constexpr std::size_t CertificateContentSize = 164;
constexpr std::size_t CertificateSize = 194;
constexpr std::size_t SignatureSize = 128;
constexpr std::size_t DigestSize = 20;
constexpr std::size_t KeyIdentifierSize = 8;

using TDigest = std::array<std::uint8_t, DigestSize>;
using TCertificateContent = std::array<std::uint8_t, CertificateContentSize>;

// The parts of a public key record: the 144-byte root form or the 164-byte content
// of an opened certificate.
struct TPublicKeyParts {
    std::span<const std::uint8_t> Identifier;
    std::span<const std::uint8_t> Modulus;
    std::span<const std::uint8_t> Exponent;
};

// False for a record of any other length.
bool PublicKeyParts(std::span<const std::uint8_t> keyRecord, TPublicKeyParts& parts);

TDigest Sha1(std::span<const std::uint8_t> data);

// block^exponent mod modulus, written big-endian as long as the modulus into
// `output`; `outputLength` receives that length. False when the modulus is zero
// or `output` is too small.
bool RsaPublicOp(std::span<const std::uint8_t> block, std::span<std::uint8_t> output,
                 std::span<const std::uint8_t> exponent, std::span<const std::uint8_t> modulus,
                 std::size_t& outputLength);

// A public key made ready for many operations: the Montgomery set-up of its modulus
// costs more than an operation itself, so a key that checks many blocks keeps it.
class TRsaPublicKey {
public:
    TRsaPublicKey();
    ~TRsaPublicKey();
    TRsaPublicKey(const TRsaPublicKey&) = delete;
    TRsaPublicKey& operator=(const TRsaPublicKey&) = delete;

    // Replaces the key loaded before, keeping its allocations; false, and no key loaded, for a key
    // record of a wrong length or a zero modulus.
    bool Load(std::span<const std::uint8_t> keyRecord);
    // block^exponent mod modulus as long as the modulus; false when not loaded or `output` is too small.
    bool Apply(std::span<const std::uint8_t> block, std::span<std::uint8_t> output,
               std::size_t& outputLength) const;

private:
    struct TState;
    std::unique_ptr<TState> FState;
};

// The digest carried in the last 20 bytes of a signature opened with `keyRecord`;
// the padding in front of it is not checked.
bool SignatureDigest(std::span<const std::uint8_t> signature, std::span<const std::uint8_t> keyRecord,
                     TDigest& digest);
bool SignatureDigest(std::span<const std::uint8_t> signature, const TRsaPublicKey& key, TDigest& digest);

// Opens a 194-byte certificate (ISO/IEC 9796-2 with partial message recovery)
// with the issuer's key record and gives its 164-byte content.
bool UnwrapCertificate(std::span<const std::uint8_t> certificate, std::span<const std::uint8_t> issuerKey,
                       TCertificateContent& content);
// The same with the issuer's key made ready; `issuerKey` is its record, for the identifier.
bool UnwrapCertificate(std::span<const std::uint8_t> certificate, const TRsaPublicKey& issuer,
                       std::span<const std::uint8_t> issuerKey, TCertificateContent& content);

} // namespace qelm
