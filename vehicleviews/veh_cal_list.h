#pragma once

// The vehicle page's "Low" view: a calendar with a collapsible row per year and a row per month of
// day cells, each with its day number, the day's marks and a bar coloured by the vehicle's operating
// grade. The view is as tall as its rows inside a scroll box and draws only what the box shows; it
// shares the activity-list tree with the log list and the use list and never owns it.

#include "activityviews/act_tree_view.h"
#include "driverviews/cal_cells.h"
#include "evaluation/vehicle_act_list.h"
#include "platform/ui/canvas.h"
#include "platform/ui/font.h"
#include "vehicleviews/veh_cal_cells.h"

#include <cstdint>
#include <functional>
#include <string>

namespace qelm {

class TPrintPreview;
class TVehicleData;
class TVehicleDetailsData;
class TZeqLabelBase;
struct TVehCalPrintLayout;

class TVehCalList : public TActTreeView<TVehicleTree> {
    Q_OBJECT
public:
    explicit TVehCalList(QWidget* owner);
    ~TVehCalList() override;

    void SetVehicleData(const TVehicleData& vehicle, TVehicleDetailsData& details, bool oldestFirst,
                        double from, double to);
    void Clear();

    void SetShowFaults(bool value);
    void SetShowEvents(bool value);
    void SetShowFerryTrain(bool value);
    void SetShowOverspeedings(bool value);
    void SetShowControls(bool value);
    void SetShowDownloads(bool value);
    void SetShowLocks(bool value);
    void SetUsageDrive(bool value);
    void SetUsageWork(bool value);
    void SetUsageAvail(bool value);
    void SetUsageBreakLimit(int value);
    void SetAllSections(bool faults, bool events, bool overspeedings, bool ferryTrain, bool controls,
                        bool downloads, bool locks, bool usageDrive, bool usageWork, bool usageAvail,
                        int breakLimit);
    const TVehCalSections& Sections() const { return FSections; }
    const TVehUsage& Usage() const { return FUsage; }

    int RowHeight(int row) const override;
    int CellWidth() const { return CalCellWidth(FZoom); }

    void SetZoom(int step);
    int Zoom() const { return FZoom; }
    void ZoomIn();
    void ZoomOut();

    void UpdateSelectionSummary();

    bool CanPrint() const;
    void PrintPages(TPrintPreview& preview);

    int EmptyRowHeight = 16;
    TFont Font;
    TVehicleActListData* Tree = nullptr;
    vehact::TActListSelection* Selection1 = nullptr;
    vehact::TActListDay* Anchor = nullptr;
    bool SelectionTipPending = true;
    TCalIconOffsets IconOffsets{};
    TCalIconOffsets PrintIconOffsets{};
    int LastHintDay = -1;
    int LastHintMarks = -1;
    std::uint32_t LastClickTime = 0;
    int LastClickX = 0;
    int LastClickY = 0;
    // A monotonic millisecond clock; tests set their own.
    std::function<std::uint32_t()> TickCount;

    TZeqLabelBase* DateLabel = nullptr;
    TZeqLabelBase* DriveLabel = nullptr;
    TZeqLabelBase* WorkLabel = nullptr;
    TZeqLabelBase* AvailLabel = nullptr;
    TZeqLabelBase* BreakLabel = nullptr;
    TZeqLabelBase* UsageLabel = nullptr;

    std::function<void(QObject* sender)> OnSelectionTip;
    std::function<void(double date)> OnDayClick;

protected:
    int PaintRow(TCanvas& c, int row, const TRect& rect) override;
    bool BeginPaint(TCanvas& c, const QRect& band) override;
    void EndPaint(int neededWidth, bool anyRow) override;
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, bool systemDouble, int x,
                   int y) override;
    void MouseUp(int x, int y) override;
    void MouseMove(int x, int y) override;
    void MouseLeave() override { ResetDetails(); }

private:
    void SetSection(bool TVehCalSections::*flag, bool value);
    void SetUsage(bool TVehUsage::*flag, bool value);
    void FitWidth();
    const vehact::TActListMonth* MonthAt(int row) const;
    // The day under x of a month row; 0 outside the cells.
    int DayUnder(const vehact::TActListMonth& month, int x, int relativeY) const;
    vehact::TActListDay* DayNodeOf(const vehact::TActListMonth& month, int day) const;

    void PaintDayCell(TCanvas& c, const vehact::TActListMonth& month, int day, int top);

    void PressDay(int row, int x, int y, Qt::KeyboardModifiers shift);
    void ShowDay(int row, int x, int y);
    void ShowMarksHint(const vehact::TActListDay& node, int x, int cellLeft, int top);
    void ResetDetails();
    void HideHint();

    void PrintMonthBlock(TCanvas& c, TVehCalPrintLayout& p, const vehact::TActListMonth& month);
    void PrintDayCell(TCanvas& c, TVehCalPrintLayout& p, const vehact::TActListMonth& month, int day);
    void PrintLegend(TCanvas& c, TVehCalPrintLayout& p);

    TVehCalSections FSections;
    TVehUsage FUsage;
    TCalColors FColors{};
    int FZoom = 1;
    int ArmedRow = -1;
};

} // namespace qelm
