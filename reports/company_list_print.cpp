// The shared frame of the branch printouts and the four lists.
#include "reports/company_list_print.h"
#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "platform/print/print_preview.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/qt_strings.h"
#include "reports/report_page.h"
#include "startup/code_tables.h"
#include "startup/look_values.h"

#include <algorithm>

namespace qelm {
namespace {

constexpr TColor TitleColor = RGB(222, 222, 238);
constexpr TColor DueSoonColor = RGB(255, 207, 0);
constexpr TColor WarningColor = RGB(255, 0, 0);

// No table and an empty id both give null, the same as "no branch". The callers go on from there:
// a single driver or vehicle is printed without a branch line, a branch list is not printed at
// all.
const TCompanyData* BranchOf(const std::string& companyId) {
    return CompanyTable && !companyId.empty() ? CompanyTable->Find(companyId) : nullptr;
}

QString BranchLine(const TCompanyData& branch) {
    return ToQString(branch.Name + ", " + branch.City);
}

// Holds for 0 to 99 only. The leading zero makes texts sort like numbers: 7 gives "07", which
// comes before "10".
std::string TwoDigits(int value) {
    return std::string(1, char('0' + value / 10)) + char('0' + value % 10);
}

int MonthOf(double date) {
    int year = 0, month = 0, day = 0;
    DecodeDate(date, year, month, day);
    return month;
}

// The condition groups as (card number empty or manual wanted), then the choice. The result can
// still be empty when the chosen number is, and DrawLicenceList then prints a red text instead.
std::string LicenceNumberOf(const TDriverData& d) {
    return d.CardLicenceNumber.empty() || d.UseManualLicence ? d.ManualLicenceNumber : d.CardLicenceNumber;
}

} // namespace

// Cut to a whole day number, because the due-date checks compare it with days counted the same
// way.
TCompanyListPrintData::TCompanyListPrintData(const TCompanyData* branch)
    : Branch(branch), Today(int(Date())) {}

// The data keeps a pointer to the driver, not a copy, so the record has to outlive the printing.
// The branch may be null here; BuildPages accepts that for the single-record kinds.
TCompanyListPrintData TCompanyListPrintData::CreateForDriver(const TDriverData& driver) {
    TCompanyListPrintData data(BranchOf(driver.CompanyId()));
    data.Driver = &driver;
    data.ListKind = clkOneDriver;
    return data;
}

TCompanyListPrintData TCompanyListPrintData::CreateForVehicle(const TVehicleData& vehicle) {
    TCompanyListPrintData data(BranchOf(vehicle.CompanyId()));
    data.Vehicle = &vehicle;
    data.ListKind = clkOneVehicle;
    return data;
}

void TCompanyListPrintData::BuildPages(TPrintPreview& preview) {
    // The checks come before the preview is touched, so a refused run leaves it as it was. They
    // are also what lets the collecting and drawing methods use Branch, Driver and Vehicle without
    // testing them again.
    const bool needsBranch = ListKind != clkOneDriver && ListKind != clkOneVehicle;
    if ((needsBranch && !Branch) || (ListKind == clkOneDriver && !Driver) ||
        (ListKind == clkOneVehicle && !Vehicle))
        return;
    FPreview = &preview;
    C = &preview.Canvas();
    // Has to run before any drawing method: it sets the frame, the start line, the line height and
    // the font they measure with.
    StartFrame();
    switch (ListKind) {
    case clkBirthdays:
        DrawBirthdayList();
        break;
    case clkStaff:
        DrawStaffList();
        break;
    case clkVehicles:
        DrawVehicleList();
        break;
    case clkDriverSheets:
    case clkOneDriver:
        DrawDriverSheets();
        break;
    case clkVehicleSheets:
    case clkOneVehicle:
        DrawVehicleSheets();
        break;
    case clkLicences:
        DrawLicenceList();
        break;
    default:
        break;
    }
}

// The key is month and day without the year, so the list follows the calendar and not the age: 5
// March gives "0305", 12 November "1112". Drivers without a birth date are left out, as they have
// no place in that order.
void TCompanyListPrintData::AddBirthdayRow(TDriverData& driver) {
    if (driver.BirthDate() == 0)
        return;
    int year = 0, month = 0, day = 0;
    DecodeDate(driver.BirthDate(), year, month, day);
    DriverRows.push_back({TwoDigits(month) + TwoDigits(day), &driver});
}

void TCompanyListPrintData::AddStaffRow(TDriverData& driver) {
    DriverRows.push_back({driver.Surname + driver.FirstNames, &driver});
}

// Fills DriverRows anew for the kinds that print drivers. A single driver needs no key, since
// nothing is sorted; the birthday list sorts by date, and the remaining kinds by surname and first
// names.
void TCompanyListPrintData::CollectDrivers() {
    DriverRows.clear();
    if (ListKind == clkOneDriver) {
        DriverRows.push_back({std::string(), Driver});
        return;
    }
    if (!DriversTable)
        return;
    // The table reports its drivers through this handler while ForEachInCompany runs. The handler
    // holds `this`, so it is taken off again straight afterwards; left in place, it could be
    // called after this object is gone.
    DriversTable->OnEnumerate = [this](TDriverData& driver) {
        ListKind == clkBirthdays ? AddBirthdayRow(driver) : AddStaffRow(driver);
    };
    DriversTable->ForEachInCompany(Branch->Id);
    DriversTable->OnEnumerate = nullptr;
    // Upper and lower case count as equal and the order follows the user's locale. Rows with equal
    // keys stay in the order in which the table gave them.
    std::stable_sort(DriverRows.begin(), DriverRows.end(), [](const TDriverRow& a, const TDriverRow& b) {
        return QString::localeAwareCompare(ToQString(a.Key).toCaseFolded(), ToQString(b.Key).toCaseFolded()) <
               0;
    });
}

// Works like CollectDrivers, with the handler set only for the length of the enumeration, but
// without sorting: the vehicles are printed in the table's order.
void TCompanyListPrintData::CollectVehicles() {
    VehicleRows.clear();
    if (ListKind == clkOneVehicle) {
        VehicleRows.push_back(Vehicle);
        return;
    }
    if (!VehiclesTable)
        return;
    VehiclesTable->OnEnumerate = [this](TVehicleData& vehicle) { VehicleRows.push_back(&vehicle); };
    VehiclesTable->ForEachInCompany(Branch->Id);
    VehiclesTable->OnEnumerate = nullptr;
}

// Also runs for each continuation page, so it puts the font back to 8 points. A list that prints
// in another size has to set its font again after a NextLine that may have changed the page.
void TCompanyListPrintData::StartFrame() {
    F = ListFrame(FPreview->PaperWidth(), FPreview->PaperHeight(), ListKind);
    Y = F.Top;
    SetReportFont(*C, 8);
    H = LineHeight(8);
}

void TCompanyListPrintData::ContinuationPage() {
    FPreview->NewPage();
    StartFrame();
}

// Moves down and changes the page when less than one further step is left. With the bottom at 2700
// and a step of 28, Y = 2672 stays on the page and 2673 does not. A table gets its column header
// again on the new page, but not the title block.
void TCompanyListPrintData::NextLine(int step) {
    Y += step;
    if (Y <= F.Bottom - step)
        return;
    ContinuationPage();
    if (FColumnList)
        DrawColumnHeader();
}

void TCompanyListPrintData::TitleBlock(int titleText, int step, const QString& name) {
    const QString title = ReportText(titleText);
    // The title doubles as the name of the print job, with the branch in front when there is one.
    FPreview->PrintJobTitle = (Branch ? Branch->Name + " - " : std::string()) + title.toStdString();
    C->Pen = {TitleColor, 1, psSolid};
    C->Brush = {TitleColor, bsSolid};
    // The qualified name is needed, because inside the class the plain name finds this method and
    // not the free function that computes the rectangle.
    const TRect block = qelm::TitleBlock(F, step);
    C->Rectangle(block);
    C->Brush.Style = bsClear;
    C->Pen = TPen();
    Y = F.Top + 15;
    C->Font.Style = fsBold;
    OutRight(F.Right - 10, Y, title);
    OutRight(F.Right - 10, Y + step, DateText(Today));
    C->TextOut(F.Left + 20, Y, name);
    C->Font.Style = 0;
}

// The last column has no width in the list: four widths go with five captions. There must be a
// caption for every column laid out, since DrawColumnHeader reads both by the same index. From
// here on NextLine repeats the header on new pages.
void TCompanyListPrintData::SetColumns(std::span<const int> widthsMm, std::vector<int> captions) {
    FColumns = LayColumns(F.Left, F.Right, widthsMm);
    FCaptions = std::move(captions);
    FColumnList = true;
}

void TCompanyListPrintData::DrawColumnHeader() {
    // The bar's height depends on the line height, while the text offset and the advance below it
    // follow the row pitch P. With H and P both 28 the bar is 42 high, the text sits 7 down and
    // the rows begin 56 below the bar's top.
    const int c = H * 3 / 2, o = (c - P) / 2;
    C->Pen = {Silver, 1, psSolid};
    C->Brush = {Silver, bsSolid};
    C->Font.Style = fsBold;
    for (std::size_t i = 0; i < FColumns.size(); ++i) {
        const TColumn& column = FColumns[i];
        C->Rectangle(column.Left, Y, column.Right, Y + c);
        OutCentred(column, Y + o, ReportText(FCaptions[i]));
    }
    Y += 2 * P;
    C->Font.Style = 0;
    C->Brush = {clWhite, bsClear};
    C->Pen = {clWhite, 1, psSolid};
    C->Font.Color = clBlack;
}

// Fills the cell over the full row pitch from Y. Call it before the cell's text is drawn, or the
// fill covers the text.
void TCompanyListPrintData::DueSoonCell(const TColumn& column) {
    C->Pen = {DueSoonColor, 1, psSolid};
    C->Brush = {DueSoonColor, bsSolid};
    C->Rectangle(column.Left, Y, column.Right, Y + P);
    C->Brush.Style = bsClear;
}

// Cuts characters off the end until the text fits between margins of 5 on average per side, 10 in
// all. It stops at four characters, so a very short text is kept even when it is wider than the
// column.
QString TCompanyListPrintData::Fitted(const QString& text, const TColumn& column) const {
    QString fitted = text;
    const int room = column.Right - column.Left - 10;
    while (fitted.size() >= 5 && C->TextWidth(fitted) > room)
        fitted.chop(1);
    return fitted;
}

void TCompanyListPrintData::OutFitted(const TColumn& column, int y, const QString& text) {
    C->TextOut(column.Left + 10, y, Fitted(text, column));
}

void TCompanyListPrintData::OutRight(int right, int y, const QString& text) {
    C->TextOut(right - C->TextWidth(text), y, text);
}

void TCompanyListPrintData::OutCentred(const TColumn& column, int y, const QString& text) {
    C->TextOut((column.Left + column.Right - C->TextWidth(text)) / 2, y, text);
}

QString TCompanyListPrintData::DateText(double date) const {
    return ToQString(FormatDateTime(DateFormatText, date));
}

void TCompanyListPrintData::DateCell(const TColumn& column, double date, int textY) {
    C->Font.Color = clBlack;
    if (date <= 0) {
        C->Font.Color = WarningColor;
        OutCentred(column, textY, ReportText(1147));
        C->Font.Color = clBlack;
        return;
    }
    // With Today at 45000, day 44999 is red, days 45000 to 45029 get the due-soon fill, and 45030
    // is plain. The time of day is cut off first, so a date that falls today does not count as
    // past.
    const int day = int(date);
    if (day < Today)
        C->Font.Color = WarningColor;
    else if (day < Today + 30)
        DueSoonCell(column);
    OutCentred(column, textY, DateText(date));
    C->Font.Color = clBlack;
}

// Prints the drivers under month headings. This relies on the rows being sorted by month and day,
// because `month` only ever goes up.
void TCompanyListPrintData::DrawBirthdayList() {
    CollectDrivers();
    const int step = TitleStep(ListKind, H);
    TitleBlock(2686, step, BranchLine(*Branch));
    Y += 3 * step;
    // The number of rows decides the font size, and the line step follows from that size plus 3.
    const int points = BirthdayPoints(int(DriverRows.size()));
    const int s = LineHeight(points) + 3;
    SetReportFont(*C, points);
    int month = 0;
    for (const TDriverRow& row : DriverRows) {
        const TDriverData& d = *row.Driver;
        // `month` counts the headings printed so far. If the first birthday is in March, the loop
        // prints January, February and March; a second driver in March adds none. Months after the
        // last birthday get no heading.
        for (; month < MonthOf(d.BirthDate()); ++month) {
            NextLine(s);
            SetReportFont(*C, points, fsBold | fsItalic);
            C->TextOut(F.Left + 100, Y, ToQString(MonthName(month + 1)));
            SetReportFont(*C, points);
            NextLine(s);
        }
        // Needed for each row, because the NextLine before it may have started a page and with it
        // gone back to 8 points.
        SetReportFont(*C, points);
        C->TextOut(F.Left + 200, Y, DateText(d.BirthDate()));
        C->TextOut(F.Left + 500, Y, ToQString(d.FirstNames + " " + d.Surname));
        NextLine(s);
    }
}

// The list's title block and column header; the row pitch then fits `rows` rows.
void TCompanyListPrintData::StartTable(int title, std::span<const int> widthsMm, std::vector<int> captions,
                                       std::size_t rows) {
    TitleBlock(title, H, BranchLine(*Branch));
    Y += 3 * H;
    // The header of the first page is drawn with the plain line height, so that a pitch left from
    // an earlier run has no effect on it. The pitch for the rows is worked out only afterwards.
    P = H;
    SetColumns(widthsMm, std::move(captions));
    DrawColumnHeader();
    P = RowPitch(H, int(rows));
}

void TCompanyListPrintData::DrawStaffList() {
    CollectDrivers();
    static constexpr int Widths[] = {34, 34, 30, 42};
    StartTable(2685, Widths, {1081, 1080, 2538, 1646, 2664}, DriverRows.size());
    for (std::size_t i = 0; i < DriverRows.size(); ++i) {
        // Moving on before a row, not after it, means that a new page is started only when there
        // is another row to put on it.
        if (i > 0)
            NextLine(P);
        const TDriverData& d = *DriverRows[i].Driver;
        OutFitted(FColumns[0], Y, ToQString(d.Surname));
        OutFitted(FColumns[1], Y, ToQString(d.FirstNames));
        OutFitted(FColumns[2], Y, ToQString(d.Phone.empty() ? d.Mobile : d.Phone));
        OutFitted(FColumns[3], Y, ToQString(d.Email.empty() ? d.Mobile : d.Email));
        OutFitted(FColumns[4], Y, ToQString(d.Division));
    }
}

void TCompanyListPrintData::DrawVehicleList() {
    CollectVehicles();
    static constexpr int Widths[] = {34, 53, 29, 29};
    StartTable(2687, Widths, {1356, 2607, 2563, 2564, 2688}, VehicleRows.size());
    for (std::size_t i = 0; i < VehicleRows.size(); ++i) {
        if (i > 0)
            NextLine(P);
        const TVehicleData& v = *VehicleRows[i];
        C->Font.Color = clBlack;
        C->Brush.Style = bsClear;
        // Centres the text in the row pitch, so it also stands in the middle of a due-soon fill.
        // With a pitch of 40 and a text height of 28 it starts 6 below Y.
        const int textY = Y + (P - C->TextHeight("Xy")) / 2;
        OutFitted(FColumns[0], textY, ToQString(v.DisplayName()));
        OutFitted(FColumns[1], textY, ToQString(v.Brand));
        DateCell(FColumns[2], v.NextInspection(), textY);
        DateCell(FColumns[3], v.NextSafetyCheck(), textY);
        // A manually kept vehicle without an analogue tachograph has this cell left empty, not
        // marked in red. Otherwise the manual date stands in when the first is not above 0.
        if (!v.Manual || v.AnalogueTachograph)
            DateCell(FColumns[4], v.NextCalibration() > 0 ? v.NextCalibration() : v.ManualNextCalibration(),
                     textY);
    }
}

void TCompanyListPrintData::DrawLicenceList() {
    CollectDrivers();
    static constexpr int Widths[] = {42, 42, 50, 22};
    StartTable(2910, Widths, {1081, 1080, 2595, 1074, 2924}, DriverRows.size());
    for (std::size_t i = 0; i < DriverRows.size(); ++i) {
        if (i > 0)
            NextLine(P);
        const TDriverData& d = *DriverRows[i].Driver;
        C->Font.Color = clBlack;
        C->Brush.Style = bsClear;
        const int textY = Y + (P - C->TextHeight("Xy")) / 2;
        OutFitted(FColumns[0], textY, ToQString(d.Surname));
        OutFitted(FColumns[1], textY, ToQString(d.FirstNames));
        const std::string number = LicenceNumberOf(d);
        C->Font.Color = number.empty() ? WarningColor : clBlack;
        OutFitted(FColumns[2], textY, number.empty() ? ReportText(1147) : ToQString(number));
        // Due from 30 days ahead: with Today at 45000, an expiry on 45030 is filled and one on
        // 45031 is not. A date already past keeps the same fill, unlike in the vehicle list, where
        // it turns red.
        LicenceDateCell(FColumns[3], d.LicenceExpiry() > 0, Today >= int(d.LicenceExpiry()) - 30,
                        d.LicenceExpiry(), 1147, textY);
        // Filled once the last check is more than 150 days back: with Today at 45000, day 44849 is
        // filled and 44850 is not.
        LicenceDateCell(FColumns[4], d.LastLicenceCheck() >= 1, d.LastLicenceCheck() < Today - 150,
                        d.LastLicenceCheck(), 1138, textY);
    }
}

void TCompanyListPrintData::LicenceDateCell(const TColumn& column, bool set, bool dueSoon, double date,
                                            int unsetText, int textY) {
    C->Font.Color = set ? clBlack : WarningColor;
    // `set` is tested as well, because a missing date of 0 also satisfies the callers' due-soon
    // conditions.
    if (set && dueSoon)
        DueSoonCell(column);
    const QString text = Fitted(set ? DateText(date) : ReportText(unsetText), column);
    OutRight(column.Right - 10, textY, text);
    C->Font.Color = clBlack;
}

} // namespace qelm

namespace qelm {

std::function<decltype(CompanyListPages)> CompanyListPagesRunner;

std::function<void(TPrintPreview& preview)> CompanyListPages(int listKind, const std::string& id) {
    // The replacement is looked for when the callback is made; setting or clearing it later does
    // not change a callback already handed out.
    if (CompanyListPagesRunner)
        return CompanyListPagesRunner(listKind, id);
    // The id is captured as a copy, since the callback may run long after the caller's string is
    // gone.
    return [listKind, id](TPrintPreview& preview) {
        if (listKind == clkOneDriver) {
            if (const TDriverData* driver = DriversTable ? DriversTable->Find(id) : nullptr)
                TCompanyListPrintData::CreateForDriver(*driver).BuildPages(preview);
        } else if (listKind == clkOneVehicle) {
            if (const TVehicleData* vehicle = VehiclesTable ? VehiclesTable->Find(id) : nullptr)
                TCompanyListPrintData::CreateForVehicle(*vehicle).BuildPages(preview);
        } else if (const TCompanyData* branch = BranchOf(id)) {
            PrintCompanyList(preview, *branch, listKind);
        }
    };
}

// Serves the kinds that need only a branch. With a single-driver or single-vehicle kind nothing is
// drawn, because no record is set here.
void PrintCompanyList(TPrintPreview& preview, const TCompanyData& branch, int listKind) {
    TCompanyListPrintData data(&branch);
    data.ListKind = listKind;
    data.BuildPages(preview);
}

} // namespace qelm
