/*
 * Runs the program on an X screen of its own and steers it by what it writes to its trace. SetUp
 * starts the screen and puts it into the environment the program inherits, so it has to run before
 * StartProgram, and so does WriteArchive, which lays down the card file and settings read at
 * start. The clicking helpers look up a control's rectangle in the trace and click there through
 * FScreen. A trace line count taken before an action keeps older lines from being mistaken for its
 * result.
 */
#include "tests/mainwindow/road/road_fixture.h"

#include "platform/rtl/date_time.h"
#include "reportforms/kind_list_model.h"
#include "startup/settings.h"
#include "tests/fixtures/card_image_builder.h"

#include <algorithm>
#include <fstream>

namespace qelm::test {
namespace {

namespace fs = std::filesystem;

// The typical card with its two days moved to yesterday and today.
std::vector<std::uint8_t> RecentCardFile() {
    TCardContents card = TCardImageBuilder::TypicalContents();
    // The typical card starts on 1 March 2021, and the difference in days becomes seconds. Were
    // today 11 March 2021, the shift would be 9 * 86400 = 777600, which puts the first day on 10
    // March, yesterday.
    const std::uint32_t shift = std::uint32_t(int(Date()) - 1 - int(EncodeDate(2021, 3, 1))) * 86400u;
    for (TCardDay& day : card.Days)
        day.Date += shift;
    card.CardExpiryDate += 20u * 365u * 86400u;
    return TCardImageBuilder{card}.Build();
}

} // namespace

TScreenRect KindRow(const TScreenRect& list, const std::vector<std::string>& items, const std::string& code) {
    // Items carry a "1" before the code, so "DrvActDay" is looked up as "1DrvActDay". The code has
    // to be in the list: otherwise the index is one past the last item.
    const int index = int(std::find(items.begin(), items.end(), "1" + code) - items.begin());
    const TKindListModel model(items);
    return {list.X, list.Y + model.TopOf(index), list.Width, model.HeightOf(index)};
}

void TRoadFixture::SetUp() {
    TProgramSandbox::SetUp();
    FScreen = std::make_unique<TScreenSession>();
    if (!FScreen->Failure().empty())
        GTEST_SKIP() << FScreen->Failure();
    FEnvironment.insert("QT_QPA_PLATFORM", "xcb");
    FEnvironment.insert("DISPLAY", QString::fromStdString(FScreen->Display()));
}

void TRoadFixture::TearDown() {
    // The sandbox is torn down first, so the screen is still there while that runs.
    TProgramSandbox::TearDown();
    FScreen.reset();
}

void TRoadFixture::WriteArchive() const {
    const fs::path file = FRoot / "archive/C_Files/CARD_0001.DDD";
    fs::create_directories(file.parent_path());
    const std::vector<std::uint8_t> bytes = RecentCardFile();
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Has to precede the settings object, which works on the folder set at that time. The second
    // call waits until the save is done.
    SetRegistryFolder(TRegScope::CurrentUser, (FRoot / "config").string() + "/");
    {
        TZeqAppSettings settings;
        settings.DataFolder1 = (FRoot / "archive").string() + "/";
        settings.DataFolder2.clear();
        settings.ImportFolder.clear();
        settings.ImportFolder2.clear();
        settings.MessageFolder.clear();
        settings.AutoDirectPrint = settings.AskDirectPrint = false;
        settings.Save();
    }
    SetRegistryFolder(TRegScope::CurrentUser, "");
    MarkConfigured();
}

QProcess& TRoadFixture::StartProgram() {
    QProcess& program = Start({});
    // EXPECT rather than ASSERT, since ASSERT needs a function returning void. After a timeout the
    // start-up therefore goes on with the failure recorded.
    EXPECT_TRUE(WaitForTrace("reload master lists"));
    EXPECT_TRUE(WaitForTrace("outdated check 0"));
    DismissSmartCardWarning();
    return program;
}

bool TRoadFixture::ClickControl(const std::string& window, const std::string& control,
                                std::size_t after) const {
    const auto rect = TracedControl(TraceFile(), window, control, after);
    if (!rect)
        return false;
    FScreen->Click(*rect);
    return true;
}

std::optional<TScreenRect> TRoadFixture::OpenWizardOnKind(const std::string& button,
                                                          const std::string& window, const std::string& list,
                                                          const std::vector<std::string>& items,
                                                          const std::string& code,
                                                          std::string& failure) const {
    // Counted before the click, so a kind list traced by an earlier wizard is not taken for this
    // one.
    const std::size_t mark = TraceLineCount(TraceFile());
    if (!ClickControl("THobixMainForm_2934", button, 0)) {
        failure = "no " + button;
        return std::nullopt;
    }
    const auto kinds = TracedControl(TraceFile(), window, list, mark);
    if (!kinds) {
        failure = "the wizard did not show:\n" + TraceWithoutControls(button);
        return std::nullopt;
    }
    FScreen->Click(KindRow(*kinds, items, code));
    return TracedControl(TraceFile(), window, "WeiterKnopf", mark);
}

std::string TRoadFixture::TraceWithoutControls(const std::string& keptControl) const {
    std::string text;
    for (const std::string& line : Trace())
        if (!line.starts_with("control") || line.find(keptControl) != std::string::npos)
            text += line + "\n";
    return text;
}

// Without a PC/SC service the program warns once at start; Return closes the box.
void TRoadFixture::DismissSmartCardWarning() const {
    if (!WaitForTrace("smart card warning"))
        return;
    const auto lines = Trace();
    // The box is searched from the warning's own line on, as other boxes may share the class
    // qelm::TForm.
    const std::size_t warned =
        std::size_t(std::find(lines.begin(), lines.end(), "smart card warning") - lines.begin());
    const auto box = TracedWindow(TraceFile(), "qelm::TForm", warned, 5);
    if (!box)
        return;
    // Clicks 10 pixels in from the left edge at half height before Return is sent. The pause then
    // leaves the box time to go, which is not checked.
    FScreen->Click(box->X + 10, box->Y + box->Height / 2);
    FScreen->Key("Return");
    QThread::msleep(300);
}

} // namespace qelm::test
