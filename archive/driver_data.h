#pragma once

// One driver of the archive: the identity from the driver card, licence, qualifications and their
// expiries, employment and contact data, the vehicles used, the catalogued card files and, for a
// card read but not archived, the card image. Kept in "<key>.zqdrv" in the drivers folder.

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

class TDriverData {
public:
    static constexpr const char* CardSource = ":Card:";
    static constexpr std::size_t MaxCardImage = 65536;

    explicit TDriverData(std::string key);
    ~TDriverData();
    TDriverData(const TDriverData&) = delete;
    TDriverData& operator=(const TDriverData&) = delete;

    // A record holding a copy of the image; only a ":Card:" source keeps it afterwards. Unless kept
    // out, the drivers table takes the card's identity and the record (AddCardDriver): then none
    // is returned, and the record is found in the table.
    static std::unique_ptr<TDriverData> CreateFromCard(std::string key, std::span<const std::uint8_t> image,
                                                       const std::string& sourceName, double readTime,
                                                       bool keepOut);
    // The card-file summary of the held image, named after the source; false when it is no card.
    // Unless kept out, the card's vehicles go to the vehicles table.
    bool ApplyCardImage(const std::string& sourceName, bool keepOut, double readTime,
                        TCFileData& summary) const;
    void SetCardImage(std::span<const std::uint8_t> image);
    void ClearCardImage();
    std::span<const std::uint8_t> CardImage() const { return FCardImage; }
    bool HasCardImage() const { return !FCardImage.empty(); }
    bool HasCardData() const { return !CardFiles.empty() || HasCardImage(); }

    void SetIdentity(const std::string& surname, const std::string& firstNames, double birthDate,
                     const std::string& language);
    void SetSurname(const std::string& text) { Surname = text; }
    void SetFirstNames(const std::string& text) { FirstNames = text; }
    void SetLanguage(const std::string& text) { Language = text; }

    // The dates that feed the anniversary and due-date indexes; dates of 0 or less are ignored.
    void SetBirthDate(double date);
    void SetEntryDate(double date);
    void SetCardExpiry(double date);
    void SetExitDate(double date);
    void SetLicenceExpiry(double date);
    void SetVocationalExpiry(double date);
    void SetPhotoExpiry(double date);
    void SetAdrExpiry(double date);
    void SetCpcExpiry(double date);
    // The field and its entry of the anniversary or due-date index.
    void ClearEntryDate();
    void ClearExitDate();
    void ClearAdrExpiry();
    void ClearCpcExpiry();
    void ClearLicenceExpiry();
    void ClearVocationalExpiry() { FVocationalExpiry = 0; }
    void ClearPhotoExpiry() { FPhotoExpiry = 0; }

    double BirthDate() const { return FBirthDate; }
    double EntryDate() const { return FEntryDate; }
    double CardExpiry() const { return FCardExpiry; }
    double ExitDate() const { return FExitDate; }
    double LicenceExpiry() const { return FLicenceExpiry; }
    double VocationalExpiry() const { return FVocationalExpiry; }
    double PhotoExpiry() const { return FPhotoExpiry; }
    double AdrExpiry() const { return FAdrExpiry; }
    double CpcExpiry() const { return FCpcExpiry; }
    const std::string& CompanyId() const { return FCompanyId; }
    std::uint8_t Active() const { return FActive; }

    // Moves the key between the branches' driver-key sets; saves unless loading.
    void SetCompany(const std::string& id);
    // The same without the save, for a change that is saved as a whole.
    void MoveToCompany(const std::string& id);
    void SetActive(std::uint8_t active);
    void LeaveCompany();
    void AddLicenceCheck(int day);
    int LastLicenceCheck() const { return LicenceChecks.empty() ? 0 : LicenceChecks.back(); }
    std::string LicenceNumber() const;
    TProfilesData* Profile() const;
    std::string SearchText() const;
    // The cached 42 x 57 thumbnail; the photo folder is searched once until ResetPhoto.
    const TPhotoBitmap* Photo();
    void ResetPhoto();
    void MarkDownloaded();
    // Upper-case DVLA; a United Kingdom licence expires at 70 unless a later expiry is known.
    void NormalizeLicence();
    // The default licence expiry of a card: 70th birthday in the United Kingdom, 50th elsewhere.
    void SetDefaultLicenceExpiry();

    void Save();
    void DeleteFiles();
    // The file's lines as written, without the closing save stamp.
    std::vector<std::string> FileLines() const;
    // Fills a record created with `Loading` set from a driver file's lines after the header.
    void ReadLines(std::span<const std::string> lines);
    // Puts back the values of FileLines taken before a change that could not be saved.
    void Restore(std::span<const std::string> lines);
    // The driver file's name in a drivers folder.
    std::string FileName() const;

    void MergeVehicles(const std::vector<TCFileVehicle>& vehicles);
    void MergeVehicleUses(std::vector<TCFileVehicleUseData>& uses);
    void AddVehicleUse(const std::string& vehicleKey, double firstUse, double lastUse);
    void ParseVehicleUses(std::string_view text);
    // Appends the key with its minute, or raises a smaller stored minute; true when anything changed.
    bool NoteVehicle(const std::string& vehicleKey, std::int64_t minute);

    const std::string Key;
    std::uint8_t CardNation = 0;
    std::string CardNumber;
    int ProfileId = 0;
    std::string Surname;
    std::string FirstNames;
    std::string Language;
    std::string CardLicenceAuthority;
    std::uint8_t CardLicenceNation = 0;
    std::string CardLicenceNumber;
    std::string CardAuthority;
    double CardIssueDate = 0;
    double CardValidFrom = 0;
    int Title = 0;
    std::string Street;
    std::string PostCode;
    std::string City;
    std::string Phone;
    std::string Mobile;
    std::string Email;
    std::uint8_t PublicTransport = 0;
    std::string Country;
    std::string PersonnelNumber;
    std::string Division;
    std::string Position;
    std::uint8_t Status = 0;
    int VacationDays = 0;
    std::string ManualLicenceAuthority;
    std::string ManualLicenceNumber;
    int ManualLicenceCountry = 0;
    std::uint8_t UseManualLicence = 0;
    std::vector<int> LicenceChecks;
    std::string LicenceTokenId;
    std::string AdrNumber;
    std::string AdrClasses;
    std::string CpcNumber;
    std::string Remark;
    std::uint8_t Manual = 0;
    double LastDownload = 0;
    double Crd = 0;
    std::uint8_t Crt = 0;
    std::vector<TCFileVehicle> Vehicles;
    TOwnedIntTree<TCFileVehicleUseData> VehicleUses;

    std::vector<TArchivedFile> CardFiles;
    // Where the log, use, calendar and shift views stood when another driver was shown.
    int LogListPos = 0;
    int UseListPos = 0;
    int CalListPos = 0;
    int ShiftListPos = 0;
    // The period an export or report chose for the driver; kept in memory only, never in the file.
    double ExportFrom = 0;
    double ExportTo = 0;
    bool Loading = false;
    bool HasBirthDate = false;
    bool CardOnly = false;
    bool Modified = false;
    // Names made up for showing the program: the record is never written again this run.
    bool Anonymized = false;

private:
    double FBirthDate = 0;
    double FEntryDate = 0;
    double FCardExpiry = 0;
    double FExitDate = 0;
    double FLicenceExpiry = 0;
    double FVocationalExpiry = 0;
    double FPhotoExpiry = 0;
    double FAdrExpiry = 0;
    double FCpcExpiry = 0;
    std::string FCompanyId;
    std::uint8_t FActive = 1;
    std::vector<std::uint8_t> FCardImage;
    std::unique_ptr<TPhotoBitmap> FThumbnail;
    bool FPhotoLooked = false;
};

} // namespace qelm
