/*
 * Decides whether a card image holds a full set of signed EFs whose signatures hold under a given
 * root key. One pass over the records stores a SHA-1 digest and a signature for the signed EFs,
 * plus two certificates. The root key then opens the authority certificate, that one opens the
 * card's, and the card's key opens the signatures for comparison with the digests. Later steps
 * dereference what earlier ones stored, so their order is fixed, and the first step that fails
 * ends the check.
 */
#include "acquisition/card_record_scan.h"
#include "acquisition/member_state_keys.h"
#include "acquisition/signature_check.h"
#include "acquisition/signature_crypto.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace qelm {
namespace {

using namespace CardFid;

// The signed EFs in the order their presence is demanded; signatures are verified in reverse.
constexpr std::array<std::uint16_t, 9> SignedFids = {
    SpecificConditions, Identification, ControlActivityData,      Places, VehiclesUsed, DriverActivityData,
    FaultsData,         EventsData,     ApplicationIdentification};

// Goes into an error entry beside an ident and a value. The ident is the FID, except that
// UnknownFormat carries the record's offset and the two certificate kinds carry 0. The value is a
// length for SignatureLength and RecordLength, otherwise 0.
enum TCardErrorKind {
    UnsupportedData = 1,
    UnknownFormat = 2,
    SignatureLength = 3,
    RecordLength = 4,
    RecordMissing = 5,
    SignatureMissing = 6,
    SignatureInvalid = 7,
    AuthorityCertificate = 8,
    EquipmentCertificate = 9,
};

// Both ranges are inclusive, 0501 to 0508 and 0520 to 0522. FID 050E lies outside them and passes
// only when the caller accepts it.
bool IsKnownFid(std::uint16_t fid, bool acceptCardDownload) {
    return fid == Icc || fid == Ic || (fid >= ApplicationIdentification && fid <= ControlActivityData) ||
           (fid >= Identification && fid <= SpecificConditions) || fid == CardCertificate ||
           fid == CaCertificate || (acceptCardDownload && fid == CardDownload);
}

// Both halves are kept until the whole image is read, so a signature may come before its data. A
// repeated record replaces what the earlier one left.
struct TSignedEf {
    std::optional<TDigest> Digest;
    std::optional<std::span<const std::uint8_t>> Signature;
};

// Keeps views into the image and a reference to the file name, so both must outlive the object.
class TCardCheck {
public:
    TCardCheck(std::span<const std::uint8_t> image, const std::string& fileName, TErrorList* errors,
               bool acceptCardDownload)
        : FImage(image), FFileName(fileName), FErrors(errors), FAcceptCardDownload(acceptCardDownload) {}

    bool Run(std::span<const std::uint8_t> rootKey) {
        return ScanRecords() && AllPresent() && OpenCertificates(rootKey) && SignaturesMatch();
    }

private:
    bool ScanRecords() {
        std::size_t next = 0; // header of the record after the last one visited
        const TCardScanResult result = ScanCardRecords(FImage, [&](const TCardRecord& record) {
            if (!IsKnownFid(record.Fid, FAcceptCardDownload)) {
                Report(UnsupportedData, record.Fid);
                return TCardScanStep::Invalid;
            }
            // Set before the kind test so that a skipped record still moves it on; FailTruncated
            // needs the header of the record that did not fit.
            next = record.Offset + CardRecordHeaderSize + record.Data.size();
            if (record.Kind > 1) {
                // A kind above 1 is reported and its data passed over, but the check can still
                // succeed.
                Report(UnknownFormat, static_cast<int>(record.Offset));
                return TCardScanStep::Continue;
            }
            const bool taken =
                record.Kind == 0 ? TakeData(record.Fid, record.Data) : TakeSignature(record.Fid, record.Data);
            return taken ? TCardScanStep::Continue : TCardScanStep::Invalid;
        });
        if (result == TCardScanResult::Truncated)
            return FailTruncated(next);
        return result == TCardScanResult::Ended;
    }

    // A record that announces more bytes than the image holds; an unknown FID is named first.
    bool FailTruncated(std::size_t offset) {
        // The scan reports truncation only with more than 5 bytes left, so the words at offset and
        // offset + 3 both lie inside the image.
        const std::uint16_t fid = Word(offset);
        if (!IsKnownFid(fid, FAcceptCardDownload))
            return Fail(UnsupportedData, fid);
        return Fail(RecordLength, fid, Word(offset + 3));
    }

    bool TakeData(std::uint16_t fid, std::span<const std::uint8_t> data) {
        if (fid == CardCertificate || fid == CaCertificate) {
            if (data.size() != CertificateSize)
                return Fail(RecordLength, fid, static_cast<int>(data.size()));
            (fid == CardCertificate ? FCardCertificate : FCaCertificate) = data;
        } else if (TSignedEf* ef = SignedEf(fid)) {
            // An EF of length 0 still gets a digest and so counts as present. Known FIDs outside
            // SignedFids, such as Icc, are accepted but not stored.
            ef->Digest = Sha1(data);
        }
        return true;
    }

    bool TakeSignature(std::uint16_t fid, std::span<const std::uint8_t> data) {
        if (data.size() != SignatureSize)
            return Fail(SignatureLength, fid, static_cast<int>(data.size()));
        if (TSignedEf* ef = SignedEf(fid))
            ef->Signature = data;
        return true;
    }

    // The order decides which gap is named: for an empty image it is EF 0522. Once this returns
    // true, the optionals can be dereferenced.
    bool AllPresent() {
        for (std::size_t i = 0; i < SignedFids.size(); ++i)
            if (!FEfs[i].Digest)
                return Fail(RecordMissing, SignedFids[i]);
        if (!FCaCertificate)
            return Fail(RecordMissing, CaCertificate);
        if (!FCardCertificate)
            return Fail(RecordMissing, CardCertificate);
        for (std::size_t i = 0; i < SignedFids.size(); ++i)
            if (!FEfs[i].Signature)
                return Fail(SignatureMissing, SignedFids[i]);
        return true;
    }

    bool OpenCertificates(std::span<const std::uint8_t> rootKey) {
        const TMemberStateKey* memberState = OpenMemberStateCertificate(*FCaCertificate, rootKey);
        if (memberState == nullptr)
            return Fail(AuthorityCertificate, 0);
        TCertificateContent equipment;
        // The operand order matters, because UnwrapCertificate fills the content that Load then
        // reads.
        if (!UnwrapCertificate(*FCardCertificate, memberState->Key, memberState->Content, equipment) ||
            !FCardKey.Load(equipment))
            return Fail(EquipmentCertificate, 0);
        return true;
    }

    bool SignaturesMatch() {
        // The test comes before the decrement, so i runs from 8 down to 0 in the body and the
        // unsigned index ends the loop at 0. ApplicationIdentification is therefore checked first.
        for (std::size_t i = SignedFids.size(); i-- > 0;) {
            TDigest opened;
            if (!SignatureDigest(*FEfs[i].Signature, FCardKey, opened) || opened != *FEfs[i].Digest)
                return Fail(SignatureInvalid, SignedFids[i]);
        }
        return true;
    }

    // A FID's position in SignedFids is its index in FEfs: 0520 stands at 1 and so uses FEfs[1].
    TSignedEf* SignedEf(std::uint16_t fid) {
        const auto it = std::ranges::find(SignedFids, fid);
        return it == SignedFids.end() ? nullptr : &FEfs[static_cast<std::size_t>(it - SignedFids.begin())];
    }

    std::uint16_t Word(std::size_t offset) const {
        return static_cast<std::uint16_t>((FImage[offset] << 8) | FImage[offset + 1]);
    }

    void Report(int kind, int ident, int value = 0) {
        if (FErrors)
            FErrors->push_back({FFileName, kind, ident, value, "", true});
    }

    bool Fail(int kind, int ident, int value = 0) {
        Report(kind, ident, value);
        return false;
    }

    std::span<const std::uint8_t> FImage;
    const std::string& FFileName;
    TErrorList* FErrors;
    bool FAcceptCardDownload;
    std::array<TSignedEf, SignedFids.size()> FEfs{};
    std::optional<std::span<const std::uint8_t>> FCardCertificate, FCaCertificate;
    // Refers to the key object that EquipmentKey() hands out, not to a copy; OpenCertificates
    // loads it before SignaturesMatch uses it.
    TRsaPublicKey& FCardKey = EquipmentKey();
};

} // namespace

bool CheckCardSignaturesUnder(std::span<const std::uint8_t> image, std::span<const std::uint8_t> rootKey,
                              const std::string& fileName, TErrorList* errors, bool acceptCardDownload) {
    return TCardCheck(image, fileName, errors, acceptCardDownload).Run(rootKey);
}

bool CheckCardSignatures(std::span<const std::uint8_t> image, const std::string& fileName,
                         TErrorList* errors) {
    return CheckCardSignaturesUnder(image, EuropeanRootKey(), fileName, errors, false);
}

bool CheckCardSignaturesExt(std::span<const std::uint8_t> image, const std::string& fileName,
                            TErrorList& errors) {
    return CheckCardSignaturesUnder(image, EuropeanRootKey(), fileName, &errors, true);
}

// The error list is dropped, so the caller learns only the result. An image with an EF 050E record
// fails here but can pass IsValidCardFileExt.
bool IsValidCardFile(std::span<const std::uint8_t> image) {
    TErrorList errors;
    return CheckCardSignatures(image, "dummy", &errors);
}

bool IsValidCardFileExt(std::span<const std::uint8_t> image) {
    TErrorList errors;
    return CheckCardSignaturesExt(image, "dummy", errors);
}

} // namespace qelm
