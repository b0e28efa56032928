/*
 * Turns the bytes of a vehicle unit download into the records of TMFileDetailsRaw. DecodeVuFile
 * walks the image block by block: it reads a two-byte header, and ReadBlock picks the reader for
 * the body by its TREP number. The walk and the block readers share one TByteReader, so each body
 * must be consumed to its last byte for the next header to be found. A read past the end surfaces
 * as TReadPastEnd, which DecodeVuFile turns into false. Date-times that do not convert do not stop
 * the walk; they only clear the valid flag beside them.
 */
#include "acquisition/vu_decoder.h"

#include "acquisition/byte_reader.h"

namespace qelm {

namespace {

constexpr std::size_t MinimumImage = 500;
// The walk stops once this many bytes or fewer remain, so a short tail is neither decoded nor
// treated as an error.
constexpr std::size_t TrailingIgnored = 130;
constexpr std::uint8_t PositiveResponse = 0x76;
constexpr std::size_t CertificatesSize = 2 * 194;
// Skipped together with the certificates: 388 + 32 = 420 bytes come before the first overview
// field decoded here.
constexpr std::size_t VehicleIdentificationSize = 17 + 1 + 14; // VIN, nation, registration
constexpr std::size_t TechnicalIdentificationSize = 136;
constexpr std::size_t CalibrationRecordSize = 167;
constexpr std::size_t SignatureSize = 128;

// Reads the fields of one block in layout order; every read is bounded by the image.
class TVuBlockReader {
public:
    // Keeps references only, so the reader and the zone must outlive this object.
    TVuBlockReader(TByteReader& reader, const TTimeZone& zone) : R(reader), FZone(zone) {}

    std::uint8_t Byte() { return R.U8(); }
    std::uint16_t Word() { return R.U16(); }
    int Odometer() { return StoredOdometer(R.Bytes(3).first<3>()); }
    void Skip(std::size_t count) { R.Skip(count); }

    // The return value is the valid flag that callers store beside the time. Without seconds the
    // result is cut to the minute, as place entries need.
    bool LocalTime(double& value, bool withSeconds = true) {
        return StoredTimeToLocal(R.Bytes(4).first<4>(), value, withSeconds, FZone);
    }
    // Gives the day as stored, with no shift to local time. The cast drops the time of day, so
    // 45000.75 becomes 45000.
    bool UtcDay(double& value) {
        const bool valid = StoredTimeToDateTime(R.Bytes(4).first<4>(), value, false);
        value = static_cast<double>(static_cast<std::int64_t>(value));
        return valid;
    }
    std::string Text(std::size_t width) { return StoredTextTrimmed(R.Bytes(width)); }
    // The code page byte precedes the text, so a field of width 35 takes 36 bytes of the image.
    std::string Text(std::size_t width, std::uint8_t& codePage) {
        codePage = R.U8();
        return Text(width);
    }
    // A full card number: card type, issuing nation, 16 characters.
    void CardNumber(std::uint8_t& nation, std::string& number) {
        std::uint8_t cardType = 0;
        CardNumber(cardType, nation, number);
    }
    void CardNumber(std::uint8_t& cardType, std::uint8_t& nation, std::string& number) {
        cardType = R.U8();
        nation = R.U8();
        number = Text(16);
    }

    // A list whose records must all lie within the image before any is read.
    template <typename TRecord, typename TReadOne>
    void List(std::size_t count, std::size_t width, std::vector<TRecord>& records, TReadOne readOne) {
        // Checked before the resize, so a corrupt count cannot cause a huge allocation: a 16-bit
        // count of 65535 card records would claim 65535 * 129 = 8453895 bytes. The width passed in
        // must equal what readOne consumes, or the check covers the wrong range.
        if (!R.Has(count, width))
            throw TReadPastEnd();
        records.resize(count);
        for (TRecord& record : records)
            readOne(record);
    }

    // The number of bytes read comes from the target's type, so resizing an array field in the
    // records also changes the layout read here.
    template <std::size_t Size> void Copy(std::array<std::uint8_t, Size>& target) {
        auto bytes = R.Bytes(Size);
        std::copy(bytes.begin(), bytes.end(), target.begin());
    }
    void Signature(TVuSignature& signature) { Copy(signature); }

private:
    TByteReader& R;
    const TTimeZone& FZone;
};

// Consumes 98 bytes: two times of 4, two texts of 36 and a card number of 18. ReadOverview passes
// the same width to List.
void ReadLock(TVuBlockReader& r, TLockRecord& lock) {
    lock.LockInValid = r.LocalTime(lock.LockIn);
    lock.LockOutValid = r.LocalTime(lock.LockOut);
    lock.CompanyName = r.Text(35, lock.CompanyNameCodePage);
    lock.CompanyAddress = r.Text(35, lock.CompanyAddressCodePage);
    r.CardNumber(lock.CardNation, lock.CardNumber);
}

// Consumes 31 bytes: 1 + 4 + 18 + 4 + 4.
void ReadControl(TVuBlockReader& r, TControlRecord& control) {
    control.ControlType = r.Byte();
    control.ControlTimeValid = r.LocalTime(control.ControlTime);
    r.CardNumber(control.CardType, control.CardNation, control.CardNumber);
    control.PeriodBeginValid = r.LocalTime(control.PeriodBegin);
    control.PeriodEndValid = r.LocalTime(control.PeriodEnd);
}

void ReadOverview(TVuBlockReader& r, TVuOverviewData& overview) {
    r.Skip(CertificatesSize + VehicleIdentificationSize);
    overview.CurrentTimeValid = r.LocalTime(overview.CurrentTime);
    overview.PeriodBeginValid = r.LocalTime(overview.PeriodBegin);
    overview.PeriodEndValid = r.LocalTime(overview.PeriodEnd);
    overview.CardSlotsStatus = r.Byte();
    overview.DownloadTimeValid = r.LocalTime(overview.DownloadTime);
    r.CardNumber(overview.DownloadCardType, overview.DownloadCardNation, overview.DownloadCardNumber);
    overview.DownloadCompanyName = r.Text(35, overview.DownloadCompanyCodePage);
    // The count byte is read while the arguments are evaluated, so it is consumed before List
    // checks the records that follow it.
    r.List(r.Byte(), 98, overview.Locks, [&](TLockRecord& lock) { ReadLock(r, lock); });
    r.List(r.Byte(), 31, overview.Controls, [&](TControlRecord& control) { ReadControl(r, control); });
    r.Signature(overview.Signature);
}

// Consumes 129 bytes. The fields that are not kept still have to be skipped, since they count
// towards that width.
void ReadCardIW(TVuBlockReader& r, TCardIWRecord& card) {
    card.Surname = r.Text(35, card.SurnameCodePage);
    card.FirstNames = r.Text(35, card.FirstNamesCodePage);
    r.CardNumber(card.CardNation, card.CardNumber);
    r.Skip(4); // card expiry date
    card.InsertedValid = r.LocalTime(card.Inserted);
    card.OdometerInserted = r.Odometer();
    card.Slot = r.Byte();
    card.WithdrawnValid = r.LocalTime(card.Withdrawn);
    card.OdometerWithdrawn = r.Odometer();
    r.Skip(1 + 14 + 4); // previous vehicle
    card.ManualInputFlag = r.Byte();
}

void ReadPlace(TVuBlockReader& r, TPlaceRecord& place) {
    // The record holds the nation as an int, which cannot bind to the byte reference CardNumber
    // fills, hence the local variable.
    std::uint8_t nation = 0;
    r.CardNumber(nation, place.CardNumber);
    place.CardNation = nation;
    place.EntryTimeValid = r.LocalTime(place.EntryTime, false);
    place.EntryType = r.Byte();
    place.Country = r.Byte();
    place.Region = r.Byte();
    place.Odometer = r.Odometer();
}

void ReadCondition(TVuBlockReader& r, TVuConditionRecord& condition) {
    condition.EntryTimeValid = r.LocalTime(condition.EntryTime);
    condition.ConditionType = r.Byte();
}

// Card records, change words and conditions have 16-bit counts, while places have an 8-bit one.
// Reading the wrong count size would shift all that follows in the block.
void ReadActivities(TVuBlockReader& r, TVuActivityData& day) {
    day.DateValid = r.UtcDay(day.Date);
    day.OdometerMidnight = r.Odometer();
    r.List(r.Word(), 129, day.CardIW, [&](TCardIWRecord& card) { ReadCardIW(r, card); });
    r.List(r.Word(), 2, day.Changes, [&](std::uint16_t& word) { word = r.Word(); });
    r.List(r.Byte(), 28, day.Places, [&](TPlaceRecord& place) { ReadPlace(r, place); });
    r.List(r.Word(), 5, day.Conditions, [&](TVuConditionRecord& c) { ReadCondition(r, c); });
    r.Signature(day.Signature);
}

// Faults and events share their first fields.
template <typename TRecord> void ReadFaultFields(TVuBlockReader& r, TRecord& record, std::uint8_t& type) {
    type = r.Byte();
    record.Purpose = r.Byte();
    record.BeginValid = r.LocalTime(record.Begin);
    record.EndValid = r.LocalTime(record.End);
    r.CardNumber(record.DriverBeginNation, record.DriverBeginCard);
    r.CardNumber(record.CoDriverBeginNation, record.CoDriverBeginCard);
    r.CardNumber(record.DriverEndNation, record.DriverEndCard);
    r.CardNumber(record.CoDriverEndNation, record.CoDriverEndCard);
}

void ReadOverspeed(TVuBlockReader& r, TVuOverSpeedingEventRecord& overspeed) {
    overspeed.EventType = r.Byte();
    overspeed.Purpose = r.Byte();
    overspeed.BeginValid = r.LocalTime(overspeed.Begin);
    overspeed.EndValid = r.LocalTime(overspeed.End);
    overspeed.MaxSpeed = r.Byte();
    overspeed.AverageSpeed = r.Byte();
    r.CardNumber(overspeed.CardNation, overspeed.CardNumber);
    overspeed.SimilarEvents = r.Byte();
}

void ReadTimeAdjustment(TVuBlockReader& r, TVuTimeAdjRecord& adjustment) {
    adjustment.OldTimeValid = r.LocalTime(adjustment.OldTime);
    adjustment.NewTimeValid = r.LocalTime(adjustment.NewTime);
    adjustment.WorkshopName = r.Text(35, adjustment.WorkshopNameCodePage);
    adjustment.WorkshopAddress = r.Text(35, adjustment.WorkshopAddressCodePage);
    r.CardNumber(adjustment.WorkshopCardNation, adjustment.WorkshopCardNumber);
}

void ReadEvents(TVuBlockReader& r, TVuEventData& events) {
    r.List(r.Byte(), 82, events.Faults,
           [&](TVuFaultRecord& fault) { ReadFaultFields(r, fault, fault.FaultType); });
    r.List(r.Byte(), 83, events.Events, [&](TVuEventRecord& event) {
        ReadFaultFields(r, event, event.EventType);
        // The byte that makes an event record 83 bytes wide against 82 for a fault.
        event.SimilarEvents = r.Byte();
    });
    events.LastOverspeedControlValid = r.LocalTime(events.LastOverspeedControl);
    events.FirstOverspeedSinceValid = r.LocalTime(events.FirstOverspeedSince);
    events.OverspeedsSince = r.Byte();
    r.List(r.Byte(), 31, events.Overspeeds,
           [&](TVuOverSpeedingEventRecord& overspeed) { ReadOverspeed(r, overspeed); });
    r.List(r.Byte(), 98, events.TimeAdjustments,
           [&](TVuTimeAdjRecord& adjustment) { ReadTimeAdjustment(r, adjustment); });
    r.Signature(events.Signature);
}

void ReadSpeed(TVuBlockReader& r, TVuSpeedData& speed) {
    // Each record is a 4-byte start time and 60 speed bytes, 64 in all.
    r.List(r.Word(), 64, speed.Blocks, [&](TVuSpeedBlockRecord& block) {
        block.BeginValid = r.LocalTime(block.Begin);
        r.Copy(block.Speeds);
    });
    r.Signature(speed.Signature);
}

// Nothing of this block is kept here; ReadVuFileSummary reads it from the image itself. The length
// still has to be worked out to reach the next header: with 3 calibrations, 3 * 167 + 128 = 629
// bytes follow the count.
void SkipTechnicalData(TVuBlockReader& r) {
    r.Skip(TechnicalIdentificationSize);
    const std::size_t calibrations = r.Byte();
    r.Skip(calibrations * CalibrationRecordSize + SignatureSize);
}

// Decodes the block whose body starts at the reader; false for a TREP that ends the walk.
bool ReadBlock(TVuBlockReader& r, std::uint8_t trep, TMFileDetailsRaw& details) {
    switch (trep) {
    case 1:
        ReadOverview(r, details.Overview);
        return true;
    case 2:
        // The new element is added before it is filled, so a read that fails midway leaves a
        // partial block at the end of the list. A repeated overview, by contrast, overwrites the
        // previous one.
        ReadActivities(r, details.ActivityBlocks.emplace_back().Data);
        return true;
    case 3:
        ReadEvents(r, details.EventBlocks.emplace_back().Data);
        return true;
    case 4:
        ReadSpeed(r, details.SpeedBlocks.emplace_back().Data);
        return true;
    case 5:
        SkipTechnicalData(r);
        return true;
    default:
        return false;
    }
}

} // namespace

bool DecodeVuFile(std::span<const std::uint8_t> image, TMFileDetailsRaw* details, const TTimeZone& zone) {
    if (details == nullptr || image.size() < MinimumImage)
        return false;
    TByteReader reader(image);
    TVuBlockReader blocks(reader, zone);
    try {
        // More than 130 remaining bytes also guarantees that both header bytes can be read.
        while (reader.Remaining() > TrailingIgnored) {
            if (reader.U8() != PositiveResponse)
                return false;
            // Another TREP ends the walk with success and keeps the blocks decoded so far.
            // WalkTransfers in the file summary is stricter and fails on such an image.
            if (!ReadBlock(blocks, reader.U8(), *details))
                return true;
        }
    } catch (const TReadPastEnd&) {
        return false;
    }
    return true;
}

bool DecodeVuFile(std::span<const std::uint8_t> image, TMFileDetailsRaw* details) {
    return DecodeVuFile(image, details, ConfiguredTimeZone());
}

} // namespace qelm
