#pragma once

// The driver page's "Medium" view: one 24-hour bar per day with the day's activities as coloured
// segments (by activity kind or by vehicle), its event symbols and country flags, the distance and
// time sums beside it, under collapsible years and months with a scale row per month. The view is
// as tall as its rows inside a scroll box and draws only what the box shows; it never owns the
// activity-list tree.

#include "activityviews/use_list_view.h"
#include "activityviews/use_detail_strip.h"
#include "driverviews/use_list_symbols.h"
#include "evaluation/driver_act_list.h"
#include "platform/ui/canvas.h"
#include "platform/ui/font.h"

#include <functional>
#include <string>
#include <vector>

namespace qelm {

class TDriverData;
class TDriverDetailsData;
class TDriverEventData;
class TJaqoLabel;
class TPrintPreview;
class TZeqLabelBase;
struct TUsePrintLayout;

class TDrvUseList : public TUseListView<TDriverTree> {
    Q_OBJECT
public:
    using TOnGetVehicleColor = std::function<void(std::string& key, bool& shown, TColor& color)>;

    explicit TDrvUseList(QWidget* owner);
    ~TDrvUseList() override;

    void SetDriverData(const TDriverData& driver, TDriverDetailsData& details, double fromDate, double toDate,
                       bool oldestTop, bool allData = false);
    void Clear();

    void SetShowUnknownTime(bool value) { SetUseSection(&TUseListSections::ShowUnknownTime, value, true); }
    void SetShowInfringements(bool value) {
        SetUseSection(&TUseListSections::ShowInfringements, value, false);
    }
    void SetShowAttests(bool value) { SetUseSection(&TUseListSections::ShowAttests, value, false); }
    void SetAllSections(bool drive, bool breakTime, bool work, bool avail, bool unknown, bool outOfScope,
                        bool faults, bool events, bool cardEvents, bool ferryTrain, bool controls,
                        bool infringements, bool attests, bool countries);
    void SetColorActivities(bool value);
    bool ColorByActivity() const { return FColorByActivity; }
    // Which activities are visible and, for vehicle colouring, in which colour.
    void RefreshSegments() override;

    int RowHeight(int row) const override;
    void ClearSelection();
    void SelectRange(TActListActivity& a, TActListActivity& b);
    void UpdateSelectionSummary() override;
    void ShowHint(int x, int y, const std::vector<const TDriverEventData*>& events);

    bool CanPrint() const;
    void PrintPages(TPrintPreview& preview);

    int DefaultRowHeight = 16;
    bool OldestTop = true;
    std::string DriverKey;
    TDriverActListData* ActList = nullptr;
    TActSelection* Selection = nullptr;
    // The tree keeps one selection list; this one stays empty.
    TActSelection* DaySelection = nullptr;
    TActListActivity* RangeAnchor = nullptr;
    TActListActivity* PressedAttest = nullptr;

    // The main window's detail strip; each part works only when all its controls are there.
    TZeqLabelBase* DateTimeLabel = nullptr;
    TZeqLabelBase* ActivityLabel = nullptr;
    TZeqLabelBase* DurationLabel = nullptr;
    TZeqLabelBase* BeginLabel = nullptr;
    TZeqLabelBase* EndLabel = nullptr;
    TJaqoLabel* VehicleLabel = nullptr;

    // Selected and out-of-scope colours of driving, work, availability, break and unknown; taken
    // from the activity colours at every paint.
    TColor SelDriveColor, SelWorkColor, SelAvailColor, SelBreakColor, SelUnknownColor;
    TColor ScopeDriveColor, ScopeWorkColor, ScopeAvailColor, ScopeBreakColor, ScopeUnknownColor;

    TOnGetVehicleColor OnGetVehicleColor;
    std::function<void(const std::string& driverKey, int day)> OnAttestClick;

protected:
    int PaintRow(TCanvas& c, int row, const TRect& rect) override;
    int ZoomCentre() const override;
    TZoomSpan ZoomSpan() const override;
    void RightClick() override;
    void ClickBar(int row, int x, Qt::KeyboardModifiers shift) override;
    void BarReleased(int row, int x) override;
    void ForgetPress() override;
    TUseDetailStrip DetailStrip() const override;
    void MoveOnBar(int row, int position, int x, int y) override;
    bool AnySelected() const override;

private:
    void UpdateDerivedColors() override;
    // The width every row needs at the zoom in force.
    int RowWidth() const override;
    // The colour of an entry on the bar; false when it draws nothing.
    bool SegmentColor(const TActListActivity& node, TColor& color) const;

    // Drawing.
    void DrawScaleRow(TCanvas& c, const TRect& rect);
    void DrawDayRow(TCanvas& c, int row, const TRect& rect);
    void DrawDayFrame(TCanvas& c, const TDriverDay& day, int l, int t, int b);
    void DrawDaySums(TCanvas& c, const TDriverDay& day, int l, int t);
    void DrawSegment(TCanvas& c, const TActListActivity& node, int l, const TRect& rect);
    void DrawSymbol(TCanvas& c, const TDriverEventData& e, int l, const TRect& rect);
    void RedrawRow(int row);

    // Mouse.
    void ShowDetails(const TActListDay& day, int minute);
    TUseDetail Detail(const TActListActivity& node) const;

    // Printing.
    void PrintMonthTable(TCanvas& c, TUsePrintLayout& layout, const TActListMonth& month);
    void PrintDay(TCanvas& c, TUsePrintLayout& layout, const TActListDay& day);
    void PrintDayBar(TCanvas& c, TUsePrintLayout& layout, const TActListDay& day, TColor background);
    void PrintLegend(TCanvas& c, TUsePrintLayout& layout);

    bool FColorByActivity = true;
};

} // namespace qelm
