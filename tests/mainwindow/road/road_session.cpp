/*
 * Prepares an archive and settings for the real program, starts it on a screen of its own and
 * operates it with pointer and keys. Files, settings and records are written before StartProgram,
 * with WriteSettings ahead of WriteRecords, which reads what it stored. Each action is confirmed
 * from the program's trace: a mark is taken, the click or key is sent, and only lines after the
 * mark count as its effect. ClickNext, ClickThroughPages and OpenWizardOnKind are built from
 * ClickTaken in this way, so a lost click shows up as a failed step.
 */
#include "tests/mainwindow/road/road_session.h"
#include "platform/rtl/date_time.h"
#include "reportforms/kind_list_model.h"
#include "startup/settings.h"
#include "tests/fixtures/card_image_builder.h"
#include "tests/fixtures/vu_image_builder.h"

#include <algorithm>
#include <fstream>
#include <utility>

namespace qelm::test {

namespace fs = std::filesystem;

constexpr std::uint32_t Day = 86400;

std::vector<std::uint8_t> CardFileFrom(int firstDay) {
    TCardContents card = TCardImageBuilder::TypicalContents();
    // Days between the typical card's first day and the wanted one, in seconds: 4 March 2021 gives
    // 3 * 86400 = 259200. Every day moves by the same amount, so their spacing stays.
    const std::uint32_t shift = std::uint32_t(firstDay - int(EncodeDate(2021, 3, 1))) * Day;
    for (TCardDay& day : card.Days)
        day.Date += shift;
    // The expiry moves by a fixed 7300 days, whatever the shift.
    card.CardExpiryDate += 20 * 365 * Day;
    return TCardImageBuilder{card}.Build();
}

// Moves the recorded times of a typical vehicle unit file together, so insertions, places, faults
// and speeds still fall on the days they belong to. The typical contents must hold events and
// speed data, as both are dereferenced unchecked.
std::vector<std::uint8_t> VuFileFrom(int firstDay) {
    TVuContents vu = TVuImageBuilder::TypicalContents();
    const std::uint32_t shift = std::uint32_t(firstDay - int(EncodeDate(2021, 3, 1))) * Day;
    for (std::uint32_t* time : {&vu.Overview.CurrentTime, &vu.Overview.PeriodBegin, &vu.Overview.PeriodEnd,
                                &vu.Overview.DownloadTime, &vu.EventsAndFaults->FirstOverspeedSince})
        *time += shift;
    for (TVuDay& day : vu.Days) {
        day.Date += shift;
        for (TVuCardInsertion& insertion : day.CardInsertions) {
            insertion.Inserted += shift;
            insertion.Withdrawn += shift;
            insertion.CardExpiry += 20 * 365 * Day;
        }
        for (TVuPlace& place : day.Places)
            place.EntryTime += shift;
    }
    for (auto* list : {&vu.EventsAndFaults->Faults, &vu.EventsAndFaults->Events})
        for (TVuFaultEvent& entry : *list) {
            entry.Begin += shift;
            entry.End += shift;
        }
    // Events get one day more than the faults: with a shift of 3 days, an event of 1 March lands
    // on 5 March and a fault of that day on 4 March.
    for (TVuFaultEvent& event : vu.EventsAndFaults->Events) {
        event.Begin += Day;
        event.End += Day;
    }
    for (TVuOverspeed& overspeed : vu.EventsAndFaults->Overspeeds) {
        overspeed.Begin += shift;
        overspeed.End += shift;
    }
    for (TVuSpeedMinute& minute : *vu.Speed)
        minute.Begin += shift;
    return TVuImageBuilder{vu}.Build();
}

TScreenRect KindRow(const TScreenRect& list, const std::vector<std::string>& items, const std::string& code) {
    // The stored items have a "1" before the code. An unknown code gives an index past the end, so
    // callers pass only codes contained in the items.
    const int index = int(std::find(items.begin(), items.end(), "1" + code) - items.begin());
    const TKindListModel model(items);
    return {list.X, list.Y + model.TopOf(index), list.Width, model.HeightOf(index)};
}

void WriteProgramSettings(const fs::path& root, const std::function<void(TZeqAppSettings&)>& more) {
    fs::create_directories(root / "archive");
    SetRegistryFolder(TRegScope::CurrentUser, (root / "config").string() + "/");
    {
        TZeqAppSettings settings;
        settings.DataFolder1 = (root / "archive").string() + "/";
        settings.DataFolder2.clear();
        settings.ImportFolder.clear();
        settings.ImportFolder2.clear();
        settings.MessageFolder.clear();
        settings.AutoDirectPrint = settings.AskDirectPrint = false;
        // Runs after the defaults and before the save, so a test can override any of them. Calling
        // an empty std::function would throw, hence the check.
        if (more)
            more(settings);
        settings.Save();
    }
    SetRegistryFolder(TRegScope::CurrentUser, "");
}

// Polls every 50 ms and looks once more at the end, for a file that came during the last sleep. It
// tells that the file exists, not that it is complete, so a writer should rename it into place.
bool WaitForFile(const fs::path& file, int seconds) {
    QElapsedTimer clock;
    clock.start();
    while (!fs::exists(file) && clock.elapsed() < seconds * 1000)
        QThread::msleep(50);
    return fs::exists(file);
}

void TRoadSession::SetUp() {
    TProgramSandbox::SetUp();
    FScreen = std::make_unique<TScreenSession>();
    // GTEST_SKIP leaves only this function. A derived SetUp goes on afterwards and has to ask
    // IsSkipped itself.
    if (!FScreen->Failure().empty())
        GTEST_SKIP() << FScreen->Failure();
    FEnvironment.insert("QT_QPA_PLATFORM", "xcb");
    FEnvironment.insert("DISPLAY", QString::fromStdString(FScreen->Display()));
    // No smart card service: the virtual cards of tests running beside this one stay unseen.
    FEnvironment.insert("PCSCLITE_CSOCK_NAME", Path("no-pcscd"));
}

void TRoadSession::TearDown() {
    // The screen is released last, so it outlasts the sandbox's teardown.
    TProgramSandbox::TearDown();
    FScreen.reset();
}

void TRoadSession::WriteArchiveFile(const std::string& relative,
                                    const std::vector<std::uint8_t>& bytes) const {
    const fs::path file = Archive() / relative;
    // An output stream creates the file but not its folders.
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

void TRoadSession::WriteSettings(const std::function<void(TZeqAppSettings&)>& more) const {
    WriteProgramSettings(FRoot.Path(), more);
    MarkConfigured();
}

void TRoadSession::WriteRecords(const std::function<void()>& write) const {
    SetRegistryFolder(TRegScope::CurrentUser, (FRoot / "config").string() + "/");
    // Takes in the stored settings while the registry folder points at the test's configuration.
    // The changes below stay in memory, as nothing saves them.
    TZeqAppSettings settings;
    SetRegistryFolder(TRegScope::CurrentUser, "");
    settings.DoubleSave = false;
    settings.EnsureDataFolders();
    // Record code works with the global Settings, so this copy takes its place while the records
    // are written and the previous object returns afterwards.
    auto previous = std::exchange(Settings, std::make_unique<TZeqAppSettings>(settings));
    write();
    Settings = std::move(previous);
}

QProcess& TRoadSession::StartProgram() {
    QProcess& program = Start({});
    // EXPECT lets a reference be returned, which ASSERT does not allow. The waits follow the order
    // of the start-up, and a failed one does not stop the rest.
    EXPECT_TRUE(WaitForTrace("reload master lists"));
    EXPECT_TRUE(WaitForTrace("outdated check 0"));
    DismissSmartCardWarning();
    EXPECT_TRUE(Active("THobixMainForm_2934", 0)) << "the main window never got the keys";
    // The first round imports the download folder with the window disabled: clicks before it
    // ends are lost.
    EXPECT_TRUE(TracedLine(
        TracePath(), [](const std::string& line) { return line.starts_with("imported folder "); }, 0))
        << "the start-up import of the download folder did not end";
    return program;
}

bool TRoadSession::ClickControl(const std::string& window, const std::string& control, std::size_t after,
                                int seconds) const {
    const auto rect = TracedEnabledControl(TracePath(), window, control, after, seconds);
    return rect && ClickTaken(window, *rect);
}

bool TRoadSession::ClickNext(const std::string& wizard, std::size_t& mark) const {
    // The last trace is the current state: the click's line follows what its handler changed.
    const auto next = TracedEnabledControl(TracePath(), wizard, "WeiterKnopf", 0);
    // Taken between finding the button and clicking it, so the caller can search from here for the
    // page the click brings. It is set even when no button was found.
    mark = Mark();
    return next && ClickTaken(wizard, *next);
}

bool TRoadSession::Focused(const std::string& window, const std::string& control) const {
    const std::string prefix = "focus " + window + " ", focused = prefix + control;
    QElapsedTimer clock;
    clock.start();
    do {
        const std::vector<std::string> lines = Trace();
        // Only the window's latest focus line counts: a control that had the focus and lost it
        // again does not pass. The space ending the prefix keeps out windows whose names merely
        // begin alike.
        const auto last = std::find_if(lines.rbegin(), lines.rend(),
                                       [&](const std::string& line) { return line.starts_with(prefix); });
        if (last != lines.rend() && *last == focused)
            return true;
        QThread::msleep(50);
    } while (clock.elapsed() < 20000);
    return false;
}

bool TRoadSession::ClickThroughPages(const std::string& wizard, int pages) const {
    std::size_t mark = 0;
    // One click on Next per page, each waiting until the button is enabled. The mark is not handed
    // out, so callers take their own beforehand.
    for (int page = 0; page < pages; ++page)
        if (!ClickNext(wizard, mark))
            return false;
    return true;
}

bool TRoadSession::ClickTaken(const std::string& window, int x, int y) const {
    const std::size_t mark = Mark();
    FScreen->Click(x, y);
    // The click's line follows its handler, which may end the program before it is written, or
    // take a while on a busy machine before it opens a box.
    return TracedLine(
        TracePath(),
        [&](const std::string& line) {
            // A click that closes its window may leave only the "closed" line, so either line
            // proves it arrived. A click that lands in another window matches neither and ends in
            // false after 30 seconds.
            return line.starts_with("click " + window + " ") || line == "closed " + window;
        },
        mark, 30);
}

std::optional<std::string> TRoadSession::ClickedWindow(int x, int y) const {
    const std::size_t mark = Mark();
    FScreen->Click(x, y);
    std::string window;
    const auto taken = [&](const std::string& line) {
        if (!line.starts_with("click "))
            return false;
        // The name runs from position 6 to the next space: in "click TReportForm ..." that space
        // is at 17, giving the 11 characters "TReportForm".
        window = line.substr(6, line.find(' ', 6) - 6);
        return true;
    };
    return TracedLine(TracePath(), taken, mark) ? std::optional(window) : std::nullopt;
}

std::optional<TScreenRect> TRoadSession::OpenWizardOnKind(const std::string& button,
                                                          const std::string& wizard, const std::string& list,
                                                          const std::vector<std::string>& items,
                                                          const std::string& code) const {
    const std::size_t mark = Mark();
    if (!ClickControl("THobixMainForm_2934", button, 0))
        return std::nullopt;
    const auto kinds = TracedControl(TracePath(), wizard, list, mark);
    // Evaluated in this order, so the row is clicked only once the list is traced and the wizard
    // is active. An earlier click could be lost.
    if (!kinds || !Active(wizard, mark) || !ClickTaken(wizard, KindRow(*kinds, items, code)))
        return std::nullopt;
    return TracedEnabledControl(TracePath(), wizard, "WeiterKnopf", mark);
}

std::string TRoadSession::TraceWithoutControls() const {
    std::string text;
    // Leaves out the lines on enabled and disabled controls, so the failure message shows the
    // remaining events.
    for (const std::string& line : Trace())
        if (!line.starts_with("control") && !line.starts_with("disabled"))
            text += line + "\n";
    return text;
}

} // namespace qelm::test
