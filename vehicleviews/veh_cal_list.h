#pragma once

// The vehicle page's "Low" view: a calendar with a collapsible row per year and a row per month of
// day cells, each with its day number, the day's marks and a bar coloured by the vehicle's operating
// grade. The view is as tall as its rows inside a scroll box and draws only what the box shows; it
// shares the activity-list tree with the log list and the use list and never owns it.

#include "driverviews/cal_list_view.h"
#include "evaluation/vehicle_act_list.h"
#include "vehicleviews/veh_cal_cells.h"

#include <functional>
#include <string>

namespace qelm {

class TPrintPreview;
class TVehicleData;
class TVehicleDetailsData;
struct TVehCalPrintLayout;

class TVehCalList : public TCalListView<TVehicleTree> {
    Q_OBJECT
public:
    explicit TVehCalList(QWidget* owner);
    ~TVehCalList() override;

    void SetVehicleData(const TVehicleData& vehicle, TVehicleDetailsData& details, bool oldestFirst,
                        double from, double to);
    void Clear();

    void SetShowOverspeedings(bool value) { SetSection(&TUseListSections::ShowOverspeedings, value); }
    void SetShowDownloads(bool value) { SetSection(&TUseListSections::ShowDownloads, value); }
    void SetShowLocks(bool value) { SetSection(&TUseListSections::ShowLocks, value); }
    void SetUsageDrive(bool value) { SetUsage(&TVehUsage::Drive, value); }
    void SetUsageWork(bool value) { SetUsage(&TVehUsage::Work, value); }
    void SetUsageAvail(bool value) { SetUsage(&TVehUsage::Avail, value); }
    void SetUsageBreakLimit(int value);
    void SetAllSections(bool faults, bool events, bool overspeedings, bool ferryTrain, bool controls,
                        bool downloads, bool locks, bool usageDrive, bool usageWork, bool usageAvail,
                        int breakLimit);
    const TVehUsage& Usage() const { return FUsage; }

    int RowHeight(int row) const override;
    int Zoom() const { return ZoomStep(); }

    void UpdateSelectionSummary() override;

    bool CanPrint() const;
    void PrintPages(TPrintPreview& preview);

    int EmptyRowHeight = 16;
    TVehicleActListData* Tree = nullptr;
    vehact::TActListSelection* Selection1 = nullptr;
    vehact::TActListDay* Anchor = nullptr;
    int LastHintMarks = -1;
    TZeqLabelBase* UsageLabel = nullptr;

    std::function<void(double date)> OnDayClick;

protected:
    int PaintRow(TCanvas& c, int row, const TRect& rect) override;
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, bool systemDouble, int x,
                   int y) override;
    void MouseUp(int x, int y) override;
    void MouseMove(int x, int y) override;
    void MouseLeave() override { ResetDetails(); }

private:
    void SetUsage(bool TVehUsage::*flag, bool value);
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

    TVehUsage FUsage;
    int ArmedRow = -1;
};

} // namespace qelm
