#pragma once

// One vehicle of the archive: registration, the technical data its vehicle unit reports, the
// inspection and calibration dates, owner, dimensions and insurance data, the drivers seen on it
// and its catalogued vehicle-unit files. Kept in "<key>.zqveh" in the vehicles folder.

#include "acquisition/file_records.h"
#include "archive/archived_file.h"
#include "archive/owned_tree.h"
#include "archive/photo_bitmap.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qelm {

class TProfilesData;

class TVehicleData {
public:
    explicit TVehicleData(std::string key);
    ~TVehicleData();
    TVehicleData(const TVehicleData&) = delete;
    TVehicleData& operator=(const TVehicleData&) = delete;

    // "(" nation abbreviation or "?", ") " and the registration.
    std::string DisplayName() const;
    void SetCompany(const std::string& id);
    // The same without the save, for a change that is saved as a whole.
    void MoveToCompany(const std::string& id);
    void SetActive(std::uint8_t active);
    void LeaveCompany();
    // Any date: one of 0 or less removes the due-date entry.
    void SetNextInspection(double date);
    void SetNextSafetyCheck(double date);
    // The due-date index holds one calibration: from vehicle-unit data, else the typed date.
    void SetNextCalibration(double date);
    void SetManualNextCalibration(double date);

    double NextInspection() const { return FNextInspection; }
    double NextSafetyCheck() const { return FNextSafetyCheck; }
    double NextCalibration() const { return FNextCalibration; }
    double ManualNextCalibration() const { return FManualNextCalibration; }
    const std::string& CompanyId() const { return FCompanyId; }
    std::uint8_t Active() const { return FActive; }

    TProfilesData* Profile() const;
    std::string SearchText() const;
    // The cached 76 x 57 thumbnail; the photo folder is searched once until ResetPhoto.
    const TPhotoBitmap* Photo();
    void ResetPhoto();

    void Save();
    void DeleteFiles();
    std::vector<std::string> FileLines() const;
    void ReadLines(std::span<const std::string> lines);
    // Puts back the values of FileLines taken before a change that could not be saved.
    void Restore(std::span<const std::string> lines);
    std::string FileName() const;

    void MergeDrivers(const std::vector<TMFileDriver>& drivers);
    void MergeDriverUses(std::vector<TMFileDriverUseData>& uses);
    void AddDriverUse(const std::string& driverKey, double firstUse, double lastUse);
    void ParseDriverUses(std::string_view text);
    // Appends the key with its minute, or raises a smaller stored minute; true when anything changed.
    bool NoteDriver(const std::string& driverKey, std::int64_t minute);

    const std::string Key;
    int Nation = 0;
    std::string Registration;
    int ProfileId = 0;
    double LastCalibration = 0;
    double LastDownload = 0;
    double Crd = 0;
    std::string WorkshopName;
    std::string WorkshopAddress;
    std::string UnitMaker;
    std::string UnitMakerAddress;
    std::string UnitPartNumber;
    std::string UnitSerialNumber;
    std::string SoftwareVersion;
    double SoftwareInstallDate = 0;
    double UnitManufactureDate = 0;
    std::string UnitApprovalNumber;
    std::string SensorSerialNumber;
    std::string SensorApprovalNumber;
    double SensorPairingDate = 0;
    std::string Remark;
    std::string Brand;
    double FirstRegistration = 0;
    double PurchaseDate = 0;
    std::string ChassisNumber;
    std::string EngineNumber;
    std::string InternalNumber;
    std::string CostCentre;
    int PurchaseOdometer = -1;
    std::uint8_t AnalogueTachograph = 0;
    std::uint8_t VehicleType = 0;
    int OuterHeight = 0;
    int InnerHeight = 0;
    int Length = 0;
    int Width = 0;
    int PalletPlaces = 0;
    int EmptyWeight = 0;
    int Payload = 0;
    std::string TyreSizeFront;
    std::string TyreSizeRear;
    int AuthorisedSpeed = 0;
    std::string ManualChassisNumber;
    std::string ManualTyreSizeFront;
    std::string ManualTyreSizeRear;
    int ManualMaxSpeed = 0;
    std::string Insurer[2];
    std::string Policy[2];
    std::string InsuranceCost[2];
    std::string InsuranceRemark[2];
    std::uint8_t Manual = 0;
    std::vector<TMFileDriver> Drivers;
    TOwnedIntTree<TMFileDriverUseData> DriverUses;

    std::vector<TArchivedFile> VehicleUnitFiles;
    // Where the log, use, calendar and speed views stood when another vehicle was shown.
    int LogListPos = 0;
    int UseListPos = 0;
    int CalListPos = 0;
    int SpeedListPos = 0;
    // The period an export or report chose for the vehicle; kept in memory only, never in the file.
    double ExportFrom = 0;
    double ExportTo = 0;
    bool Loading = false;
    bool Modified = false;
    // A made-up registration for showing the program: the record is never written again this run.
    bool Anonymized = false;

private:
    double FNextInspection = 0;
    double FNextSafetyCheck = 0;
    double FNextCalibration = 0;
    double FManualNextCalibration = 0;
    std::string FCompanyId;
    std::uint8_t FActive = 1;
    std::unique_ptr<TPhotoBitmap> FThumbnail;
    bool FPhotoLooked = false;
};

} // namespace qelm
