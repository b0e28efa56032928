/*
 * Builds branches, vehicles and photo files for the list tests, prints them with a fixed date and
 * finds words in the resulting PDF. SetUp prepares the image folder and branch B1, the Add and
 * Save helpers fill in data, and PrintBranch passes through PrintData to the preview. The lookup
 * helpers then work on the latest printout, so they belong after a print.
 */
#include "tests/export/lists/company_list_fixture.h"
#include "archive/photo_bitmap.h"
#include "archive/photos.h"
#include "archive/vehicle_data.h"
#include "platform/rtl/date_time.h"
#include "startup/settings.h"

#include <QImage>
#include <filesystem>

namespace qelm::test {

void TCompanyListFixture::SetUp() {
    TReportPdfFixture::SetUp();
    // Joining with an empty name leaves a trailing separator on the folder path.
    Settings->DataFolder1 = (FDir / "").string();
    std::filesystem::create_directories(Settings->ImagesPath());
    Branch = &AddBranch("B1", "Haulage Ltd");
    Branch->City = "Lakeside";
}

// The table takes ownership of the record, so the returned reference must not be used after a test
// replaces VehiclesTable. An empty branchId leaves the vehicle without a company.
TVehicleData& TCompanyListFixture::AddVehicle(const std::string& key, const std::string& registration,
                                              const std::string& branchId) {
    auto record = std::make_unique<TVehicleData>(key);
    record->Registration = registration;
    if (!branchId.empty())
        record->SetCompany(branchId);
    return *VehiclesTable->Add(std::move(record));
}

void TCompanyListFixture::PrintData(TCompanyListPrintData data) {
    data.Today = Monday;
    PrintWith([&](TPrintPreview& preview) { data.BuildPages(preview); });
}

void TCompanyListFixture::PrintBranch(const std::string& branchId, int kind) {
    TCompanyListPrintData data(CompanyTable->Find(branchId));
    data.ListKind = kind;
    PrintData(std::move(data));
}

void TCompanyListFixture::SavePhoto(const std::string& key, QColor color, bool jpeg) {
    TPhotoBitmap photo;
    photo.SetSize(60, 80);
    for (int y = 0; y < photo.Height; ++y)
        for (int x = 0; x < photo.Width; ++x) {
            std::uint8_t* p = photo.Row(y) + 3 * x;
            p[0] = std::uint8_t(color.red()), p[1] = std::uint8_t(color.green()),
            p[2] = std::uint8_t(color.blue());
        }
    // An ASSERT in a helper ends only the helper; the calling test goes on after the failure is
    // recorded.
    ASSERT_TRUE(SavePhotoImage(key, photo));
    if (jpeg)
        return;
    const std::string base = Settings->ImagesPath() + PhotoFileName(key);
    QImage image(60, 80, QImage::Format_RGB888);
    image.fill(color);
    // SavePhotoImage has written a JPEG by now, so it is removed to leave the bitmap as the only
    // photo for this key.
    std::filesystem::remove(base + ".jpg");
    ASSERT_TRUE(image.save(QString::fromStdString(base + ".bmp"), "BMP"));
}

int TCompanyListFixture::TopOf(const QString& text, int page) const {
    const TPdfWord w = Word(text, page);
    return w.Text.isEmpty() ? -1 : int(std::lround(w.Box.top()));
}

int TCompanyListFixture::LeftOf(const QString& text, int page) const {
    const TPdfWord w = Word(text, page);
    return w.Text.isEmpty() ? -1 : int(std::lround(w.Box.left()));
}

int TCompanyListFixture::RightOf(const QString& text, int page) const {
    const TPdfWord w = Word(text, page);
    return w.Text.isEmpty() ? -1 : int(std::lround(w.Box.right()));
}

TPdfWord TCompanyListFixture::WordBelow(const QString& text, int y, int page) const {
    for (const TPdfWord& w : Words(page))
        if (w.Text == text && w.Box.top() > y)
            return w;
    return {};
}

bool TCompanyListFixture::HasLine(const std::string& label, const std::string& value, int page) const {
    return !LineWith({label, value}, page).empty();
}

// Each channel may differ by 6, which still separates the title colour's 222 from silver's 192.
bool Near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) <= 6 && std::abs(a.green() - b.green()) <= 6 &&
           std::abs(a.blue() - b.blue()) <= 6;
}

int DayOf(int year, int month, int day) {
    return int(EncodeDate(year, month, day));
}

} // namespace qelm::test
