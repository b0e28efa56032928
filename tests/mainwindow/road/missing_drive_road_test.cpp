// The real program with its data folder on a drive that is gone: it asks for another folder before
// any list loads, and Cancel ends it without touching the stored settings.
#include "tests/mainwindow/road/road_session.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace qelm {
namespace {

class MissingDriveRoad : public test::TRoadSession {
protected:
    std::string StoredSettings() const {
        std::ifstream file(FRoot / "config" / "Qelm" / "Zeq3.ini", std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }
    int TraceCount(const std::string& line) const {
        const auto lines = Trace();
        return int(std::count(lines.begin(), lines.end(), line));
    }
};

TEST_F(MissingDriveRoad, CancelInTheFolderDialogEndsTheProgramWithTheSettingsUnchanged) {
    WriteSettings(
        [](TZeqAppSettings& settings) { settings.DataFolder1 = "/media/qelmtest-absent/usb/Qelm/"; });
    const std::string before = StoredSettings();
    ASSERT_NE(before.find("qelmtest-absent"), std::string::npos);
    QProcess& program = Start({});
    ASSERT_TRUE(ClickControl("TSelBaseFolderForm", "AbbruchKnopf", 0))
        << "the data-folder dialog did not show\n"
        << TraceWithoutControls();
    ASSERT_TRUE(program.waitForFinished(10000)) << "Cancel did not end the program";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(StoredSettings(), before);
    EXPECT_EQ(TraceCount("reload branches"), 0);
    EXPECT_EQ(TraceCount("reload master lists"), 0);
}

} // namespace
} // namespace qelm
