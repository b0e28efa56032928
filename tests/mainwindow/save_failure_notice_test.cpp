/*
 * Checks how a failed archive write is told to the user. Reports made on a saving thread wait in a
 * queue until the GUI thread processes its events, and repeated failures in one folder give a
 * single notice. The first test hands a callback to its own TSaveFailureNotice and calls
 * ReportSaveFailure directly. The second saves a driver through the loaded main form and reads the
 * message boxes. Both must call processEvents after the failures and before they look at the
 * results.
 */
#include "mainwindow/save_failure_notice.h"

#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "controls/zeq_label.h"
#include "startup/atomic_file.h"
#include "startup/languages.h"
#include "tests/mainwindow/main_form_sandbox.h"
#include "ui/xelt_message.h"

#include <QApplication>
#include <QThread>
#include <QTimer>
#include <cerrno>
#include <filesystem>
#include <thread>

namespace qelm {
namespace {

namespace fs = std::filesystem;

class SaveFailureNotice : public test::TMainFormSandbox {};

TEST_F(SaveFailureNotice, EachFolderIsToldOnceOnTheGuiThread) {
    std::vector<std::string> told;
    std::vector<bool> onGuiThread;
    {
        // The notice lives only inside this block, while the two vectors outlive it and are
        // checked after it is gone.
        TSaveFailureNotice notice(nullptr, [&](const std::string& text) {
            told.push_back(text);
            onGuiThread.push_back(QThread::currentThread() == qApp->thread());
        });
        // Two reports name one folder, once without and once with the trailing slash. Both count
        // as "/data/Drivers/", so the three reports give two texts.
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
    // No notice exists any more, so this folder must not appear among the texts.
    ReportSaveFailure("/data/Vehicles/", "013_X.zqveh", ENOSPC);
    QApplication::processEvents();
    const std::string hint = LangText(1792);
    ASSERT_EQ(told, (std::vector<std::string>{"/data/Drivers/|No space left on device|" + hint,
                                              "/data/Data/|Read-only file system|" + hint}));
    EXPECT_EQ(onGuiThread, (std::vector<bool>{true, true}));
}

// The window holds a notice: a driver's file that cannot be written on a full disk shows one box
// naming the folder, also when the record is saved again.
TEST_F(SaveFailureNotice, TheWindowShowsAFailedSaveOnce) {
    THobixMainForm_2934& form = LoadedForm(1);
    Settings->EnsureDataFolders();
    auto record = std::make_unique<TDriverData>("013_DF000001234560");
    record->CardNation = 13;
    record->CardNumber = "DF00000123456001";
    TDriverData& driver = *DriversTable->Add(std::move(record));
    std::vector<std::string> boxes;
    QTimer close;
    // Each tick reads the two labels of an open box and closes it, so a second box would be
    // counted too.
    QObject::connect(&close, &QTimer::timeout, [&boxes] {
        if (!MsgBox.Form)
            return;
        boxes.push_back(MsgBox.Form->Labels[0]->Caption() + "|" + MsgBox.Form->Labels[1]->Caption());
        MsgBox.CloseCurrent();
    });
    close.start(5);
    // Every write to /dev/full fails with ENOSPC, which gives the "No space left on device"
    // expected below.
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

} // namespace
} // namespace qelm
