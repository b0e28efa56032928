#pragma once

// The one settings object: archive folders, connection values, reminder intervals, archiving and
// sending choices, date, time and time-zone choices and hint switches. Loaded from and saved to
// the program's registry key; it also computes the archive's folder tree, checks network folders
// and hands out the running numbers kept in the counter file "Set.zqdb" of the data folder.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qelm {

class TZeqAppSettings {
public:
    TZeqAppSettings();

    void Load();
    void Save();
    void ResetToDefaults();

    std::string DataPath() const;
    std::string DataPath2() const;
    std::string DriversPath() const;
    std::string DriversPath2() const;
    std::string AttestsPath() const;
    std::string AttestsPath2() const;
    std::string VehiclesPath() const;
    std::string VehiclesPath2() const;
    std::string CommentsPath() const;
    std::string CommentsPath2() const;
    std::string ImagesPath() const;
    std::string ImagesPath2() const;
    std::string CFilesPath() const;
    std::string CFilesPath2() const;
    std::string MFilesPath() const;
    std::string MFilesPath2() const;

    bool EnsureDataFolders();
    // DataFolder1 lies on a drive path whose drive is gone.
    bool DataFolderDriveMissing() const;
    // Fills the list with the servers of network folders that do not answer; true when none.
    bool CheckFolderServers(std::vector<std::string>* servers);
    void ResetUnreachableFolders(const std::vector<std::string>* servers);
    // The server of a network path ("//server/..."), in small letters; empty for any other path.
    static std::string UncServerName(const std::string& path);
    bool IsDefaultDataFolder() const;
    bool RefreshImportFolder();
    bool RefreshImportFolder2();
    std::string OutsideArchiveFolder() const;

    int NextManualNumber();
    // Never below `atLeast`; the counter then goes on from the number handed out.
    int NextCompanyNumber(int atLeast = 0);
    std::string NewManualKey(int nation);
    std::string NewCompanyId(int atLeast = 0);

    static int UiNationCode();
    static int SystemTimeZone();
    // -bias / 60, truncated, clamped to 0..2.
    static int TimeZoneFromBias(int biasMinutes);
    int DrvLicenseWarnDays() const;
    // Whether an FTP server, an e-mail recipient was entered at all: without one there is nothing
    // to upload to or mail to, so the sending questions stay away.
    bool FtpSetUp() const;
    bool EmailSetUp() const;

    std::string DataFolder1;
    std::string DataFolder2;
    std::string DefaultDataFolder;
    std::string DefaultImportFolder;
    bool AskSaveArchive = false;
    bool AutoSaveArchive = true;
    bool AutoSaveMFiles = true;
    bool AutoSaveMCFiles = true;
    bool AskSendEmail = true;
    bool AutoSendEmail = false;
    bool UseDefaultEmailSubject = true;
    std::string ReminderEmailSubject;
    std::string FileExtension;
    std::string EmailSMTPServer;
    std::string EmailRecipient;
    std::string EmailSender;
    std::string EmailUserName;
    std::string EmailPassword;
    bool EmailAuthenticate = false;
    bool EmailUsePGP = false;
    std::string EmailPGPKeyFile;
    int CSaveAfter = 0;
    int CAskAfter = 0;
    int CRemindAfter = 21;
    bool CRemind = true;
    bool CShowReminder = true;
    bool DoubleSave = false;
    bool ShowAskAssign = true;
    bool AskSendFTP = true;
    bool AutoSendFTP = false;
    std::string FTPServer;
    int FTPPort = 21;
    std::string FTPFolder;
    std::string FTPUserName;
    std::string FTPPassword;
    bool FTPUploadToSubFolders = false;
    std::string VantorServer;
    int VantorPort = 80;
    bool LShowReminder = false;
    bool AutoDirectPrint = false;
    bool AskDirectPrint = true;
    std::string DirectPrinter;
    int MRemindAfter = 70;
    bool MRemind = true;
    bool MShowReminder = true;
    std::string MessageFolder;
    std::string ImportFolder;
    std::string ImportFolder2;
    std::string VantorTempFolder;
    std::string DataBackupFolder;
    // The update check's addresses and the public key its downloads must be signed with (a file
    // name in the program folder); read only, on no options page.
    std::string UpdateCheckURL = "https://update.qelm.example/test/php/zequpdatecheck3.php?";
    std::string UpdatePageURL = "https://www.qelm.example/update.php?";
    std::string UpdateKeyFile = "update-key.asc";
    std::string OutsideProgramFolder;
    int ImportInterval = 0;
    bool EmailUseDefault = false;
    bool AskDelKey = true;
    bool AutoDelKey = false;
    int HandleOutdatedFiles = 0; // 0 ask, 1 leave, 2 delete, 3 move into DataBackupFolder
    bool SelfEmployedDriver = true;
    int DateFormat = 0;
    int TimeFormat = 0;
    int TimeZone = 0;
    std::string CompanyName;
    std::string CompanyStreet;
    std::string CompanyPLZ;
    std::string CompanyRegion;
    std::string CompanyCity;
    int CompanyCountry = 0;
    std::string CompanyTel;
    std::string CompanyFax;
    std::string CompanyEmail;
    std::string CompanyPerson;
    std::string CompanyJob;
    bool UseSummerTime = true;
    int DrvLicenseControlInterval = 180;
    bool ShowVehicleSelectionHint = true;
    bool ShowLicenseTokenMessages = true;
    bool ShowOstrandHint = true;

private:
    void ApplyLoadRules();
    void ApplyTimeValues() const;
    int NextCounter(const char* counter, int atLeast = 0);

    // The last number handed out per counter, so that none is handed out twice in this run,
    // whatever became of the file.
    std::map<std::string, int> FHandedOut;
};

// Rebuilds the activity icons from the current colours. The user-interface layer sets it; the
// settings call it when they are created and when they are saved.
extern std::function<void()> OnBuildActivityIcons;

// The one settings object, created by the program entry after the language object.
extern std::unique_ptr<TZeqAppSettings> Settings;

} // namespace qelm
