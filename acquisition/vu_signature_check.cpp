#include "acquisition/signature_check.h"
#include "acquisition/signature_crypto.h"
#include "startup/tacho_time.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace qelm {
namespace {

constexpr std::uint8_t TransferIntroducer = 0x76;
constexpr std::size_t HeaderSize = 2;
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

// One counted list of a transfer: `Before` fixed bytes, a count of `CountWidth`
// bytes, then that many records of `RecordSize` bytes.
struct TCountedList {
    std::size_t Before;
    std::size_t CountWidth;
    std::size_t RecordSize;
};

struct TTransferLayout {
    std::size_t SignedStart; // data bytes in front of the signed part (the certificates)
    std::array<TCountedList, 4> Lists;
    std::size_t ListCount;
};

constexpr std::array<TTransferLayout, 5> Layouts = {{
    {388, {{{103, 1, 98}, {0, 1, 31}}}, 2},
    {0, {{{7, 2, 129}, {0, 2, 2}, {0, 1, 28}, {0, 2, 5}}}, 4},
    {0, {{{0, 1, 82}, {0, 1, 83}, {9, 1, 31}, {0, 1, 98}}}, 4},
    {0, {{{0, 2, 64}}}, 1},
    {0, {{{136, 1, 167}}}, 1},
}};

// A transfer found in the image: where its signed part and its signature lie.
struct TTransfer {
    int Trep = 0;
    std::size_t DataOffset = 0;
    std::span<const std::uint8_t> Signed;
    std::span<const std::uint8_t> Signature;
    std::size_t End = 0;
};

// Follows the counters of a transfer; false when a counter, the records it announces
// or the signature would lie outside the image.
bool MeasureTransfer(std::span<const std::uint8_t> image, std::size_t dataOffset, TTransfer& transfer) {
    const TTransferLayout& layout = Layouts[static_cast<std::size_t>(transfer.Trep - 1)];
    const std::size_t available = image.size() - dataOffset;
    std::size_t position = layout.SignedStart;
    for (std::size_t i = 0; i < layout.ListCount; ++i) {
        const TCountedList& list = layout.Lists[i];
        if (list.Before + list.CountWidth > available - std::min(position, available))
            return false;
        position += list.Before;
        std::size_t count = 0;
        for (std::size_t b = 0; b < list.CountWidth; ++b)
            count = (count << 8) | image[dataOffset + position + b];
        position += list.CountWidth;
        if (count * list.RecordSize > available - position)
            return false;
        position += count * list.RecordSize;
    }
    if (SignatureSize > available - position)
        return false;
    transfer.DataOffset = dataOffset;
    transfer.Signed = image.subspan(dataOffset + layout.SignedStart, position - layout.SignedStart);
    transfer.Signature = image.subspan(dataOffset + position, SignatureSize);
    transfer.End = dataOffset + position + SignatureSize;
    return true;
}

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
    bool FindCertificates() {
        std::size_t offset = 0;
        TTransfer transfer;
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
        TCertificateContent memberState;
        if (!UnwrapCertificate(FMemberStateCertificate, rootKey, memberState))
            return Fail(AuthorityCertificate, 0);
        TCertificateContent equipment;
        if (!UnwrapCertificate(FVuCertificate, memberState, equipment) || !FVuKey.Load(equipment))
            return Fail(EquipmentCertificate, 0);
        return true;
    }

    bool CheckTransfers() {
        std::size_t offset = 0;
        TTransfer transfer;
        while (FImage.size() - offset > MinimumRest) {
            if (!NextTransfer(offset, transfer))
                return false;
            TDigest opened;
            if (!SignatureDigest(transfer.Signature, FVuKey, opened) || opened != Sha1(transfer.Signed)) {
                if (transfer.Trep != ActivitiesTrep)
                    return Fail(SignatureInvalid, transfer.Trep, 0, VuBlockName(transfer.Trep));
                Report(SignatureInvalid, transfer.Trep, DayNumber(transfer.Signed),
                       VuBlockName(transfer.Trep));
            }
            offset = transfer.End;
        }
        return true;
    }

    // The transfer at `offset`, measured within the image, or false with its error recorded.
    bool NextTransfer(std::size_t offset, TTransfer& transfer) {
        if (FImage[offset] != TransferIntroducer)
            return Fail(InvalidCharacter, static_cast<int>(offset));
        transfer.Trep = FImage[offset + 1];
        if (transfer.Trep < OverviewTrep || transfer.Trep > TechnicalTrep)
            return Fail(UnsupportedData, transfer.Trep);
        const std::size_t dataOffset = offset + HeaderSize;
        if (MeasureTransfer(FImage, dataOffset, transfer))
            return true;
        if (transfer.Trep == OverviewTrep || transfer.Trep == TechnicalTrep)
            return Fail(RecordLength, transfer.Trep, 0, VuBlockName(transfer.Trep));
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
    TRsaPublicKey FVuKey;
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
