/*
 * Checks how reports of damaged files become message boxes. A report may come from another thread
 * or before a notice exists; it waits until the GUI thread runs its queued calls, and what has
 * gathered by then is told in one text. A file already told is left out later. The first two tests
 * look at the texts alone, the last one at the boxes of a real main window.
 */
#include "mainwindow/notices/damaged_files_notice.h"

#include "archive/company_table.h"
#include "archive/profiles_list.h"
#include "controls/zeq_label.h"
#include "platform/rtl/strings.h"
#include "startup/languages.h"
#include "tests/mainwindow/frame/main_form_sandbox.h"
#include "ui/xelt_message.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>

namespace qelm {
namespace {

namespace fs = std::filesystem;

class DamagedFilesNotice : public test::TMainFormSandbox {};

// Runs the queued calls, and those they queue in turn, for a while.
void Settle() {
    // One pass would not do, since a handled call may queue another. Timers fire in here too,
    // among them the one that closes boxes in the last test.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 300)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

TEST_F(DamagedFilesNotice, ReportsOfOneLoadGoInOneBoxAndEachFileIsToldOnce) {
    // Reports that earlier tests left waiting go to a notice that is gone before it tells them.
    { TDamagedFilesNotice drain(nullptr, {}); }
    // Reported while no notice exists: it is kept and turns up in the first box of the notice made
    // below.
    ReportDamagedFile("/cfg/Qelm/Zeq3.ini", TDamagedFileKind::ReadInPart);
    std::vector<std::string> told;
    {
        TDamagedFilesNotice notice(nullptr, [&](const std::string& text) { told.push_back(text); });
        std::thread loader([] {
            ReportDamagedFile("/data/Data/Cmp.zqdb", TDamagedFileKind::ReadInPart);
            ReportDamagedFile("/cfg/Qelm/Zeq3.key.damaged", TDamagedFileKind::LoginKey);
            ReportDamagedFile("/data/Data/Cmp.zqdb", TDamagedFileKind::ReadInPart);
        });
        // Joining handles no events, so the reports are still waiting at the next check.
        loader.join();
        EXPECT_TRUE(told.empty()) << "queued for the GUI thread";
        Settle();
        // Cmp.zqdb was told in the first box, so the second one names just the file reported after
        // it.
        ReportDamagedFile("/data/Data/Cmp.zqdb", TDamagedFileKind::ReadInPart);
        ReportDamagedFile("/data/Data/com/013_X.zqcom", TDamagedFileKind::ReadInPart);
        Settle();
    }
    ASSERT_EQ(told.size(), 2u);
    // The login key comes first with a text of its own, although the ini file was reported
    // earlier. The files read in part follow under one heading in the order of their reports,
    // Cmp.zqdb once despite two reports.
    EXPECT_EQ(told[0], Format(LangText(3791), "/cfg/Qelm/Zeq3.key.damaged") + "|" + LangText(3790) +
                           "|/cfg/Qelm/Zeq3.ini|/data/Data/Cmp.zqdb");
    EXPECT_EQ(told[1], LangText(3790) + "|/data/Data/com/013_X.zqcom");
}

TEST_F(DamagedFilesNotice, ABoxListsEightFilesAndThenDots) {
    std::vector<TDamagedFile> files;
    for (int i = 0; i < 10; ++i)
        files.push_back({"/f" + std::to_string(i), TDamagedFileKind::ReadInPart});
    const std::string text = TDamagedFilesNotice::NoticeText(files);
    // Of ten files, /f0 to /f7 are named and the dots stand for /f8 and /f9.
    EXPECT_EQ(text, LangText(3790) + "|/f0|/f1|/f2|/f3|/f4|/f5|/f6|/f7|...");
}

// A branch and a profile file read only in part were kept silently: the window tells of them
// once at its start, and not again when the archive is loaded again.
TEST_F(DamagedFilesNotice, TheWindowTellsOfBranchAndProfileFilesReadInPartOnceAtItsStart) {
    const fs::path data = FRoot.Path() / "archive/Data";
    fs::create_directories(data);
    // Both files break off inside a tag: here the first company is whole and the second is cut
    // within its id. They must be in place before the window loads the archive.
    std::ofstream(data / "Cmp.zqdb") << "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<Company>"
                                        "<Company pi=\"1\" id=\"FM000001\" cn=\"A\"/><Company id=\"FM0";
    std::ofstream(data / "prf.zqdb") << "<PROFILE>\r\npid:2\r\npnm:Own\r\n<PROF";
    std::vector<std::string> boxes;
    QTimer close;
    QObject::connect(&close, &QTimer::timeout, [&boxes] {
        if (!MsgBox.Form)
            return;
        std::string text;
        for (const auto* label : MsgBox.Form->Labels)
            if (!label->Caption().empty())
                text += label->Caption() + "|";
        // Each caption ends with a bar, so the search for a path plus bar below matches the whole
        // name and not the start of a longer one.
        boxes.push_back(text);
        MsgBox.CloseCurrent();
    });
    close.start(5);
    THobixMainForm_2934& form = LoadedForm(4);
    Settle();
    const auto told = [&boxes](const fs::path& file) {
        return std::ranges::count_if(boxes, [&](const std::string& box) {
            return box.starts_with(LangText(3790)) && box.find(file.string() + "|") != std::string::npos;
        });
    };
    EXPECT_EQ(told(data / "Cmp.zqdb"), 1);
    EXPECT_EQ(told(data / "prf.zqdb"), 1) << testing::PrintToString(boxes);
    // Reads the same cut file again, which must not bring a second box.
    CompanyTable->Reload();
    ProfilesList->Reload();
    Settle();
    EXPECT_EQ(told(data / "Cmp.zqdb"), 1);
    (void)form;
}

} // namespace
} // namespace qelm
