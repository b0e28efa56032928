/*
 * Checks the device controller without a main window: a recording class takes its requests to the
 * window, and a status bar owned by the fixture shows the resulting texts. The fixture points the
 * smart-card library at a socket path where nothing listens, then edits the controller's reader
 * list by hand. The tests feed reader and card events straight into the controller and read back
 * the bar's text, the state number and the recorded calls. The controller is built on the settings
 * object, so the settings come first in SetUp and go last.
 */
#include "mainwindow/devices/device_controller.h"

#include "acquisition/download_key.h"
#include "acquisition/pcsc.h"
#include "chrome/xelt_status_bar.h"
#include "mainwindow/devices/device_controller_ui.h"
#include "platform/threads/call_queue.h"
#include "startup/settings.h"
#include "tests/support/config_sandbox.h"

#include <QElapsedTimer>
#include <cstdlib>

namespace qelm {
namespace {

// Records what the controller asks of the window; answers no.
class TRecordedDeviceUi final : public TDeviceControllerUi {
public:
    void ShowWaitingPanel(int caption) override { Calls.push_back("wait " + std::to_string(caption)); }
    void SetProgressMax(int) override {}
    void SetProgressPosition(int) override {}
    void HideProgressPanel() override { Calls.push_back("hide"); }
    void HideNoDataPanel() override {}
    void UpdateNoDataPanel() override {}
    bool WindowEnabled() override { return Enabled; }
    void SetWindowEnabled(bool enabled) override { Enabled = enabled; }
    void ProcessMessages() override {}
    bool AskYesNo(const std::string& text) override {
        Calls.push_back("ask " + text);
        return false;
    }
    void ShowInfo(const std::string& text) override { Calls.push_back("info " + text); }
    void ShowError(const std::string& text) override { Calls.push_back("error " + text); }
    void ShowWarning(const std::string& text) override { Calls.push_back("warning " + text); }
    void ImportKeyFiles(const std::vector<std::string>& files) override {
        // Only the number of files is kept: three files give "import 3".
        Calls.push_back("import " + std::to_string(files.size()));
    }
    bool MasterDataLoaded() override { return true; }
    void RequestCardArchive(const std::string& reader) override { Calls.push_back("archive " + reader); }
    bool SendingBusy() override { return false; }
    void TokenCardInserted(const std::string&, const std::string&, TPCSCCard&) override {}
    void TokenReadersChanged() override {}
    void TokenCardFailed() override {}

    // Entries stand in call order. Progress steps, no-data panel updates and changes of the
    // window's enabled state leave no entry, so an empty list says nothing about them.
    std::vector<std::string> Calls;
    bool Enabled = true;
};

// The controller alone, its status bar a widget of its own; no smart-card service answers.
class DeviceController : public test::TConfigSandbox {
protected:
    void SetUp() override {
        TConfigSandbox::SetUp();
        // Set before the controller is built, so that a service running on the test machine is not
        // reached through its usual socket. The final 1 replaces a value already in the
        // environment.
        setenv("PCSCLITE_CSOCK_NAME", "/nonexistent/qelm-tests-no-pcscd.comm", 1);
        Settings = std::make_unique<TZeqAppSettings>();
        FDevices = std::make_unique<TDeviceController>(FUi, *Settings, FDrives);
        FDevices->SetStatusBar(&FBar);
        // Starts each test with no readers, whatever the constructor found; the controller's
        // answer to an event depends on how many are listed.
        FDevices->PCSC()->Readers.clear();
    }
    void TearDown() override {
        FDevices.reset();
        Settings.reset();
        TConfigSandbox::TearDown();
    }
    // Lists a reader without raising an event; the test calls ReaderFound or CardInserted itself.
    // The list owns the reader.
    void AddReader(const std::string& name) {
        TPCSC& pcsc = *FDevices->PCSC();
        pcsc.Readers.push_back(std::make_unique<TPCSCReader>(pcsc.Raw(), MainThreadCalls(), name));
    }
    // Destroys the readers of that name, again without an event, so ReaderRemoved has to follow
    // where the controller should know.
    void DropReader(const std::string& name) {
        std::erase_if(FDevices->PCSC()->Readers, [&](const auto& reader) { return reader->Name == name; });
    }

    TRecordedDeviceUi FUi;
    TDriveSource FDrives;
    TXeltStatusBar FBar{nullptr};
    std::unique_ptr<TDeviceController> FDevices;
};

TEST_F(DeviceController, ReaderAndCardErrorEventsSetTheCardState) {
    TDeviceController& devices = *FDevices;
    AddReader("R1");
    devices.SetCardState(1);
    devices.ReaderFound("R1");
    EXPECT_EQ(FBar.CardStateStr(), "No driver card inserted");

    AddReader("R2");
    // State 1 reads "No card reader present"; with R1 and R2 both listed, neither of the next two
    // events may replace that text.
    devices.SetCardState(1);
    devices.ReaderFound("R2");
    devices.CardError("R2");
    EXPECT_EQ(FBar.CardStateStr(), "No card reader present") << "with two readers both change nothing";

    DropReader("R2");
    devices.CardError("R1");
    EXPECT_EQ(FBar.CardStateStr(), "Invalid card");
    EXPECT_EQ(devices.CardReader(), "R1");
    QElapsedTimer clock;
    clock.start();
    // The error left state 3, which must survive this call; an insert that is really tried ends in
    // state 5, as below.
    devices.CardInserted("R1", "\x3B");
    EXPECT_LT(clock.elapsed(), 400) << "an insert is ignored while the faulty card blocks the reader";
    EXPECT_EQ(devices.CardState(), 3);

    DropReader("R1");
    // The removal has to clear both the remembered reader name and the block that the card error
    // put on it.
    devices.ReaderRemoved("R1");
    EXPECT_EQ(FBar.CardStateStr(), "No card reader present");
    EXPECT_TRUE(devices.CardReader().empty());
    AddReader("R1");
    devices.CardInserted("R1", "\x3B");
    EXPECT_EQ(devices.CardState(), 5) << "the reader's removal ended the block: the empty reader is tried";

    // Both numbers are kept as given, although they share one text in the bar.
    for (int other : {0, 6}) {
        devices.SetCardState(other);
        EXPECT_EQ(devices.CardState(), other);
        EXPECT_EQ(FBar.CardStateStr(), "Card access error");
    }
    EXPECT_TRUE(FUi.Calls.empty()) << "no card reached the archive";
}

TEST_F(DeviceController, WithoutTheSmartCardServiceTheWarningSaysWhatIsMissing) {
    ASSERT_FALSE(FDevices->SmartCardServiceAvailable());
    FDevices->WarnOfMissingSmartCardService();
    ASSERT_EQ(FUi.Calls.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this compares a prefix
    // and leaves the rest of the warning open.
    EXPECT_EQ(FUi.Calls[0].rfind("warning <b>PC/SC seems not to work properly.||PC/SC is needed", 0), 0u)
        << FUi.Calls[0];
}

} // namespace
} // namespace qelm
