// The real program on a screen of its own: the caption bars' links and the record menus open
// their windows, whose files go to a loopback FTP server; the find windows open from the tool
// bars and the caption bars.
#include "platform/rtl/date_time.h"
#include "tests/mainwindow/road/window_road_session.h"
#include "tests/support/net_servers.h"

namespace qelm {
namespace {

namespace fs = std::filesystem;

class CaptionRoad : public test::TWindowRoadSession {
protected:
    void SetUp() override {
        TWindowRoadSession::SetUp();
        if (IsSkipped())
            return;
        ASSERT_NE(FServer.Port(), 0) << "the FTP server did not start";
        fs::create_directories(FServer.Root() / "qelm");
    }
    // Quiet settings with the loopback server as the FTP target.
    void WriteFtpSettings() const {
        WriteQuietSettings([this](TZeqAppSettings& settings) {
            settings.FTPServer = "127.0.0.1";
            settings.FTPPort = FServer.Port();
            settings.FTPFolder = "qelm";
            settings.FTPUserName = "qelm";
            settings.FTPPassword = "secret1";
            settings.FTPUploadToSubFolders = true;
        });
    }
    // Ctrl+A in the file window, which has the keys since it opened, then its FTP entry; true
    // once the server holds the file.
    bool UploadAll(const std::string& window, const fs::path& arrives) const {
        FScreen->Key("ctrl+a");
        return ClickLeftEnd(window, "FtpEntry", 0) && test::WaitForFile(arrives, 20);
    }

    test::TFtpTestServer FServer{std::vector<test::TFtpUser>{{"qelm", "secret1"}}};
    // Recent files: older ones would first bring up the question what to do with outdated files.
    const int Today = int(Date());
};

// The built-in root refuses the generated card's certificates: "Signat." lists the problem, and
// the problem's file reaches the server.
TEST_F(CaptionRoad, RefusedSignaturesOfADriverAreListedAndUploaded) {
    const std::vector<std::uint8_t> card = test::CardFileFrom(Today - 1);
    WriteArchiveFile("C_Files/CARD_0001.DDD", card);
    WriteFtpSettings();
    QProcess& program = StartProgram();

    ASSERT_TRUE(ClickFirstRow("FActiveDriverListView")) << "no driver list";
    const std::size_t mark = Mark();
    ASSERT_TRUE(Opens("TSigErrorForm", "FDrvSignatureEntry")) << "no problem list:\n"
                                                              << TraceWithoutControls();
    const auto row = test::TracedControlText(TracePath(), "TSigErrorForm", "ListView.0", mark);
    ASSERT_TRUE(row) << "no problem row:\n" << TraceWithoutControls();
    EXPECT_EQ(*row, "CARD_0001.DDD | The authority certificate is not valid (it may be test data).");
    EXPECT_FALSE(test::TracedControl(TracePath(), "TSigErrorForm", "ListView.1", mark, 0))
        << "one problem only";
    ASSERT_TRUE(UploadAll("TSigErrorForm", FServer.Root() / "qelm/CARD_0001.DDD")) << TraceWithoutControls();
    EXPECT_EQ(test::FileText(FServer.Root() / "qelm/CARD_0001.DDD"), test::BytesText(card));
    EXPECT_TRUE(EscapeCloses("TSigErrorForm", "FDrvSignatureEntry")) << TraceWithoutControls();
    StopProgram(program);
}

TEST_F(CaptionRoad, TheVehicleFilesLinkUploadsBothUnitFiles) {
    const std::vector<std::uint8_t> first = test::VuFileFrom(Today - 10),
                                    second = test::VuFileFrom(Today - 3);
    WriteArchiveFile("M_Files/M_UNIT_0001.DDD", first);
    WriteArchiveFile("M_Files/M_UNIT_0002.DDD", second);
    WriteFtpSettings();
    QProcess& program = StartProgram();

    ASSERT_TRUE(ClickControl(test::MainWindow, "FMainTabsHeader.1", 0)) << "no vehicle tab";
    ASSERT_TRUE(ClickFirstRow("FActiveVehicleListView")) << "no vehicle list";
    ASSERT_TRUE(Opens("TMFileForm", "FVehicleCaptionBar.Files")) << "no unit files:\n"
                                                                 << TraceWithoutControls();
    ASSERT_TRUE(UploadAll("TMFileForm", FServer.Root() / "qelm/M_Files/M_UNIT_0002.DDD"))
        << TraceWithoutControls();
    ASSERT_TRUE(test::WaitForFile(FServer.Root() / "qelm/M_Files/M_UNIT_0001.DDD"));
    EXPECT_EQ(test::FileText(FServer.Root() / "qelm/M_Files/M_UNIT_0001.DDD"), test::BytesText(first));
    EXPECT_EQ(test::FileText(FServer.Root() / "qelm/M_Files/M_UNIT_0002.DDD"), test::BytesText(second));
    // The window takes keys again once the upload is through.
    EXPECT_TRUE(EscapeCloses("TMFileForm", "FVehicleCaptionBar.Files")) << TraceWithoutControls();
    StopProgram(program);
}

// One download names the driver and the vehicle, so each find window has a row to show.
TEST_F(CaptionRoad, FindWindowsOpenFromTheToolBarsAndTheCaptionBars) {
    WriteArchiveFile("C_Files/CARD_0001.DDD", test::CardFileFrom(Today - 1));
    WriteArchiveFile("M_Files/M_UNIT_0001.DDD", test::VuFileFrom(Today - 3));
    WriteQuietSettings();
    QProcess& program = StartProgram();

    ASSERT_TRUE(ClickFirstRow("FActiveDriverListView")) << "no driver list";
    for (const std::string control : {"FDrvFindVehiclesEntry", "FDriverCaptionBar.LastVehicles"}) {
        ASSERT_TRUE(Opens("TFindVehiclesForm", control)) << control << ":\n" << TraceWithoutControls();
        EXPECT_TRUE(EscapeCloses("TFindVehiclesForm", control)) << control << ":\n" << TraceWithoutControls();
    }
    ASSERT_TRUE(ClickControl(test::MainWindow, "FMainTabsHeader.1", 0)) << "no vehicle tab";
    ASSERT_TRUE(ClickFirstRow("FActiveVehicleListView")) << "no vehicle list";
    for (const std::string control : {"FVehFindDriversEntry", "FVehicleCaptionBar.LastDrivers"}) {
        ASSERT_TRUE(Opens("TFindDriversForm", control)) << control << ":\n" << TraceWithoutControls();
        EXPECT_TRUE(EscapeCloses("TFindDriversForm", control)) << control << ":\n" << TraceWithoutControls();
    }
    StopProgram(program);
}

} // namespace
} // namespace qelm
