// The real program on a screen of its own: a message for a driver written through the driver
// page's message tab and its keys lands in the message folder, readable by the terminal's side.
#include "archive/mime_message.h"
#include "platform/rtl/date_time.h"
#include "tests/mainwindow/road/window_road_session.h"

namespace qelm {
namespace {

namespace fs = std::filesystem;

class MessageRoad : public test::TWindowRoadSession {
protected:
    fs::path Messages() const { return FRoot / "messages"; }
    // The message folder's only message, waiting up to the seconds for it.
    std::optional<fs::path> MessageFile(int seconds) const {
        for (int wait = 0; wait < seconds * 10; ++wait) {
            std::error_code error;
            for (const auto& entry : fs::recursive_directory_iterator(Messages(), error))
                if (entry.path().extension() == ".zeqmsg")
                    return entry.path();
            QThread::msleep(100);
        }
        return std::nullopt;
    }
    // Clicks into the composer's field and types the text once the field has the focus.
    bool TypeInto(const std::string& field, const std::string& text, std::size_t mark) const {
        if (!ClickControl("TCreateMessageForm", field, mark) || !Focused("TCreateMessageForm", field))
            return false;
        FScreen->Type(text);
        return true;
    }
};

TEST_F(MessageRoad, CtrlNOnTheMessageTabWritesAMessageTheTerminalReads) {
    fs::create_directories(Messages());
    WriteArchiveFile("C_Files/CARD_0001.DDD", test::CardFileFrom(int(Date()) - 1));
    WriteQuietSettings([this](TZeqAppSettings& settings) {
        settings.MessageFolder = Messages().string() + "/";
        settings.ShowOstrandHint = false;
    });
    QProcess& program = StartProgram();

    ASSERT_TRUE(ClickFirstRow("FActiveDriverListView")) << "no driver list";
    ASSERT_TRUE(ClickControl(test::MainWindow, "FDriverDetailsTabs.4", 0)) << "no message tab:\n"
                                                                           << TraceWithoutControls();
    const std::size_t mark = Mark();
    FScreen->Key("ctrl+n");
    ASSERT_TRUE(test::TracedWindow(TracePath(), "TCreateMessageForm", mark)) << "no composer:\n"
                                                                             << TraceWithoutControls();
    ASSERT_TRUE(Active("TCreateMessageForm", mark)) << "the composer never got the keys";
    ASSERT_TRUE(TypeInto("TopicEdit", "Pruefung morgen", mark)) << TraceWithoutControls();
    ASSERT_TRUE(TypeInto("MsgMemo", "Bitte um 8 Uhr da sein.", mark)) << TraceWithoutControls();
    ASSERT_TRUE(ClickControl("TCreateMessageForm", "OKKnopf", mark));

    const auto file = MessageFile(10);
    ASSERT_TRUE(file) << "no message was written:\n" << TraceWithoutControls();
    const std::string key = file->parent_path().filename().string();
    const auto message = ReadMessageFile(file->string(), key);
    ASSERT_TRUE(message) << "the message does not read back for " << key;
    EXPECT_EQ(message->Subject, "Pruefung morgen");
    EXPECT_NE(message->Body.find("Bitte um 8 Uhr da sein."), std::string::npos) << message->Body;
    EXPECT_EQ(message->SenderName, "Qelm 3");
    StopProgram(program);
}

} // namespace
} // namespace qelm
