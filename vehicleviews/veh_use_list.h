#pragma once

// The vehicle page's "Medium" view: one 24-hour bar per day with the activities of the driver or
// the co-driver slot, coloured by activity kind or by driver, its marks and country flags, the
// distance and the four time sums beside it, under collapsible years and months with a scale row
// per month. The view is as tall as its rows inside a scroll box and draws only what the box shows;
// it never owns the activity-list tree, which it shares with the log list and the calendar.

#include "activityviews/use_list_view.h"
#include "activityviews/use_detail_strip.h"
#include "evaluation/vehicle_act_list.h"
#include "evaluation/vehicle_day.h"
#include "platform/ui/canvas.h"
#include "platform/ui/font.h"
#include "vehicleviews/veh_use_marks.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace qelm {

class TJaqoLabel;
class TPrintPreview;
class TVehicleData;
class TVehicleDetailsData;
class TZeqLabelBase;
struct TUsePrintLayout;

class TVehUseList : public TUseListView<TVehicleTree> {
    Q_OBJECT
public:
    using TOnGetDriverColor = std::function<void(const std::string& key, bool& shown, TColor& color)>;

    explicit TVehUseList(QWidget* owner);
    ~TVehUseList() override;

    void SetVehicleData(const TVehicleData& vehicle, TVehicleDetailsData& details, bool oldestFirst,
                        double from, double to);
    void Clear();

    void SetShowOverspeedings(bool value) {
        SetUseSection(&TUseListSections::ShowOverspeedings, value, false);
    }
    void SetShowDownloads(bool value) { SetUseSection(&TUseListSections::ShowDownloads, value, false); }
    void SetShowLocks(bool value) { SetUseSection(&TUseListSections::ShowLocks, value, false); }
    void SetAllSections(bool drive, bool breakTime, bool work, bool avail, bool outOfScope, bool faults,
                        bool events, bool cardEvents, bool overspeedings, bool ferryTrain, bool controls,
                        bool downloads, bool locks, bool countries);
    void SetPaintCoDrivers(bool value);
    bool PaintCoDrivers() const { return FPaintCoDrivers; }
    void SetColorActivities(bool value);
    bool ColorActivities() const { return FColorActivities; }
    // Which activities are visible and, for driver colouring, in which colour.
    void RefreshSegments() override;

    int RowHeight(int row) const override;
    int Zoom() const { return ZoomStep(); }

    void ClearSelection();
    void UpdateSelectionSummary() override;

    bool CanPrint() const;
    void PrintPages(TPrintPreview& preview);

    int EmptyRowHeight = 16;
    bool OldestFirst = true;
    TVehicleActListData* Tree = nullptr;
    vehact::TActListSelection* Selection1 = nullptr;
    vehact::TActListSelection* Selection2 = nullptr;
    vehact::TActListActivity* Anchor = nullptr;
    // Driving, work, availability and break: darker when selected, lighter out of scope; taken
    // from the activity colours at every paint.
    std::array<TColor, 4> SelectedColors{};
    std::array<TColor, 4> OutOfScopeColors{};

    // The main window's detail strip; each part works only when all its controls are there.
    TZeqLabelBase* DateTimeLabel = nullptr;
    TZeqLabelBase* ActivityLabel = nullptr;
    TZeqLabelBase* DurationLabel = nullptr;
    TZeqLabelBase* ActBeginLabel = nullptr;
    TZeqLabelBase* ActEndLabel = nullptr;
    TJaqoLabel* DriverLabel = nullptr;

    TOnGetDriverColor OnGetDriverColor;

protected:
    int PaintRow(TCanvas& c, int row, const TRect& rect) override;
    int ZoomCentre() const override;
    TZoomSpan ZoomSpan() const override;
    void RightClick() override;
    void ClickBar(int row, int x, Qt::KeyboardModifiers shift) override;
    void BarReleased(int row, int x) override;
    TUseDetailStrip DetailStrip() const override;
    void MoveOnBar(int row, int position, int x, int y) override;
    bool AnySelected() const override;

private:
    void UpdateDerivedColors() override;
    int RowWidth() const override;
    vehact::TActListDay* DayAt(int row) const;
    const std::vector<std::unique_ptr<vehact::TActListActivity>>&
    SlotRows(const vehact::TActListDay& day) const;
    const TVehicleEventList& SlotEvents(const TVehicleDay& day) const;
    vehact::TActListSelection* ShownSelection() const;
    const std::string& SlotKey(const vehact::TActListActivity& node) const;
    // The colour of an activity on the bar; false when it draws nothing.
    bool SegmentColor(const vehact::TActListActivity& node, TColor& color) const;

    // Drawing.
    void PaintScaleRow(TCanvas& c, const TRect& rect);
    void PaintDayRow(TCanvas& c, const vehact::TActListDay& node, const TRect& rect);
    void PaintDayFrame(TCanvas& c, const TVehicleDay& day, int l, int t, int b);
    void PaintDaySums(TCanvas& c, const TVehicleDay& day, int l, int t);
    void PaintSegment(TCanvas& c, const vehact::TActListActivity& node, int l, const TRect& rect);
    void RedrawRow(int row);

    // Mouse.
    void SelectRangeBetween(const vehact::TActListActivity& a, const vehact::TActListActivity& b);
    vehact::TActListActivity* ActivityAt(const vehact::TActListDay& day, int minute) const;
    void ShowMarksHint(const vehact::TActListDay& day, int position, int x, int y);
    void ShowDetails(const vehact::TActListDay& day, int minute);

    // Printing.
    void PrintMonthTable(TCanvas& c, TUsePrintLayout& p, const vehact::TActListMonth& month);
    void PrintDay(TCanvas& c, TUsePrintLayout& p, const vehact::TActListDay& node);
    void PrintDayBar(TCanvas& c, TUsePrintLayout& p, const vehact::TActListDay& node, TColor background);
    void PrintLegend(TCanvas& c, TUsePrintLayout& p);

    bool FColorActivities = true;
    bool FPaintCoDrivers = false;
    int ArmedRow = -1;
};

} // namespace qelm
