#pragma once
// The list reports' fixture: drivers as the report fixture builds them, vehicles with day models
// built entry by entry, a fixed clock, and the job's pages read back from a PDF.
#include "archive/vehicle_data.h"
#include "evaluation/vehicle_details.h"
#include "tests/evaluation/vehicle_file_folder.h"
#include "tests/platform/print/pdf_tools.h"
#include "tests/reports/report_fixture.h"
#include <initializer_list>
#include <optional>

namespace qelm::test {

// The fixed "now" of the list reports' tests: 2015-04-08 12:00.
inline constexpr int TodayNumber = Monday + 30;

class TListReportFixture : public TReportFixture {
protected:
    void SetUp() override;

    TVehicleData& AddVehicle(const std::string& key, const std::string& registration,
                             const std::string& branchId = {});
    TVehicleDetailsData& VehicleDetails(const std::string& key);
    // An entry of the driver slot (or the co-driver slot), after the day's other entries.
    TVehicleEventData& AddVehicleEntry(const std::string& key, int dayNumber, int kind, int minute,
                                       int seconds = 0, bool coDriver = false);

    // Renders the job into a PDF; its page count, lines and words.
    int RenderPdf();
    std::vector<std::string> Lines(int page = 1) const;
    std::vector<TPdfWord> Words(int page = 1) const;
    // The first line holding the texts in this order; empty when none does.
    std::string LineWith(std::initializer_list<std::string> texts, int page = 1) const;
    // How many lines hold the text.
    int LinesWith(const std::string& text, int page = 1) const;
    // The first word that is exactly the text; none when absent.
    std::optional<TPdfWord> Word(const QString& text, int page = 1) const;
    std::string Title() const;
    // The page's words joined by single blanks, in reading order.
    QString PageText(int page = 1) const;

    TVehicleFileFolder Folder;
    std::map<std::string, std::unique_ptr<TVehicleDetailsData>> VehicleDetailsByKey;
    TTempDir PdfDir;
    std::unique_ptr<TPrintPreview> Preview;
};

} // namespace qelm::test
