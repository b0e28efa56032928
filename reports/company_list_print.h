#pragma once
// Printouts of one branch (birthday, staff, vehicle and driving-licence lists, master-data sheets
// of its drivers or vehicles) or of one driver's or vehicle's master data, drawn on the preview.
#include "platform/ui/canvas.h"
#include "reports/company_list_layout.h"
#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qelm {

class TCompanyData;
class TDriverData;
class TPrintPreview;
class TVehicleData;

class TCompanyListPrintData {
public:
    // A printout of the branch; the caller sets ListKind.
    explicit TCompanyListPrintData(const TCompanyData* branch);
    // The master data of one driver or vehicle, with the branch of its record when that is known.
    static TCompanyListPrintData CreateForDriver(const TDriverData& driver);
    static TCompanyListPrintData CreateForVehicle(const TVehicleData& vehicle);

    // The print form's page callback; every run collects its rows again. A kind without its
    // record, or a branch kind without a branch, draws nothing.
    void BuildPages(TPrintPreview& preview);

    std::uint8_t Orientation = 0;
    const TCompanyData* Branch = nullptr;
    const TDriverData* Driver = nullptr;
    // The drivers to print with their sort keys, and the vehicles to print, as the last run found them.
    struct TDriverRow {
        std::string Key;
        const TDriverData* Driver;
    };
    std::vector<TDriverRow> DriverRows;
    const TVehicleData* Vehicle = nullptr;
    std::vector<const TVehicleData*> VehicleRows;
    int ListKind = 0;
    // The day the due dates are measured against; today unless set.
    int Today;

private:
    void AddBirthdayRow(TDriverData& driver);
    void AddStaffRow(TDriverData& driver);
    void CollectDrivers();
    void CollectVehicles();

    void DrawBirthdayList();
    void DrawStaffList();
    void DrawVehicleList();
    void DrawLicenceList();
    void DrawDriverSheets();
    void DrawVehicleSheets();

    // Frame and font for the current page.
    void StartFrame();
    void ContinuationPage();
    void NextLine(int step);
    // The title block with the name line; y then stands at the first line of the title block.
    void TitleBlock(int titleText, int step, const QString& name);
    void SetColumns(std::span<const int> widthsMm, std::vector<int> captions);
    void DrawColumnHeader();
    void StartTable(int title, std::span<const int> widthsMm, std::vector<int> captions, std::size_t rows);
    void DueSoonCell(const TColumn& column);
    QString Fitted(const QString& text, const TColumn& column) const;
    void OutFitted(const TColumn& column, int y, const QString& text);
    void OutRight(int right, int y, const QString& text);
    void OutCentred(const TColumn& column, int y, const QString& text);
    // The date cell of the vehicle list: unknown in red, past in red, due soon on its fill.
    void DateCell(const TColumn& column, double date, int textY);
    // A right-aligned date of the licence list: unset in red with its text, due soon on its fill.
    void LicenceDateCell(const TColumn& column, bool set, bool dueSoon, double date, int unsetText,
                         int textY);
    QString DateText(double date) const;
    // A sheet's date: empty unless above 0.
    QString SheetDate(double date) const;

    // Sheets.
    struct TField {
        int Label;
        QString Value;
    };
    struct TSection {
        int Title;
        std::vector<TField> Fields;
    };
    void DrawSheet(const QString& name, const std::vector<TSection>& sections, bool vehicle,
                   const std::string& photoKey, const std::string& remark);
    void DrawSection(const TSection& section, int labelEnd, const TSheetMeasures& m);
    void SectionBar(int title, const TSheetMeasures& m);
    void DrawPhoto(const std::string& key, const TSheetMeasures& m);
    void DrawRemark(const std::string& remark);
    QString FittingLines(const QString& text, const TRect& box) const;
    std::vector<TSection> DriverSections(const TDriverData& driver) const;
    std::vector<TSection> VehicleSections(const TVehicleData& vehicle) const;

    TPrintPreview* FPreview = nullptr;
    TCanvas* C = nullptr;
    TRect F;
    int Y = 0;
    int H = 28;
    int P = 28;
    std::vector<TColumn> FColumns;
    std::vector<int> FCaptions;
    bool FColumnList = false;
};

} // namespace qelm

namespace qelm {

// The pages of one printout as the main window prints it: kinds 0-4 and 7 for the branch id, 5 for
// a driver key, 6 for a vehicle key. The record is looked up whenever the pages are built; an
// unknown one draws nothing.
std::function<void(TPrintPreview& preview)> CompanyListPages(int listKind, const std::string& id);
// Tests answer the window in its place while set.
extern std::function<decltype(CompanyListPages)> CompanyListPagesRunner;
// One branch's printout of the kind, as the branch reports have it drawn.
void PrintCompanyList(TPrintPreview& preview, const TCompanyData& branch, int listKind);

} // namespace qelm
