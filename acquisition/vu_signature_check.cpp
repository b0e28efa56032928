/*
 * Checks the signatures in a vehicle unit download against a root key. Three steps run in a fixed
 * order, each needing the one before: the overview transfer yields two certificates, these yield
 * the unit's public key, and that key opens the signature of each transfer. Both passes over the
 * image advance through NextTransfer, which fills one reused TVuTransfer whose End is the next
 * offset. Errors go to the optional list, and a call to Fail also ends the run. The key is held in
 * the object EquipmentKey() returns, not in the checker.
 */
#include "acquisition/member_state_keys.h"
#include "acquisition/signature_check.h"
#include "acquisition/signature_crypto.h"
#include "acquisition/vu_transfer.h"
#include "startup/tacho_time.h"

#include <cmath>

namespace qelm {
namespace {

// A transfer needs at least its header and signature, so a shorter rest is trailing data.
constexpr std::size_t MinimumRest = 130;
constexpr int OverviewTrep = 1, ActivitiesTrep = 2, TechnicalTrep = 5;

enum TVuErrorKind {
    UnsupportedData = 1,
    UnknownFormat = 2,
    RecordLength = 4,
    RecordMissing = 5,
    SignatureInvalid = 7,
    AuthorityCertificate = 8,
    EquipmentCertificate = 9,
    InvalidCharacter = 10,
};

// The first four bytes as a whole day: a value of 45000.75 gives 45000, and bytes that do not
// convert give 0. The span must hold four bytes, which the seven fixed bytes opening an activities
// transfer ensure.
int DayNumber(std::span<const std::uint8_t> date) {
    double value = 0;
    if (!TimeRealToDateTime(date.first(4), value, false))
        return 0;
    return static_cast<int>(std::floor(value));
}

class TVuCheck {
public:
    TVuCheck(std::span<const std::uint8_t> image, const std::string& fileName, TErrorList* errors)
        : FImage(image), FFileName(fileName), FErrors(errors) {}

    bool Run(std::span<const std::uint8_t> rootKey) {
        return FindCertificates() && OpenCertificates(rootKey) && CheckTransfers();
    }

private:
    // The overview need not come first, but each transfer in front of it must still measure
    // correctly for the walk to reach it.
    bool FindCertificates() {
        std::size_t offset = 0;
        TVuTransfer transfer;
        while (FImage.size() - offset > MinimumRest) {
            if (!NextTransfer(offset, transfer))
                return false;
            if (transfer.Trep == OverviewTrep) {
                const std::size_t data = transfer.DataOffset;
                FMemberStateCertificate = FImage.subspan(data, CertificateSize);
                FVuCertificate = FImage.subspan(data + CertificateSize, CertificateSize);
                return true;
            }
            offset = transfer.End;
        }
        return Fail(RecordMissing, OverviewTrep);
    }

    bool OpenCertificates(std::span<const std::uint8_t> rootKey) {
        const TMemberStateKey* memberState = OpenMemberStateCertificate(FMemberStateCertificate, rootKey);
        if (memberState == nullptr)
            return Fail(AuthorityCertificate, 0);
        TCertificateContent equipment;
        // The || skips Load after a failed unwrap, so the shared key is never loaded from
        // incomplete content.
        if (!UnwrapCertificate(FVuCertificate, memberState->Key, memberState->Content, equipment) ||
            !FVuKey.Load(equipment))
            return Fail(EquipmentCertificate, 0);
        return true;
    }

    bool CheckTransfers() {
        std::size_t offset = 0;
        TVuTransfer transfer;
        while (FImage.size() - offset > MinimumRest) {
            if (!NextTransfer(offset, transfer))
                return false;
            TDigest opened;
            // The digest is compared only once SignatureDigest has succeeded in filling it.
            if (!SignatureDigest(transfer.Signature, FVuKey, opened) || opened != Sha1(transfer.Signed)) {
                if (transfer.Trep != ActivitiesTrep)
                    return Fail(SignatureInvalid, transfer.Trep, 0, VuBlockName(transfer.Trep));
                // A failed activities transfer is recorded with its day and the walk goes on, so
                // one run can list several days. The result stays true for these; only the error
                // list tells of them.
                Report(SignatureInvalid, transfer.Trep, DayNumber(transfer.Signed),
                       VuBlockName(transfer.Trep));
            }
            offset = transfer.End;
        }
        return true;
    }

    // The transfer at `offset`, measured within the image, or false with its error recorded.
    bool NextTransfer(std::size_t offset, TVuTransfer& transfer) {
        // Both loops call this with more than MinimumRest bytes left, so the introducer and the
        // type byte can be read without another bounds check.
        if (FImage[offset] != VuTransferIntroducer)
            return Fail(InvalidCharacter, static_cast<int>(offset));
        transfer.Trep = FImage[offset + 1];
        // This must precede the measuring, which uses Trep - 1 as a table index.
        if (transfer.Trep < OverviewTrep || transfer.Trep > TechnicalTrep)
            return Fail(UnsupportedData, transfer.Trep);
        const std::size_t dataOffset = offset + VuTransferHeaderSize;
        if (MeasureVuTransfer(FImage, dataOffset, transfer))
            return true;
        if (transfer.Trep == OverviewTrep || transfer.Trep == TechnicalTrep)
            return Fail(RecordLength, transfer.Trep, 0, VuBlockName(transfer.Trep));
        // Here and for InvalidCharacter the ident is a position in the image; the other errors of
        // this method carry the transfer type.
        return Fail(UnknownFormat, static_cast<int>(dataOffset));
    }

    void Report(int kind, int ident, int value = 0, const std::string& blockName = "") {
        if (FErrors)
            FErrors->push_back({FFileName, kind, ident, value, blockName, false});
    }

    bool Fail(int kind, int ident, int value = 0, const std::string& blockName = "") {
        Report(kind, ident, value, blockName);
        return false;
    }

    std::span<const std::uint8_t> FImage;
    const std::string& FFileName;
    TErrorList* FErrors;
    std::span<const std::uint8_t> FMemberStateCertificate, FVuCertificate;
    TRsaPublicKey& FVuKey = EquipmentKey();
};

} // namespace

bool CheckVuSignaturesUnder(std::span<const std::uint8_t> image, std::span<const std::uint8_t> rootKey,
                            const std::string& fileName, TErrorList* errors) {
    return TVuCheck(image, fileName, errors).Run(rootKey);
}

bool CheckVuSignatures(std::span<const std::uint8_t> image, const std::string& fileName, TErrorList* errors) {
    return CheckVuSignaturesUnder(image, EuropeanRootKey(), fileName, errors);
}

bool IsValidVuFile(std::span<const std::uint8_t> image) {
    TErrorList errors;
    return CheckVuSignatures(image, "dummy", &errors);
}

} // namespace qelm
