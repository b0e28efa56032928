// The signature checks on mutants signed anew with the test keys, so that a changed byte no
// longer ends the check at its signature: the later records, transfers and certificates are
// checked too, and an image that passes goes on to what the program does with an accepted
// download.
#include "acquisition/card_decoder.h"
#include "acquisition/card_record_scan.h"
#include "acquisition/file_types.h"
#include "acquisition/signature_check.h"
#include "acquisition/signature_crypto.h"
#include "acquisition/vu_decoder.h"
#include "acquisition/vu_file_summary.h"
#include "acquisition/vu_transfer.h"
#include "tests/fixtures/test_pki.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

namespace {

using qelm::test::TestPki;

void Overwrite(std::vector<std::uint8_t>& image, std::span<const std::uint8_t> place,
               const std::vector<std::uint8_t>& bytes) {
    std::ranges::copy(bytes, image.begin() + (place.data() - image.data()));
}

// Each signature record of the right size signs the last data record of its FID before it.
void ResignCard(std::vector<std::uint8_t>& image) {
    std::map<std::uint16_t, std::span<const std::uint8_t>> data;
    std::vector<std::pair<std::span<const std::uint8_t>, std::vector<std::uint8_t>>> signatures;
    qelm::ScanCardRecords(image, [&](const qelm::TCardRecord& record) {
        if (record.Kind == 0)
            data[record.Fid] = record.Data;
        else if (record.Kind == 1 && record.Data.size() == qelm::SignatureSize && data.contains(record.Fid))
            signatures.emplace_back(record.Data, qelm::test::SignData(TestPki().Card, data[record.Fid]));
        return qelm::TCardScanStep::Continue;
    });
    for (const auto& [place, signature] : signatures)
        Overwrite(image, place, signature);
}

// Every transfer that measures within the image is signed in turn; a later transfer's place
// does not depend on an earlier signature, so signing in place is safe.
void ResignVu(std::vector<std::uint8_t>& image) {
    std::size_t offset = 0;
    while (image.size() - offset > qelm::VuTransferHeaderSize) {
        qelm::TVuTransfer transfer;
        transfer.Trep = image[offset + 1];
        if (image[offset] != qelm::VuTransferIntroducer || transfer.Trep < 1 || transfer.Trep > 5 ||
            !qelm::MeasureVuTransfer(image, offset + qelm::VuTransferHeaderSize, transfer))
            return;
        Overwrite(image, transfer.Signature, qelm::test::SignData(TestPki().Vu, transfer.Signed));
        offset = transfer.End;
    }
}

void CheckCard(std::span<const std::uint8_t> image) {
    qelm::TErrorList errors;
    if (!qelm::CheckCardSignaturesUnder(image, TestPki().RootKey, "fuzz", &errors, true)) {
        qelm::SignatureErrorsToText(errors);
        return;
    }
    qelm::TCFileDetailsRaw details;
    qelm::DecodeCardFile(image, details);
    qelm::TCFileData summary;
    qelm::ReadCardFileSummary(image, summary, 0, 0);
}

void CheckVu(std::span<const std::uint8_t> image) {
    qelm::TErrorList errors;
    const bool passed = qelm::CheckVuSignaturesUnder(image, TestPki().RootKey, "fuzz", &errors);
    // Activity days with a bad signature are reported and the check goes on.
    qelm::SignatureErrorsToText(errors);
    if (!passed)
        return;
    qelm::TMFileDetailsRaw details;
    qelm::DecodeVuFile(image, &details, qelm::TTimeZone{60, true});
    qelm::TMFileData summary;
    qelm::ReadVuFileSummary(image, summary);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> image(data, data + size);
    if (qelm::IsCardImage(image)) {
        ResignCard(image);
        CheckCard(image);
    } else {
        ResignVu(image);
        CheckVu(image);
    }
    return 0;
}
