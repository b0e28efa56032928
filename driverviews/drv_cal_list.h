#pragma once

// The driver page's "Low" view: a calendar of one driver's days, a row per year and under an open
// year a row per month of day cells, shaded by weekday, data and selection, with the day's symbols
// and a bar of its main activity. The view is as tall as its rows inside a scroll box and draws
// only what the box shows; it never owns the activity-list tree.

#include "driverviews/cal_list_view.h"
#include "evaluation/driver_act_list.h"

#include <functional>
#include <string>

namespace qelm {

class TDriverData;
class TDriverDetailsData;
class TPrintPreview;

class TDrvCalList : public TCalListView<TDriverTree> {
    Q_OBJECT
public:
    explicit TDrvCalList(QWidget* owner);
    ~TDrvCalList() override;

    void SetShowInfringements(bool value) { SetSection(&TUseListSections::ShowInfringements, value); }
    void SetShowAttests(bool value) { SetSection(&TUseListSections::ShowAttests, value); }
    void SetAllSections(bool faults, bool events, bool ferryTrain, bool infringements, bool controls,
                        bool attests);

    void SetDriverData(const TDriverData& driver, TDriverDetailsData& details, double fromDate, double toDate,
                       bool oldestTop, bool toLastData);
    void Clear();

    int RowHeight(int row) const override;

    void ClearSelection();
    void SelectRange(TActListDay& anchor, TActListDay& clicked);
    void UpdateSelectionSummary() override;

    bool CanPrint() const;
    void PrintPages(TPrintPreview& preview);

    // Read by the main window: it shows its no-data panel while there are none.
    int DefaultRowHeight = 16;
    TDriverActListData* ActList = nullptr;
    TActSelection* Selection = nullptr;
    TActListDay* RangeAnchor = nullptr;
    int PressedBoxRow = -1;
    int LastHintSignature = -1;

    std::function<void(int day)> OnDayClick;

protected:
    int PaintRow(TCanvas& c, int row, const TRect& rect) override;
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

    int FMm = 10;
};

} // namespace qelm
