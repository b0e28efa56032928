// The printed export report: the export's period and counts, then for each chosen driver or
// vehicle the exported files with the days each covers, the days no file documents and the
// related vehicles or drivers with their files.
#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "export/export_info.h"
#include "export/export_writers.h"
#include "platform/print/print_preview.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/qt_strings.h"
#include "reports/report_page.h"
#include "startup/languages.h"
#include "startup/look_values.h"

#include <algorithm>
#include <map>

namespace qelm {
namespace {

constexpr TColor BandColor = RGB(222, 222, 238);

QString PeriodText(int fromDay, int toDay) {
    return ToQString(FormatDateTime(DateFormatText, fromDay) + " - " + FormatDateTime(DateFormatText, toDay));
}

// Gives an empty name when the table is not loaded or no longer has the key; the section is then
// still drawn, with a blank after its label.
std::string DriverName(const std::string& key) {
    const TDriverData* driver = DriversTable ? DriversTable->Find(key) : nullptr;
    return driver ? driver->FirstNames + " " + driver->Surname : std::string();
}

std::string VehicleName(const std::string& key) {
    const TVehicleData* vehicle = VehiclesTable ? VehiclesTable->Find(key) : nullptr;
    return vehicle ? vehicle->DisplayName() : std::string();
}

// A related vehicle or driver under a chosen record.
struct TNestedEntry {
    std::string Name;
    const TExportFiles* Files;
};

// One chosen record: its caption, its files and its related records.
struct TSection {
    QString Label;
    std::string Name;
    // Borrowed from the export info, like the Files pointers in Nested, so a section must not
    // outlive that info.
    const TExportFiles& Files;
    QString NestedHeading;
    int NoNestedText;
    std::vector<TNestedEntry> Nested;
    // The nested files are vehicle unit files whose covered days the export may have cut.
    bool NestedCut;
};

// Draws top to bottom with one cursor: Y is the top of the next line, and the drawing methods
// write at Y and then move it. LineFeed is the step that starts a new page. Font style is shared
// canvas state, so a method that sets bold or italic goes back to 0 before it hands over.
class TExportReport {
public:
    TExportReport(TPrintPreview& preview, const TExportInfo& info,
                  const std::vector<const TExportFileInfo*>& vuFiles)
        : FPreview(preview), C(preview.Canvas()), FInfo(info) {
        // Keyed by file name for Written; of two files with the same name the first one stays, as
        // emplace does not overwrite.
        for (const TExportFileInfo* file : vuFiles)
            FCut.emplace(file->FileName, file);
        // mmLoMetric counts tenths of a millimetre, so 10 units are 1 mm in the preview's own
        // units. The margins below and the indents are whole multiples of it.
        Mm = TPrintPreview::ConvertXY(10, 10, mmLoMetric, preview.Units).X;
        const TRect page = preview.PageBounds();
        Left = page.Left + 25 * Mm;
        Top = page.Top + 15 * Mm;
        Right = page.Right - 10 * Mm;
        Bottom = page.Bottom - 15 * Mm;
        preview.PrintJobTitle = LangText(2765);
        SetReportFont(C, 8);
        // The line height is 1.3 times the font height, so the font has to be set first. The
        // height may be negative, hence abs: -20 gives 26.
        L = std::abs(C.Font.Height) * 13 / 10;
        Y = Top;
    }

    void Build() {
        TitleBand();
        Summary();
        for (const auto& driver : FInfo.Drivers)
            Section(DriverSection(*driver));
        for (const auto& vehicle : FInfo.Vehicles)
            Section(VehicleSection(*vehicle));
    }

private:
    // Sets the report font again for the new page and puts the cursor back to the top margin.
    void NewPage() {
        FPreview.NewPage();
        SetReportFont(C, 8);
        Y = Top;
    }
    void LineFeed(int a) {
        Y += a;
        // Breaks the page unless another step of the same size still fits. With Bottom at 1000 and
        // a step of 26, Y = 974 stays on the page and 975 starts a new one.
        if (Y > Bottom - a)
            NewPage();
    }
    void Style(unsigned style) { C.Font.Style = style; }
    void Out(int x, const QString& text) { C.TextOut(x, Y, text); }
    // The width is measured in the current font style, so the style has to be set before the call.
    void OutRight(int right, const QString& text) { C.TextOut(right - C.TextWidth(text), Y, text); }

    void TitleBand() {
        C.Pen = {BandColor, 1, psSolid};
        C.Brush = {BandColor, bsSolid};
        C.Rectangle(Left, Y, Right, Y + L + 3 * Mm);
        // The band is painted first; without a clear brush the texts that follow would be drawn on
        // filled boxes of their own. The pen goes back to its default as well.
        C.Brush.Style = bsClear;
        C.Pen = TPen();
        Y += 3 * Mm / 2;
        Style(fsBold);
        OutRight(Right - Mm, ReportText(2765));
        const QString company = ReportText(1526) + ":";
        Out(Left + 2 * Mm, company);
        // The label starts at 2 mm and this offset is 5 mm plus the label's width, which leaves a
        // gap of 3 mm between label and name.
        Out(Left + C.TextWidth(company) + 5 * Mm,
            ToQString(CompanyTable ? CompanyTable->MainCompanyName() : std::string()));
        Style(0);
        Y += 3 * L;
    }

    // A label right-aligned to the column's end and its value 2 mm after it.
    void Field(int end, const QString& label, const QString& value, unsigned valueStyle = 0) {
        OutRight(end, label);
        Style(valueStyle);
        Out(end + 2 * Mm, value);
        Style(0);
    }

    void Summary() {
        Out(Left, ReportText(FInfo.Kind == 1 ? 2777 : 2778));
        Y += L;
        const QString period = ReportText(1197) + ": ", drivers = ReportText(2766) + ": ",
                      vehicles = ReportText(2767) + ": ";
        // The widest label of the left column sets the label width of both columns, so the right
        // column starts exactly 70 mm after the left one.
        const int w = std::max({C.TextWidth(period), C.TextWidth(drivers), C.TextWidth(vehicles)});
        const int first = Left + 30 * Mm + w, second = Left + 100 * Mm + w;
        Y += L;
        Field(first, period, PeriodText(FInfo.DateFrom, FInfo.DateTo), fsBold);
        Y += L;
        // The right column is drawn beside the two count lines of the left one, so their top is
        // kept and Y returns to it. These steps add to Y directly because a page break between the
        // columns would tear them apart.
        const int y0 = Y;
        Field(first, drivers, QString::number(FInfo.DriverKeyCount()));
        Y += L;
        Field(first, vehicles, QString::number(FInfo.VehicleKeyCount()));
        Y = y0;
        Field(second, ReportText(2768) + ": ", QString::number(FInfo.CFileCount()));
        Y += L;
        Field(second, ReportText(2769) + ": ", QString::number(FInfo.MFileCount()));
        LineFeed(L);
        LineFeed(L);
    }

    // The nested records are vehicles, whose files the export may have trimmed, so NestedCut is
    // true and their days are looked up in FCut.
    TSection DriverSection(const TDriverInfo& driver) const {
        TSection s{
            ReportText(1105) + ":", DriverName(driver.Key), driver.Files, ReportText(2774), 2775, {}, true};
        for (const auto& vehicle : driver.Vehicles)
            s.Nested.push_back({VehicleName(vehicle->Key), &vehicle->Files});
        return s;
    }

    // The mirror image of DriverSection. The nested files belong to drivers and are shown with
    // their own days, so NestedCut is false.
    TSection VehicleSection(const TVehicleInfo& vehicle) const {
        TSection s{"(" + ReportText(1109) + ")",
                   VehicleName(vehicle.Key),
                   vehicle.Files,
                   "(" + ReportText(1067) + ")",
                   2776,
                   {},
                   false};
        for (const auto& driver : vehicle.Drivers)
            s.Nested.push_back({DriverName(driver->Key), &driver->Files});
        return s;
    }

    void Section(const TSection& s) {
        Style(fsBold);
        Out(Left, s.Label);
        // Measured while the font is still bold, as the label was drawn; after Style(0) the width
        // would no longer match it.
        const int nameX = Left + C.TextWidth(s.Label) + 2 * Mm;
        Style(0);
        Out(nameX, ToQString(s.Name));
        LineFeed(L);
        ExportedFiles(s.Files, 5, false);
        LineFeed(L / 3);
        Style(fsBold);
        Out(Left + 5 * Mm, s.NestedHeading);
        Style(0);
        LineFeed(L);
        if (s.Nested.empty()) {
            Out(Left + 10 * Mm, ReportText(s.NoNestedText));
            LineFeed(L);
        }
        for (std::size_t i = 0; i < s.Nested.size(); ++i) {
            // The extra third of a line separates neighbours only; the first record follows its
            // heading directly.
            if (i > 0)
                LineFeed(L / 3);
            Out(Left + 10 * Mm, ToQString(s.Nested[i].Name));
            LineFeed(L);
            ExportedFiles(*s.Nested[i].Files, 15, s.NestedCut);
        }
        LineFeed(L);
    }

    // The heading at the flag indent, then the file block 5 mm further in.
    void ExportedFiles(const TExportFiles& files, int flagMm, bool cut) {
        Style(fsBold);
        Out(Left + flagMm * Mm, ReportText(2770));
        Style(0);
        LineFeed(L);
        // A flag indent of 5 mm puts the file names at 10 mm, and 15 mm puts them at 20 mm. The
        // flag column itself stays free for the "(!)" mark.
        FileBlock(files, Left + (flagMm + 5) * Mm, Left + flagMm * Mm, cut);
    }

    // The file as the export wrote it: a vehicle unit file with the days left after trimming.
    const TExportFileInfo& Written(const TExportFileInfo& file, bool cut) const {
        // Without a cut the search result is set to the end, so the file passed in is returned;
        // the same happens for a name that FCut does not hold.
        const auto it = cut ? FCut.find(file.FileName) : FCut.end();
        return it != FCut.end() ? *it->second : file;
    }

    void FileBlock(const TExportFiles& entryFiles, int f, int g, bool cut) {
        // A record without files gets this one line and no list of undocumented days.
        if (entryFiles.empty()) {
            Out(f, ReportText(2771));
            LineFeed(L);
            return;
        }
        Style(fsItalic);
        Out(f, "(" + ReportText(1433) + ")");
        OutRight(Right, "(" + ReportText(2772) + ")");
        Style(0);
        LineFeed(L);
        std::vector<const TExportFileInfo*> files;
        // The trimmed entries are swapped in before sorting, because trimming can move a file's
        // first day. The stable sort keeps files with equal first days in their given order.
        for (const TExportFileInfo* file : entryFiles)
            files.push_back(&Written(*file, cut));
        std::stable_sort(files.begin(), files.end(),
                         [](const auto* a, const auto* b) { return a->FirstDay < b->FirstDay; });
        std::vector<TPeriod> covered;
        for (const TExportFileInfo* file : files) {
            Out(f, ToQString(file->FileName));
            OutRight(Right, PeriodText(file->FirstDay, file->LastDay));
            // A file whose signature check failed is marked in the flag column, left of its name.
            if (!file->SignatureOk)
                Out(g, "(!)");
            covered.push_back({file->FirstDay, file->LastDay});
            LineFeed(L);
        }
        // The gaps are worked out against the export period from the days just printed, so list
        // and gaps agree. The call takes over covered, which is not used afterwards.
        UndocumentedTimes(ComputeUncoveredPeriods(std::move(covered), FInfo.DateFrom, FInfo.DateTo));
    }

    void UndocumentedTimes(const std::vector<TPeriod>& gaps) {
        if (gaps.empty())
            return;
        LineFeed(L / 3);
        Style(fsBold);
        // These indents are fixed at 10 and 15 mm from the margin, whether the files belong to the
        // chosen record or to a nested one.
        Out(Left + 10 * Mm, ReportText(2773));
        Style(0);
        LineFeed(L);
        for (const TPeriod& gap : gaps) {
            Out(Left + 15 * Mm, PeriodText(gap.DateFrom, gap.DateTo));
            LineFeed(L);
        }
    }

    TPrintPreview& FPreview;
    TCanvas& C;
    const TExportInfo& FInfo;
    // Points to the entries handed to the constructor; they have to live until Build has returned.
    std::map<std::string, const TExportFileInfo*> FCut;
    int Mm = 10, Left = 0, Top = 0, Right = 0, Bottom = 0, L = 0, Y = 0;
};

} // namespace

void BuildExportReportPages(TPrintPreview& preview, const TExportInfo& info,
                            const std::vector<const TExportFileInfo*>& vuFiles) {
    TExportReport(preview, info, vuFiles).Build();
}

} // namespace qelm
