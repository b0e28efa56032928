#pragma once
// The week calendar: the month calendar's twin in which a whole week row is picked.
#include "controls/calendar_base.h"
#include "controls/weeklendar_month.h"

namespace qelm {

class TZeq_Weeklendar : public TZeqCalendarBase {
public:
    explicit TZeq_Weeklendar(QWidget* owner);

    const Zeq_Weeklendar::TZeq_Month& Model() const { return FMonth; }
    int ShownMonth() const override { return FMonth.Month; }
    int ShownYear() const override { return FMonth.Year; }
    // The row r in the control's coordinates.
    static QRect RowRect(int row);

    // After OnDateChanged when the user picked a week.
    std::function<void()> OnWeekPicked;

protected:
    bool LayOut(int month, int year) override { return FMonth.SetMonth(month, year); }
    void SelectDate(double date) override { FMonth.SelectDate(date); }
    const TGridDay& GridDay(int row, int column) const override;
    int WeekNumber(int row) const override { return FMonth.Weeks[std::size_t(row)].WeekNumber; }
    int UnitAt(TPoint grid) const override;
    void Pick(int unit) override;
    QRect HoverArea(QPoint p) const override;
    void PaintGrid(TCanvas& canvas) override;
    // The limits widen to whole weeks.
    double SnapMin(double value) const override;
    double SnapMax(double value) const override;

private:
    Zeq_Weeklendar::TZeq_Month FMonth;
};

} // namespace qelm
