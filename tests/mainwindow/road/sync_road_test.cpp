// The real program on a screen of its own: an FTP target added in the synchronisation dialog and
// the archive's files sent to a loopback server.
#include "platform/rtl/date_time.h"
#include "tests/mainwindow/road/road_session.h"
#include "tests/support/net_servers.h"

#include <fstream>

namespace qelm {
namespace {

namespace fs = std::filesystem;

// A file that is missing or can't be opened gives an empty string, so a comparison with the
// expected bytes fails on its own without a separate existence check.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Keeps every byte, zeros included, as the range sets the length; the result compares directly
// with what ReadFile returns.
std::string Text(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

class SyncRoad : public test::TRoadSession {
protected:
    // Clicks into the editor's field and types the text over what it holds, once the field has
    // the focus.
    bool TypeInto(const std::string& field, const std::string& text, std::size_t mark) const {
        // Keys go to whatever has the focus, so nothing is typed until the click was taken and the
        // trace names this field as focused.
        if (!ClickControl("TSyncEditFtpForm", field, mark) || !Focused("TSyncEditFtpForm", field))
            return false;
        // Selects what the field holds, so that the text replaces it instead of being added to it.
        FScreen->Key("ctrl+a");
        FScreen->Type(text);
        return true;
    }
};

TEST_F(SyncRoad, NewFtpTargetGetsTheArchiveFiles) {
    test::TFtpTestServer server(std::vector<test::TFtpUser>{{"qelm", "secret1"}});
    ASSERT_NE(server.Port(), 0) << "the FTP server did not start";
    // The folder later typed into EditFTPFolder; the uploaded files are looked for below it.
    fs::create_directories(server.Root() / "qelm");
    // Recent files: older ones would first bring up the question what to do with outdated files.
    const std::vector<std::uint8_t> card = test::CardFileFrom(int(Date()) - 1);
    // Starting three days back puts the fault and the overspeeding on that day and the event two
    // days back.
    const std::vector<std::uint8_t> unit = test::VuFileFrom(int(Date()) - 3);
    WriteArchiveFile("C_Files/CARD_0001.DDD", card);
    WriteArchiveFile("M_Files/M_UNIT_0001.DDD", unit);
    WriteSettings();
    QProcess& program = StartProgram();

    // Taken before the click, so that only traces that follow it can count as the dialog's
    // opening.
    std::size_t mark = Mark();
    ASSERT_TRUE(ClickControl("THobixMainForm_2934", "SyncButton", 0)) << "no Synchronize button";
    const auto add = test::TracedControl(TracePath(), "TSynchronizeForm", "FtpAddButton", mark);
    ASSERT_TRUE(add) << "the dialog did not show:\n" << TraceWithoutControls();
    ASSERT_TRUE(Active("TSynchronizeForm", mark)) << "the dialog never got the keys";
    const std::size_t editor = Mark();
    ASSERT_TRUE(ClickTaken("TSynchronizeForm", *add));
    ASSERT_TRUE(Active("TSyncEditFtpForm", editor)) << "the editor never got the keys";
    // One mark serves all six fields, as it was taken just before the editor opened. The port is
    // known only at run time.
    for (const auto& [field, text] : {std::pair<std::string, std::string>{"EditFTPName", "Loopback"},
                                      {"EditFTPServer", "127.0.0.1"},
                                      {"EditFTPPort", std::to_string(server.Port())},
                                      {"EditFTPFolder", "qelm"},
                                      {"EditFTPUserName", "qelm"},
                                      {"EditFTPPassword", "secret1"}})
        ASSERT_TRUE(TypeInto(field, text, editor)) << field << ":\n" << TraceWithoutControls();
    const std::size_t closing = Mark();
    ASSERT_TRUE(ClickControl("TSyncEditFtpForm", "OKKnopf", editor));
    ASSERT_TRUE(Closed("TSyncEditFtpForm", closing)) << "the editor did not close";
    const auto list = test::TracedControl(TracePath(), "TSynchronizeForm", "FtpListBox", 0);
    ASSERT_TRUE(list);
    // Aims 16 pixels below the list's top edge, at its first row, to pick the new target before
    // the run starts.
    ASSERT_TRUE(ClickTaken("TSynchronizeForm", list->X + list->Width / 2, list->Y + 2 + 14));
    mark = Mark();
    ASSERT_TRUE(ClickControl("TSynchronizeForm", "FtpSyncButton", 0));

    // The run has to finish before its box appears, hence the longer wait of 60.
    const auto done = test::TracedControlText(TracePath(), "qelm::TForm", "Label1", mark, 60);
    ASSERT_TRUE(done) << "no box after the run:\n" << TraceWithoutControls();
    EXPECT_EQ(*done, "Process successfully completed.");
    EXPECT_EQ(ReadFile(server.Root() / "qelm/C_Files/CARD_0001.DDD"), Text(card));
    EXPECT_EQ(ReadFile(server.Root() / "qelm/M_Files/M_UNIT_0001.DDD"), Text(unit));
    // An unreadable file would give an empty string and pass the password check, but the name
    // check before it would then fail.
    const std::string targets = ReadFile(FRoot / "data/Software/Qelm/zeqftpset.dat");
    EXPECT_NE(targets.find("<name>Loopback</name>"), std::string::npos) << targets;
    EXPECT_EQ(targets.find("secret1"), std::string::npos) << "the password is not kept in the clear";

    // Return must not be sent before the box has the keys, or another window could get it.
    ASSERT_TRUE(Active("qelm::TForm", mark)) << "the box never got the keys";
    const std::size_t boxed = Mark();
    FScreen->Key("Return");
    ASSERT_TRUE(Closed("qelm::TForm", boxed)) << "Return did not close the box";
    ASSERT_TRUE(ClickControl("TSynchronizeForm", "CloseButton", 0));
    StopProgram(program);
}

} // namespace
} // namespace qelm
