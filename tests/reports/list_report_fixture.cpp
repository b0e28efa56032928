/*
 * Supplies the list report tests with vehicles, vehicle day entries and a fixed clock, and turns
 * the job's pages into a PDF whose text can be searched. Records go into the tables and day models
 * first; RenderPdf then prints the job into a new preview and saves it under one fixed file name.
 * The reading methods open that file again on each call, so they describe the latest rendering and
 * need one to have taken place.
 */
#include "tests/reports/list_report_fixture.h"
#include "evaluation/vehicle_day.h"
#include "evaluation/vu_file_days.h"
#include "platform/rtl/date_time.h"

namespace qelm::test {

void TListReportFixture::SetUp() {
    TReportFixture::SetUp();
    // Looks up without creating: a vehicle that got no details from the test yields null. The
    // lambda holds this, so it must not be called after the fixture is gone.
    Job.OnGetVehicleDetails = [this](const std::string& key) -> TVehicleDetailsData* {
        auto it = VehicleDetailsByKey.find(key);
        return it != VehicleDetailsByKey.end() ? it->second.get() : nullptr;
    };
    Job.OnGetTime = [] { return TodayNumber + 0.5; };
}

TVehicleData& TListReportFixture::AddVehicle(const std::string& key, const std::string& registration,
                                             const std::string& branchId) {
    auto record = std::make_unique<TVehicleData>(key);
    // The reports show this nation as "(D)" in front of the registration.
    record->Nation = 13;
    record->Registration = registration;
    record->ChassisNumber = "WDB9634031L000001";
    if (!branchId.empty())
        record->SetCompany(branchId);
    return *VehiclesTable->Add(std::move(record));
}

TVehicleDetailsData& TListReportFixture::VehicleDetails(const std::string& key) {
    // The first request for a key creates the details and later ones return the same object, so
    // entries added one after another gather in one model.
    auto& slot = VehicleDetailsByKey[key];
    if (!slot)
        slot = std::make_unique<TVehicleDetailsData>(key, Folder, TTimeZone{60, true});
    return *slot;
}

TVehicleEventData& TListReportFixture::AddVehicleEntry(const std::string& key, int dayNumber, int kind,
                                                       int minute, int seconds, bool coDriver) {
    TVehicleDay& day = *VehicleDetails(key).DayOf(dayNumber);
    auto entry = std::make_unique<TVehicleEventData>();
    entry->SetKind(std::uint8_t(kind));
    entry->Moment = dayNumber + minute / 1440.0;
    entry->StartMinute = minute;
    entry->DurationSeconds = seconds;
    // Whole minutes, rounded down: 90 seconds give 1.
    entry->DurationMinutes = seconds / 60;
    entry->IsActivity = kind <= vekUnknown;
    entry->IsKnownActivity = kind < vekUnknown;
    TVehicleEventList& list = coDriver ? day.CoDriverEvents : day.DriverEvents;
    // The offset of 10000 gives the keys equal length, so minutes 60 and 480 become "10060" and
    // "10480" and sort as text in order of time. Two entries of the same minute share a key.
    list.push_back({std::to_string(10000 + minute), std::move(entry)});
    return *list.back().Event;
}

int TListReportFixture::RenderPdf() {
    // A new preview for each call keeps pages and title of an earlier rendering out of this one.
    Preview = std::make_unique<TPrintPreview>();
    Preview->Orientation = Job.Orientation;
    Render(*Preview);
    // A fatal assertion cannot be used in a function that returns a value, so a failed save is
    // reported and the test runs on.
    EXPECT_TRUE(Preview->SaveToPdf(QString::fromStdString((PdfDir / "report.pdf").string()), 1,
                                   Preview->TotalPages()));
    return Preview->TotalPages();
}

std::vector<std::string> TListReportFixture::Lines(int page) const {
    return PdfLines(PdfDir / "report.pdf", page);
}

std::vector<TPdfWord> TListReportFixture::Words(int page) const {
    return PdfWords(PdfDir / "report.pdf", page);
}

std::string TListReportFixture::LineWith(std::initializer_list<std::string> texts, int page) const {
    return FirstLineWith(Lines(page), {texts.begin(), texts.size()});
}

int TListReportFixture::LinesWith(const std::string& text, int page) const {
    int n = 0;
    for (const std::string& line : Lines(page))
        n += line.find(text) != std::string::npos ? 1 : 0;
    return n;
}

std::optional<TPdfWord> TListReportFixture::Word(const QString& text, int page) const {
    for (const TPdfWord& word : Words(page))
        if (word.Text == text)
            return word;
    return std::nullopt;
}

QString TListReportFixture::PageText(int page) const {
    QStringList words;
    // Splitting and joining removes column gaps and line ends, so a sentence wrapped over several
    // lines can be found as one text.
    for (const std::string& line : Lines(page))
        words << QString::fromStdString(line).split(' ', Qt::SkipEmptyParts);
    return words.join(' ');
}

std::string TListReportFixture::Title() const {
    return Preview ? Preview->PrintJobTitle : std::string();
}

} // namespace qelm::test
