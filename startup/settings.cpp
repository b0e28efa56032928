/*
 * Keeps the program's settings in memory and moves them between the registry, the object's fields
 * and a few program-wide values such as colours and the UTC offset. Tables of names, fields and
 * defaults drive loading, saving and resetting, so the three stay in step. The constructor works
 * out the default folders first, because loading falls back on them, and loading then normalises
 * what it read. Checking the folder servers and replacing unreachable folders belongs before
 * creating the folder tree, which looks into shares. Running numbers come from an XML file in the
 * data folder, backed by a record of the numbers handed out in this run.
 */
#include "startup/settings.h"

#include "platform/drives/mount_table.h"
#include "platform/rtl/strings.h"
#include "platform/system/special_folders.h"
#include "startup/atomic_file.h"
#include "startup/code_tables.h"
#include "startup/file_identity.h"
#include "startup/file_tools.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include "startup/reachability.h"
#include "startup/registry_store.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <pugixml.hpp>
#include <random>
#include <set>
#include <sstream>

namespace qelm {

std::function<void()> OnBuildActivityIcons;
std::unique_ptr<TZeqAppSettings> Settings;

namespace {

namespace fs = std::filesystem;
using S = TZeqAppSettings;

// One on/off setting: its registry name, the member that holds it and its default. The pointer to
// member lets a single loop in Load, Save and ResetToDefaults reach every switch of the table.
struct TBoolValue {
    const char* Name;
    bool S::*Field;
    bool Default;
};

// A new switch needs its member and one line here, with no change to Load, Save or
// ResetToDefaults. The name is that of the registry value, so renaming it leaves the stored choice
// behind and brings back the default.
const TBoolValue kBoolValues[] = {
    {"AskSaveArchive", &S::AskSaveArchive, false},
    {"AutoSaveArchive", &S::AutoSaveArchive, true},
    {"AutoSaveMFiles", &S::AutoSaveMFiles, true},
    {"AutoSaveMCFiles", &S::AutoSaveMCFiles, true},
    {"AskSendEmail", &S::AskSendEmail, true},
    {"AutoSendEmail", &S::AutoSendEmail, false},
    {"UseDefaultEmailSubject", &S::UseDefaultEmailSubject, true},
    {"EmailAuthenticate", &S::EmailAuthenticate, false},
    {"EmailUsePGP", &S::EmailUsePGP, false},
    {"CRemind", &S::CRemind, true},
    {"CShowReminder", &S::CShowReminder, true},
    {"DoubleSave", &S::DoubleSave, false},
    {"ShowAskAssign", &S::ShowAskAssign, true},
    {"AskSendFTP", &S::AskSendFTP, true},
    {"AutoSendFTP", &S::AutoSendFTP, false},
    {"FTPUploadToSubFolders", &S::FTPUploadToSubFolders, false},
    {"LShowReminder", &S::LShowReminder, false},
    {"AutoDirectPrint", &S::AutoDirectPrint, false},
    {"AskDirectPrint", &S::AskDirectPrint, true},
    {"MRemind", &S::MRemind, true},
    {"MShowReminder", &S::MShowReminder, true},
    {"EmailUseDefault", &S::EmailUseDefault, false},
    {"AskDelKey", &S::AskDelKey, true},
    {"AutoDelKey", &S::AutoDelKey, false},
    {"SelfEmployedDriver", &S::SelfEmployedDriver, true},
    {"UseSummerTime", &S::UseSummerTime, true},
    {"ShowVehicleSelectionHint", &S::ShowVehicleSelectionHint, true},
    {"ShowLicenseTokenMessages", &S::ShowLicenseTokenMessages, true},
    {"ShowOstrandHint", &S::ShowOstrandHint, true},
};

// Whole-number counterpart of TBoolValue. It carries no range: DateFormat and TimeFormat are
// limited later in ApplyLoadRules, while the other numbers are taken as stored.
struct TIntValue {
    const char* Name;
    int S::*Field;
    int Default;
};

const TIntValue kIntValues[] = {
    {"CSaveAfter", &S::CSaveAfter, 0},
    {"CAskAfter", &S::CAskAfter, 0},
    {"CRemindAfter", &S::CRemindAfter, 21},
    {"FTPPort", &S::FTPPort, 21},
    {"VantorPort", &S::VantorPort, 80},
    {"MRemindAfter", &S::MRemindAfter, 70},
    {"ImportInterval", &S::ImportInterval, 0},
    {"DateFormat", &S::DateFormat, 0},
    {"TimeFormat", &S::TimeFormat, 0},
    {"DrvLicenseControlInterval", &S::DrvLicenseControlInterval, 180},
};

// Texts whose default is empty; the import folders and the company values have rules of their own.
struct TTextValue {
    const char* Name;
    std::string S::*Field;
    bool Secret;
};

// The last column sends a value through RegReadSecret and RegWriteSecret. Load and Save both
// follow it, so flipping it for a name already in use would make Load read the stored text in the
// wrong form.
const TTextValue kTextValues[] = {
    {"DataFolder2", &S::DataFolder2, false},
    {"ReminderEmailSubject", &S::ReminderEmailSubject, false},
    {"EmailSMTPServer", &S::EmailSMTPServer, false},
    {"EmailRecipient", &S::EmailRecipient, false},
    {"EmailSender", &S::EmailSender, false},
    {"EmailUserName", &S::EmailUserName, true},
    {"EmailPassword", &S::EmailPassword, true},
    {"EmailPGPKeyFile", &S::EmailPGPKeyFile, false},
    {"FTPServer", &S::FTPServer, false},
    {"FTPFolder", &S::FTPFolder, false},
    {"FTPUserName", &S::FTPUserName, true},
    {"FTPPassword", &S::FTPPassword, true},
    {"VantorServer", &S::VantorServer, false},
    {"DirectPrinter", &S::DirectPrinter, false},
    {"MessageFolder", &S::MessageFolder, false},
    {"DataBackupFolder", &S::DataBackupFolder, false},
};

// Read, never written: they keep what the registry holds.
const std::pair<const char*, std::string S::*> kCompanyTexts[] = {
    {"CompanyName", &S::CompanyName},     {"CompanyStreet", &S::CompanyStreet},
    {"CompanyPLZ", &S::CompanyPLZ},       {"CompanyRegion", &S::CompanyRegion},
    {"CompanyCity", &S::CompanyCity},     {"CompanyTel", &S::CompanyTel},
    {"CompanyFax", &S::CompanyFax},       {"CompanyEmail", &S::CompanyEmail},
    {"CompanyPerson", &S::CompanyPerson}, {"CompanyJob", &S::CompanyJob},
};

// Read, never written, with their defaults.
const std::pair<const char*, std::string S::*> kUpdateTexts[] = {
    {"UpdateCheckURL", &S::UpdateCheckURL},
    {"UpdatePageURL", &S::UpdatePageURL},
    {"UpdateKeyFile", &S::UpdateKeyFile},
};

// Color points at a program-wide variable instead of a member, so Load changes the colours for the
// whole program and Save writes whatever they are at that moment.
struct TColorValue {
    const char* Name;
    TColor* Color;
    TColor Default;
};

const TColorValue kColorValues[] = {
    {"DriveColor", &DriveColor, DefaultDriveColor},
    {"WorkColor", &WorkColor, DefaultWorkColor},
    {"AvailColor", &AvailColor, DefaultAvailColor},
    {"BreakColor", &BreakColor, DefaultBreakColor},
    {"UnknownColor", &UnknownColor, DefaultUnknownColor},
    {"SickColor", &SickColor, DefaultSickColor},
    {"HolidayColor", &HolidayColor, DefaultHolidayColor},
    {"Usage0Color", &Usage0Color, DefaultUsage0Color},
    {"Usage50Color", &Usage50Color, DefaultUsage50Color},
    {"Usage100Color", &Usage100Color, DefaultUsage100Color},
    {"ShiftColor", &ShiftColor, DefaultShiftColor},
    {"RedTRZColor", &RedTRZColor, DefaultRedTRZColor},
    {"FullTRZColor", &FullTRZColor, DefaultFullTRZColor},
    {"RedWRZColor", &RedWRZColor, DefaultRedWRZColor},
    {"FullWRZColor", &FullWRZColor, DefaultFullWRZColor},
    {"CompColor", &CompColor, DefaultCompColor},
};

// Windows primary language id of the current language library -> NationNumeric.
const std::map<int, int> kLanguageNations = {
    {2, 7},   {5, 12},  {6, 14},  {7, 13},  {8, 23},  {9, 21},  {10, 15}, {11, 18}, {12, 17}, {14, 24},
    {15, 28}, {16, 26}, {19, 38}, {20, 37}, {21, 40}, {22, 39}, {24, 41}, {25, 43}, {26, 25}, {27, 45},
    {28, 2},  {29, 44}, {31, 48}, {34, 49}, {35, 9},  {36, 46}, {37, 16}, {38, 32}, {39, 31},
};

const char kCounterFile[] = "Set.zqdb";
const char kXmlDeclaration[] = "<?xml version=\"1.0\"";

// Used when the registry holds no extension, and by the reset. Language id 12 maps to nation 17
// and gives "C1B", id 10 maps to 15 and gives "TGD"; an unmapped language (-1) falls to "DDD".
std::string DefaultFileExtension() {
    switch (TZeqAppSettings::UiNationCode()) {
    case 17:
        return "C1B";
    case 15:
        return "TGD";
    default:
        return "DDD";
    }
}

// Asking wins over acting unasked: when both switches of a pair are stored as true, only the
// question remains. With ask off, the automatic switch keeps its value.
void ClearAutoWhenAsked(bool ask, bool& automatic) {
    if (ask)
        automatic = false;
}

// An outlying value falls back to 0, not to the nearest limit: with 0..3, a stored 7 becomes 0 and
// a stored 3 stays 3.
int InRangeOrZero(int value, int low, int high) {
    return value < low || value > high ? 0 : value;
}

// The folder must already end in a slash. An empty folder gives an empty path, which callers take
// as "not set up"; without that test the result would be a relative path such as "Data/" in the
// working directory.
std::string SubPath(const std::string& folder, const char* sub) {
    return folder.empty() ? "" : folder + sub;
}

std::optional<TMount> NetworkMountOf(const std::string& path) {
    std::optional<TMount> mount = MountOf(path);
    // A mount of any other kind is treated like no mount, so callers need only test whether there
    // is a result.
    if (mount && !IsNetworkFileSystem(mount->FileSystem))
        mount.reset();
    return mount;
}

// A share named by its server, or a folder on a mounted network file system.
bool IsNetworkPath(const std::string& path) {
    return path.starts_with("//") || NetworkMountOf(path).has_value();
}
// A path on a "drive": absolute and not a network path.
bool IsDrivePath(const std::string& path) {
    // The second test is needed because a share path such as "//server/x" also starts with "/".
    return path.starts_with("/") && !IsNetworkPath(path);
}

// A share named by its server, or a folder on a network or FUSE mount: a look into it may hang.
bool OnShare(const std::string& path) {
    if (path.starts_with("//"))
        return true;
    const std::optional<TMount> mount = MountOf(path);
    return mount && IsRemoteFileSystem(mount->FileSystem);
}

enum class TShares { Skipped, LookedInto };

// A second data folder that is the first, holds it or lies in it (a link, a bind mount) mirrors
// nothing. Finding that out looks into the folders, which hangs on a share whose server is gone:
// the load skips shares, which are looked into only once the start has asked about their servers.
bool MirrorsItself(const std::string& first, const std::string& second, TShares shares) {
    if (SameText(first, second))
        return true;
    // If either folder is on a share, a skipped look answers "no mirror" here. A mirror made by a
    // link is then found only by EnsureDataFolders, which asks again with LookedInto.
    const bool skip = shares == TShares::Skipped && (OnShare(first) || OnShare(second));
    return !skip && FoldersShareFiles(first, second);
}

enum class TOtherPaths { NetworkOnly, AnyNonEmpty };

// Creates the folder when it is due: a drive path when its drive is there, any other by the rule
// given. False when a folder that was due could not be created.
bool CreateFolderIfDue(const std::string& folder, TOtherPaths others) {
    // A drive path whose drive is absent is not due and counts as success, so no folder is made in
    // the empty place where the drive would be mounted. An empty path is not due under AnyNonEmpty
    // either.
    bool due = IsDrivePath(folder)                  ? DriveExists(folder)
               : others == TOtherPaths::NetworkOnly ? IsNetworkPath(folder)
                                                    : !folder.empty();
    return !due || ForceDirectories(folder);
}

bool IsFolder(const std::string& path) {
    // The error code keeps the test from throwing; a folder that cannot be examined counts as not
    // there.
    std::error_code error;
    return !path.empty() && fs::is_directory(path, error);
}

bool HasXmlDeclaration(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    // One less than the array's size leaves out the terminating zero, so 19 bytes are compared. A
    // file shorter than that fails the read and answers false.
    char head[sizeof kXmlDeclaration - 1] = {};
    return in.read(head, sizeof head) && std::string(head, sizeof head) == kXmlDeclaration;
}

// The counter file's document, or a fresh one with the root "settings" when the file is missing
// or holds no root element.
pugi::xml_node LoadCounterRoot(pugi::xml_document& document, const std::string& file) {
    // A folder in the file's place would pass for a file of 2^63 bytes.
    std::error_code error;
    if (!file.empty() && fs::is_regular_file(file, error))
        document.load_file(file.c_str());
    if (!document.document_element()) {
        // Nodes outside a root element, such as a lone comment, are dropped first, so that the
        // fresh root stands alone.
        document.reset();
        document.append_child("settings");
    }
    return document.document_element();
}

// Tries up to three times and stops at the first success. A final failure is not reported to the
// caller; FHandedOut still keeps the number from being given out again in this run.
void SaveCounterFile(const std::string& file, const std::string& text) {
    for (int attempt = 0; attempt < 3; ++attempt)
        if (WriteFileAtomic(file, text, 0644, HasXmlDeclaration))
            return;
}

// The server of a network path or of a folder on a mounted network share, in small letters;
// empty for any other folder.
std::string FolderServer(const std::string& path) {
    if (path.starts_with("//"))
        return TZeqAppSettings::UncServerName(path);
    const std::optional<TMount> mount = NetworkMountOf(path);
    return mount ? MountServerName(*mount) : std::string();
}

const char kFolderDrives[] = "FolderDrives";

// The drives that the data, second data and backup folders lie on; they count as gone, not as
// empty folders, once their file system is no longer mounted there.
std::vector<std::string*> DriveFolders(TZeqAppSettings& settings) {
    return {&settings.DataFolder1, &settings.DataFolder2, &settings.DataBackupFolder};
}

// A line per drive: its mount point, then the type, source, root and UUID of its file system.
// Lines of an older run hold the mount point alone.
void RememberStoredDrive(const std::string& line) {
    std::istringstream fields(line);
    std::string mountPoint;
    std::getline(fields, mountPoint, '\t');
    TFileSystemIdentity identity;
    // The order must match the one StoredDrive writes. On a line with only a mount point the reads
    // find nothing and leave the identity's fields as they were constructed.
    for (std::string* field : {&identity.FileSystem, &identity.Source, &identity.Root, &identity.Uuid})
        std::getline(fields, *field, '\t');
    RememberDrive(mountPoint, identity);
}

std::string StoredDrive(const std::string& drive) {
    const TFileSystemIdentity identity = RememberedDriveIdentity(drive);
    // Without a known identity the line is the mount point alone, a form that RememberStoredDrive
    // also reads.
    if (!identity.Known())
        return drive + "\n";
    return drive + "\t" + identity.FileSystem + "\t" + identity.Source + "\t" + identity.Root + "\t" +
           identity.Uuid + "\n";
}

void LoadFolderDrives(TZeqAppSettings& settings) {
    std::istringstream stored(RegReadString(kFolderDrives, ""));
    for (std::string line; std::getline(stored, line);)
        RememberStoredDrive(line);
    // From the mount table alone: a share whose server hangs must not hold the start.
    for (const std::string* folder : DriveFolders(settings))
        RememberDriveOf(*folder);
}

// Written at once when it changes, so that a run ended by a kill still knows its drives.
void SaveFolderDrives(TZeqAppSettings& settings) {
    std::string text;
    std::set<std::string> drives;
    for (const std::string* folder : DriveFolders(settings)) {
        RememberDriveOf(*folder);
        const std::string drive = DriveOf(*folder);
        // The root file system needs no watching, and a drive shared by several folders gets one
        // line: with both data folders on "/mnt/a" and the backup on "/", the text holds a single
        // line for "/mnt/a".
        if (drive.empty() || drive == "/" || !drives.insert(drive).second)
            continue;
        RememberDrive(drive);
        text += StoredDrive(drive);
    }
    if (text != RegReadString(kFolderDrives, ""))
        RegWriteString(kFolderDrives, text);
}

} // namespace

TZeqAppSettings::TZeqAppSettings() {
    DefaultDataFolder = DocumentsFolder() + "Qelm/Tovanu/";
    OutsideProgramFolder = UserDataFolder() + "Tachosys/digiConnect/";
    // Reads OutsideProgramFolder, so it must come after the line that sets it.
    DefaultImportFolder = OutsideArchiveFolder();
    std::string privateTemp = PrivateTempFolder();
    VantorTempFolder = (privateTemp.empty() ? TempFolder() : privateTemp) + "Zeq/Vantor/";
    // Only the private folder is created here. In the shared temporary folder the path is merely
    // noted, and EnsureDataFolders creates it later with the rest of the tree.
    if (!privateTemp.empty())
        ForceDirectories(VantorTempFolder);
    DataFolder1.clear();
    DataFolder2.clear();
    // Needs both default folders set above, since they stand in for missing registry values.
    Load();
    // Comes after loading, because the icons are drawn from the colours just read. The function is
    // empty until the user-interface layer sets it.
    if (OnBuildActivityIcons)
        OnBuildActivityIcons();
}

void TZeqAppSettings::Load() {
    FileExtension = RegReadString("FileExtension", DefaultFileExtension());
    DataFolder1 = RegReadString("DataFolder1", DefaultDataFolder);
    for (const TBoolValue& value : kBoolValues)
        this->*value.Field = RegReadBool(value.Name, value.Default);
    for (const TIntValue& value : kIntValues)
        this->*value.Field = RegReadInteger(value.Name, value.Default);
    for (const TTextValue& value : kTextValues)
        this->*value.Field = value.Secret ? RegReadSecret(value.Name, "") : RegReadString(value.Name, "");
    for (const auto& [name, field] : kCompanyTexts)
        this->*field = RegReadString(name, "");
    // The field's present value serves as the default, so a missing registry value leaves the
    // initial value from the class declaration in place on the first load.
    for (const auto& [name, field] : kUpdateTexts)
        this->*field = RegReadString(name, this->*field);
    CompanyCountry = RegReadInteger("CompanyCountry", 0);
    ImportFolder = RegReadString("ImportFolder", DefaultImportFolder);
    ImportFolder2 = RegReadString("ImportFolder2", "");
    HandleOutdatedFiles = RegReadInteger("HandleOutdatedFiles", 0);
    TimeZone = RegReadInteger("TimeZone", SystemTimeZone());
    // Has to run before the two calls below: the folders get their trailing slash before their
    // drives are looked up, and TimeZone is brought into range before the UTC offset is derived
    // from it.
    ApplyLoadRules();
    LoadFolderDrives(*this);
    ApplyTimeValues();
    for (const TColorValue& value : kColorValues)
        *value.Color = TColor(RegReadInteger(value.Name, std::int32_t(value.Default)));
    // Derived from the break colour and not stored, so it has to follow the loop that loads the
    // colours.
    LightBreakColor = ShadeColor(BreakColor);
    UpdateTextColors();
}

void TZeqAppSettings::ApplyLoadRules() {
    for (std::string* folder :
         {&DataFolder1, &DataFolder2, &MessageFolder, &ImportFolder, &ImportFolder2, &DataBackupFolder})
        *folder = IncludeTrailingPathDelimiter(*folder);
    // Runs after the delimiters are added, so "/a" and "/a/" count as the same folder. Saving
    // twice into one folder would give no second copy.
    if (MirrorsItself(DataFolder1, DataFolder2, TShares::Skipped))
        DoubleSave = false;
    ClearAutoWhenAsked(AskSaveArchive, AutoSaveArchive);
    ClearAutoWhenAsked(AskSendEmail, AutoSendEmail);
    ClearAutoWhenAsked(AskSendFTP, AutoSendFTP);
    ClearAutoWhenAsked(AskDelKey, AutoDelKey);
    HandleOutdatedFiles = InRangeOrZero(HandleOutdatedFiles, 0, 3);
    DateFormat = InRangeOrZero(DateFormat, 0, 3);
    TimeFormat = InRangeOrZero(TimeFormat, 0, 1);
    TimeZone = InRangeOrZero(TimeZone, 0, 2);
}

bool TZeqAppSettings::FtpSetUp() const {
    return !Trim(FTPServer).empty();
}

bool TZeqAppSettings::EmailSetUp() const {
    return !Trim(EmailRecipient).empty();
}

// Publishes the two time choices to program-wide variables; TimeZone 1 gives an offset of 60
// minutes. It is const because no member changes. Load, Save and ResetToDefaults each call it, or
// the variables would keep the earlier choice.
void TZeqAppSettings::ApplyTimeValues() const {
    UtcOffsetMinutes = TimeZone * 60;
    // The qualified name is the program-wide variable; the plain one is the member that hides it.
    qelm::UseSummerTime = UseSummerTime;
}

// Writes the fields as they stand, without applying the load rules again. The company and update
// texts are left out, so their registry values remain untouched.
void TZeqAppSettings::Save() {
    RegWriteString("FileExtension", FileExtension);
    RegWriteString("DataFolder1", DataFolder1);
    for (const TBoolValue& value : kBoolValues)
        RegWriteBool(value.Name, this->*value.Field);
    for (const TIntValue& value : kIntValues)
        RegWriteInteger(value.Name, this->*value.Field);
    for (const TTextValue& value : kTextValues)
        value.Secret ? RegWriteSecret(value.Name, this->*value.Field)
                     : RegWriteString(value.Name, this->*value.Field);
    // An import folder equal to the default is deleted, so that the next start takes the
    // default again, whatever it has become; also when both are empty, or a cleared folder
    // would come back with its old value.
    for (const auto& [name, folder] :
         {std::pair{"ImportFolder", &ImportFolder}, std::pair{"ImportFolder2", &ImportFolder2}}) {
        if (*folder != DefaultImportFolder)
            RegWriteString(name, *folder);
        else
            RegDeleteValue(name);
    }
    RegWriteInteger("HandleOutdatedFiles", HandleOutdatedFiles);
    RegWriteInteger("TimeZone", TimeZone);
    SaveFolderDrives(*this);
    ApplyTimeValues();
    for (const TColorValue& value : kColorValues)
        RegWriteInteger(value.Name, std::int32_t(*value.Color));
    if (OnBuildActivityIcons)
        OnBuildActivityIcons();
}

// Changes memory only; the registry keeps the old values until Save is called. Clearing the texts
// also empties the second data folder, the backup folder and the logins, while the company texts
// stay.
void TZeqAppSettings::ResetToDefaults() {
    FileExtension = DefaultFileExtension();
    DataFolder1 = IncludeTrailingPathDelimiter(DefaultDataFolder);
    for (const TBoolValue& value : kBoolValues)
        this->*value.Field = value.Default;
    for (const TIntValue& value : kIntValues)
        this->*value.Field = value.Default;
    for (const TTextValue& value : kTextValues)
        (this->*value.Field).clear();
    ImportFolder = IncludeTrailingPathDelimiter(DefaultImportFolder);
    ImportFolder2.clear();
    // The same range as in ApplyLoadRules, so a reset and a fresh load agree on the zone.
    TimeZone = InRangeOrZero(SystemTimeZone(), 0, 2);
    SetDefaultColors();
    ApplyTimeValues();
}

std::string TZeqAppSettings::DataPath() const {
    return SubPath(DataFolder1, "Data/");
}
std::string TZeqAppSettings::DataPath2() const {
    return SubPath(DataFolder2, "Data/");
}
std::string TZeqAppSettings::DriversPath() const {
    return SubPath(DataFolder1, "Data/drv/");
}
std::string TZeqAppSettings::DriversPath2() const {
    return SubPath(DataFolder2, "Data/drv/");
}
std::string TZeqAppSettings::AttestsPath() const {
    return SubPath(DataFolder1, "Data/att/");
}
std::string TZeqAppSettings::AttestsPath2() const {
    return SubPath(DataFolder2, "Data/att/");
}
std::string TZeqAppSettings::VehiclesPath() const {
    return SubPath(DataFolder1, "Data/veh/");
}
std::string TZeqAppSettings::VehiclesPath2() const {
    return SubPath(DataFolder2, "Data/veh/");
}
std::string TZeqAppSettings::CommentsPath() const {
    return SubPath(DataFolder1, "Data/com/");
}
std::string TZeqAppSettings::CommentsPath2() const {
    return SubPath(DataFolder2, "Data/com/");
}
std::string TZeqAppSettings::ImagesPath() const {
    return SubPath(DataFolder1, "Data/images/");
}
std::string TZeqAppSettings::ImagesPath2() const {
    return SubPath(DataFolder2, "Data/images/");
}
std::string TZeqAppSettings::CFilesPath() const {
    return SubPath(DataFolder1, "C_Files/");
}
std::string TZeqAppSettings::CFilesPath2() const {
    return SubPath(DataFolder2, "C_Files/");
}
std::string TZeqAppSettings::MFilesPath() const {
    return SubPath(DataFolder1, "M_Files/");
}
std::string TZeqAppSettings::MFilesPath2() const {
    return SubPath(DataFolder2, "M_Files/");
}

bool TZeqAppSettings::DataFolderDriveMissing() const {
    return IsDrivePath(DataFolder1) && !DriveExists(DataFolder1);
}

// Makes the folders usable and answers false when the second data folder or a part of the tree
// could not be created. The main data folder falls back to the default instead of failing. That
// replacement is in memory only until the next Save.
bool TZeqAppSettings::EnsureDataFolders() {
    if (MirrorsItself(DataFolder1, DataFolder2, TShares::LookedInto))
        DoubleSave = false;
    // Must run while DataFolder1 is still the chosen folder; after the fallback below, the
    // remembered list would name the default folder's drive in its place.
    SaveFolderDrives(*this);
    if (DataFolderDriveMissing())
        DataFolder1 = DefaultDataFolder;
    else
        CreateFolderIfDue(DataFolder1, TOtherPaths::NetworkOnly);
    // The result of the creation above is ignored because this test decides: it also catches a
    // relative path, which was not due for creation, when no such folder exists.
    if (!IsFolder(DataFolder1))
        DataFolder1 = DefaultDataFolder;
    if (!CreateFolderIfDue(DataFolder2, TOtherPaths::NetworkOnly))
        return false;
    // Built only now, since the paths derive from DataFolder1 and have to follow any fallback.
    // Entries for an unset second folder are empty and pass as not due.
    const std::string tree[] = {DataPath(),    DataPath2(),    CFilesPath(),    CFilesPath2(),
                                MFilesPath(),  MFilesPath2(),  ImagesPath(),    ImagesPath2(),
                                AttestsPath(), AttestsPath2(), CommentsPath(),  CommentsPath2(),
                                ImportFolder,  ImportFolder2,  VantorTempFolder};
    // Stops at the first folder that fails, so those after it are not attempted.
    return std::all_of(std::begin(tree), std::end(tree), [](const std::string& folder) {
        return CreateFolderIfDue(folder, TOtherPaths::AnyNonEmpty);
    });
}

// May take about a second for each folder whose server resolves but stays silent. Without a list
// to fill, nothing is asked and the answer is true.
bool TZeqAppSettings::CheckFolderServers(std::vector<std::string>* servers) {
    if (!servers)
        return true;
    servers->clear();
    for (const std::string* folder :
         {&DataFolder1, &DataFolder2, &MessageFolder, &ImportFolder, &ImportFolder2}) {
        std::string server = FolderServer(*folder);
        // The search comes before the ping, so a server already found silent is not waited for
        // again. One that answered is not noted and is asked again for the next folder on it.
        if (!server.empty() && std::find(servers->begin(), servers->end(), server) == servers->end() &&
            !PingHost(server))
            servers->push_back(server);
    }
    return servers->empty();
}

// Takes the list filled by CheckFolderServers and replaces each folder on a listed server, so that
// later steps do not wait for it. Like the other fallbacks, this changes only the fields, not the
// registry.
void TZeqAppSettings::ResetUnreachableFolders(const std::vector<std::string>* servers) {
    if (!servers || servers->empty())
        return;
    auto unreachable = [&](const std::string& folder) {
        std::string server = FolderServer(folder);
        return !server.empty() && std::find(servers->begin(), servers->end(), server) != servers->end();
    };
    if (unreachable(DataFolder1))
        DataFolder1 = DefaultDataFolder;
    if (unreachable(DataFolder2)) {
        // With no second folder left there is nowhere to mirror to, so double saving goes off with
        // it.
        DataFolder2.clear();
        DoubleSave = false;
    }
    if (unreachable(MessageFolder))
        MessageFolder.clear();
    if (unreachable(ImportFolder))
        ImportFolder = DefaultImportFolder;
    if (unreachable(ImportFolder2))
        ImportFolder2 = DefaultImportFolder;
}

std::string TZeqAppSettings::UncServerName(const std::string& path) {
    if (!path.starts_with("//"))
        return {};
    // The search starts after the two leading slashes: in "//SRV1/data/" the next one is at 6, and
    // the four characters from 2 give "srv1". A path with no slash after the server gives an empty
    // name.
    std::size_t end = path.find('/', 2);
    return end == std::string::npos ? std::string() : LowerCase(path.substr(2, end - 2));
}

bool TZeqAppSettings::IsDefaultDataFolder() const {
    // Both sides get the delimiter, so a missing final slash alone does not make the folders
    // differ.
    return SameText(IncludeTrailingPathDelimiter(DataFolder1),
                    IncludeTrailingPathDelimiter(DefaultDataFolder));
}

// Picks up a change of the other program's archive folder. Answers true only when ImportFolder
// itself changed, so a folder the user chose and saved stays, even though the default moves on.
bool TZeqAppSettings::RefreshImportFolder() {
    std::string outside = OutsideArchiveFolder();
    if (SameText(outside, DefaultImportFolder))
        return false;
    // Replaced before the registry is read, because the read returns it when no import folder is
    // stored.
    DefaultImportFolder = outside;
    std::string stored = RegReadString("ImportFolder", DefaultImportFolder);
    if (SameText(stored, ImportFolder))
        return false;
    ImportFolder = stored;
    return true;
}

// The second folder has no outside source, so only a change of the stored value counts; a missing
// value reads as empty.
bool TZeqAppSettings::RefreshImportFolder2() {
    std::string stored = RegReadString("ImportFolder2", "");
    if (SameText(stored, ImportFolder2))
        return false;
    ImportFolder2 = stored;
    return true;
}

// Looks for the archive folder in the other program's configuration file as plain text, line by
// line. The first line with the tag decides; a missing file, an unfinished or too short entry, or
// a folder that does not exist gives an empty string.
std::string TZeqAppSettings::OutsideArchiveFolder() const {
    std::ifstream config(OutsideProgramFolder + "application.config");
    static const std::string tag = "<archivefolder>";
    std::string line;
    while (std::getline(config, line)) {
        // Only the search uses small letters; the folder is cut from the line as written, since
        // letter case matters in paths.
        std::size_t at = LowerCase(line).find(tag);
        if (at == std::string::npos)
            continue;
        // For "<ArchiveFolder>/srv/ddd</ArchiveFolder>" the tag is 15 characters long, so start is
        // 15 and end 23, which gives "/srv/ddd" and, with the delimiter, "/srv/ddd/". The closing
        // tag has to be on the same line.
        std::size_t start = at + tag.size(), end = line.find('<', start);
        if (end == std::string::npos || end - start < 2)
            return {};
        std::string folder = IncludeTrailingPathDelimiter(line.substr(start, end - start));
        return IsFolder(folder) ? folder : std::string();
    }
    return {};
}

// Hands out the counter's number and stores the one after it. With 41 in the file it returns 41
// and writes 42. If that write fails, the next call reads 41 again, finds 41 in FHandedOut and
// returns 42.
int TZeqAppSettings::NextCounter(const char* counter, int atLeast) {
    // With no data folder the name stays empty: nothing is read or written, and only FHandedOut
    // carries the count on.
    std::string file = DataPath().empty() ? std::string() : DataPath() + kCounterFile;
    pugi::xml_document document;
    pugi::xml_node element = LoadCounterRoot(document, file).child(counter);
    if (!element)
        element = document.document_element().append_child(counter);
    // A missing or unreadable number counts as 0, so a new counter starts at atLeast.
    int number = std::max(element.text().as_int(0), atLeast);
    auto handedOut = FHandedOut.find(counter);
    if (handedOut != FHandedOut.end() && number <= handedOut->second)
        number = handedOut->second + 1;
    FHandedOut[counter] = number;
    element.text().set(number + 1);

    std::ostringstream text;
    // The default format puts an XML declaration at the head when the document has none, and
    // HasXmlDeclaration looks for exactly that.
    document.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
    if (!file.empty())
        SaveCounterFile(file, text.str());
    // The second folder gets the same text in a single try, and only if it is already there. It is
    // a copy: numbers are not read back from it.
    if (DoubleSave && IsFolder(DataPath2()))
        WriteFileAtomic(DataPath2() + kCounterFile, text.str());
    return number;
}

int TZeqAppSettings::NextManualNumber() {
    return NextCounter("mdn");
}

// Creates missing data folders before counting, so that the counter file has a place to go.
int TZeqAppSettings::NextCompanyNumber(int atLeast) {
    if (!DataPath().empty() && !IsFolder(DataPath()))
        ForceDirectories(DataPath());
    if (DoubleSave && !DataPath2().empty() && !IsFolder(DataPath2()))
        ForceDirectories(DataPath2());
    if (!IsFolder(DataPath())) {
        // When the data folder cannot be had, a random number makes clashes unlikely but not
        // impossible, and the counter is left alone. The upper limit rises with atLeast, because
        // the distribution needs its low end not above its high end: 120000 gives just 120000.
        static std::mt19937 random{std::random_device{}()};
        return std::uniform_int_distribution<int>(atLeast, std::max(atLeast, 99999))(random);
    }
    return NextCounter("mcn", atLeast);
}

std::string TZeqAppSettings::NewManualKey(int nation) {
    // Pads the number to eight digits, so 7 becomes "MANUAL00000007" before the nation is joined
    // to it.
    return NationKey(nation, Format("MANUAL%.8d", NextManualNumber()));
}

std::string TZeqAppSettings::NewCompanyId(int atLeast) {
    // Pads to at least six digits: 42 gives "FM000042", and longer numbers are not cut.
    return Format("FM%.6d", NextCompanyNumber(atLeast));
}

int TZeqAppSettings::UiNationCode() {
    // Before the language object exists, id 0 is looked up; it is not in the table and so gives
    // -1.
    auto nation = kLanguageNations.find(Languages ? Languages->LangID() : 0);
    return nation == kLanguageNations.end() ? -1 : nation->second;
}

int TZeqAppSettings::TimeZoneFromBias(int biasMinutes) {
    // The bias is what must be added to local time to reach UTC, hence the minus: -60 gives 1,
    // -330 gives 5 and is clamped to 2, and 300 gives -5 and is clamped to 0.
    return std::clamp(-biasMinutes / 60, 0, 2);
}

int TZeqAppSettings::SystemTimeZone() {
    return TimeZoneFromBias(SystemTimeZoneInfo.Bias);
}

// The notice grows with the control interval, from 2 days for a weekly check to 30 for the default
// interval of 180. Any interval not listed also gets 30.
int TZeqAppSettings::DrvLicenseWarnDays() const {
    switch (DrvLicenseControlInterval) {
    case 7:
        return 2;
    case 14:
        return 4;
    case 30:
        return 7;
    case 90:
        return 14;
    default:
        return 30;
    }
}

} // namespace qelm
