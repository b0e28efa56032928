/*
 * Checks what the main form does with messages from a second start: file paths sent as WM_COPYDATA
 * and the request to show the window. The tests call the handlers directly with hand-built
 * messages, then read the pending files, the due tick or the window's state. No import runs here.
 */
#include "platform/instance/instance_message.h"
#include "platform/system/tick_count.h"
#include "tests/mainwindow/frame/main_form_sandbox.h"

#include <QApplication>
#include <QThread>

namespace qelm {
namespace {

class HandOver : public test::TMainFormSandbox {
protected:
    // WM_COPYDATA as a second start sends it; the result the sender gets.
    std::intptr_t CopyData(const std::string& bytes) {
        TCopyDataStruct record{0, static_cast<std::uint32_t>(bytes.size()), bytes.data()};
        // Result starts at -1, so a 0 read back shows that the handler set it.
        TMessage message{WM_COPYDATA, 0, reinterpret_cast<std::intptr_t>(&record), -1};
        Form().WMCopyData(message);
        return message.Result;
    }
};

TEST_F(HandOver, PathEndsAtItsZeroByteAndNeverBeyondTheBytesSent) {
    struct TCase {
        std::string Sent;
        std::string Queued;
    } const cases[] = {
        {std::string("/data/C_1.DDD") + '\0', "/data/C_1.DDD"},
        {std::string("/a.DDD\0tail", 11), "/a.DDD"},
        {"/no/zero.ESM", "/no/zero.ESM"},
        {std::string("\0", 1), ""},
    };
    std::vector<std::string> expected;
    for (const TCase& c : cases) {
        EXPECT_EQ(CopyData(c.Sent), 0);
        expected.push_back(c.Queued);
    }
    EXPECT_EQ(Form().PendingImportFiles(), expected);
}

TEST_F(HandOver, EachFileMovesTheDueTimeToTwoSecondsAfterItsArrival) {
    const std::uint32_t before = GetTickCount();
    CopyData(std::string("/first.DDD") + '\0');
    const std::int64_t firstDue = Form().ImportDueTick();
    // The arrival lies between the two tick counts, so the earlier one gives the lower bound and
    // the later one the upper.
    EXPECT_GE(firstDue - before, 2000u);
    EXPECT_LE(firstDue - GetTickCount(), 2000u);

    QThread::msleep(30);
    CopyData(std::string("/second.DDD") + '\0');
    EXPECT_GE(Form().ImportDueTick() - firstDue, 30);
    EXPECT_EQ(Form().PendingImportFiles().size(), 2u);
}

TEST_F(HandOver, ShowMessageIsIgnoredUntilTheWindowIsReady) {
    TMessage show{WM_SHOWINSTANCE, 0, 1, 0};
    Form().WMShowInstance(show);
    EXPECT_FALSE(Form().isVisible());

    Form().StartUp();
    Form().showMinimized();
    QApplication::processEvents();
    Form().WMShowInstance(show);
    EXPECT_TRUE(Form().isVisible());
    EXPECT_FALSE(Form().isMinimized());
}

} // namespace
} // namespace qelm
