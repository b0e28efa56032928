/*
 * Opens RSA signatures and certificates with OpenSSL's big numbers and computes the SHA-1 digests
 * they are compared with. PublicKeyParts splits a key record, whose numbers feed either the
 * one-shot RsaPublicOp or a TRsaPublicKey, which must be loaded before it is applied. Both give a
 * block as long as the modulus: SignatureDigest takes its tail, and Unwrap rebuilds a
 * certificate's content from it. That content is itself a key record, so an opened certificate can
 * act as the issuer of the next.
 */
#include "acquisition/signature_crypto.h"

#include <openssl/bn.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <memory>

namespace qelm {
namespace {

struct TBnDeleter {
    void operator()(BIGNUM* bn) const { BN_free(bn); }
};
struct TBnCtxDeleter {
    void operator()(BN_CTX* ctx) const { BN_CTX_free(ctx); }
};
struct TMontDeleter {
    void operator()(BN_MONT_CTX* mont) const { BN_MONT_CTX_free(mont); }
};
using TBn = std::unique_ptr<BIGNUM, TBnDeleter>;

TBn ToBn(std::span<const std::uint8_t> bytes) {
    return TBn(BN_bin2bn(bytes.data(), static_cast<int>(bytes.size()), nullptr));
}

// Fetched once: an implicit fetch on every digest costs more than the digest of a small record.
const EVP_MD* Sha1Method() {
    // A static local is initialised once even if several threads arrive together. The fetched
    // method is kept until the process ends.
    static const EVP_MD* method = EVP_MD_fetch(nullptr, "SHA1", nullptr);
    return method;
}

// The sizes must add up: a certificate is 128 + 58 + 8 = 194 bytes, its content 106 + 58 = 164,
// and the opened block 1 + 106 + 20 + 1 = 128.
constexpr std::size_t CertificateSignatureSize = 128;
constexpr std::size_t CertificateRecoveredSize = 106;
constexpr std::size_t CertificateCnSize = 58;

} // namespace

// Base, Result and Context are scratch space that Apply overwrites although it is const, so two
// threads must not use one key object at the same time.
struct TRsaPublicKey::TState {
    // Allocated once and refilled by every load: a thread checks file after file with one key object.
    TBn Exponent{BN_new()}, Modulus{BN_new()};
    TBn Base{BN_new()}, Result{BN_new()};
    std::size_t ModulusSize = 0;
    bool Loaded = false;
    std::unique_ptr<BN_CTX, TBnCtxDeleter> Context{BN_CTX_new()};
    std::unique_ptr<BN_MONT_CTX, TMontDeleter> Montgomery{BN_MONT_CTX_new()};

    // The OpenSSL constructors return null when memory runs out; Load tests this before it touches
    // any of the numbers.
    bool Allocated() const { return Exponent && Modulus && Base && Result && Context && Montgomery; }
};

// Defined here and not in the header because unique_ptr can delete TState only where the type is
// complete.
TRsaPublicKey::TRsaPublicKey() = default;
TRsaPublicKey::~TRsaPublicKey() = default;

bool TRsaPublicKey::Load(std::span<const std::uint8_t> keyRecord) {
    if (!FState)
        FState = std::make_unique<TState>();
    TState& s = *FState;
    // Cleared first, so that a failure below leaves no key loaded even when the old numbers are
    // already overwritten.
    s.Loaded = false;
    TPublicKeyParts parts;
    if (!PublicKeyParts(keyRecord, parts) || !s.Allocated() ||
        !BN_bin2bn(parts.Exponent.data(), static_cast<int>(parts.Exponent.size()), s.Exponent.get()) ||
        !BN_bin2bn(parts.Modulus.data(), static_cast<int>(parts.Modulus.size()), s.Modulus.get()) ||
        BN_is_zero(s.Modulus.get()))
        return false;
    // Montgomery arithmetic needs an odd modulus; an even one (a forged key) gets the plain way.
    if (BN_is_odd(s.Modulus.get()) && !BN_MONT_CTX_set(s.Montgomery.get(), s.Modulus.get(), s.Context.get()))
        return false;
    // The length of the modulus field, not of the number in it, so leading zero bytes do not
    // shorten the results.
    s.ModulusSize = parts.Modulus.size();
    s.Loaded = true;
    return true;
}

bool TRsaPublicKey::Apply(std::span<const std::uint8_t> block, std::span<std::uint8_t> output,
                          std::size_t& outputLength) const {
    outputLength = 0;
    if (!FState || !FState->Loaded || FState->ModulusSize > output.size())
        return false;
    TState& s = *FState;
    if (!BN_bin2bn(block.data(), static_cast<int>(block.size()), s.Base.get()))
        return false;
    // The choice must match Load, which sets up Montgomery only for an odd modulus; for an even
    // one it may still hold the values of an earlier key.
    const bool done =
        BN_is_odd(s.Modulus.get())
            ? BN_mod_exp_mont(s.Result.get(), s.Base.get(), s.Exponent.get(), s.Modulus.get(),
                              s.Context.get(), s.Montgomery.get())
            : BN_mod_exp(s.Result.get(), s.Base.get(), s.Exponent.get(), s.Modulus.get(), s.Context.get());
    // Pads with zeros on the left: with a 128-byte modulus, a result of 5 becomes 127 zero bytes
    // and then 05, so callers can rely on fixed offsets.
    if (!done || BN_bn2binpad(s.Result.get(), output.data(), static_cast<int>(s.ModulusSize)) < 0)
        return false;
    outputLength = FState->ModulusSize;
    return true;
}

// The length alone selects the layout. The parts are views into `keyRecord`, which must outlive
// them; for any other length `parts` stays as it was.
bool PublicKeyParts(std::span<const std::uint8_t> keyRecord, TPublicKeyParts& parts) {
    if (keyRecord.size() == RootKeySize) {
        parts = {keyRecord.subspan(0, 8), keyRecord.subspan(8, 128), keyRecord.subspan(136, 8)};
        return true;
    }
    if (keyRecord.size() == CertificateContentSize) {
        parts = {keyRecord.subspan(20, 8), keyRecord.subspan(28, 128), keyRecord.subspan(156, 8)};
        return true;
    }
    return false;
}

TDigest Sha1(std::span<const std::uint8_t> data) {
    // One context per thread, reset for each digest, spares an allocation per record.
    thread_local std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                                 &EVP_MD_CTX_free);
    TDigest digest{};
    // EVP_DigestInit_ex also restarts a context that an earlier digest finished or left half done.
    if (!context || !EVP_DigestInit_ex(context.get(), Sha1Method(), nullptr) ||
        !EVP_DigestUpdate(context.get(), data.data(), data.size()) ||
        !EVP_DigestFinal_ex(context.get(), digest.data(), nullptr))
        digest.fill(0xFF); // never equal to a digest opened from a signature by chance alone
    return digest;
}

// Allocates its numbers anew on each call, which suits a key used once. Note that the exponent
// comes before the modulus.
bool RsaPublicOp(std::span<const std::uint8_t> block, std::span<std::uint8_t> output,
                 std::span<const std::uint8_t> exponent, std::span<const std::uint8_t> modulus,
                 std::size_t& outputLength) {
    outputLength = 0;
    TBn base = ToBn(block), power = ToBn(exponent), mod = ToBn(modulus), result(BN_new());
    std::unique_ptr<BN_CTX, TBnCtxDeleter> ctx(BN_CTX_new());
    if (!base || !power || !mod || !result || !ctx || BN_is_zero(mod.get()))
        return false;
    if (modulus.size() > output.size())
        return false;
    if (!BN_mod_exp(result.get(), base.get(), power.get(), mod.get(), ctx.get()))
        return false;
    if (BN_bn2binpad(result.get(), output.data(), static_cast<int>(modulus.size())) < 0)
        return false;
    outputLength = modulus.size();
    return true;
}

bool SignatureDigest(std::span<const std::uint8_t> signature, std::span<const std::uint8_t> keyRecord,
                     TDigest& digest) {
    // The key lives for this one signature; for many signatures under one key, load it once and
    // call the other overload.
    TRsaPublicKey key;
    return key.Load(keyRecord) && SignatureDigest(signature, key, digest);
}

bool SignatureDigest(std::span<const std::uint8_t> signature, const TRsaPublicKey& key, TDigest& digest) {
    if (signature.size() != SignatureSize)
        return false;
    std::array<std::uint8_t, SignatureSize + 1> opened{};
    std::size_t length = 0;
    if (!key.Apply(signature, opened, length) || length != SignatureSize)
        return false;
    // The digest occupies bytes 108 to 127 of the opened block.
    std::copy_n(opened.begin() + SignatureSize - DigestSize, DigestSize, digest.begin());
    return true;
}

namespace {

// The certificate opened by `open` (the issuer's public operation on its signature part), its
// CAR checked against the issuer's identifier.
template <class TOpen>
bool Unwrap(std::span<const std::uint8_t> certificate, std::span<const std::uint8_t> issuerIdentifier,
            TOpen open, TCertificateContent& content) {
    if (certificate.size() != CertificateSize)
        return false;
    // Bytes 0-127 are the signature, 128-185 the part of the content kept in clear, and 186-193
    // the CAR, the identifier of the issuer's key.
    const auto sign = certificate.subspan(0, CertificateSignatureSize);
    const auto cn = certificate.subspan(CertificateSignatureSize, CertificateCnSize);
    const auto car = certificate.subspan(CertificateSignatureSize + CertificateCnSize, KeyIdentifierSize);
    // Compared before the RSA operation, so a certificate of another issuer is refused without
    // that cost.
    if (!std::ranges::equal(car, issuerIdentifier))
        return false;

    std::array<std::uint8_t, CertificateSignatureSize + 1> sr{};
    std::size_t length = 0;
    if (!open(sign, sr, length) || length != CertificateSignatureSize)
        return false;
    // The header and trailer bytes of ISO/IEC 9796-2; a block opened with the wrong key will
    // hardly show both.
    if (sr[0] != 0x6A || sr[CertificateSignatureSize - 1] != 0xBC)
        return false;
    // Between header and trailer lie the recovered content in bytes 1-106 and the digest in bytes
    // 107-126.
    const auto recovered = std::span<const std::uint8_t>(sr).subspan(1, CertificateRecoveredSize);
    const auto hash = std::span<const std::uint8_t>(sr).subspan(1 + CertificateRecoveredSize, DigestSize);
    // The CAR at the certificate's end is not part of the hashed content, so it must equal the
    // signed copy, which follows the first recovered byte.
    if (!std::ranges::equal(recovered.subspan(1, KeyIdentifierSize), car))
        return false;

    // `content` is filled before the digest is compared, so it may be used only after a true
    // result. The modulus, bytes 28-155, spans both halves, which is why they must be joined
    // first.
    std::copy(recovered.begin(), recovered.end(), content.begin());
    std::copy(cn.begin(), cn.end(), content.begin() + CertificateRecoveredSize);
    const TDigest digest = Sha1(content);
    return std::ranges::equal(digest, hash);
}

} // namespace

bool UnwrapCertificate(std::span<const std::uint8_t> certificate, std::span<const std::uint8_t> issuerKey,
                       TCertificateContent& content) {
    TPublicKeyParts issuer;
    if (certificate.size() != CertificateSize || !PublicKeyParts(issuerKey, issuer))
        return false;
    const auto open = [&](std::span<const std::uint8_t> sign, std::span<std::uint8_t> sr,
                          std::size_t& length) {
        return RsaPublicOp(sign, sr, issuer.Exponent, issuer.Modulus, length);
    };
    return Unwrap(certificate, issuer.Identifier, open, content);
}

// Both arguments must describe the same key: the identifier comes from `issuerKey`, the arithmetic
// from the numbers loaded into `issuer`. An issuer that is not loaded makes this return false.
bool UnwrapCertificate(std::span<const std::uint8_t> certificate, const TRsaPublicKey& issuer,
                       std::span<const std::uint8_t> issuerKey, TCertificateContent& content) {
    TPublicKeyParts parts;
    if (certificate.size() != CertificateSize || !PublicKeyParts(issuerKey, parts))
        return false;
    const auto open = [&](std::span<const std::uint8_t> sign, std::span<std::uint8_t> sr,
                          std::size_t& length) { return issuer.Apply(sign, sr, length); };
    return Unwrap(certificate, parts.Identifier, open, content);
}

} // namespace qelm
