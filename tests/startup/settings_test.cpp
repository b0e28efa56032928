/*
 * Tests the settings object from its defaults through loading, saving and a simulated restart,
 * each in a sandboxed store. Constructing an object loads it, so a second object stands for the
 * next program start. The object also drives shared state: colours, the UTC offset, the icon hook
 * and the drives remembered for the data folders, which tests must put back or forget. The later
 * tests deal with folders that cannot be reached, and with the counter file in the data folder
 * that hands out company ids and manual keys.
 */
#include "startup/settings.h"

#include "platform/drives/mount_table.h"
#include "startup/file_tools.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include "startup/registry_store.h"
#include "tests/support/config_sandbox.h"
#include "tests/support/mount_sandbox.h"

#include <chrono>
#include <fstream>
#include <future>
#include <sstream>

namespace qelm {
namespace {

namespace fs = std::filesystem;

class SettingsTest : public test::TConfigSandbox {
protected:
    // The hook and the colours are globals and outlive the test. The hook in particular may hold a
    // reference to a local variable of the test body, so it must not be called afterwards.
    void TearDown() override {
        OnBuildActivityIcons = nullptr;
        SetDefaultColors();
        test::TConfigSandbox::TearDown();
    }
    std::string Folder(const std::string& name) const { return (FRoot / name).string() + "/"; }
    // The outside download program's configuration names its archive folder.
    void WriteOutsideConfig(const std::string& line) {
        // The stream replaces the file, so a test can call this repeatedly and each call leaves
        // just its own line.
        fs::create_directories(FRoot / "data/Tachosys/digiConnect");
        std::ofstream(FRoot / "data/Tachosys/digiConnect/application.config") << "<config>\n" << line << "\n";
    }
};

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(SettingsTest, AnEmptyStoreGivesTheDefaults) {
    TZeqAppSettings settings;
    EXPECT_EQ(settings.DefaultDataFolder, (FRoot / "home/Documents/Qelm/Tovanu/").string());
    EXPECT_EQ(settings.DataFolder1, settings.DefaultDataFolder);
    EXPECT_EQ(settings.OutsideProgramFolder, (FRoot / "data/Tachosys/digiConnect/").string());
    // No outside configuration exists in the fresh sandbox, so there is no archive folder to offer
    // as the default.
    EXPECT_EQ(settings.DefaultImportFolder, "");
    EXPECT_EQ(settings.ImportFolder, settings.DefaultImportFolder);
    EXPECT_EQ(settings.CRemindAfter, 21);
    EXPECT_EQ(settings.MRemindAfter, 70);
    EXPECT_EQ(settings.FTPPort, 21);
    EXPECT_EQ(settings.VantorPort, 80);
    EXPECT_EQ(settings.DrvLicenseControlInterval, 180);
    EXPECT_EQ(settings.FileExtension, "DDD");
    EXPECT_EQ(settings.TimeZone, TZeqAppSettings::SystemTimeZone());
    EXPECT_TRUE(settings.AutoSaveArchive);
    EXPECT_FALSE(settings.AskSaveArchive);
    EXPECT_TRUE(settings.AskSendEmail);
    EXPECT_TRUE(settings.UseSummerTime);
    // 11 is the length of Zeq/Vantor/, so the comparison covers the end of the path and leaves the
    // machine's temporary folder out of it.
    EXPECT_EQ(settings.VantorTempFolder.substr(settings.VantorTempFolder.size() - 11), "Zeq/Vantor/");
    EXPECT_TRUE(fs::is_directory(settings.VantorTempFolder));
    EXPECT_FALSE(fs::exists(FRoot / "config/Qelm/Zeq3.ini")); // nothing is written before Save
}

TEST_F(SettingsTest, LoadClampsAndCorrectsStoredValues) {
    // Each of these four numbers lies outside its range and has to become 0, not the nearest
    // allowed value: 7 does not turn into the highest date format.
    RegWriteInteger("DateFormat", 7);
    RegWriteInteger("TimeFormat", 2);
    RegWriteInteger("TimeZone", -1);
    RegWriteInteger("HandleOutdatedFiles", 4);
    // Ask and auto exclude each other. With both stored as true, the load keeps ask and drops auto
    // for the first four pairs.
    for (const char* pair : {"SaveArchive", "SendEmail", "SendFTP", "DelKey", "DirectPrint"}) {
        RegWriteBool(std::string("Ask") + pair, true);
        RegWriteBool(std::string("Auto") + pair, true);
    }
    RegWriteString("DataFolder1", "/srv/Archive");
    // Names the same folder as DataFolder1, apart from letter case and the closing slash. Saving
    // twice into one folder makes no sense, so the load switches DoubleSave off.
    RegWriteString("DataFolder2", "/SRV/archive/");
    RegWriteBool("DoubleSave", true);
    RegWriteString("MessageFolder", "/srv/msg");

    TZeqAppSettings settings;
    EXPECT_EQ(settings.DateFormat, 0);
    EXPECT_EQ(settings.TimeFormat, 0);
    EXPECT_EQ(settings.TimeZone, 0);
    EXPECT_EQ(settings.HandleOutdatedFiles, 0);
    EXPECT_TRUE(settings.AskSaveArchive && settings.AskSendEmail && settings.AskSendFTP &&
                settings.AskDelKey);
    EXPECT_FALSE(settings.AutoSaveArchive || settings.AutoSendEmail || settings.AutoSendFTP ||
                 settings.AutoDelKey);
    EXPECT_TRUE(settings.AutoDirectPrint); // the print pair has no such rule
    EXPECT_EQ(settings.DataFolder1, "/srv/Archive/");
    EXPECT_EQ(settings.MessageFolder, "/srv/msg/");
    EXPECT_FALSE(settings.DoubleSave);

    RegWriteInteger("TimeZone", 2);
    RegWriteInteger("HandleOutdatedFiles", 3);
    // Now the folders differ, so the DoubleSave still stored as true takes effect with the next
    // load.
    RegWriteString("DataFolder2", "/srv/mirror");
    settings.Load();
    EXPECT_EQ(settings.TimeZone, 2);
    EXPECT_EQ(settings.HandleOutdatedFiles, 3);
    EXPECT_TRUE(settings.DoubleSave);
    // Loading also sets the global offset: zone 2 is 2 * 60 = 120 minutes.
    EXPECT_EQ(UtcOffsetMinutes, 120);
}

using S = TZeqAppSettings;

// Pointers to members let the round trip below fill and compare all these fields in loops. A new
// stored setting is covered by it once it is added to the table of its type.
std::string S::*const kTextFields[] = {
    &S::DataFolder1,    &S::DataFolder2,   &S::FileExtension, &S::ReminderEmailSubject, &S::EmailSMTPServer,
    &S::EmailRecipient, &S::EmailSender,   &S::EmailUserName, &S::EmailPassword,        &S::EmailPGPKeyFile,
    &S::FTPServer,      &S::FTPFolder,     &S::FTPUserName,   &S::FTPPassword,          &S::VantorServer,
    &S::DirectPrinter,  &S::MessageFolder, &S::ImportFolder,  &S::ImportFolder2,        &S::DataBackupFolder};
bool S::*const kFlagFields[] = {&S::AutoSaveMFiles,
                                &S::AutoSaveMCFiles,
                                &S::UseDefaultEmailSubject,
                                &S::EmailAuthenticate,
                                &S::EmailUsePGP,
                                &S::CRemind,
                                &S::CShowReminder,
                                &S::DoubleSave,
                                &S::ShowAskAssign,
                                &S::FTPUploadToSubFolders,
                                &S::LShowReminder,
                                &S::AutoDirectPrint,
                                &S::AskDirectPrint,
                                &S::MRemind,
                                &S::MShowReminder,
                                &S::EmailUseDefault,
                                &S::SelfEmployedDriver,
                                &S::UseSummerTime,
                                &S::ShowVehicleSelectionHint,
                                &S::ShowLicenseTokenMessages,
                                &S::ShowOstrandHint,
                                &S::AskSaveArchive,
                                &S::AutoSaveArchive,
                                &S::AskSendEmail,
                                &S::AutoSendEmail,
                                &S::AskSendFTP,
                                &S::AutoSendFTP,
                                &S::AskDelKey,
                                &S::AutoDelKey};
int S::*const kNumberFields[] = {
    &S::CSaveAfter,          &S::CAskAfter,    &S::CRemindAfter,   &S::FTPPort,
    &S::VantorPort,          &S::MRemindAfter, &S::ImportInterval, &S::DrvLicenseControlInterval,
    &S::HandleOutdatedFiles, &S::DateFormat,   &S::TimeFormat,     &S::TimeZone};

TEST_F(SettingsTest, SaveThenLoadRoundTripsEveryValue) {
    TZeqAppSettings saved;
    // One counter runs through texts and numbers, so no two of these fields get the same value and
    // a key stored under another's name shows up.
    int number = 0;
    for (auto field : kTextFields)
        saved.*field = "/välue/" + std::to_string(++number) + "/";
    for (auto field : kFlagFields)
        saved.*field = !(saved.*field);
    // Flipped, every ask pair reads ask off and auto on, which the load rules keep.
    saved.AskSaveArchive = saved.AskSendEmail = saved.AskSendFTP = saved.AskDelKey = false;
    saved.AutoSaveArchive = saved.AutoSendEmail = saved.AutoSendFTP = saved.AutoDelKey = true;
    for (auto field : kNumberFields)
        saved.*field = 1000 + ++number;
    // These four have narrow ranges and the load would set a value above 1000 back to 0, so they
    // get allowed ones instead.
    saved.HandleOutdatedFiles = 3;
    saved.DateFormat = 2;
    saved.TimeFormat = 1;
    saved.TimeZone = 1;
    DriveColor = 0x123456;
    BreakColor = 0x000000;
    Usage100Color = 0xABCDEF;
    saved.Save();

    // The colours are globals and still hold the values set above. Without this reset the checks
    // below would pass even if nothing had been read from the store.
    SetDefaultColors();
    TZeqAppSettings loaded;
    for (auto field : kTextFields)
        EXPECT_EQ(loaded.*field, saved.*field);
    for (auto field : kFlagFields)
        EXPECT_EQ(loaded.*field, saved.*field);
    for (auto field : kNumberFields)
        EXPECT_EQ(loaded.*field, saved.*field);
    EXPECT_EQ(DriveColor, 0x123456u);
    EXPECT_EQ(Usage100Color, 0xABCDEFu);
    EXPECT_EQ(LightBreakColor, ShadeColor(0));
    EXPECT_EQ(ActivityTextColors[3], 0xFFFFFFu);
    EXPECT_EQ(UtcOffsetMinutes, 60);
    // Credentials never stand in the file as they are.
    EXPECT_EQ(ReadAll(FRoot / "config/Qelm/Zeq3.ini").find(saved.FTPPassword), std::string::npos);
}

TEST_F(SettingsTest, CompanyValuesAreReadButNeverWritten) {
    RegWriteString("CompanyName", "Spedition Müller");
    RegWriteInteger("CompanyCountry", 13);
    TZeqAppSettings settings;
    EXPECT_EQ(settings.CompanyName, "Spedition Müller");
    EXPECT_EQ(settings.CompanyCountry, 13);
    settings.CompanyName = "Changed";
    settings.CompanyCountry = 1;
    settings.CompanyCity = "Nowhere";
    // Save must neither overwrite the stored company values with the changed ones nor add a city
    // that was not stored before.
    settings.Save();
    EXPECT_EQ(RegReadString("CompanyName", ""), "Spedition Müller");
    EXPECT_EQ(RegReadInteger("CompanyCountry", 0), 13);
    EXPECT_EQ(RegReadString("CompanyCity", "none"), "none");
}

TEST_F(SettingsTest, AnImportFolderEqualToTheDefaultIsDeletedAtSave) {
    fs::create_directories(FRoot / "outside");
    WriteOutsideConfig("  <ArchiveFolder>" + (FRoot / "outside").string() + "</ArchiveFolder>");
    RegWriteString("ImportFolder", "/old/import/");
    TZeqAppSettings settings;
    EXPECT_EQ(settings.DefaultImportFolder, Folder("outside"));
    EXPECT_EQ(settings.ImportFolder, "/old/import/");

    settings.ImportFolder = settings.DefaultImportFolder;
    settings.ImportFolder2 = "/second/";
    settings.Save();
    // Equality with the default is stored as a missing value, so the folder goes on following the
    // outside program when that one changes its archive folder.
    EXPECT_EQ(RegReadString("ImportFolder", "deleted"), "deleted");
    EXPECT_EQ(RegReadString("ImportFolder2", ""), "/second/");
}

// With no outside program the default is empty; clearing a folder must still stick.
TEST_F(SettingsTest, AClearedImportFolderStaysClearedAfterARestart) {
    // The default is empty here, so a cleared folder equals it. The old stored value has to
    // disappear, or the next load would bring it back.
    const std::pair<const char*, std::string S::*> cases[] = {
        {"ImportFolder", &S::ImportFolder},
        {"ImportFolder2", &S::ImportFolder2},
    };
    for (const auto& [name, field] : cases) {
        SCOPED_TRACE(name);
        RegWriteString(name, "/old/import/");
        TZeqAppSettings settings;
        ASSERT_EQ(settings.DefaultImportFolder, "");
        ASSERT_EQ(settings.*field, "/old/import/");
        (settings.*field).clear();
        settings.Save();
        // The temporary object loads from the store and so plays the restart.
        EXPECT_EQ(TZeqAppSettings().*field, "");
    }
}

TEST_F(SettingsTest, OutsideArchiveFolderNeedsATagAFolderAndAnExistingOne) {
    fs::create_directories(FRoot / "outside");
    struct Case {
        std::string line;
        std::string folder;
    } cases[] = {
        {"<archivefolder>" + (FRoot / "outside/").string() + "</archivefolder>", Folder("outside")},
        {"<archivefolder>" + (FRoot / "outside").string(), ""},
        {"<archivefolder>x</archivefolder>", ""},
        {"<archivefolder>" + (FRoot / "missing").string() + "</archivefolder>", ""},
        {"<otherfolder>/tmp</otherfolder>", ""},
    };
    TZeqAppSettings settings;
    // No configuration has been written yet, and a missing file gives an empty folder and no
    // error.
    EXPECT_EQ(settings.OutsideArchiveFolder(), "");
    for (const Case& c : cases) {
        WriteOutsideConfig(c.line);
        EXPECT_EQ(settings.OutsideArchiveFolder(), c.folder) << c.line;
    }
}

TEST_F(SettingsTest, RefreshPicksUpAChangedImportFolder) {
    TZeqAppSettings settings;
    EXPECT_FALSE(settings.RefreshImportFolder());
    fs::create_directories(FRoot / "outside");
    WriteOutsideConfig("<archivefolder>" + (FRoot / "outside").string() + "</archivefolder>");
    // True means that the folder changed. No import folder is stored, so ImportFolder moves along
    // with the new default, and a second call finds nothing new.
    EXPECT_TRUE(settings.RefreshImportFolder());
    EXPECT_EQ(settings.DefaultImportFolder, Folder("outside"));
    EXPECT_EQ(settings.ImportFolder, Folder("outside"));
    EXPECT_FALSE(settings.RefreshImportFolder());

    EXPECT_FALSE(settings.RefreshImportFolder2());
    RegWriteString("ImportFolder2", "/Second/");
    EXPECT_TRUE(settings.RefreshImportFolder2());
    EXPECT_EQ(settings.ImportFolder2, "/Second/");
    // Differs from the folder in use by letter case alone, which does not count as a change.
    RegWriteString("ImportFolder2", "/SECOND/");
    EXPECT_FALSE(settings.RefreshImportFolder2());
}

TEST_F(SettingsTest, ResetToDefaultsKeepsCompanyAndOutdatedFileHandling) {
    RegWriteString("CompanyName", "Kept");
    RegWriteInteger("HandleOutdatedFiles", 2);
    RegWriteInteger("FTPPort", 2121);
    RegWriteInteger("BreakColor", 0);
    TZeqAppSettings settings;
    // Set in memory only, so the check below shows that the reset clears the object's fields as
    // well as what was loaded.
    settings.DataFolder2 = "/mirror/";
    settings.ResetToDefaults();
    EXPECT_EQ(settings.FTPPort, 21);
    EXPECT_EQ(settings.DataFolder2, "");
    EXPECT_EQ(settings.DataFolder1, settings.DefaultDataFolder);
    EXPECT_EQ(settings.HandleOutdatedFiles, 2);
    EXPECT_EQ(settings.CompanyName, "Kept");
    EXPECT_EQ(BreakColor, DefaultBreakColor);
    // The reset stays in memory until Save, so leaving the options without saving loses nothing.
    EXPECT_EQ(RegReadInteger("FTPPort", 0), 2121); // nothing saved
}

TEST_F(SettingsTest, IconsAreRebuiltWhenCreatedAndSaved) {
    int builds = 0;
    OnBuildActivityIcons = [&] { ++builds; };
    TZeqAppSettings settings;
    EXPECT_EQ(builds, 1);
    // Loading again does not rebuild the icons; the count goes from 1 to 2 through Save alone.
    settings.Load();
    settings.Save();
    EXPECT_EQ(builds, 2);
}

TEST_F(SettingsTest, FolderGettersKeepToTheirOwnDataFolder) {
    TZeqAppSettings settings;
    settings.DataFolder1 = "/one/";
    settings.DataFolder2 = "";
    EXPECT_EQ(settings.DataPath(), "/one/Data/");
    EXPECT_EQ(settings.DriversPath(), "/one/Data/drv/");
    EXPECT_EQ(settings.AttestsPath(), "/one/Data/att/");
    EXPECT_EQ(settings.VehiclesPath(), "/one/Data/veh/");
    EXPECT_EQ(settings.CommentsPath(), "/one/Data/com/");
    EXPECT_EQ(settings.ImagesPath(), "/one/Data/images/");
    EXPECT_EQ(settings.CFilesPath(), "/one/C_Files/");
    EXPECT_EQ(settings.MFilesPath(), "/one/M_Files/");
    // With no second folder the getters must give an empty string. Simply joining the parts would
    // give Data/, a path relative to the current directory. Adding the four results together
    // checks them all at once.
    EXPECT_EQ(settings.DataPath2() + settings.VehiclesPath2() + settings.CFilesPath2() +
                  settings.MFilesPath2(),
              "");
    settings.DataFolder2 = "/two/";
    EXPECT_EQ(settings.VehiclesPath2(), "/two/Data/veh/");
    EXPECT_EQ(settings.ImagesPath2(), "/two/Data/images/");
    EXPECT_EQ(settings.MFilesPath2(), "/two/M_Files/");
}

TEST_F(SettingsTest, EnsureDataFoldersBuildsTheTree) {
    TZeqAppSettings settings;
    settings.DataFolder1 = Folder("archive");
    settings.DataFolder2 = Folder("mirror");
    settings.ImportFolder = Folder("import");
    // The result must be true even though none of the three folders exists beforehand.
    ASSERT_TRUE(settings.EnsureDataFolders());
    EXPECT_EQ(settings.DataFolder1, Folder("archive"));
    for (const char* folder :
         {"archive/Data", "archive/C_Files", "archive/M_Files", "archive/Data/images", "archive/Data/att",
          "archive/Data/com", "mirror/Data", "mirror/C_Files", "mirror/M_Files", "mirror/Data/images",
          "mirror/Data/att", "mirror/Data/com", "import"})
        EXPECT_TRUE(fs::is_directory(FRoot / folder)) << folder;
    // Driver and vehicle folders come with their tables.
    EXPECT_FALSE(fs::exists(FRoot / "archive/Data/drv"));
    EXPECT_FALSE(fs::exists(FRoot / "archive/Data/veh"));
}

TEST_F(SettingsTest, AFirstDataFolderThatCannotBeHadFallsBackToTheDefault) {
    // Three ways for a folder to be unusable: a relative path, a place below /mnt where nothing is
    // mounted, and a path that leads through an ordinary file.
    for (const std::string& folder :
         {std::string("relative/archive/"), std::string("/mnt/no-such-stick/archive/"),
          (FRoot / "a-file/archive/").string()}) {
        std::ofstream(FRoot / "a-file") << "x";
        TZeqAppSettings settings;
        settings.DataFolder1 = folder;
        settings.DataFolder2 = "/mnt/no-such-stick/mirror/";
        settings.ImportFolder.clear();
        // Falling back counts as success, since a working first folder is there in the end. The
        // second folder has no such fallback: it keeps its path and does not make the call fail.
        EXPECT_TRUE(settings.EnsureDataFolders()) << folder;
        EXPECT_EQ(settings.DataFolder1, settings.DefaultDataFolder) << folder;
        EXPECT_EQ(settings.DataFolder2, "/mnt/no-such-stick/mirror/");
        EXPECT_TRUE(fs::is_directory(settings.DefaultDataFolder + "C_Files"));
    }
    // The relative path must not have been created below the directory the tests run in.
    EXPECT_FALSE(fs::exists("relative"));
}

// Only a drive path whose drive is gone makes the window ask for another folder.
TEST_F(SettingsTest, TheDataFoldersDriveIsMissingOnlyForAGoneDrive) {
    // Shares, plain missing folders and relative paths give false although they are unusable too.
    // This differs from DriveExists, which answers false for a relative path.
    const std::pair<std::string, bool> cases[] = {
        {"/media/qelmtest-absent/usb/Qelm/", true}, {"/run/media/qelmtest-absent/STICK/Qelm/", true},
        {"//qelmtest-server/share/Qelm/", false},   {Folder("archive"), false},
        {"/no-such-folder-qelm/Qelm/", false},      {"relative/Qelm/", false},
    };
    for (const auto& [folder, missing] : cases) {
        TZeqAppSettings settings;
        settings.DataFolder1 = folder;
        EXPECT_EQ(settings.DataFolderDriveMissing(), missing) << folder;
    }
}

// The data folder's disk was unmounted between two starts and its mount point folder stayed: the
// next start knows the drive from the settings, asks for it, and builds no tree into the bare folder.
TEST_F(SettingsTest, ADataFolderWhoseDiskWasUnmountedSinceTheLastRunIsMissing) {
    test::TMountSandbox mounts;
    if (!mounts.Usable())
        GTEST_SKIP() << mounts.Why();
    const fs::path drive = FRoot / "disk";
    fs::create_directories(drive);
    ASSERT_TRUE(mounts.MountTmpfs(drive.string()));
    {
        // This block is the first run. The object is gone before the disk is unmounted, so what
        // the second one knows comes from the store.
        TZeqAppSettings settings;
        settings.DataFolder1 = (drive / "Qelm").string() + "/";
        ASSERT_TRUE(settings.EnsureDataFolders());
        EXPECT_FALSE(settings.DataFolderDriveMissing());
        settings.Save();
    }
    ASSERT_TRUE(mounts.Unmount(drive.string()));
    // Clears what this process remembers, as a restart would. Without it the test could pass on
    // memory alone, with nothing stored.
    ForgetDrives();

    TZeqAppSettings settings;
    EXPECT_EQ(settings.DataFolder1, (drive / "Qelm").string() + "/");
    EXPECT_TRUE(settings.DataFolderDriveMissing());
    // The result is of no interest here; what counts is that the bare folder stays empty.
    settings.EnsureDataFolders();
    EXPECT_TRUE(fs::is_empty(drive));
    // Taking a number writes the counter file into the data folder, which is another way a tree
    // could appear in the mount point.
    settings.NextCompanyNumber();
    EXPECT_TRUE(fs::is_empty(drive)) << "the counter file went into the bare mount point";
    ForgetDrives();
}

// The drive is remembered, by its file system, as soon as the folder tree is made there, not only
// when the settings are saved: a run that is killed still leaves it known, and another disk
// mounted at its place later is not taken for it. Drives stored by older runs still count.
TEST_F(SettingsTest, TheDataFoldersDriveIsRememberedByItsFileSystemWithoutASave) {
    test::TMountSandbox mounts;
    if (!mounts.Usable())
        GTEST_SKIP() << mounts.Why();
    const fs::path drive = FRoot / "disk";
    fs::create_directories(drive);
    ASSERT_TRUE(mounts.MountTmpfs(drive.string(), "stick"));
    {
        // Stored directly and not through Save, so the only thing that can record the drive is
        // EnsureDataFolders.
        RegWriteString("DataFolder1", (drive / "Qelm").string());
        TZeqAppSettings settings;
        ASSERT_TRUE(settings.EnsureDataFolders());
    }
    ASSERT_TRUE(mounts.Unmount(drive.string()));
    ForgetDrives();
    // Same mount point but another name, so a drive known by its place alone would be accepted
    // here.
    ASSERT_TRUE(mounts.MountTmpfs(drive.string(), "another-stick"));
    {
        TZeqAppSettings settings;
        EXPECT_TRUE(settings.DataFolderDriveMissing());
        settings.NextCompanyNumber();
        EXPECT_TRUE(fs::is_empty(drive)) << "a tree went into the other disk";
    }
    ASSERT_TRUE(mounts.Unmount(drive.string()));
    ForgetDrives();

    // The older form has just the mount point, one per line, with nothing about the file system.
    // The disk is unmounted at this point, so the bare place has to count as a missing drive.
    RegWriteString("FolderDrives", drive.string() + "/\n");
    TZeqAppSettings settings;
    EXPECT_TRUE(settings.DataFolderDriveMissing()) << "a drive stored by its mount point alone";
    ForgetDrives();
}

// A share whose server is gone hangs every look-up in it: loading the settings and checking the
// servers must not look into it, so that the start can ask about the server first.
TEST_F(SettingsTest, TheLoadLooksIntoNoShareBeforeItsServerIsAsked) {
    test::TMountSandbox mounts;
    if (!mounts.Usable())
        GTEST_SKIP() << mounts.Why();
    const fs::path share = FRoot / "share";
    fs::create_directories(share);
    fs::create_directories(FRoot / "mirror");
    ASSERT_TRUE(mounts.MountHungFuse(share.string(), "fuse.sshfs", "qelmtest-absent.invalid:/export"));
    // The share takes each role in turn, since first and second data folder are handled separately
    // during the load.
    for (const auto& [first, second] :
         {std::pair{share / "Qelm", FRoot / "mirror"}, std::pair{FRoot / "mirror", share / "Qelm"}}) {
        RegWriteString("DataFolder1", first.string());
        RegWriteString("DataFolder2", second.string());
        RegWriteBool("DoubleSave", true);
        // The load runs in a thread of its own, so that a hang shows as a timeout here and does
        // not stop the whole test program.
        auto servers = std::async(std::launch::async, [] {
            TZeqAppSettings settings;
            std::vector<std::string> servers;
            settings.CheckFolderServers(&servers);
            return servers;
        });
        if (servers.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            // Has to come before the return: the future from std::async waits for its thread when
            // destroyed, so with the share still hanging the test would never end.
            mounts.Unhang();
            ADD_FAILURE() << "the load hung on the share of " << first;
            return;
        }
        EXPECT_EQ(servers.get(), std::vector<std::string>{"qelmtest-absent.invalid"}) << first;
    }
}

// A data folder on a mounted share is a network folder: its server is asked as a "//" path's is.
TEST_F(SettingsTest, AFolderOnANetworkMountWhoseServerIsSilentIsAskedFor) {
    // A made-up mount table with one NFS and one CIFS share, so nothing has to be mounted. The
    // temporary stream is closed at the end of the statement, before the table is read.
    std::ofstream(FRoot / "mountinfo")
        << "1 0 8:1 / / rw - ext4 /dev/sda1 rw\n"
        << "2 1 0:40 / " << (FRoot / "share").string() << " rw - nfs4 QelmTest-Absent.invalid:/export rw\n"
        << "3 1 0:41 / " << (FRoot / "box").string() << " rw - cifs //127.0.0.1/box rw\n";
    SetMountTableFile((FRoot / "mountinfo").string());
    TZeqAppSettings settings;
    settings.DataFolder1 = (FRoot / "share/Qelm").string() + "/";
    settings.MessageFolder = (FRoot / "box/messages").string() + "/";
    settings.ImportFolder = Folder("import");
    std::vector<std::string> servers;
    EXPECT_FALSE(settings.CheckFolderServers(&servers));
    EXPECT_EQ(servers, std::vector<std::string>{"qelmtest-absent.invalid"});
    EXPECT_FALSE(settings.DataFolderDriveMissing()) << "a share is no drive";
    settings.ResetUnreachableFolders(&servers);
    // The table path is not part of the settings object, so it is cleared here for the tests that
    // follow.
    SetMountTableFile("");
    EXPECT_EQ(settings.DataFolder1, settings.DefaultDataFolder);
    EXPECT_EQ(settings.MessageFolder, (FRoot / "box/messages").string() + "/");
}

TEST_F(SettingsTest, AFolderOfTheTreeThatCannotBeMadeIsReported) {
    TZeqAppSettings settings;
    settings.DataFolder1 = Folder("archive");
    fs::create_directories(FRoot / "archive");
    // A file where a folder belongs. The first data folder itself is usable, so there is no
    // fallback to the default and the failure is passed on.
    std::ofstream(FRoot / "archive/C_Files") << "a file in the way";
    EXPECT_FALSE(settings.EnsureDataFolders());
}

TEST_F(SettingsTest, CompanyIdsCountOnAcrossARestart) {
    {
        TZeqAppSettings settings;
        settings.DataFolder1 = Folder("archive");
        EXPECT_EQ(settings.NewCompanyId(), "FM000000");
        EXPECT_EQ(settings.NewCompanyId(), "FM000001");
        // Stores the data folder, not the counters: those are written as numbers are taken. The
        // restarted object needs the folder to find the file again.
        settings.Save();
    }
    std::string file = (FRoot / "archive/Data/Set.zqdb").string();
    EXPECT_EQ(ReadAll(file).substr(0, 19), "<?xml version=\"1.0\"");
    TZeqAppSettings restarted;
    EXPECT_EQ(restarted.NewCompanyId(), "FM000002");
    // The key is the nation code in three digits, _MANUAL and a counter in eight digits. This
    // counter is separate from the company one and starts at 0.
    EXPECT_EQ(restarted.NewManualKey(13), "013_MANUAL00000000");
    EXPECT_EQ(restarted.NewManualKey(13), "013_MANUAL00000001");
    // The file holds the next number to give out: companies 0, 1 and 2 are taken, so it says 3,
    // and after the two manual keys the other one says 2.
    EXPECT_NE(ReadAll(file).find("<mcn>3</mcn>"), std::string::npos);
    EXPECT_NE(ReadAll(file).find("<mdn>2</mdn>"), std::string::npos);
}

TEST_F(SettingsTest, TheCounterFileIsMirroredWhenDoubleSaving) {
    TZeqAppSettings settings;
    settings.DataFolder1 = Folder("archive");
    settings.DataFolder2 = Folder("mirror");
    settings.DoubleSave = true;
    EXPECT_EQ(settings.NextCompanyNumber(), 0);
    // The mirror gets the same content as the first file, so either folder can serve on its own.
    EXPECT_EQ(ReadAll(FRoot / "mirror/Data/Set.zqdb"), ReadAll(FRoot / "archive/Data/Set.zqdb"));
}

TEST_F(SettingsTest, ACounterIsNeverHandedOutTwiceWhenTheFileCannotBeWritten) {
    TZeqAppSettings settings;
    settings.DataFolder1 = Folder("archive");
    // A folder with something in it stands at the file's place, so the file can be neither read
    // nor written nor put there by replacing it. The counters then have to go on in the object's
    // memory.
    fs::create_directories(FRoot / "archive/Data/Set.zqdb/in-the-way");
    EXPECT_EQ(settings.NextManualNumber(), 0);
    EXPECT_EQ(settings.NextManualNumber(), 1);
    EXPECT_EQ(settings.NextCompanyNumber(), 0);
    EXPECT_EQ(settings.NextCompanyNumber(), 1);
    EXPECT_TRUE(fs::is_directory(FRoot / "archive/Data/Set.zqdb/in-the-way"));
}

TEST_F(SettingsTest, ABrokenCounterFileStartsAfresh) {
    TZeqAppSettings settings;
    settings.DataFolder1 = Folder("archive");
    fs::create_directories(FRoot / "archive/Data");
    std::ofstream(FRoot / "archive/Data/Set.zqdb") << "not xml at all";
    // An unreadable file counts as having no numbers, so counting begins at 0 and the file is
    // written anew as XML.
    EXPECT_EQ(settings.NextManualNumber(), 0);
    EXPECT_EQ(ReadAll(FRoot / "archive/Data/Set.zqdb").substr(0, 19), "<?xml version=\"1.0\"");
}

TEST_F(SettingsTest, WithoutADataFolderACompanyIdIsStillMade) {
    TZeqAppSettings settings;
    settings.DataFolder1 = "";
    std::string id = settings.NewCompanyId();
    ASSERT_EQ(id.size(), 8u);
    EXPECT_EQ(id.substr(0, 2), "FM");
    // With no counter file the digits are not fixed, so the test checks only the form: FM and six
    // digits.
    EXPECT_EQ(id.find_first_not_of("0123456789", 2), std::string::npos);
}

TEST_F(SettingsTest, UnreachableServersAreListedAndTheirFoldersReplaced) {
    TZeqAppSettings settings;
    settings.DataFolder1 = "//nohost.invalid/share/";
    settings.DataFolder2 = "//NoHost.invalid/mirror/";
    settings.DoubleSave = true;
    settings.MessageFolder = "//127.0.0.1/messages/";
    settings.ImportFolder = "/local/import/";
    settings.ImportFolder2 = "//other.invalid/in/";
    // Without a list to fill, the answer is true even though two of the servers cannot be reached.
    EXPECT_TRUE(settings.CheckFolderServers(nullptr));
    // The old entry has to vanish, because the list is replaced and not added to.
    std::vector<std::string> servers = {"stale"};
    EXPECT_FALSE(settings.CheckFolderServers(&servers));
    // nohost.invalid is used by two folders in different letter case and is listed once, in small
    // letters.
    EXPECT_EQ(servers, (std::vector<std::string>{"nohost.invalid", "other.invalid"}));

    settings.ResetUnreachableFolders(&servers);
    EXPECT_EQ(settings.DataFolder1, settings.DefaultDataFolder);
    // The second data folder has no default, so it is emptied, and DoubleSave goes off with it
    // because there is nowhere left to mirror to.
    EXPECT_EQ(settings.DataFolder2, "");
    EXPECT_FALSE(settings.DoubleSave);
    EXPECT_EQ(settings.MessageFolder, "//127.0.0.1/messages/");
    EXPECT_EQ(settings.ImportFolder, "/local/import/");
    EXPECT_EQ(settings.ImportFolder2, settings.DefaultImportFolder);
}

TEST(SettingsRules, UncServerName) {
    struct Case {
        const char* path;
        const char* server;
    } cases[] = {{"//FILESERVER/share/x/", "fileserver"},
                 {"//server", ""},
                 {"/srv/data/", ""},
                 {"", ""},
                 {"relative/path/", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(TZeqAppSettings::UncServerName(c.path), c.server) << c.path;
}

TEST(SettingsRules, TimeZoneFromTheSystemBias) {
    // The bias is negative east of UTC. Whole hours count and the rest is cut off, so -119 gives
    // 1, and the result stays between 0 and 2: -180 gives 2 and 300 gives 0.
    std::pair<int, int> cases[] = {{-60, 1}, {-180, 2}, {300, 0}, {0, 0}, {-90, 1}, {-119, 1}};
    for (auto [bias, zone] : cases)
        EXPECT_EQ(TZeqAppSettings::TimeZoneFromBias(bias), zone) << bias;
}

TEST_F(SettingsTest, LicenceWarningPeriods) {
    TZeqAppSettings settings;
    // The warning time grows with the interval. An interval outside the list, such as 1, is
    // treated like 180 and gives 30 days.
    std::pair<int, int> cases[] = {{7, 2}, {14, 4}, {30, 7}, {90, 14}, {180, 30}, {1, 30}};
    for (auto [interval, days] : cases) {
        settings.DrvLicenseControlInterval = interval;
        EXPECT_EQ(settings.DrvLicenseWarnDays(), days) << interval;
    }
}

TEST(SettingsRules, UiNationFollowsTheCurrentLanguage) {
    // With no language object there is no nation, and -1 says so, since 0 is a code of its own,
    // Unknown.
    EXPECT_EQ(TZeqAppSettings::UiNationCode(), -1);
    Languages = std::make_unique<TLibLanguages>(QELM_BIN_DIR, 7);
    Languages->SelectLanguage(7);
    EXPECT_EQ(TZeqAppSettings::UiNationCode(), 13);
    Languages->SelectLanguage(24);
    EXPECT_EQ(TZeqAppSettings::UiNationCode(), 41);
    // The global has to be empty again, because other tests count on starting without a language
    // object.
    Languages.reset();
}

} // namespace
} // namespace qelm
