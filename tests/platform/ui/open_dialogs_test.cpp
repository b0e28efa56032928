/*
 * Covers the register of open dialogs and the helper that runs a dialog under a unique name. A
 * registered name carries a callback that closes its dialog, and CloseListed calls these in a
 * fixed order. RunDialogOnce refuses a name that is already open, frees the dialog after its run
 * and then posts an activate message to the owner. The second test uses the shared instance, so it
 * also checks that its name is gone afterwards.
 */
#include "platform/ui/open_dialogs.h"

#include "platform/ui/window_messages.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace qelm {
namespace {

// Records the window messages posted to it.
class TMessageSink : public QObject {
public:
    bool event(QEvent* event) override {
        if (TMessage* message = WindowMessageOf(event)) {
            Received.push_back(*message);
            return true;
        }
        return QObject::event(event);
    }
    std::vector<TMessage> Received;
};

// Logs its own destruction, which shows when the dialog is freed. It refers to the caller's log,
// which must outlive it.
struct TFakeDialog {
    explicit TFakeDialog(std::vector<std::string>& log) : Log(log) {}
    ~TFakeDialog() { Log.push_back("freed"); }
    std::vector<std::string>& Log;
};

TEST(OpenDialogs, ClosesInTheFixedOrderAndLeavesTheAboutBox) {
    TOpenDialogs dialogs;
    std::vector<std::string> closed;
    // The names are registered in another order than the one expected at closing, so registration
    // order cannot pass by chance.
    for (const char* name : {"TWarnMForm", "TAboutForm", "TMyOwnForm", "TImportForm", "TAskAssignForm"})
        ASSERT_TRUE(dialogs.Register(name, [&closed, name] { closed.push_back(name); }));
    // A name already listed is refused, and the empty callback must not replace the first one.
    EXPECT_FALSE(dialogs.Register("TImportForm", [] {}));
    dialogs.CloseListed();
    EXPECT_EQ(closed,
              (std::vector<std::string>{"TAskAssignForm", "TImportForm", "TWarnMForm", "TMyOwnForm"}));
    // Closing only ends the modal loops: the dialogs stay listed until their entries return.
    EXPECT_TRUE(dialogs.IsOpen("TWarnMForm"));
    dialogs.Unregister("TWarnMForm");
    EXPECT_FALSE(dialogs.IsOpen("TWarnMForm"));
    // The other dialogs are still listed, among them the about box that CloseListed skipped.
    EXPECT_TRUE(dialogs.AnyOpen());
}

TEST(OpenDialogs, RunsOnceFreesThenPostsActivate) {
    TMessageSink owner;
    std::vector<std::string> log;
    // Starts as true, so the check below fails unless the nested call really returned false.
    bool nestedRan = true;
    const bool ran = RunDialogOnce<TFakeDialog>(
        "TOutdatedForm", &owner, [&] { return std::make_unique<TFakeDialog>(log); },
        [](TFakeDialog& dialog) { dialog.Log.push_back("closed"); },
        [&](TFakeDialog&) {
            log.push_back("run");
            EXPECT_TRUE(TOpenDialogs::Instance().IsOpen("TOutdatedForm"));
            // Calls the closing callback while the dialog is still running, hence "closed" between
            // "run" and "freed".
            TOpenDialogs::Instance().CloseListed();
            // The name is still open, so neither callback of this call may run and "nested" stays
            // out of the log.
            nestedRan = RunDialogOnce(
                "TOutdatedForm", &owner, [] {}, [&] { log.push_back("nested"); });
        });
    EXPECT_TRUE(ran);
    EXPECT_FALSE(nestedRan);
    EXPECT_EQ(log, (std::vector<std::string>{"run", "closed", "freed"}));
    EXPECT_FALSE(TOpenDialogs::Instance().IsOpen("TOutdatedForm"));
    EXPECT_TRUE(owner.Received.empty()); // posted, not sent
    QCoreApplication::processEvents();
    ASSERT_EQ(owner.Received.size(), 1u);
    EXPECT_EQ(owner.Received[0].Msg, WM_ACTIVATE);
    EXPECT_EQ(owner.Received[0].WParam, 1);
    EXPECT_EQ(owner.Received[0].LParam, 0);
}

} // namespace
} // namespace qelm
