/*
 * Holds the state and the hooks of a log list whose rows come from one driver's activity tree.
 * SetDriverData takes pointers to the tree, its selection and the profile, and Clear drops the
 * tree and the selection again. FSections decides what is shown and, through the line counters,
 * also how high the rows are on the screen and on paper. The protected overrides answer the base
 * class's questions about painting, mouse columns and hints, while the private drawing and
 * printing methods each handle one kind of row or block.
 */
#pragma once

// The most detailed view of one driver's evaluated activities: collapsible years, months and days
// with their totals; an expanded day shows a table of every activity and recorded entry and a
// 24-hour diagram. The view is as tall as its rows inside a scroll box and draws only the rows
// the paint exposes; it never owns the activity-list tree.

#include "activityviews/log_list_view.h"
#include "driverviews/drv_log_list_columns.h"
#include "driverviews/log_list_rows.h"
#include "driverviews/log_list_sections.h"
#include "evaluation/driver_act_list.h"
#include "evaluation/driver_day.h"
#include "platform/ui/canvas.h"
#include "platform/ui/font.h"

#include <QImage>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace qelm {

class TBitmap;
class TDriverData;
class TDriverDetailsData;
class TPrintPreview;
class TProfilesData;
class TXeltLogListHeader;
struct TDrvLogPrintLayout;

class TDrvLogList : public TLogListView<TDriverTree, TActListActivity> {
    Q_OBJECT
public:
    explicit TDrvLogList(QWidget* owner);
    ~TDrvLogList() override;

    void SetShowDriveTime(bool value) { SetSection(&TLogListSections::DriveTime, value); }
    void SetShowWorkTime(bool value) { SetSection(&TLogListSections::WorkTime, value); }
    void SetShowAvailTime(bool value) { SetSection(&TLogListSections::AvailTime, value); }
    void SetShowBreakTime(bool value) { SetSection(&TLogListSections::BreakTime, value); }
    void SetShowUnknownTime(bool value) { SetSection(&TLogListSections::UnknownTime, value); }
    void SetShowSymbols(bool value) { SetSection(&TLogListSections::Symbols, value); }
    void SetShowFaults(bool value) { SetSection(&TLogListSections::Faults, value); }
    void SetShowEvents(bool value) { SetSection(&TLogListSections::Events, value); }
    void SetShowCardEvents(bool value) { SetSection(&TLogListSections::CardEvents, value); }
    void SetShowFerryTrain(bool value) { SetSection(&TLogListSections::FerryTrain, value); }
    void SetShowControls(bool value) { SetSection(&TLogListSections::Controls, value); }
    void SetShowDiagrams(bool value) { SetSection(&TLogListSections::Diagrams, value); }
    void SetShowDistances(bool value) { SetSection(&TLogListSections::Distances, value); }
    void SetShowOdometers(bool value) { SetSection(&TLogListSections::Odometers, value); }
    void SetShowInfringements(bool value) { SetSection(&TLogListSections::Infringements, value); }
    void SetShowInfringementDetails(bool value) { SetSection(&TLogListSections::InfringementDetails, value); }
    void SetShowAttests(bool value) { SetSection(&TLogListSections::Attests, value); }
    void SetShowComments(bool value) { SetSection(&TLogListSections::Comments, value); }
    // The order of the parameters differs from that of the fields in TLogListSections, and all are
    // bool, so check a call against this list name by name.
    void SetAllSections(bool driveTime, bool breakTime, bool workTime, bool availTime, bool unknownTime,
                        bool faults, bool events, bool cardEvents, bool ferryTrain, bool controls,
                        bool diagrams, bool odometers, bool distances, bool infringements,
                        bool infringementDetails, bool attests, bool comments, bool symbols);
    const TLogListSections& Sections() const { return FSections; }

    // The view keeps pointers into details and does not copy the tree. Call Clear or pass new data
    // before those details are destroyed.
    void SetDriverData(const TDriverData& driver, TDriverDetailsData& details, double fromDate, double toDate,
                       bool oldestTop);
    // Empties the rows and the line cache and lets go of the tree, the selection and the anchor.
    // DriverKey and Profile keep their values.
    void Clear();

    // Call this after changing Font: it measures the columns again, discards the cached line
    // counts and lays the rows out anew.
    void UpdateColumns();
    bool ScrollToDay(int day);

    // Depends on the sections, the column widths and the language, since each of them can change
    // how an infringement text wraps.
    int RowHeight(int row) const override;

    // True even for an empty list, so callers that need rows must look at Rows themselves.
    bool CanPrint() const { return true; }
    void PrintPages(TPrintPreview& preview);
    // Counts lines with the page canvas and its wrapping width while pages are built, so a row can
    // have another height on paper than on the screen.
    int PrintRowHeight(int row) const;
    void ClearSelection() override;
    void UpdateSelectionSummary() override;
    // One bar of the printed diagram into the first scan line of a 1440 × 1 bitmap.
    void PaintBarPixels(TBitmap& bitmap, const TActListActivity& node) const;

    int LineHeight = LogLineHeight;
    // May stay null; when set, it receives the tree's totals with each new set of data.
    TXeltLogListHeader* Header = nullptr;
    // Taken from the driver's details and passed on when the infringement texts are built.
    const TProfilesData* Profile = nullptr;
    // The distance from ActivityX to RowEndX is the width at which infringement texts wrap on the
    // screen.
    TDrvLogColumns Columns;
    TFont Font;
    std::string DriverKey;
    // Not owned. Null until data is set, after Clear, and when the details have no activity tree.
    TDriverActListData* Tree = nullptr;
    // Points to the selection inside Tree, so the two are set and dropped together.
    TActSelection* Selection = nullptr;
    // Filled by BeginPaint with darker shades of the activity colours, so it holds no useful
    // values before the first paint of a list with rows.
    std::array<TColor, 5> SelectedColors{}; // driving, work, availability, break, unknown

    // The main window's selection panel: the panel, its caption and the five sums.

    std::function<void()> OnSelectionTip;
    std::function<void(const std::string& driverKey, int day)> OnAttestClick;
    std::function<bool(TDriverEventData& entry)> OnAddComment;
    std::function<bool(TDriverEventData& entry)> OnEditComment;
    std::function<bool(TDriverEventData& entry)> OnDeleteComment;

protected:
    int PaintRow(TCanvas& c, int row, const TRect& rect) override;
    // Returns false for an empty list, and otherwise sets the font and the selected colours that
    // the row drawing relies on.
    bool BeginPaint(TCanvas& c, const QRect& band) override;
    // Receives the width the rows need and passes it to the horizontal scroll bar when it differs
    // from the widget's own.
    void EndPaint(int neededWidth, bool anyRow) override;
    TLogMouseColumns MouseColumns() const override;
    int IconSlotAt(int x) const override;
    bool IconShown(const TActListDay& day, int slot) const override;
    std::string IconHintLine(int slot, const TDriverEventData& e) const override;
    std::string ActivityHint(const TDriverEventData& e) const override;
    bool IsActivity(const TDriverEventData& e) const override;
    bool IsComment(const TDriverEventData& e) const override;
    bool CaptionAt(const TDriverEventData& e, int x, int y, TRect& lit) const override;
    void Comment(TLogComment action, TDriverEventData& e) override;
    TActSelection* ClickSelection() const override;
    void SelectRange(int fy, int fm, int fd, int fromMinute, int ty, int tm, int td, int toMinute) override;
    void DayIconClicked(int row, int slot) override;

private:
    // Takes a pointer to the field, so that all the setters above share one path. The base class
    // must be named, because this overload hides the one it inherits.
    void SetSection(bool TLogListSections::*flag, bool value) {
        TActivityView::SetSection(FSections, flag, value);
    }
    // Works on whichever canvas it is given, with the font already set there, so that the screen
    // and the printer can share it.
    int InfringementLineCount(TCanvas& canvas, const TDriverEventData& entry, int width) const;

    // Drawing.
    int DrawYearRow(TCanvas& c, int row, const TRect& rect);
    int DrawMonthRow(TCanvas& c, int row, const TRect& rect);
    int DrawDayRow(TCanvas& c, int row, const TRect& rect);
    void DrawDayCells(TCanvas& c, const TActListDay& day, const TRect& rect);
    int DrawDaySymbols(TCanvas& c, const TActListDay& day, const TRect& rect);
    void DrawTotals(TCanvas& c, const TActTotals& totals, int y, bool bold);
    int DrawTableHead(TCanvas& c, int row, const TRect& rect);
    int DrawTableFoot(TCanvas& c, int row, const TRect& rect);
    int DrawHourScale(TCanvas& c, int row, const TRect& rect);
    int DrawHourTicks(TCanvas& c, int row, const TRect& rect);
    int DrawDiagramRow(TCanvas& c, int row, const TRect& rect);
    void DrawDiagramBar(TCanvas& c, const TRect& rect, const TActListActivity& node);
    int DrawEntryRow(TCanvas& c, int row, const TRect& rect);
    int DrawEntryVehicle(TCanvas& c, const TDriverEventData& e, int top);
    void DrawEntryTexts(TCanvas& c, int row, const TDriverEventData& e, const TRect& rect, int w);
    void DrawActivityCells(TCanvas& c, int row, const TDriverEventData& e, int top);
    void DrawWrappedLines(TCanvas& c, const std::vector<std::string>& lines, int top, int right);

    // Printing.
    void NewPrintPage(TPrintPreview& preview, TDrvLogPrintLayout& layout);
    void PrintPageHeader(TCanvas& c, TDrvLogPrintLayout& layout);
    void PrintTotalsBlock(TCanvas& c, TDrvLogPrintLayout& layout);
    void PrintRow(TCanvas& c, TDrvLogPrintLayout& layout, int row, int lines);
    void PrintYearRow(TCanvas& c, TDrvLogPrintLayout& layout, const TActListYear& year);
    void PrintMonthRow(TCanvas& c, TDrvLogPrintLayout& layout, const TActListMonth& month);
    void PrintBand(TCanvas& c, TDrvLogPrintLayout& layout, int left, const QString& caption,
                   const TActTotals& t, bool bold);
    void PrintDayRow(TCanvas& c, TDrvLogPrintLayout& layout, const TActListDay& day);
    void PrintDaySymbols(TCanvas& c, TDrvLogPrintLayout& layout, const TDriverDay& day, TColor band);
    void PrintTableHead(TCanvas& c, TDrvLogPrintLayout& layout);
    void PrintTableFoot(TCanvas& c, TDrvLogPrintLayout& layout);
    void PrintDiagram(TCanvas& c, TDrvLogPrintLayout& layout, const TActListDay& day);
    void PrintEntryRow(TCanvas& c, TDrvLogPrintLayout& layout, const TActListActivity& node, int lines);
    void PrintEntryTexts(TCanvas& c, TDrvLogPrintLayout& layout, const TDriverEventData& e, int w, int lines);

    // Read by the row heights as well as by the drawing, so a change has to go through SetSection
    // or an update that lays the rows out again.
    TLogListSections FSections;
    // The position at the last paint, which tells BeginPaint whether the list has scrolled since.
    // The start value of -1 means that nothing has been painted yet.
    int FLastScrollPos = -1;
    // The printed period is kept for the callers; the pages do not show it.
    // A small surface to measure wrapped texts on outside a paint.
    QImage FMeasureImage{1, 1, QImage::Format_RGB32};
    // Keeps a pointer to FMeasureImage and is declared after it, so it is destroyed first; keep
    // this order.
    std::unique_ptr<TCanvas> FMeasure;
    // Answers from FLineCache when width, detail flag and language are unchanged, and measures
    // again otherwise.
    TInfringementLineCount FScreenLines;
    // Set while pages are built: the page canvas and the printed wrapping width.
    TCanvas* FPrintCanvas = nullptr;
    // Read only while FPrintCanvas is set, so the two belong together.
    int FPrintWrapWidth = 0;
    TInfringementLineCount FPrintLines;
    // Line counts of infringements on the screen, measured once per width, detail flag and language.
    struct TCachedLines {
        // Width, Details and Language describe how Count was measured, and a difference in one of
        // them makes it stale. A count taken at width 400 is measured again at 380.
        int Width = 0;
        bool Details = false;
        int Language = 0;
        int Count = 0;
    };
    // Keyed by address without owning the entries, so it must be emptied whenever the tree behind
    // them is replaced.
    std::unordered_map<const TDriverEventData*, TCachedLines> FLineCache;
};

} // namespace qelm
