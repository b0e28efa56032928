/*
 * Fills catalogue and activity records from raw download data or from values already decoded; a
 * time that does not convert is held as 0.
 */
#include "acquisition/file_records.h"

#include "acquisition/field_values.h"
#include "acquisition/vu_records.h"

namespace qelm {

// Bytes 0-2 and 3-5 hold the odometers, 6-9 and 10-13 the times; the other 17 bytes are not read.
TCFileVehicleUseData::TCFileVehicleUseData(std::string vehicleKey, std::span<const std::uint8_t, 31> record)
    : VehicleKey(std::move(vehicleKey)), OdometerBegin(StoredOdometer(record.subspan<0, 3>())),
      OdometerEnd(StoredOdometer(record.subspan<3, 3>())),
      FirstUse(StoredTimeOrZero(record.subspan<6, 4>(), false)),
      LastUse(StoredTimeOrZero(record.subspan<10, 4>(), false)) {}

TCFileVehicleUseData::TCFileVehicleUseData(std::string vehicleKey, int odometerBegin, int odometerEnd,
                                           double firstUse, double lastUse)
    : VehicleKey(std::move(vehicleKey)), OdometerBegin(odometerBegin), OdometerEnd(odometerEnd),
      FirstUse(firstUse), LastUse(lastUse) {}

TMFileDriverUseData::TMFileDriverUseData(std::string driverKey, const TCardIWRecord& record)
    : DriverKey(std::move(driverKey)), Slot(static_cast<std::uint8_t>(record.Slot)),
      ManualInputFlag(record.ManualInputFlag) {
    // Each end is judged alone: with a valid insertion but no valid withdrawal, the withdrawal
    // time and odometer both stay 0.
    if (record.InsertedValid) {
        Inserted = record.Inserted;
        OdometerInserted = record.OdometerInserted;
    }
    if (record.WithdrawnValid) {
        Withdrawn = record.Withdrawn;
        OdometerWithdrawn = record.OdometerWithdrawn;
    }
}

TMFileDriverUseData::TMFileDriverUseData(std::string driverKey, int odometerInserted, int odometerWithdrawn,
                                         double inserted, double withdrawn, std::uint8_t slot,
                                         std::uint8_t manualInputFlag)
    : DriverKey(std::move(driverKey)), OdometerInserted(odometerInserted),
      OdometerWithdrawn(odometerWithdrawn), Inserted(inserted), Withdrawn(withdrawn), Slot(slot),
      ManualInputFlag(manualInputFlag) {}

// The top three bits are flags, the next two the activity and the low eleven the minute: 0x19E0
// gives activity 3 at minute 480, a Time of one third.
TChangeData::TChangeData(std::uint16_t word, int index)
    : Index(index), CoDriverSlot((word & 0x8000) != 0), CrewOrKnown((word & 0x4000) != 0),
      CardNotInserted((word & 0x2000) != 0), Activity(static_cast<std::uint8_t>((word >> 11) & 3)) {
    const int minute = word & 0x07FF;
    // Eleven bits reach 2047, so 1441 to 2047 are refused; the flags and activity are set even
    // then.
    Valid = minute <= 1440;
    if (!Valid)
        return;
    // Minute keeps 1440 for 24:00, which tells it from 00:00, as Time is 0 for both.
    Minute = minute;
    // 24:00 is not a time of day.
    Time = minute < 1440 ? minute / 1440.0 : 0;
}

} // namespace qelm
