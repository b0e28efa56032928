/*
 * Builds the catalogue summary of a vehicle unit image and cuts reduced copies out of it. Both
 * jobs start with WalkTransfers, which checks the headers and measures each transfer without
 * decoding it. The summary then takes the overview and technical data from fixed offsets and the
 * activity days from DecodeVuFile, while the extract copies whole transfers unchanged. In the
 * summary the order matters: the vehicle key must exist before the days are read, and every check
 * that can return false precedes the first call to the sink.
 */
#include "acquisition/vu_file_summary.h"

#include "acquisition/byte_reader.h"
#include "acquisition/field_values.h"
#include "acquisition/vu_decoder.h"
#include "acquisition/vu_transfer.h"
#include "platform/rtl/date_time.h"
#include "startup/atomic_file.h"
#include "startup/code_pages.h"
#include "startup/code_tables.h"
#include "startup/tacho_time.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace qelm {

namespace {

constexpr std::size_t MinimumImage = 500;
// The same limit as in the decoder; the two must agree for both walks to see the same transfers.
constexpr std::size_t TrailingIgnored = 130;
constexpr std::size_t CalibrationRecordSize = 167;
constexpr int NationGermany = 0x0D;
constexpr int NationUnitedKingdom = 0x15;
constexpr int NationSlovakia = 0x2D;

// One transfer of an image: its number, where its body starts and how long the body is.
struct TTransfer {
    // Body and Length leave the header out, and Offset steps back to its first byte so that the
    // extract can copy header and body together.
    int Trep = 0;
    std::size_t Body = 0;
    std::size_t Length = 0;
    std::size_t Offset() const { return Body - VuTransferHeaderSize; }
};

// Every transfer from the start of the image while more than 130 bytes remain. False for a header
// byte other than 0x76, a transfer other than 1 to 5, or a block that does not lie within the image.
bool WalkTransfers(std::span<const std::uint8_t> image, std::vector<TTransfer>& transfers) {
    std::size_t offset = 0;
    // The subtraction is unsigned, so it relies on the measured end never lying past the image. An
    // image of 130 bytes or fewer gives an empty list and true.
    while (image.size() - offset > TrailingIgnored) {
        TVuTransfer measured;
        // Reading the second byte before checking the first is within bounds, because more than
        // 130 bytes remain.
        measured.Trep = image[offset + 1];
        if (image[offset] != VuTransferIntroducer || measured.Trep < 1 || measured.Trep > 5)
            return false;
        const std::size_t body = offset + VuTransferHeaderSize;
        if (!MeasureVuTransfer(image, body, measured))
            return false;
        transfers.push_back({measured.Trep, body, measured.End - body});
        offset = measured.End;
    }
    return true;
}

// An activity body starts with its 4-byte date. The result is a whole day number, comparable with
// firstDay and lastDay, or empty when the date does not convert.
std::optional<int> TransferDay(std::span<const std::uint8_t> image, const TTransfer& transfer) {
    double date = 0;
    if (!TimeRealToDateTime(image.subspan(transfer.Body, 4), date, false))
        return std::nullopt;
    return static_cast<int>(std::floor(date));
}

// Applies the national layout for the three nations handled; any other registration passes through
// unchanged.
std::string FormatRegistration(int nation, const std::string& text) {
    switch (nation) {
    case NationGermany:
        return FormatRegistrationD(text);
    case NationUnitedKingdom:
        return FormatRegistrationUK(text);
    case NationSlovakia:
        return FormatRegistrationSK(text);
    default:
        return text;
    }
}

void ReadOverviewSummary(std::span<const std::uint8_t> body, TMFileData& summary) {
    // Offsets count from the start of the body: 388 bytes of certificates and a 17-byte VIN put
    // the nation at 405, its code page at 406 and the 13 characters of the registration at 407.
    summary.RegistrationNation = body[405];
    summary.RegistrationCodePage = body[406];
    summary.Registration = FormatRegistration(summary.RegistrationNation,
                                              NormaliseCardText(StoredTextTrimmed(body.subspan(407, 13))));
    const TTimeZone zone = ConfiguredTimeZone();
    // Offset 420 is the field the decoder stores as CurrentTime. If it does not convert, 0 marks
    // it as absent and ReadVuFileSummary later puts the last recorded day in its place.
    if (!TimeRealToLocal(body.subspan(420, 4), summary.DownloadTime, true, zone.OffsetMinutes,
                         zone.SummerTime))
        summary.DownloadTime = 0;
    summary.CompanyNameCodePage = body[455];
    summary.CompanyName = StoredTextTrimmed(body.subspan(456, 35));
}

// A date of the technical data, set only when it converts.
void ReadTechnicalDate(TByteReader& r, double& field) {
    double value = 0;
    if (TimeRealToDateTime(r.Bytes(4), value, true))
        field = value;
}

double TechnicalDateOrZero(std::span<const std::uint8_t> bytes) {
    double value = 0;
    return TimeRealToDateTime(bytes, value, true) ? value : 0;
}

void ReadCalibration(std::span<const std::uint8_t> record, TMFileData& summary) {
    const std::string vin = StoredTextTrimmed(record.subspan(95, 17));
    // Taken from each record that has one, whatever its date, so the last non-empty VIN in the
    // block wins.
    if (!vin.empty())
        summary.VehicleIdentificationNumber = vin;
    const double calibrated = TechnicalDateOrZero(record.subspan(155, 4));
    const double next = TechnicalDateOrZero(record.subspan(163, 4));
    // Either a later calibration or a later due date makes this record the one whose workshop,
    // tyre and speed data are kept. A date that did not convert counts as 0 and so cannot beat one
    // already stored.
    if (calibrated > summary.LastCalibration || next > summary.NextCalibration) {
        summary.LastCalibration = calibrated;
        summary.AuthorisedSpeed = record[148];
        summary.TyreSize = StoredTextTrimmed(record.subspan(133, 15));
        summary.WorkshopNameCodePage = record[1];
        summary.WorkshopName = StoredTextTrimmed(record.subspan(2, 35));
        summary.WorkshopAddressCodePage = record[37];
        summary.WorkshopAddress = StoredTextTrimmed(record.subspan(38, 35));
    }
    // Must come after the comparison above, which needs the old due date. Raising it first would
    // hide a record that is newer only by its due date.
    if (next > summary.NextCalibration)
        summary.NextCalibration = next;
}

// Two years after the day of the last calibration; 29 February becomes 28 February.
void DefaultNextCalibration(TMFileData& summary) {
    int year = 0, month = 0, day = 0;
    DecodeDate(summary.LastCalibration, year, month, day);
    // Two years after a leap year is never a leap year, so 29 February would not encode: 29
    // February 2024 gives 28 February 2026.
    if (month == 2 && day == 29)
        day = 28;
    double next = 0;
    if (TryEncodeDate(year + 2, month, day, next))
        summary.NextCalibration = next;
}

// Reads fields in layout order; the 136 bytes before the calibration count are the ones the
// decoder skips as TechnicalIdentificationSize.
void ReadTechnicalSummary(std::span<const std::uint8_t> body, TMFileData& summary) {
    TByteReader r(body);
    summary.ManufacturerNameCodePage = r.U8();
    summary.ManufacturerName = StoredTextTrimmed(r.Bytes(35));
    summary.ManufacturerAddressCodePage = r.U8();
    summary.ManufacturerAddress = StoredTextTrimmed(r.Bytes(35));
    summary.PartNumber = StoredTextTrimmed(r.Bytes(16));
    std::ranges::copy(r.Bytes(8), summary.SerialNumber.begin());
    summary.SoftwareVersion = StoredTextTrimmed(r.Bytes(4));
    ReadTechnicalDate(r, summary.SoftwareInstallationDate);
    ReadTechnicalDate(r, summary.ManufacturingDate);
    summary.ApprovalNumber = StoredTextTrimmed(r.Bytes(8));
    std::ranges::copy(r.Bytes(8), summary.SensorSerialNumber.begin());
    summary.SensorApprovalNumber = StoredTextTrimmed(r.Bytes(8));
    ReadTechnicalDate(r, summary.SensorPairingDate);
    const std::size_t calibrations = r.U8();
    for (std::size_t i = 0; i < calibrations; ++i)
        ReadCalibration(r.Bytes(CalibrationRecordSize), summary);
    // Covers records without a usable due date, where NextCalibration is still 0. It runs after
    // the loop because a later record may supply the date.
    if (summary.NextCalibration < summary.LastCalibration)
        DefaultNextCalibration(summary);
}

// Adds a driver once per key, with the withdrawal minute of the first card record seen, but adds a
// use for each record. A missing time becomes 0. The vehicle key passed to the sink must already
// be set.
void AddCardHolder(const TCardIWRecord& card, TMFileData& summary, TVuCardHolderSink* drivers) {
    const std::string key = NationKey(card.CardNation, card.CardNumber);
    const double withdrawn = card.WithdrawnValid ? card.Withdrawn : 0;
    const double inserted = card.InsertedValid ? card.Inserted : 0;
    // A small tolerance keeps an exact minute from turning into the one before.
    const auto minute = static_cast<std::int64_t>(std::floor(withdrawn * 1440 + 1e-6));
    const bool known =
        std::ranges::any_of(summary.Drivers, [&](const TMFileDriver& d) { return d.DriverKey == key; });
    if (!known)
        summary.Drivers.push_back({key, minute});
    // Zero-padded to ten digits so that text order equals numeric order: day 45000 is minute
    // 64800000 and becomes "0064800000".
    std::string minuteText = std::to_string(minute);
    minuteText.insert(0, minuteText.size() < 10 ? 10 - minuteText.size() : 0, '0');
    summary.DriverUses.emplace_back(minuteText, TMFileDriverUseData(key, card));
    if (drivers != nullptr)
        drivers->AddFromVehicleUnit(key, card, summary.VehicleKey, inserted, withdrawn);
}

void ReadDaySummary(const TVuActivityData& day, TMFileData& summary, TVuCardHolderSink* drivers) {
    const double date = std::floor(day.Date);
    if (date > 0) {
        // 0 stands for "no day yet", so it has to be tested apart from the comparison; otherwise
        // no real day would ever be smaller.
        if (summary.FirstRecord == 0 || summary.FirstRecord > date)
            summary.FirstRecord = date;
        if (summary.LastRecord < date)
            summary.LastRecord = date;
    }
    // A record with neither time valid is passed over, while one valid time is enough.
    for (const TCardIWRecord& card : day.CardIW)
        if (card.InsertedValid || card.WithdrawnValid)
            AddCardHolder(card, summary, drivers);
}

} // namespace

bool ReadVuFileSummary(std::span<const std::uint8_t> image, TMFileData& summary, TVuCardHolderSink* drivers) {
    std::vector<TTransfer> transfers;
    // Fails here for transfers the decoder would merely stop at, so a truncated walk is not
    // mistaken for a complete summary.
    if (image.size() < MinimumImage || !WalkTransfers(image, transfers))
        return false;
    // With several overviews, the first one counts.
    const auto overview = std::ranges::find(transfers, 1, &TTransfer::Trep);
    if (overview == transfers.end())
        return false;
    ReadOverviewSummary(image.subspan(overview->Body, overview->Length), summary);
    summary.VehicleKey = NationKeyNoSpaces(
        summary.RegistrationNation, TachoTextToUtf8(summary.Registration, summary.RegistrationCodePage));
    // A key this short is refused as not identifying a vehicle. The overview fields of the summary
    // are already filled by then, so callers should not use the summary after false.
    if (summary.VehicleKey.size() <= 4)
        return false;
    // All days are checked before any is read, because the decoder only flags an invalid date and
    // carries on.
    for (const TTransfer& transfer : transfers)
        if (transfer.Trep == 2 && !TransferDay(image, transfer))
            return false;
    TMFileDetailsRaw details;
    if (!DecodeVuFile(image, &details))
        return false;
    for (const TVehicleActivityBlock& block : details.ActivityBlocks)
        ReadDaySummary(block.Data, summary, drivers);
    for (const TTransfer& transfer : transfers)
        if (transfer.Trep == 5)
            ReadTechnicalSummary(image.subspan(transfer.Body, transfer.Length), summary);
    // Falls back to the last recorded day, a whole day number without a time; it stays 0 when
    // there is none.
    if (summary.DownloadTime == 0)
        summary.DownloadTime = summary.LastRecord;
    return true;
}

bool ExtractVuFilePeriod(std::span<const std::uint8_t> image, std::span<std::uint8_t> output,
                         std::size_t& outputLength, bool keepPeriodOnly, bool dropSpeed, int firstDay,
                         int lastDay) {
    // The output is a subset of the image, so this one check covers every copy below.
    if (image.size() > output.size())
        return false;
    outputLength = 0;
    std::vector<TTransfer> transfers;
    if (!WalkTransfers(image, transfers))
        return false;
    for (const TTransfer& transfer : transfers) {
        bool keep = !(transfer.Trep == 4 && dropSpeed);
        if (transfer.Trep == 2) {
            const std::optional<int> day = TransferDay(image, transfer);
            if (!day)
                return false;
            // Without a period the day must still lie within 0 to 100000; a day outside is left
            // out without an error. With a period, 45000 to 45006 keeps seven days.
            keep = keepPeriodOnly ? firstDay <= *day && *day <= lastDay : 0 <= *day && *day <= 100000;
        }
        if (!keep)
            continue;
        const auto bytes = image.subspan(transfer.Offset(), transfer.Length + VuTransferHeaderSize);
        // Transfers are copied in image order, header included. The tail that the walk ignores is
        // not copied.
        std::ranges::copy(bytes, output.begin() + static_cast<std::ptrdiff_t>(outputLength));
        outputLength += bytes.size();
    }
    return true;
}

bool WriteVuFilePeriod(std::span<const std::uint8_t> image, const std::string& fileName, bool keepPeriodOnly,
                       bool dropSpeed, int firstDay, int lastDay) {
    // As large as the image, which the extract requires; only the first `length` bytes are
    // written.
    std::vector<std::uint8_t> output(image.size());
    std::size_t length = 0;
    if (!ExtractVuFilePeriod(image, output, length, keepPeriodOnly, dropSpeed, firstDay, lastDay))
        return false;
    return WriteFileAtomic(fileName, std::string_view(reinterpret_cast<const char*>(output.data()), length));
}

} // namespace qelm
