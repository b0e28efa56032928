// The real program on a screen of its own: a driver edited from the master list, the change
// stored in the driver's file.
#include "startup/settings.h"
#include "tests/fixtures/card_image_builder.h"
#include "tests/support/program_sandbox.h"
#include "tests/support/screen_session.h"

#include <QThread>
#include <algorithm>
#include <fstream>
#include <iterator>

namespace qelm {
namespace {

namespace fs = std::filesystem;

class EditorRoad : public test::TProgramSandbox {
protected:
    void SetUp() override {
        TProgramSandbox::SetUp();
        FScreen = std::make_unique<test::TScreenSession>();
        if (!FScreen->Failure().empty())
            GTEST_SKIP() << FScreen->Failure();
        FEnvironment.insert("QT_QPA_PLATFORM", "xcb");
        FEnvironment.insert("DISPLAY", QString::fromStdString(FScreen->Display()));
    }
    void TearDown() override {
        TProgramSandbox::TearDown();
        FScreen.reset();
    }

    void WriteArchive() const {
        const fs::path file = FRoot / "archive/C_Files/CARD_0001.DDD";
        fs::create_directories(file.parent_path());
        const std::vector<std::uint8_t> bytes =
            test::TCardImageBuilder{test::TCardImageBuilder::TypicalContents()}.Build();
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        SetRegistryFolder(TRegScope::CurrentUser, (FRoot / "config").string() + "/");
        {
            TZeqAppSettings settings;
            settings.DataFolder1 = (FRoot / "archive").string() + "/";
            settings.DataFolder2.clear();
            settings.ImportFolder.clear();
            settings.ImportFolder2.clear();
            settings.MessageFolder.clear();
            settings.Save();
        }
        SetRegistryFolder(TRegScope::CurrentUser, "");
        MarkConfigured();
    }

    // Whether a driver file of the archive holds the line, waiting up to the seconds.
    bool DriverFileHolds(const std::string& line, int seconds) const {
        for (int wait = 0; wait < seconds * 10; ++wait) {
            for (const auto& entry : fs::recursive_directory_iterator(FRoot / "archive"))
                if (entry.path().extension() == ".zqdrv") {
                    std::ifstream file(entry.path());
                    const std::string text{std::istreambuf_iterator<char>(file), {}};
                    if (text.find("\n" + line + "\r\n") != std::string::npos)
                        return true;
                }
            QThread::msleep(100);
        }
        return false;
    }

    std::unique_ptr<test::TScreenSession> FScreen;
};

TEST_F(EditorRoad, DivisionTypedIntoTheDriverEditorReachesTheDriversFile) {
    WriteArchive();
    QProcess& program = Start({});
    ASSERT_TRUE(WaitForTrace("reload master lists"));
    ASSERT_TRUE(WaitForTrace("outdated check 0"));
    const fs::path trace = FRoot / "trace";
    // Without a PC/SC service the program warns once at start; Escape closes the box.
    if (WaitForTrace("smart card warning")) {
        QThread::msleep(500);
        FScreen->Key("Escape");
    }

    std::size_t mark = test::TraceLineCount(trace);
    const auto list = test::TracedControl(trace, "THobixMainForm_2934", "FActiveDriverListView");
    ASSERT_TRUE(list) << "no driver list";
    QThread::msleep(500);
    const int x = list->X + 40, y = list->Y + 23 + 8;
    FScreen->DoubleClick(x, y);
    const auto division = test::TracedControl(trace, "TEditDriverForm", "DivisionEdit", mark);
    ASSERT_TRUE(division) << "the editor did not show";
    QThread::msleep(500);
    FScreen->Click(*division);
    FScreen->Type("Nord");
    const auto ok = test::TracedControl(trace, "TEditDriverForm", "OKKnopf", mark);
    ASSERT_TRUE(ok);
    FScreen->Click(*ok);
    EXPECT_TRUE(DriverFileHolds("div:Nord", 20));

    QProcess& uninstall = Start({"uninstall"});
    EXPECT_TRUE(uninstall.waitForFinished(10000));
    EXPECT_TRUE(program.waitForFinished(10000));
}

} // namespace
} // namespace qelm
