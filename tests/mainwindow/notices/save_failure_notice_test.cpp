#include "mainwindow/notices/save_failure_notice.h"

#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "controls/zeq_label.h"
#include "dialogs/outdated_files.h"
#include "platform/rtl/strings.h"
#include "startup/atomic_file.h"
#include "startup/file_tools.h"
#include "startup/languages.h"
#include "tests/mainwindow/frame/main_form_sandbox.h"
#include "tests/support/mount_sandbox.h"
#include "ui/xelt_message.h"

#include <QApplication>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <thread>

namespace qelm {
namespace {

namespace fs = std::filesystem;

class SaveFailureNotice : public test::TMainFormSandbox {
protected:
    TDriverData& AddDriver() {
        auto record = std::make_unique<TDriverData>("013_DF000001234560");
        record->CardNation = 13;
        record->CardNumber = "DF00000123456001";
        return *DriversTable->Add(std::move(record));
    }
    // Closes every message box as it opens; each box's first two lines, joined by "|".
    void CollectBoxes(QTimer& close, std::vector<std::string>& boxes) {
        QObject::connect(&close, &QTimer::timeout, [&boxes] {
            if (!MsgBox.Form)
                return;
            boxes.push_back(MsgBox.Form->Labels[0]->Caption() + "|" + MsgBox.Form->Labels[1]->Caption());
            MsgBox.CloseCurrent();
        });
        close.start(5);
    }
};

TEST_F(SaveFailureNotice, EachFolderIsToldOnceOnTheGuiThread) {
    std::vector<std::string> told;
    std::vector<bool> onGuiThread;
    {
        TSaveFailureNotice notice(nullptr, [&](const std::string& text) {
            told.push_back(text);
            onGuiThread.push_back(QThread::currentThread() == qApp->thread());
        });
        std::thread saver([] {
            ReportSaveFailure("/data/Drivers", "013_A.zqdrv", ENOSPC);
            ReportSaveFailure("/data/Drivers/", "013_B.zqdrv", ENOSPC);
            ReportSaveFailure("/data/Data/", "MF.zqdb", EROFS);
        });
        saver.join();
        EXPECT_TRUE(told.empty()) << "queued, not shown on the saving thread";
        QApplication::processEvents();
        ReportSaveFailure("/data/Drivers/", "013_C.zqdrv", ENOSPC);
        QApplication::processEvents();
    }
    ReportSaveFailure("/data/Vehicles/", "013_X.zqveh", ENOSPC);
    QApplication::processEvents();
    const std::string hint = LangText(1792);
    ASSERT_EQ(told, (std::vector<std::string>{"/data/Drivers/|No space left on device|" + hint,
                                              "/data/Data/|Read-only file system|" + hint}));
    EXPECT_EQ(onGuiThread, (std::vector<bool>{true, true}));
}

// The space hint names free space and write protection: no help for a refused access.
TEST_F(SaveFailureNotice, TheSpaceHintComesOnlyForAFullOrWriteProtectedDisk) {
    const struct {
        int Error;
        bool Hinted;
    } cases[] = {{ENOSPC, true},  {EDQUOT, true}, {EROFS, true},
                 {EACCES, false}, {EPERM, false}, {EIO, false}};
    for (const auto& c : cases) {
        const std::string text = TSaveFailureNotice::NoticeText({"/data/Drivers/", "013_A.zqdrv", c.Error});
        EXPECT_EQ(text.find(LangText(1792)) != std::string::npos, c.Hinted) << text;
        EXPECT_EQ(text.substr(0, 15), "/data/Drivers/|") << text;
    }
}

// Outdated files moved into a backup that holds other files of their names: each file kept is
// named, those of one run in one box, without a reason or hint of a failed save.
TEST_F(SaveFailureNotice, EveryFileAMoveKeptBesideAnotherIsNamedOnce) {
    const fs::path source = FRoot.Path() / "src", backup = FRoot.Path() / "backup";
    const std::vector<std::pair<std::string, bool>> files = {
        {"card1.ddd", true}, {"card2.ddd", true}, {"unit.ddd", false}};
    for (const auto& [name, card] : files) {
        const fs::path kept = backup / (card ? "C" : "M") / name;
        fs::create_directories(kept.parent_path());
        fs::create_directories(source);
        std::ofstream(kept) << "backup";
        std::ofstream(source / name) << "other";
    }
    std::vector<std::string> told;
    TSaveFailureNotice notice(nullptr, [&](const std::string& text) { told.push_back(text); });
    for (int run = 0; run < 2; ++run) {
        for (const auto& [name, card] : files)
            EXPECT_FALSE(MoveOutdatedFile(backup.string() + "/", source.string() + "/", name, card));
        QApplication::processEvents();
        QApplication::processEvents();
    }
    for (const auto& [name, card] : files)
        EXPECT_TRUE(fs::exists(source / name));
    const std::string c = backup.string() + "/C/", m = backup.string() + "/M/";
    EXPECT_EQ(told, (std::vector<std::string>{LangText(3820) + "|" + c + "card1.ddd|" + c + "card2.ddd|" + m +
                                              "unit.ddd"}));

    // A box shows ten lines: the ninth name and those after it are counted.
    std::vector<std::string> many;
    for (int n = 0; n < 11; ++n)
        many.push_back("/b/C/" + std::to_string(n));
    const std::string text = TSaveFailureNotice::KeptText(many);
    EXPECT_EQ(std::count(text.begin(), text.end(), '|'), 9) << text;
    EXPECT_NE(text.find("|/b/C/7|"), std::string::npos) << text;
    EXPECT_NE(text.find(Format(LangText(3794), 3)), std::string::npos) << text;
}

// The window holds a notice: a driver's file that cannot be written on a full disk shows one box
// naming the folder, also when the record is saved again.
TEST_F(SaveFailureNotice, TheWindowShowsAFailedSaveOnce) {
    THobixMainForm_2934& form = LoadedForm(1);
    Settings->EnsureDataFolders();
    TDriverData& driver = AddDriver();
    std::vector<std::string> boxes;
    QTimer close;
    CollectBoxes(close, boxes);
    RedirectAtomicWrites("/dev/full");
    for (int save = 0; save < 2; ++save) {
        driver.Modified = true;
        driver.Save();
        EXPECT_TRUE(driver.Modified) << "kept for the next try";
        QApplication::processEvents();
    }
    RedirectAtomicWrites("");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], Settings->DriversPath() + "|No space left on device");
    (void)form;
}

// The data folder's disk is unmounted while the program runs and its mount point folder stays: a
// driver's save writes nothing into the bare folder and the user is told.
TEST_F(SaveFailureNotice, ASaveIntoADataFolderWhoseDiskIsGoneFailsAndIsShown) {
    test::TMountSandbox mounts;
    if (!mounts.Usable())
        GTEST_SKIP() << mounts.Why();
    const fs::path disk = FRoot.Path() / "disk";
    fs::create_directories(disk);
    ASSERT_TRUE(mounts.MountTmpfs(disk.string()));
    Settings->DataFolder1 = (disk / "Qelm").string() + "/";
    Settings->Save();
    THobixMainForm_2934& form = LoadedForm(4);
    ASSERT_TRUE(fs::is_directory(Settings->CFilesPath()));
    TDriverData& driver = AddDriver();
    driver.Modified = true;
    driver.Save();
    ASSERT_TRUE(fs::exists(Settings->DriversPath() + "013_DF000001234560.zqdrv"));

    ASSERT_TRUE(mounts.Unmount(disk.string()));
    std::vector<std::string> boxes;
    QTimer close;
    CollectBoxes(close, boxes);
    driver.Modified = true;
    driver.Save();
    QApplication::processEvents();
    EXPECT_TRUE(driver.Modified) << "kept for when the disk is back";
    EXPECT_TRUE(fs::is_empty(disk)) << "written into the bare mount point";
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], Settings->DriversPath() + "|No such device");
    ForgetDrives();
    (void)form;
}

} // namespace
} // namespace qelm
