#pragma once

// The driver page's "Low" view: a calendar of one driver's days, a row per year and under an open
// year a row per month of day cells, shaded by weekday, data and selection, with the day's symbols
// and a bar of its main activity. The view is as tall as its rows inside a scroll box and draws
// only what the box shows; it never owns the activity-list tree.

#include "activityviews/act_tree_view.h"
#include "driverviews/cal_cells.h"
#include "evaluation/driver_act_list.h"
#include "platform/ui/canvas.h"
#include "platform/ui/font.h"

#include <cstdint>
#include <functional>
#include <string>

namespace qelm {

class TDriverData;
class TDriverDetailsData;
class TPrintPreview;
class TZeqLabelBase;

class TDrvCalList : public TActTreeView<TDriverTree> {
    Q_OBJECT
public:
    explicit TDrvCalList(QWidget* owner);
    ~TDrvCalList() override;

    void SetShowFaults(bool value);
    void SetShowEvents(bool value);
    void SetShowFerryTrain(bool value);
    void SetShowInfringements(bool value);
    void SetShowControls(bool value);
    void SetShowAttests(bool value);
    void SetAllSections(bool faults, bool events, bool ferryTrain, bool infringements, bool controls,
                        bool attests);
    const TCalSections& Sections() const { return FSections; }

    void SetZoom(int step);
    int ZoomStep() const { return FZoomStep; }
    void ZoomIn();
    void ZoomOut();
    int CellWidth() const { return CalCellWidth(FZoomStep); }

    void SetDriverData(const TDriverData& driver, TDriverDetailsData& details, double fromDate, double toDate,
                       bool oldestTop, bool toLastData);
    void Clear();

    int RowHeight(int row) const override;

    void ClearSelection();
    void SelectRange(TActListDay& anchor, TActListDay& clicked);
    void UpdateSelectionSummary();

    bool CanPrint() const;
    void PrintPages(TPrintPreview& preview);

    // Read by the main window: it shows its no-data panel while there are none.
    int DefaultRowHeight = 16;
    TFont Font;
    TCalIconOffsets IconOffsets{};
    TCalIconOffsets PrintIconOffsets{};
    TDriverActListData* ActList = nullptr;
    TActSelection* Selection = nullptr;
    TActListDay* RangeAnchor = nullptr;
    int PressedBoxRow = -1;
    bool SelectionTipPending = true;
    int LastHintDay = -1;
    int LastHintSignature = -1;
    std::uint32_t LastClickTime = 0;
    int LastClickX = 0;
    int LastClickY = 0;
    // The clock of the double-click rule; tests set their own.
    std::function<std::uint32_t()> TickCount;

    // The main window's detail strip; each part works only when all its controls are there.
    TZeqLabelBase* DateLabel = nullptr;
    TZeqLabelBase* DriveLabel = nullptr;
    TZeqLabelBase* WorkLabel = nullptr;
    TZeqLabelBase* AvailLabel = nullptr;
    TZeqLabelBase* BreakLabel = nullptr;

    std::function<void(QObject* sender)> OnSelectionTip;
    std::function<void(int day)> OnDayClick;

protected:
    int PaintRow(TCanvas& c, int row, const TRect& rect) override;
    bool BeginPaint(TCanvas& c, const QRect& band) override;
    void EndPaint(int neededWidth, bool anyRow) override;
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, bool isDouble, int x, int y) override;
    void MouseUp(int x, int y) override;
    void MouseMove(int x, int y) override;
    void MouseLeave() override { ClearHoverDetails(); }

private:
    // A point on the calendar: its row, the offset in the row and the day under it (0 for none).
    struct THit {
        int Row = -1;
        int Y = 0;
        const TActListMonth* Month = nullptr;
        int Day = 0;
        TActListDay* Node = nullptr;
    };

    void SetSection(bool TCalSections::*flag, bool value);
    void FitWidth();
    THit HitAt(int x, int y) const;

    // Drawing.
    void DrawYearRow(TCanvas& c, const TActListYear& year, const TRect& rect);
    void DrawMonthRow(TCanvas& c, const TActListMonth& month, const TRect& rect);
    void DrawDayCell(TCanvas& c, const TActListMonth& month, int day, int top);

    // Mouse.
    void ClickDay(const THit& hit, Qt::KeyboardModifiers shift);
    void ShowDayDetails(const TDriverDay& day);
    bool ShowSymbolHint(const THit& hit, int x);
    void ShowHint(const std::vector<int>& symbols, const TDriverDay& day, int x, int y);
    void ClearHoverDetails();
    void OpenDay(int x, int y);

    // Printing.
    void StartPrintPage(TPrintPreview& preview, TRect& page);
    void PrintYearHeader(TCanvas& c, const TActListYear& year, TRect& r);
    void PrintMonths(TCanvas& c, int firstRow, TRect& r);
    void PrintDayCell(TCanvas& c, int day, const TActListMonth& month, const TRect& r);
    void ComputePrintIconOffsets();

    TCalSections FSections;
    TCalColors FColors{};
    int FZoomStep = 1;
    int FMm = 10;
};

} // namespace qelm
