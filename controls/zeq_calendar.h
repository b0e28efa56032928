#pragma once
// The month calendar: pick one day of a six-week ISO grid within the limits.
#include "controls/calendar_base.h"
#include "controls/zeq_calendar_month.h"

namespace qelm {

class TZeq_Calendar : public TZeqCalendarBase {
public:
    explicit TZeq_Calendar(QWidget* owner);

    const TZeq_Month& Model() const { return FMonth; }
    int ShownMonth() const override { return FMonth.Month; }
    int ShownYear() const override { return FMonth.Year; }

    // After OnDateChanged when the user picked a day with the mouse.
    std::function<void()> OnDayPicked;

protected:
    bool LayOut(int month, int year) override { return FMonth.SetMonth(month, year); }
    void SelectDate(double date) override { FMonth.SelectDate(date); }
    const TGridDay& GridDay(int row, int column) const override;
    int WeekNumber(int row) const override { return FMonth.Weeks[std::size_t(row)].WeekNumber; }
    int UnitAt(TPoint grid) const override;
    void Pick(int unit) override;
    QRect HoverArea(QPoint p) const override;
    void PaintGrid(TCanvas& canvas) override;

private:
    TZeq_Day& DayOfUnit(int unit) { return FMonth.Weeks[std::size_t(unit / 7)].Days[std::size_t(unit % 7)]; }

    TZeq_Month FMonth;
};

} // namespace qelm
