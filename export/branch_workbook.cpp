/*
 * Exports driver or vehicle master data to a workbook with a sheet for each branch id. A list of
 * columns, each holding a heading and a function that writes one cell, describes the layout.
 * ExportBranches creates and names the sheets and calls back for each branch it finds in
 * CompanyTable. The callback collects the branch's records into Drivers or Vehicles, replacing
 * those of the branch before, and WriteBranchSheet runs the columns over them. The lists hold
 * pointers to records handed out by the global tables, so those records must stay in place until
 * the sheet is written.
 */
#include "export/branch_workbook.h"

#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "export/column_fit.h"
#include "export/export_writers.h"
#include "export/workbook.h"
#include "startup/code_tables.h"
#include "startup/languages.h"

#include <algorithm>
#include <functional>

namespace qelm {

// Maps status 1 to 8 to a text id, so 1 gives 2665 and 8 gives 2638. Other values give an empty
// string, which leaves the cell blank in the sheet.
std::string EmploymentStatusText(int status) {
    static constexpr int texts[] = {2665, 2666, 2667, 2668, 2669, 2670, 2671, 2638};
    return status >= 1 && status <= 8 ? LangText(texts[status - 1]) : std::string();
}

// Same scheme for 1 to 7. The ids are not consecutive (6 gives 3188), so they cannot be computed
// from type.
std::string VehicleTypeText(int type) {
    static constexpr int texts[] = {2633, 2634, 2635, 2636, 2637, 3188, 2638};
    return type >= 1 && type <= 7 ? LangText(texts[type - 1]) : std::string();
}

namespace {

// Indexes into the formats of one workbook; they mean nothing in another.
struct TBranchFormats {
    int Heading, Date, Link;
};

TBranchFormats AddBranchFormats(TWorkbook& workbook) {
    TCellFormat bold;
    bold.Bold = true;
    TCellFormat date;
    // NumberText in the column fitting compares this string exactly. With another spelling the
    // dates would be measured as plain numbers and the column width would be wrong.
    date.NumberFormat = "DD.MM.YYYY";
    TCellFormat link;
    link.Color = 0x0000FF;
    link.Underline = true;
    // The order must match the fields Heading, Date, Link. All three are plain ints, so a swap
    // would compile unnoticed.
    return {workbook.AddFormat(bold), workbook.AddFormat(date), workbook.AddFormat(link)};
}

// Writes one cell of a record's row.
template <class TRecord>
using TCellWriter = std::function<void(TSheet&, int row, int column, const TRecord&, const TBranchFormats&)>;

// One column of a branch sheet. Group is a text id looked up when the sheet is written, while
// Heading is already the finished text, so the columns carry the language that was active when
// they were built.
template <class TRecord> struct TColumn {
    int Group; // 0: none
    std::string Heading;
    TCellWriter<TRecord> Write;
};

// Wraps a getter into a cell writer. An empty text writes no cell at all, so it plays no part in
// the column width either. The record type has to be named, as in Text<D>, because it cannot be
// deduced from a lambda.
template <class TRecord> TCellWriter<TRecord> Text(std::function<std::string(const TRecord&)> value) {
    return [value](TSheet& sheet, int row, int column, const TRecord& record, const TBranchFormats&) {
        const std::string text = value(record);
        if (!text.empty())
            sheet.WriteText(row, column, text);
    };
}

template <class TRecord> TCellWriter<TRecord> Date(std::function<double(const TRecord&)> value) {
    return [value](TSheet& sheet, int row, int column, const TRecord& record, const TBranchFormats& formats) {
        // Zero and negative dates leave the cell blank. The cast drops the time of day, so
        // 45292.75 is written as 45292. The getter runs more than once and must have no side
        // effects.
        if (value(record) > 0)
            sheet.WriteNumber(row, column, int(value(record)), formats.Date);
    };
}

// A whole number, written when keep says so.
template <class TRecord>
TCellWriter<TRecord> Number(std::function<int(const TRecord&)> value, bool (*keep)(int)) {
    // Here too the getter runs twice for a written cell, once for keep and once for the value.
    return [value, keep](TSheet& sheet, int row, int column, const TRecord& record, const TBranchFormats&) {
        if (keep(value(record)))
            sheet.WriteNumber(row, column, value(record));
    };
}

// The three filters below differ in what they leave blank: this one drops zero and negative
// numbers, NotZero drops only 0 and Known drops only -1. With Known a purchase odometer of 0 is
// still written.
bool Positive(int value) {
    return value > 0;
}
bool NotZero(int value) {
    return value != 0;
}
bool Known(int value) {
    return value != -1;
}

// Nation 0 stands for no entry and gives a blank cell without asking CountryName.
std::string Country(int nation) {
    return nation != 0 ? CountryName(nation) : std::string();
}

std::string Or(const std::string& first, const std::string& second) {
    return first.empty() ? second : first;
}

// The condition groups as (no card number or UseManualLicence), so the manual number wins in
// either case. It may be empty itself, and then the cell stays blank.
std::string LicenceNumber(const TDriverData& d) {
    return d.CardLicenceNumber.empty() || d.UseManualLicence ? d.ManualLicenceNumber : d.CardLicenceNumber;
}

std::string Measure(int text, const char* unit) {
    return LangText(text) + " (" + unit + ")";
}

std::vector<TColumn<TDriverData>> DriverColumns() {
    using D = TDriverData;
    // The position in this list is the column number in the sheet. A group id stands only on the
    // first column of its group and 0 on those after it, so a column inserted at the front of a
    // group has to take over the id.
    return {
        {1960, LangText(1958), Text<D>([](const D& d) { return LangText(d.Title == 0 ? 1965 : 1966); })},
        {0, LangText(1080), Text<D>([](const D& d) { return d.FirstNames; })},
        {0, LangText(1081), Text<D>([](const D& d) { return d.Surname; })},
        {0, LangText(1083), Date<D>([](const D& d) { return d.BirthDate(); })},
        {0, LangText(1079),
         Text<D>([](const D& d) { return Languages ? Languages->LanguageName(d.Language) : std::string(); })},
        {1959, LangText(1962), Text<D>([](const D& d) { return d.PersonnelNumber; })},
        {0, LangText(1963), Date<D>([](const D& d) { return d.EntryDate(); })},
        {0, LangText(1964), Date<D>([](const D& d) { return d.ExitDate(); })},
        {0, LangText(1650), Text<D>([](const D& d) { return d.Position; })},
        {0, LangText(2664), Text<D>([](const D& d) { return d.Division; })},
        {0, LangText(2663), Text<D>([](const D& d) { return EmploymentStatusText(d.Status); })},
        {0, LangText(2662), Number<D>([](const D& d) { return d.VacationDays; }, Positive)},
        {1645, LangText(1642), Text<D>([](const D& d) { return d.Street; })},
        {0, LangText(1643), Text<D>([](const D& d) { return d.PostCode; })},
        {0, LangText(1644), Text<D>([](const D& d) { return d.City; })},
        {0, LangText(1108), Text<D>([](const D& d) {
             // The address holds an abbreviation, not the numeric nation code that Country
             // expects, so it needs its own lookup.
             return d.Country.empty() ? std::string() : NationNameByAbbreviation(d.Country);
         })},
        {0, LangText(1647), Text<D>([](const D& d) { return d.Phone; })},
        {0, LangText(1961), Text<D>([](const D& d) { return d.Mobile; })},
        // Every driver gets the link, also without an address.
        {0, LangText(1646),
         [](TSheet& sheet, int row, int column, const D& d, const TBranchFormats& formats) {
             // Calls the sheet directly because Text would skip an empty address. The target
             // carries the mailto: prefix, the shown text does not, and only the shown text counts
             // for the width.
             sheet.WriteLink(row, column, "mailto:" + d.Email, d.Email, formats.Link);
         }},
        {1116, LangText(1071), Text<D>(LicenceNumber)},
        {0, LangText(1072), Text<D>([](const D& d) {
             // The nation read from the card comes first; the manual one fills in when the card
             // has 0.
             return Country(d.CardLicenceNation != 0 ? d.CardLicenceNation : d.ManualLicenceCountry);
         })},
        {0, LangText(1073),
         Text<D>([](const D& d) { return Or(d.CardLicenceAuthority, d.ManualLicenceAuthority); })},
        {0, LangText(1074), Date<D>([](const D& d) { return d.LicenceExpiry(); })},
        {2476, LangText(1071), Text<D>([](const D& d) { return d.AdrNumber; })},
        {0, LangText(1074), Date<D>([](const D& d) { return d.AdrExpiry(); })},
        {0, LangText(2482), Text<D>([](const D& d) { return d.AdrClasses; })},
        {1114, LangText(1070), Text<D>([](const D& d) { return d.CardNumber; })},
        {0, LangText(1072), Text<D>([](const D& d) { return Country(d.CardNation); })},
        {0, LangText(1073), Text<D>([](const D& d) { return d.CardAuthority; })},
        {0, LangText(1076), Date<D>([](const D& d) { return d.CardIssueDate; })},
        {0, LangText(1075), Date<D>([](const D& d) { return d.CardValidFrom; })},
        {0, LangText(1074), Date<D>([](const D& d) { return d.CardExpiry(); })},
    };
}

// AnalogueTachograph matters only for vehicles with Manual set: those give 2640 or 2639, and the
// rest give 2641.
std::string TachographText(const TVehicleData& v) {
    return LangText(v.Manual ? (v.AnalogueTachograph ? 2640 : 2639) : 2641);
}

// Binds one of the two insurance entries to a getter. Both arguments are captured by value because
// the writer is called long after the loop that creates it has ended.
TCellWriter<TVehicleData> Insurance(int which, std::string (*field)(const TVehicleData&, int)) {
    return Text<TVehicleData>([which, field](const TVehicleData& v) { return field(v, which); });
}

std::vector<TColumn<TVehicleData>> VehicleColumns() {
    using V = TVehicleData;
    // The fixed columns; those for insurance are appended behind them. Or prefers the first value
    // and takes the manual one when that is empty.
    std::vector<TColumn<V>> columns = {
        {1109, LangText(1356), Text<V>([](const V& v) { return v.Registration; })},
        {0, LangText(1108), Text<V>([](const V& v) { return Country(v.Nation); })},
        {0, LangText(2607), Text<V>([](const V& v) { return v.Brand; })},
        {0, LangText(2608), Text<V>([](const V& v) { return VehicleTypeText(v.VehicleType); })},
        {0, LangText(2609), Date<V>([](const V& v) { return v.FirstRegistration; })},
        {2600, LangText(2612), Text<V>([](const V& v) { return v.InternalNumber; })},
        {0, LangText(2613), Text<V>([](const V& v) { return v.CostCentre; })},
        {0, LangText(2128), Date<V>([](const V& v) { return v.PurchaseDate; })},
        {0, LangText(2614), Number<V>([](const V& v) { return v.PurchaseOdometer; }, Known)},
        {2599, LangText(1503),
         Text<V>([](const V& v) { return Or(v.ChassisNumber, v.ManualChassisNumber); })},
        {0, LangText(2610), Text<V>([](const V& v) { return v.EngineNumber; })},
        {0, LangText(2611), Text<V>(TachographText)},
        {0, Measure(2615, "cm"), Number<V>([](const V& v) { return v.OuterHeight; }, NotZero)},
        {0, Measure(2616, "cm"), Number<V>([](const V& v) { return v.InnerHeight; }, NotZero)},
        {0, Measure(2617, "cm"), Number<V>([](const V& v) { return v.Length; }, NotZero)},
        {0, Measure(2618, "cm"), Number<V>([](const V& v) { return v.Width; }, NotZero)},
        {0, LangText(2619), Number<V>([](const V& v) { return v.PalletPlaces; }, NotZero)},
        {0, Measure(2620, "kg"), Number<V>([](const V& v) { return v.EmptyWeight; }, NotZero)},
        {0, Measure(2621, "kg"), Number<V>([](const V& v) { return v.Payload; }, NotZero)},
        {0, LangText(2622), Text<V>([](const V& v) { return Or(v.TyreSizeFront, v.ManualTyreSizeFront); })},
        {0, LangText(2623), Text<V>([](const V& v) { return Or(v.TyreSizeRear, v.ManualTyreSizeRear); })},
        {0, Measure(2624, "km/h"),
         Number<V>([](const V& v) { return v.AuthorisedSpeed != 0 ? v.AuthorisedSpeed : v.ManualMaxSpeed; },
                   Positive)},
        {2601, LangText(2625), Date<V>([](const V& v) { return v.NextInspection(); })},
        {0, LangText(2626), Date<V>([](const V& v) { return v.NextSafetyCheck(); })},
        {0, LangText(2627), Date<V>([](const V& v) {
             // The manual date is used when the first one is not above 0. If neither is, Date
             // leaves the cell blank.
             return v.NextCalibration() > 0 ? v.NextCalibration() : v.ManualNextCalibration();
         })},
    };
    // Four columns for each of two insurance entries. Entry 0 stands under group 2628 and entry 1
    // under 2629, with the group id again only on the first of the four. The getters passed here
    // capture nothing, so they convert to the plain function pointer that Insurance takes.
    for (int which = 0; which < 2; ++which) {
        columns.push_back({which == 0 ? 2628 : 2629, LangText(2630),
                           Insurance(which, [](const V& v, int i) { return v.Insurer[i]; })});
        columns.push_back(
            {0, LangText(2631), Insurance(which, [](const V& v, int i) { return v.Policy[i]; })});
        columns.push_back(
            {0, LangText(2632), Insurance(which, [](const V& v, int i) { return v.InsuranceCost[i]; })});
        columns.push_back(
            {0, LangText(2480), Insurance(which, [](const V& v, int i) { return v.InsuranceRemark[i]; })});
    }
    return columns;
}

template <class TRecord>
void WriteBranchSheet(TWorkbook& workbook, TSheet& sheet, const std::vector<TColumn<TRecord>>& columns,
                      const std::vector<TRecord*>& records, const TBranchFormats& formats) {
    // Row 0 holds the group headings and row 1 the column headings, which is why the first record
    // goes to row 2. Without records the sheet still gets both heading rows.
    for (int c = 0; c < int(columns.size()); ++c) {
        if (columns[c].Group != 0)
            sheet.WriteText(0, c, LangText(columns[c].Group), formats.Heading);
        sheet.WriteText(1, c, columns[c].Heading, formats.Heading);
    }
    for (int r = 0; r < int(records.size()); ++r)
        for (int c = 0; c < int(columns.size()); ++c)
            columns[c].Write(sheet, r + 2, c, *records[r], formats);
    // Must come last, since the fit measures the cells already in the sheet. That includes row 0,
    // so a long group heading widens the first column of its group.
    for (int c = 0; c < int(columns.size()); ++c)
        FitColumn(workbook, sheet, c);
}

std::string Lower(std::string text) {
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// The branch sheets; collect fills the records of a branch and write puts them on its sheet.
bool ExportBranches(
    const std::vector<std::string>& branchIds, const std::string& fileName,
    const std::function<void(const std::string&, TWorkbook&, TSheet&, const TBranchFormats&)>& write) {
    TWorkbook workbook;
    // Counts up to the number of ids whatever the new workbook already contains, so sheet i
    // belongs to branchIds[i]. Adding the sheets here also means none is added while the loop
    // below holds a reference into Sheets.
    while (workbook.Sheets.size() < branchIds.size())
        workbook.AddSheet();
    const TBranchFormats formats = AddBranchFormats(workbook);
    std::vector<std::string> names;
    for (std::size_t i = 0; i < branchIds.size(); ++i) {
        TSheet& sheet = workbook.Sheets[i];
        // An id without a branch, or a missing table, does not stop the export. Its sheet stays
        // without content and keeps its default name, made unique if needed.
        const TCompanyData* branch = CompanyTable ? CompanyTable->Find(branchIds[i]) : nullptr;
        if (branch) {
            sheet.Name = UniqueSheetName(branch->Name, names);
            write(branchIds[i], workbook, sheet, formats);
        } else {
            sheet.Name = UniqueSheetName(sheet.Name, names);
        }
        // UniqueSheetName gets the names given so far, so the final name has to be recorded for
        // both cases before the next sheet is named.
        names.push_back(sheet.Name);
    }
    return workbook.Save(fileName);
}

} // namespace

void TCompanyListExportData::CollectDrivers(const std::string& branchId) {
    // Cleared before the table check, so a missing table gives an empty list and not the drivers
    // of the previous branch.
    Drivers.clear();
    if (!DriversTable)
        return;
    // The table has a single callback slot and it is shared. The callback captures this, so it is
    // taken out again after the run; left in place it could be called after this object is gone.
    DriversTable->OnEnumerate = [this](TDriverData& driver) { Drivers.push_back(&driver); };
    DriversTable->ForEachInCompany(branchId);
    DriversTable->OnEnumerate = nullptr;
    // Names are compared in lower case, surname first, so "Meier" "Anna" comes before "meier"
    // "Bernd". The stable sort keeps drivers with equal names in table order.
    std::stable_sort(Drivers.begin(), Drivers.end(), [](const TDriverData* a, const TDriverData* b) {
        return Lower(a->Surname + a->FirstNames) < Lower(b->Surname + b->FirstNames);
    });
}

void TCompanyListExportData::CollectVehicles(const std::string& branchId) {
    Vehicles.clear();
    if (!VehiclesTable)
        return;
    // The same use of the callback slot as for drivers, but without a sort: vehicles stay in the
    // order the table delivers them.
    VehiclesTable->OnEnumerate = [this](TVehicleData& vehicle) { Vehicles.push_back(&vehicle); };
    VehiclesTable->ForEachInCompany(branchId);
    VehiclesTable->OnEnumerate = nullptr;
}

bool TCompanyListExportData::ExportDrivers(const std::string& fileName) {
    // Built once and used for each branch. The callback may capture it by reference because
    // ExportBranches finishes before this method returns.
    const auto columns = DriverColumns();
    return ExportBranches(
        BranchIds, fileName,
        [&](const std::string& id, TWorkbook& workbook, TSheet& sheet, const TBranchFormats& formats) {
            CollectDrivers(id);
            WriteBranchSheet(workbook, sheet, columns, Drivers, formats);
        });
}

bool TCompanyListExportData::ExportVehicles(const std::string& fileName) {
    const auto columns = VehicleColumns();
    return ExportBranches(
        BranchIds, fileName,
        [&](const std::string& id, TWorkbook& workbook, TSheet& sheet, const TBranchFormats& formats) {
            // Collecting has to come first, as the next call reads the Vehicles member it fills.
            CollectVehicles(id);
            WriteBranchSheet(workbook, sheet, columns, Vehicles, formats);
        });
}

bool ExportBranchWorkbook(const TWorkbookRun& run, const std::string& fileName) {
    // The keys of the run are taken as branch ids. A Kind other than the two below returns false
    // without writing a file.
    TCompanyListExportData data(run.Keys);
    if (run.Kind == "XlsCmpDrv")
        return data.ExportDrivers(fileName);
    if (run.Kind == "XlsCmpVeh")
        return data.ExportVehicles(fileName);
    return false;
}

std::function<decltype(ExportBranchMasterData)> ExportBranchMasterDataRunner;

bool ExportBranchMasterData(const std::string& branchId, bool drivers, const std::string& file) {
    // When set, the runner replaces the whole export and its result is returned as it is. It must
    // not call this function while set, or the call would never end.
    if (ExportBranchMasterDataRunner)
        return ExportBranchMasterDataRunner(branchId, drivers, file);
    TCompanyListExportData data = TCompanyListExportData::CreateForBranch(branchId);
    return drivers ? data.ExportDrivers(file) : data.ExportVehicles(file);
}

} // namespace qelm
