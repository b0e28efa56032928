#include "tests/mainwindow/road/road_session.h"
#include "platform/rtl/date_time.h"
#include "reportforms/kind_list_model.h"
#include "startup/settings.h"
#include "tests/fixtures/card_image_builder.h"
#include "tests/fixtures/vu_image_builder.h"

#include <algorithm>
#include <fstream>

namespace qelm::test {

namespace fs = std::filesystem;

constexpr std::uint32_t Day = 86400;

std::vector<std::uint8_t> CardFileFrom(int firstDay) {
    TCardContents card = TCardImageBuilder::TypicalContents();
    const std::uint32_t shift = std::uint32_t(firstDay - int(EncodeDate(2021, 3, 1))) * Day;
    for (TCardDay& day : card.Days)
        day.Date += shift;
    card.CardExpiryDate += 20 * 365 * Day;
    return TCardImageBuilder{card}.Build();
}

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
    const int index = int(std::find(items.begin(), items.end(), "1" + code) - items.begin());
    const TKindListModel model(items);
    return {list.X, list.Y + model.TopOf(index), list.Width, model.HeightOf(index)};
}

void TRoadSession::SetUp() {
    TProgramSandbox::SetUp();
    FScreen = std::make_unique<TScreenSession>();
    if (!FScreen->Failure().empty())
        GTEST_SKIP() << FScreen->Failure();
    FEnvironment.insert("QT_QPA_PLATFORM", "xcb");
    FEnvironment.insert("DISPLAY", QString::fromStdString(FScreen->Display()));
    // No smart card service: the virtual cards of tests running beside this one stay unseen.
    FEnvironment.insert("PCSCLITE_CSOCK_NAME", Path("no-pcscd"));
}

void TRoadSession::TearDown() {
    TProgramSandbox::TearDown();
    FScreen.reset();
}

void TRoadSession::WriteArchiveFile(const std::string& relative,
                                    const std::vector<std::uint8_t>& bytes) const {
    const fs::path file = Archive() / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

void TRoadSession::WriteSettings() const {
    SetRegistryFolder(TRegScope::CurrentUser, (FRoot / "config").string() + "/");
    {
        TZeqAppSettings settings;
        settings.DataFolder1 = Archive().string() + "/";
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

QProcess& TRoadSession::StartProgram() {
    QProcess& program = Start({});
    EXPECT_TRUE(WaitForTrace("reload master lists"));
    EXPECT_TRUE(WaitForTrace("outdated check 0"));
    DismissSmartCardWarning();
    return program;
}

void TRoadSession::StopProgram(QProcess& program) {
    QProcess& uninstall = Start({"uninstall"});
    EXPECT_TRUE(uninstall.waitForFinished(10000));
    EXPECT_TRUE(program.waitForFinished(10000));
}

bool TRoadSession::ClickControl(const std::string& window, const std::string& control,
                                std::size_t after) const {
    const auto rect = TracedControl(TracePath(), window, control, after);
    if (!rect)
        return false;
    FScreen->Click(*rect);
    return true;
}

std::string TRoadSession::TraceWithoutControls() const {
    std::string text;
    for (const std::string& line : Trace())
        if (!line.starts_with("control"))
            text += line + "\n";
    return text;
}

void TRoadSession::DismissSmartCardWarning() const {
    if (!WaitForTrace("smart card warning"))
        return;
    const auto lines = Trace();
    const std::size_t warned =
        std::size_t(std::find(lines.begin(), lines.end(), "smart card warning") - lines.begin());
    const auto box = TracedWindow(TracePath(), "qelm::TForm", warned, 5);
    if (!box)
        return;
    FScreen->Click(box->X + 10, box->Y + box->Height / 2);
    FScreen->Key("Return");
    QThread::msleep(300);
}

} // namespace qelm::test
