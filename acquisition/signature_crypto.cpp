#include "acquisition/signature_crypto.h"

#include <openssl/bn.h>
#include <openssl/evp.h>

#include <algorithm>
#include <memory>

namespace qelm {
namespace {

struct TBnDeleter {
    void operator()(BIGNUM* bn) const { BN_free(bn); }
};
struct TBnCtxDeleter {
    void operator()(BN_CTX* ctx) const { BN_CTX_free(ctx); }
};
using TBn = std::unique_ptr<BIGNUM, TBnDeleter>;

TBn ToBn(std::span<const std::uint8_t> bytes) {
    return TBn(BN_bin2bn(bytes.data(), static_cast<int>(bytes.size()), nullptr));
}

// Fetched once: an implicit fetch on every digest costs more than the digest of a small record.
const EVP_MD* Sha1Method() {
    static const EVP_MD* method = EVP_MD_fetch(nullptr, "SHA1", nullptr);
    return method;
}

constexpr std::size_t CertificateSignatureSize = 128;
constexpr std::size_t CertificateRecoveredSize = 106;
constexpr std::size_t CertificateCnSize = 58;

} // namespace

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
    TDigest digest{};
    EVP_Digest(data.data(), data.size(), digest.data(), nullptr, Sha1Method(), nullptr);
    return digest;
}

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
    TPublicKeyParts key;
    if (signature.size() != SignatureSize || !PublicKeyParts(keyRecord, key))
        return false;
    std::array<std::uint8_t, SignatureSize + 1> opened{};
    std::size_t length = 0;
    if (!RsaPublicOp(signature, opened, key.Exponent, key.Modulus, length) || length != SignatureSize)
        return false;
    std::copy_n(opened.begin() + SignatureSize - DigestSize, DigestSize, digest.begin());
    return true;
}

bool UnwrapCertificate(std::span<const std::uint8_t> certificate, std::span<const std::uint8_t> issuerKey,
                       TCertificateContent& content) {
    TPublicKeyParts issuer;
    if (certificate.size() != CertificateSize || !PublicKeyParts(issuerKey, issuer))
        return false;
    const auto sign = certificate.subspan(0, CertificateSignatureSize);
    const auto cn = certificate.subspan(CertificateSignatureSize, CertificateCnSize);
    const auto car = certificate.subspan(CertificateSignatureSize + CertificateCnSize, KeyIdentifierSize);
    if (!std::ranges::equal(car, issuer.Identifier))
        return false;

    std::array<std::uint8_t, CertificateSignatureSize + 1> sr{};
    std::size_t length = 0;
    if (!RsaPublicOp(sign, sr, issuer.Exponent, issuer.Modulus, length) || length != CertificateSignatureSize)
        return false;
    if (sr[0] != 0x6A || sr[CertificateSignatureSize - 1] != 0xBC)
        return false;
    const auto recovered = std::span<const std::uint8_t>(sr).subspan(1, CertificateRecoveredSize);
    const auto hash = std::span<const std::uint8_t>(sr).subspan(1 + CertificateRecoveredSize, DigestSize);
    if (!std::ranges::equal(recovered.subspan(1, KeyIdentifierSize), car))
        return false;

    std::copy(recovered.begin(), recovered.end(), content.begin());
    std::copy(cn.begin(), cn.end(), content.begin() + CertificateRecoveredSize);
    const TDigest digest = Sha1(content);
    return std::ranges::equal(digest, hash);
}

} // namespace qelm
