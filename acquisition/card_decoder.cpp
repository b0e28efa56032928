/*
 * Turns a card image into raw EF copies or into a summary with holder, dates and vehicles. Both
 * ways run ScanCardRecords with a callback that copies the wanted records into the fixed buffers
 * of a TCFileDetailsRaw and answers whether to go on, stop or declare the image invalid. Signature
 * records are passed over without being checked. The summary scan stops as soon as it has what it
 * needs, and the field readers then work on the fixed buffers, where the bytes after a copied EF
 * are zero.
 */
#include "acquisition/card_decoder.h"

#include "acquisition/card_record_scan.h"
#include "acquisition/field_values.h"
#include "startup/code_pages.h"
#include "startup/code_tables.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace qelm {

namespace {

constexpr std::size_t VehicleRecordSize = 31;
constexpr std::size_t MaxVehicleRecords = 200;
constexpr std::size_t DriverKeyLength = 18;

// Where a kept EF goes: its buffer and its presence flag.
struct TKeptEf {
    std::span<std::uint8_t> Buffer;
    bool* Present = nullptr;
};

// These EFs may occur in an image but are not kept. They have to be told apart from unknown fids,
// because an unknown one makes the image invalid.
bool IsSkippedEf(std::uint16_t fid) {
    switch (fid) {
    case CardFid::Icc:
    case CardFid::Ic:
    case CardFid::CurrentUsage:
    case CardFid::CardDownload:
    case CardFid::CardCertificate:
    case CardFid::CaCertificate:
        return true;
    default:
        return false;
    }
}

// The result points into `d`, so it must not outlive it. The size of the span is the limit that
// CopyEf enforces.
std::optional<TKeptEf> KeptEf(TCFileDetailsRaw& d, std::uint16_t fid) {
    switch (fid) {
    case CardFid::ApplicationIdentification:
        return TKeptEf{d.ApplicationIdentification, &d.HasApplicationIdentification};
    case CardFid::EventsData:
        return TKeptEf{d.EventsData, &d.HasEventsData};
    case CardFid::FaultsData:
        return TKeptEf{d.FaultsData, &d.HasFaultsData};
    case CardFid::DriverActivityData:
        return TKeptEf{d.DriverActivityData, &d.HasDriverActivityData};
    case CardFid::VehiclesUsed:
        return TKeptEf{d.VehiclesUsed, &d.HasVehiclesUsed};
    case CardFid::Places:
        return TKeptEf{d.Places, &d.HasPlaces};
    case CardFid::ControlActivityData:
        return TKeptEf{d.ControlActivityData, &d.HasControlActivityData};
    case CardFid::Identification:
        return TKeptEf{d.Identification, &d.HasIdentification};
    case CardFid::DrivingLicenceInfo:
        return TKeptEf{d.DrivingLicenceInfo, &d.HasDrivingLicenceInfo};
    case CardFid::SpecificConditions:
        return TKeptEf{d.SpecificConditions, &d.HasSpecificConditions};
    default:
        return std::nullopt;
    }
}

// An EF larger than the card standard allows makes the image invalid rather than
// being cut, so no decoder reads a partial structure as whole.
bool CopyEf(std::span<const std::uint8_t> data, std::span<std::uint8_t> buffer) {
    if (data.size() > buffer.size())
        return false;
    std::copy(data.begin(), data.end(), buffer.begin());
    // Clears what a longer EF, copied earlier into the same buffer, would otherwise leave behind
    // the new data.
    std::fill(buffer.begin() + static_cast<std::ptrdiff_t>(data.size()), buffer.end(), std::uint8_t{0});
    return true;
}

// Presence flags are set here but not cleared, so `details` should come in fresh. If an EF occurs
// twice, the later copy replaces the earlier.
bool DecodeCardRecords(std::span<const std::uint8_t> image, TCFileDetailsRaw& details,
                       bool stopAfterActivity) {
    const auto result = ScanCardRecords(image, [&](const TCardRecord& record) {
        if (record.Kind > 1)
            return TCardScanStep::Invalid;
        if (record.Kind == 1 || IsSkippedEf(record.Fid))
            return TCardScanStep::Continue;
        const auto ef = KeptEf(details, record.Fid);
        if (!ef || !CopyEf(record.Data, ef->Buffer))
            return TCardScanStep::Invalid;
        *ef->Present = true;
        // Nothing after EF 0504 is looked at in this mode, so damage further on does not make the
        // scan fail.
        if (stopAfterActivity && record.Fid == CardFid::DriverActivityData)
            return TCardScanStep::Stop;
        return TCardScanStep::Continue;
    });
    return result == TCardScanResult::Ended || result == TCardScanResult::Stopped;
}

// The EFs the summary needs, copied into fixed buffers.
struct TSummaryEfs {
    TCFileDetailsRaw Efs;
    // The driving licence EF is not asked for here because the summary can do without it: if it
    // follows the other four in the image, the scan has already stopped and it stays absent.
    bool Complete() const {
        return Efs.HasApplicationIdentification && Efs.HasDriverActivityData && Efs.HasVehiclesUsed &&
               Efs.HasIdentification;
    }
};

bool IsSummaryEf(std::uint16_t fid) {
    switch (fid) {
    case CardFid::ApplicationIdentification:
    case CardFid::DriverActivityData:
    case CardFid::VehiclesUsed:
    case CardFid::Identification:
    case CardFid::DrivingLicenceInfo:
        return true;
    default:
        return false;
    }
}

bool ScanSummaryEfs(std::span<const std::uint8_t> image, TSummaryEfs& summary) {
    const auto result = ScanCardRecords(image, [&](const TCardRecord& record) {
        if (record.Kind > 1)
            return TCardScanStep::Invalid;
        if (record.Kind == 1)
            return TCardScanStep::Continue;
        const auto ef = KeptEf(summary.Efs, record.Fid);
        // An unknown fid is refused even though the summary needs only five EFs. Once IsSummaryEf
        // has let a record through, `ef` is set, as each summary EF has a case in KeptEf.
        if (!ef && !IsSkippedEf(record.Fid))
            return TCardScanStep::Invalid;
        if (!IsSummaryEf(record.Fid))
            return TCardScanStep::Continue;
        if (!CopyEf(record.Data, ef->Buffer))
            return TCardScanStep::Invalid;
        *ef->Present = true;
        return summary.Complete() ? TCardScanStep::Stop : TCardScanStep::Continue;
    });
    return result == TCardScanResult::Ended || result == TCardScanResult::Stopped;
}

template <std::size_t Offset, std::size_t Width>
std::span<const std::uint8_t, Width> Field(std::span<const std::uint8_t> ef) {
    return ef.subspan<Offset, Width>();
}

// Needs 143 bytes, the last field taking 141 and 142. The caller passes the whole buffer, not the
// length the record had, so a shorter EF gives zeros to the fields it lacks.
void ReadIdentification(std::span<const std::uint8_t> id, TCFileData& data) {
    data.CardNation = id[0];
    data.CardNumber = StoredText(id.subspan(1, 16));
    data.IssuingAuthorityCodePage = id[17];
    data.IssuingAuthority = StoredTextTrimmed(id.subspan(18, 35));
    data.CardIssueDate = StoredTimeOrZero(Field<53, 4>(id), true);
    data.CardValidityBegin = StoredTimeOrZero(Field<57, 4>(id), true);
    data.CardExpiryDate = StoredTimeOrZero(Field<61, 4>(id), true);
    data.SurnameCodePage = id[65];
    data.Surname = StoredTextTrimmed(id.subspan(66, 35));
    data.FirstNamesCodePage = id[101];
    data.FirstNames = StoredTextTrimmed(id.subspan(102, 35));
    data.BirthDate = StoredBcdDateOrZero(Field<137, 4>(id));
    data.PreferredLanguage = StoredTextTrimmed(id.subspan(141, 2));
}

// Needs 53 bytes, as the licence number ends at 37 + 16.
void ReadDrivingLicence(std::span<const std::uint8_t> licence, TCFileData& data) {
    data.LicenceAuthorityCodePage = licence[0];
    data.LicenceAuthority = StoredTextTrimmed(licence.subspan(1, 35));
    data.LicenceNation = licence[36];
    data.LicenceNumber = StoredTextTrimmed(licence.subspan(37, 16));
}

std::string FormatRegistration(std::uint8_t nation, const std::string& registration) {
    switch (nation) {
    case 0x0D:
        return FormatRegistrationD(registration);
    case 0x15:
        return FormatRegistrationUK(registration);
    case 0x2D:
        return FormatRegistrationSK(registration);
    default:
        return registration;
    }
}

// Whole minutes of a date-time; the small tolerance keeps an exact minute from
// falling to the one before through rounding of the fraction.
std::int64_t WholeMinutes(double dateTime) {
    return static_cast<std::int64_t>(std::floor(dateTime * 1440 + 1e-6));
}

void ReadVehicleRecord(TCFileData& data, std::span<const std::uint8_t, VehicleRecordSize> record,
                       TCardVehicleSink* vehicles) {
    double firstUse = 0;
    // A slot without a usable first-use time is dropped before it reaches the vehicle list or the
    // sink.
    if (!StoredTimeToDateTime(record.subspan<6, 4>(), firstUse, false))
        return;
    const std::uint8_t nation = record[14];
    const std::uint8_t codePage = record[15];
    const std::string registration =
        FormatRegistration(nation, NormaliseCardText(StoredTextTrimmed(record.subspan<16, 13>())));
    // Built from the formatted registration, so spellings that the formatter brings to one form
    // share a key.
    const std::string vehicleKey =
        NationKeyNoSpaces(nation, TachoTextToUtf8(registration, codePage));
    if (!registration.empty()) {
        // ReadCardVehiclesUsed runs from the last record to the first, so the entry kept for a
        // vehicle has the first-use time of its highest-numbered record. VehicleUses still gets an
        // entry for each use.
        const bool known = std::any_of(data.Vehicles.begin(), data.Vehicles.end(),
                                       [&](const TCFileVehicle& v) { return v.VehicleKey == vehicleKey; });
        if (!known)
            data.Vehicles.push_back({vehicleKey, WholeMinutes(firstUse)});
        data.VehicleUses.emplace_back(vehicleKey, record);
    }
    // A record with an empty registration still reaches the sink. data.DriverKey has to be set
    // before this point, since it is passed on with the vehicle.
    if (vehicles != nullptr)
        vehicles->AddFromCard(vehicleKey, nation, codePage, registration, data.DriverKey, firstUse,
                              StoredTimeOrZero(record.subspan<10, 4>(), false));
}

} // namespace

bool DecodeCardFile(std::span<const std::uint8_t> image, TCFileDetailsRaw& details) {
    // Six EFs are required; places, control activity, driving licence and specific conditions may
    // be absent. On false, `details` can still hold the EFs copied before the failure.
    details.Valid = DecodeCardRecords(image, details, false) && details.HasApplicationIdentification &&
                    details.HasIdentification && details.HasEventsData && details.HasFaultsData &&
                    details.HasDriverActivityData && details.HasVehiclesUsed;
    return details.Valid;
}

bool DecodeCardActivityFile(std::span<const std::uint8_t> image, TCFileDetailsRaw& details) {
    details.Valid = DecodeCardRecords(image, details, true) && details.HasDriverActivityData;
    return details.Valid;
}

bool ReadCardFileSummary(std::span<const std::uint8_t> image, TCFileData& data, double nameDate,
                         double fileDate, TCardVehicleSink* vehicles) {
    TSummaryEfs summary;
    const TCFileDetailsRaw& efs = summary.Efs;
    if (!ScanSummaryEfs(image, summary))
        return false;
    if (!efs.HasIdentification || !efs.HasApplicationIdentification || !efs.HasDriverActivityData)
        return false;
    ReadIdentification(efs.Identification, data);
    data.LastActivity = CardActivityLastDate(efs.ApplicationIdentification, efs.DriverActivityData);
    data.FirstActivity = CardActivityFirstDate(efs.ApplicationIdentification, efs.DriverActivityData);
    // The date from the name wins, then the file's, then the last activity, so LastActivity has to
    // be set first. A date of 0 counts as not given.
    data.DownloadDate = nameDate != 0 ? nameDate : fileDate != 0 ? fileDate : data.LastActivity;
    if (efs.HasDrivingLicenceInfo)
        ReadDrivingLicence(efs.DrivingLicenceInfo, data);
    data.DriverKey = NationKey(static_cast<std::uint8_t>(data.CardNation), data.CardNumber);
    // By now `data` is partly filled, so a false result does not mean it is untouched.
    if (data.DriverKey.size() != DriverKeyLength)
        return false;
    if (efs.HasVehiclesUsed)
        ReadCardVehiclesUsed(data, efs.ApplicationIdentification, efs.VehiclesUsed, vehicles);
    return true;
}

void ReadCardVehiclesUsed(TCFileData& data, std::span<const std::uint8_t> applicationIdentification,
                          std::span<const std::uint8_t> vehiclesUsed, TCardVehicleSink* vehicles) {
    data.Vehicles.clear();
    if (applicationIdentification.size() < 9 || vehiclesUsed.size() < 2)
        return;
    const std::size_t announced =
        (std::size_t{applicationIdentification[7]} << 8) | applicationIdentification[8];
    // An announced 250 is cut to 200, and a buffer of 6202 bytes holds (6202 - 2) / 31 = 200. The
    // subtraction cannot wrap, as at least 2 bytes were required above.
    const std::size_t count =
        std::min({announced, MaxVehicleRecords, (vehiclesUsed.size() - 2) / VehicleRecordSize});
    for (std::size_t i = count; i-- > 0;)
        ReadVehicleRecord(data, vehiclesUsed.subspan(2 + VehicleRecordSize * i).first<VehicleRecordSize>(),
                          vehicles);
    // Being stable, the sort leaves vehicles first used in the same minute in the order they were
    // added, the higher-numbered record first.
    std::stable_sort(
        data.Vehicles.begin(), data.Vehicles.end(),
        [](const TCFileVehicle& a, const TCFileVehicle& b) { return a.FirstUseMinutes < b.FirstUseMinutes; });
}

} // namespace qelm
