#pragma once
// What the month and the week calendar share: the frame with caption bar, day
// names and week numbers, the limits, the navigation, the Today action and the
// gating of mouse presses. The grid's own units (days or weeks) are the subclass's.
#include "controls/month_grid.h"
#include "platform/ui/color.h"
#include "platform/ui/font.h"
#include <QWidget>
#include <functional>
#include <string>

namespace qelm {

class TCanvas;
class TZeqDateCaptionBar;
class TZeqDateFooter;

struct TCalendarColors {
    TColor ColorCalendar = 0xFFFFFF;
    TColor BorderColor = 0xB79A75;
    TColor ColorTableHeader = clWhite;
    TColor ColorWorkDayName = clNavy;
    TColor ColorWeekendName = clRed;
    TColor ColorWorkDay = clBlack;
    TColor ColorWeekendDay = clRed;
    TColor ColorCalendarWeek = clNavy;
    TColor ColorTrailingDays = 0xAAAAAA;
};

using TOnGetDayName = std::function<void(int day, std::string& name)>;
using TOnGetMonthName = std::function<void(int month, std::string& name)>;
using TOnDateChanged = std::function<void(double newDate)>;

class TZeqCalendarBase : public QWidget {
public:
    explicit TZeqCalendarBase(QWidget* owner);

    double ADate() const { return FADate; }
    void SetADate(double value) { SetDate(false, value); }
    double MinDate() const { return FMinDate; }
    double MaxDate() const { return FMaxDate; }
    void SetMinDate(double value);
    void SetMaxDate(double value);
    bool ShowFooter() const;
    void SetShowFooter(bool value);
    const std::string& TodayCaption() const { return FTodayCaption; }
    void SetTodayCaption(const std::string& value);
    const TCalendarColors& Colors() const { return FColors; }
    void SetColors(const TCalendarColors& value);
    void SetBorderColor(TColor value);

    // The month on show, which navigation changes without touching ADate.
    virtual int ShownMonth() const = 0;
    virtual int ShownYear() const = 0;
    void PreviousMonth() { Navigate(-1); }
    void NextMonth() { Navigate(1); }
    void PreviousYear() { Navigate(-12); }
    void NextYear() { Navigate(12); }
    // The footer's link: today, reported even when it is already selected.
    void TodayClicked();

    std::string MonthName(int month) const;
    std::string DayName(int day) const;
    TZeqDateCaptionBar* CaptionBar() const { return FCaptionBar; }
    TZeqDateFooter* Footer() const { return FFooter; }
    // The day cell of row r, column c, in the control's coordinates.
    static QRect CellRect(int row, int column);

    TOnGetDayName OnGetDayName;
    TOnGetMonthName OnGetMonthName;
    TOnDateChanged OnDateChanged;
    // An accepted press inside the inner rectangle.
    std::function<void()> OnMouseDown;

    static constexpr int InnerLeft = 2;
    static constexpr int InnerTop = 2;
    static constexpr int InnerWidth = 8 * CalendarColumnWidth;
    static constexpr int GridTop = InnerTop + 36;

protected:
    // Shows today; called by the subclass once its grid exists.
    void Start();
    // The grid of the subclass.
    virtual bool LayOut(int month, int year) = 0;
    virtual void SelectDate(double date) = 0;
    virtual const TGridDay& GridDay(int row, int column) const = 0;
    virtual int WeekNumber(int row) const = 0;
    // The pressable unit under a point in grid coordinates, or -1.
    virtual int UnitAt(TPoint grid) const = 0;
    virtual void Pick(int unit) = 0;
    // The area whose look depends on the pointer at p.
    virtual QRect HoverArea(QPoint p) const = 0;
    virtual void PaintGrid(TCanvas& canvas) = 0;
    virtual double SnapMin(double value) const { return value; }
    virtual double SnapMax(double value) const { return value; }

    // A pick of date: reported as a change, or as the unchanged date when it is the selected one.
    void PickDate(double date);
    bool InLimits(double date) const { return date >= FMinDate && date <= FMaxDate; }
    TColor NumberColor(const TGridDay& day) const;
    // The day's number centred at the top of its cell; greyed cells are filled first.
    void PaintDayNumber(TCanvas& canvas, int row, int column);
    QPoint MousePos() const { return FMousePos; }
    int FooterTop() const;

    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void SetDate(bool force, double value);
    void Navigate(int months);
    void UpdateCaptions();
    void LayOutControl();
    void PaintFrame(TCanvas& canvas);
    bool Accepts(QMouseEvent* event) const;
    void MoveMouse(QPoint p);
    bool CellAt(QPoint p, int& row, int& column) const;

    double FADate = 0;
    double FMinDate;
    double FMaxDate;
    std::string FTodayCaption = "Heute";
    TCalendarColors FColors;
    TZeqDateCaptionBar* FCaptionBar;
    TZeqDateFooter* FFooter;
    QPoint FMousePos{-1, -1};
    int FPressedUnit = -1;
};

} // namespace qelm
