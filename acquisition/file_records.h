#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace qelm {

struct TCardIWRecord;

// Largest sizes a first-generation driver card allows for each kept EF.
constexpr std::size_t ApplicationIdentificationSize = 10;
constexpr std::size_t IdentificationSize = 143;
constexpr std::size_t EventsDataSize = 1728;
constexpr std::size_t FaultsDataSize = 1152;
constexpr std::size_t DriverActivityDataSize = 13780;
constexpr std::size_t DrivingLicenceInfoSize = 53;
constexpr std::size_t VehiclesUsedSize = 6202;
constexpr std::size_t ControlActivityDataSize = 46;
constexpr std::size_t SpecificConditionsSize = 280;
constexpr std::size_t PlacesSize = 1121;

// The raw elementary files of one card download, as stored (big-endian numbers),
// each from the start of its buffer.
struct TCFileDetailsRaw {
    bool Valid = false;
    bool HasApplicationIdentification = false;
    bool HasIdentification = false;
    bool HasEventsData = false;
    bool HasFaultsData = false;
    bool HasDriverActivityData = false;
    bool HasVehiclesUsed = false;
    bool HasDrivingLicenceInfo = false;
    bool HasControlActivityData = false;
    bool HasPlaces = false;
    bool HasSpecificConditions = false;
    std::array<std::uint8_t, ApplicationIdentificationSize> ApplicationIdentification{};
    std::array<std::uint8_t, IdentificationSize> Identification{};
    std::array<std::uint8_t, EventsDataSize> EventsData{};
    std::array<std::uint8_t, FaultsDataSize> FaultsData{};
    std::array<std::uint8_t, DriverActivityDataSize> DriverActivityData{};
    std::array<std::uint8_t, DrivingLicenceInfoSize> DrivingLicenceInfo{};
    std::array<std::uint8_t, VehiclesUsedSize> VehiclesUsed{};
    std::array<std::uint8_t, ControlActivityDataSize> ControlActivityData{};
    std::array<std::uint8_t, SpecificConditionsSize> SpecificConditions{};
    std::array<std::uint8_t, PlacesSize> Places{};
};

// One vehicles-used record of a card.
struct TCFileVehicleUseData {
    TCFileVehicleUseData(std::string vehicleKey, std::span<const std::uint8_t, 31> record);
    TCFileVehicleUseData(std::string vehicleKey, int odometerBegin, int odometerEnd, double firstUse,
                         double lastUse);

    std::string VehicleKey;
    int OdometerBegin = 0;
    int OdometerEnd = 0;
    double FirstUse = 0; // UTC, whole minutes
    double LastUse = 0;
};

// A vehicle met on a card, with the first use of the first record met for it in
// whole minutes (date-time × 1440, truncated).
struct TCFileVehicle {
    std::string VehicleKey;
    std::int64_t FirstUseMinutes = 0;
};

// One card file in the card-file catalogue.
struct TCFileData {
    std::string FileName;
    std::int64_t FileSize = 0;
    double FileDate = 0;
    double FirstActivity = 0;
    double LastActivity = 0;
    std::string CardNumber; // 16 characters as stored
    int CardNation = 0;
    double CardValidityBegin = 0;
    double CardIssueDate = 0;
    double CardExpiryDate = 0;
    std::string DriverKey;
    std::string Surname; // in the card's code page
    int SurnameCodePage = 0;
    std::string FirstNames;
    int FirstNamesCodePage = 0;
    std::string PreferredLanguage;
    double BirthDate = 0;
    std::string IssuingAuthority;
    int IssuingAuthorityCodePage = 0;
    int LicenceAuthorityCodePage = 0;
    std::string LicenceAuthority;
    int LicenceNation = 0;
    std::string LicenceNumber;
    std::vector<TCFileVehicle> Vehicles; // ascending by first use
    std::vector<TCFileVehicleUseData> VehicleUses;
    double DownloadDate = 0;
};

// One card insertion recorded by a vehicle unit.
struct TMFileDriverUseData {
    // Times and odometers are taken only where the record's time converted.
    TMFileDriverUseData(std::string driverKey, const TCardIWRecord& record);
    TMFileDriverUseData(std::string driverKey, int odometerInserted, int odometerWithdrawn, double inserted,
                        double withdrawn, std::uint8_t slot, std::uint8_t manualInputFlag);

    std::string DriverKey;
    int OdometerInserted = 0;
    int OdometerWithdrawn = 0;
    double Inserted = 0; // local time, 0 when missing
    double Withdrawn = 0;
    std::uint8_t Slot = 0;
    std::uint8_t ManualInputFlag = 0;
};

// A driver met in a vehicle unit file, with the withdrawal of the first card
// record met for the key in whole minutes (0 when missing).
struct TMFileDriver {
    std::string DriverKey;
    std::int64_t WithdrawnMinutes = 0;
};

// One vehicle unit file in the vehicle-file catalogue.
struct TMFileData {
    std::string FileName;
    std::int64_t FileSize = 0;
    double FileDate = 0;
    double FirstRecord = 0;
    double LastRecord = 0;
    std::string Registration; // in the file's code page
    int RegistrationCodePage = 0;
    int RegistrationNation = 0;
    std::string VehicleKey;
    double NextCalibration = 0;
    std::string CompanyName;
    int CompanyNameCodePage = 0;
    double DownloadTime = 0;
    std::string VehicleIdentificationNumber;
    double LastCalibration = 0;
    std::string WorkshopName;
    int WorkshopNameCodePage = 0;
    std::string WorkshopAddress;
    int WorkshopAddressCodePage = 0;
    int AuthorisedSpeed = 0;
    std::string TyreSize;
    int ManufacturerNameCodePage = 0;
    std::string ManufacturerName;
    int ManufacturerAddressCodePage = 0;
    std::string ManufacturerAddress;
    std::string PartNumber;
    std::array<std::uint8_t, 8> SerialNumber{};
    std::string SoftwareVersion;
    double SoftwareInstallationDate = 0;
    double ManufacturingDate = 0;
    std::string ApprovalNumber;
    std::array<std::uint8_t, 8> SensorSerialNumber{};
    std::string SensorApprovalNumber;
    double SensorPairingDate = 0;
    std::vector<TMFileDriver> Drivers;
    // The withdrawal minute as ten zero-padded digits with the card record.
    std::vector<std::pair<std::string, TMFileDriverUseData>> DriverUses;
    double SpareDate = 0; // kept for the catalogue; no decoder sets it
};

// One activity change word (the regulation's ActivityChangeInfo).
struct TChangeData {
    TChangeData(std::uint16_t word, int index);

    int Index = 0;
    bool Valid = false;
    double Time = 0; // fraction of a day; 0 for minute 1440
    int Minute = 0;
    bool CoDriverSlot = false;
    bool CrewOrKnown = false;
    int Duration = 0; // set by the day models
    bool CardNotInserted = false;
    std::uint8_t Activity = 0;
    std::string Text1;
    std::string Text2;
};

} // namespace qelm
