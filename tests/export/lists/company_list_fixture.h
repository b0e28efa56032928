#pragma once
// Branches, drivers and vehicles in memory with a photo folder, printed through the branch printer
// into a PDF that is read back.
#include "reports/company_list_print.h"
#include "tests/reports/report_pdf_fixture.h"

#include <QColor>

namespace qelm::test {

class TCompanyListFixture : public TReportPdfFixture {
protected:
    void SetUp() override;

    TVehicleData& AddVehicle(const std::string& key, const std::string& registration,
                             const std::string& branchId);
    // The printout of the object with today fixed.
    void PrintData(TCompanyListPrintData data);
    void PrintBranch(const std::string& branchId, int kind);
    // A photo of one colour for the key, as JPEG or only as a bitmap file.
    void SavePhoto(const std::string& key, QColor color, bool jpeg = true);
    // Top of the first word with the text; -1 when there is none.
    int TopOf(const QString& text, int page = 1) const;
    // The first word with the text whose top lies below y.
    TPdfWord WordBelow(const QString& text, int y, int page = 1) const;
    // A layout line holding the label and the value in this order.
    bool HasLine(const std::string& label, const std::string& value, int page = 1) const;
    int LeftOf(const QString& text, int page = 1) const;
    int RightOf(const QString& text, int page = 1) const;
    QColor PixelAt(int x, int y, int page = 1) const { return QColor(Page(page).pixel(x, y)); }

    TCompanyData* Branch = nullptr;
};

// Colours equal within a small tolerance.
bool Near(const QColor& a, const QColor& b);
int DayOf(int year, int month, int day);

} // namespace qelm::test
