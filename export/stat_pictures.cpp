/*
 * Draws the wizard's preview pictures. StatPictureKey reduces an entry code to a picture key, and
 * StatKindPicture opens a one-page print preview for that key, has DrawSample run the real page
 * drawing on fixed sample values, and returns the page as an image.
 */
#include "export/stat_pictures.h"
#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "export/stat_data.h"
#include "export/stat_pages.h"
#include "platform/print/print_preview.h"

namespace qelm {

namespace {

constexpr int SampleToDay = 45381; // a Sunday
constexpr int SampleFromDay = SampleToDay - 7 * 16 + 1;

void DrawSample(TStatPages& pages, TStatData& stat, const std::string& key) {
    if (key == "Inf561" || key == "InfAll") {
        TStatInfData counts(2, {});
        // Spreads small counts over the cells without randomness: indexes 0 to 5 give 0, 2, 4, 1,
        // 3, 0.
        for (std::size_t i = 0; i < counts.Counts.size(); ++i)
            counts.Counts[i] = int(i * 7 % 5);
        counts.DriverCount = 12;
        counts.BranchCount = 2;
        pages.DrawInfringementPage("Cmp", counts, SampleFromDay, SampleToDay, nullptr, nullptr,
                                   key == "Inf561" ? "561" : "All");
    } else if (key == "AvgWrkDrv") {
        TDriverData driver("sample");
        TStatAvgData result("sample");
        result.AverageWeeks = 16;
        // Week 16 starts on SampleFromDay; the sixteen before it stay at zero. Week 16 itself gets
        // 2300 + 1552 % 1500 = 2352 minutes.
        for (int i = 0; i < 36; ++i) {
            result.Weeks.emplace_back(SampleFromDay + 7 * (i - 16), i < 16 ? 0 : 2300 + i * 97 % 1500);
            result.Weeks.back().Average = i < 16 ? 0 : 2400 + i * 31 % 600;
        }
        pages.DrawAvgWrkDrvPage(driver, result, SampleFromDay, SampleToDay, nullptr);
    } else {
        const TCompanyData branch("sample");
        stat.AverageWeeks = 16;
        // Last day first here, unlike the other draw methods; both are int, so a swap would still
        // compile.
        pages.DrawAvgWrkZwgPage(branch, SampleToDay, SampleFromDay);
    }
}

} // namespace

std::string StatPictureKey(const std::string& code) {
    // Both prefixes are six characters long, so "Inf561Drv" becomes "Inf561" and all subjects of a
    // rule set share one picture.
    if (code.rfind("Inf561", 0) == 0 || code.rfind("InfAll", 0) == 0)
        return code.substr(0, 6);
    return code == "AvgWrkDrv" || code == "AvgWrkZwg" ? code : std::string();
}

QImage StatKindPicture(const std::string& pictureKey) {
    if (pictureKey.empty())
        return {};
    TStatData stat;
    stat.OnGetDriverDetails = [](const std::string&) { return nullptr; };
    TPrintPreview preview;
    preview.Orientation = pictureKey == "AvgWrkDrv" ? 0 : 1;
    preview.BeginDoc();
    TStatPages pages(stat, preview);
    DrawSample(pages, stat, pictureKey);
    preview.EndDoc();
    return preview.PageImage(1, preview.Orientation == 1 ? 278 : 197);
}

} // namespace qelm
