// The signature checks of 1,000 card downloads from one member state in a row, as an import or an
// archive-wide check meets them, beside the floor of the same work done with OpenSSL alone: per
// file the opening of the card certificate, the card key's set-up, nine signature operations and
// the SHA-1 of every signed byte. The member state's own certificate is opened once per run by
// both.

#include "acquisition/card_record_scan.h"
#include "acquisition/signature_check.h"
#include "tests/fixtures/card_image_builder.h"
#include "tests/fixtures/test_pki.h"

#include <benchmark/benchmark.h>
#include <openssl/bn.h>
#include <openssl/evp.h>

#include <memory>
#include <string>
#include <vector>

namespace qelm {
namespace {

constexpr int Checks = 1000;
// Distinct downloads of distinct cards, checked in turn.
constexpr int Downloads = 20;

const std::vector<test::TCardImage>& Images() {
    static const std::vector<test::TCardImage> images = [] {
        std::vector<test::TCardImage> built;
        for (int i = 0; i < Downloads; ++i) {
            test::TCardImageBuilder builder{test::TCardImageBuilder::TypicalContents()};
            builder.Contents.CardNumber = "DF" + std::to_string(10000000000 + i) + "01";
            built.push_back(builder.BuildImage());
        }
        return built;
    }();
    return images;
}

void BM_CardChecksOfOneMemberState(benchmark::State& state) {
    const auto& images = Images();
    const auto& rootKey = test::TestPki().RootKey;
    for (auto _ : state)
        for (int i = 0; i < Checks; ++i)
            if (!CheckCardSignaturesUnder(images[i % Downloads].Bytes, rootKey, "bench", nullptr, false))
                state.SkipWithError("a generated download did not pass");
    state.counters["files"] = Checks;
}
BENCHMARK(BM_CardChecksOfOneMemberState)->Unit(benchmark::kMillisecond);

struct TBnFree {
    void operator()(BIGNUM* bn) const { BN_free(bn); }
};
using TBn = std::unique_ptr<BIGNUM, TBnFree>;

TBn Bn(std::span<const std::uint8_t> bytes) {
    return TBn(BN_bin2bn(bytes.data(), static_cast<int>(bytes.size()), nullptr));
}

// What a check of one file cannot do without: the signed records' bytes, its signatures and the
// card certificate.
struct TFloorFile {
    std::vector<std::span<const std::uint8_t>> Signed;
    std::vector<std::span<const std::uint8_t>> Signatures;
    std::span<const std::uint8_t> Certificate;
};

// A data record counts as signed when a signature record of its FID follows it; the driving licence
// record is left out, as the check leaves it.
TFloorFile FloorFile(const test::TCardImage& image) {
    TFloorFile file;
    std::vector<TCardRecord> records;
    ScanCardRecords(image.Bytes, [&](const TCardRecord& record) {
        records.push_back(record);
        return TCardScanStep::Continue;
    });
    for (std::size_t i = 0; i < records.size(); ++i) {
        const TCardRecord& record = records[i];
        if (record.Fid == CardFid::DrivingLicenceInfo)
            continue;
        if (record.Fid == CardFid::CardCertificate && record.Kind == 0)
            file.Certificate = record.Data;
        else if (record.Kind == 1)
            file.Signatures.push_back(record.Data);
        else if (i + 1 < records.size() && records[i + 1].Fid == record.Fid && records[i + 1].Kind == 1)
            file.Signed.push_back(record.Data);
    }
    return file;
}

class TFloor {
public:
    TFloor() {
        const auto& pki = test::TestPki();
        FMemberStateModulus = Bn(pki.MemberState.Modulus);
        FMemberStateExponent = Bn(pki.MemberState.PublicExponent);
        FCardModulus = Bn(pki.Card.Modulus);
        FCardExponent = Bn(pki.Card.PublicExponent);
        BN_MONT_CTX_set(FMemberStateMont, FMemberStateModulus.get(), FContext);
        for (const auto& image : Images())
            FFiles.push_back(FloorFile(image));
    }
    ~TFloor() {
        BN_MONT_CTX_free(FMemberStateMont);
        BN_MONT_CTX_free(FCardMont);
        BN_CTX_free(FContext);
        EVP_MD_CTX_free(FDigest);
        EVP_MD_free(FSha1);
    }

    bool Check(int index) {
        const TFloorFile& file = FFiles[static_cast<std::size_t>(index)];
        bool ok = Apply(file.Certificate.subspan(0, 128), FMemberStateModulus.get(),
                        FMemberStateExponent.get(), FMemberStateMont);
        // As many bytes as the opened content holds.
        ok = Digest(file.Certificate.subspan(0, 164)) && ok;
        ok = BN_MONT_CTX_set(FCardMont, FCardModulus.get(), FContext) && ok;
        for (const auto& signature : file.Signatures)
            ok = Apply(signature, FCardModulus.get(), FCardExponent.get(), FCardMont) && ok;
        for (const auto& data : file.Signed)
            ok = Digest(data) && ok;
        return ok;
    }

private:
    bool Apply(std::span<const std::uint8_t> block, const BIGNUM* modulus, const BIGNUM* exponent,
               BN_MONT_CTX* mont) {
        std::uint8_t out[128];
        return BN_bin2bn(block.data(), static_cast<int>(block.size()), FBase.get()) &&
               BN_mod_exp_mont(FResult.get(), FBase.get(), exponent, modulus, FContext, mont) &&
               BN_bn2binpad(FResult.get(), out, sizeof out) > 0;
    }
    bool Digest(std::span<const std::uint8_t> data) {
        unsigned char digest[20];
        return EVP_DigestInit_ex(FDigest, FSha1, nullptr) &&
               EVP_DigestUpdate(FDigest, data.data(), data.size()) &&
               EVP_DigestFinal_ex(FDigest, digest, nullptr);
    }

    TBn FMemberStateModulus, FMemberStateExponent, FCardModulus, FCardExponent;
    TBn FBase{BN_new()}, FResult{BN_new()};
    BN_CTX* FContext = BN_CTX_new();
    BN_MONT_CTX* FMemberStateMont = BN_MONT_CTX_new();
    BN_MONT_CTX* FCardMont = BN_MONT_CTX_new();
    EVP_MD_CTX* FDigest = EVP_MD_CTX_new();
    EVP_MD* FSha1 = EVP_MD_fetch(nullptr, "SHA1", nullptr);
    std::vector<TFloorFile> FFiles;
};

void BM_CardChecksFloor(benchmark::State& state) {
    TFloor floor;
    for (auto _ : state)
        for (int i = 0; i < Checks; ++i)
            if (!floor.Check(i % Downloads))
                state.SkipWithError("an OpenSSL operation failed");
    state.counters["files"] = Checks;
}
BENCHMARK(BM_CardChecksFloor)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qelm
