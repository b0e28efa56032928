#pragma once
// What the date edit and the week select share: the framed box with its entry
// on the left and the calendar button on the right, the colours, and the
// drop-down calendar whose date reaches the box and is reported once it closes.
#include "controls/calendar_base.h"
#include "controls/date_box.h"
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace qelm {

class TCalendarFormBase;

class TDateField : public QWidget {
public:
    ~TDateField() override;
    double ADate() const { return FBox->ADate(); }
    // Shown at once, reported never.
    void SetADate(double value);
    double MinDate() const { return FMinDate; }
    double MaxDate() const { return FMaxDate; }
    void SetMinDate(double value);
    void SetMaxDate(double value);
    void SetDateText(const std::string& programFormat) { FBox->SetDateText(programFormat); }
    double LastReported() const { return FLastReported; }
    bool ShowToday() const { return FShowToday; }
    void SetShowToday(bool value) { FShowToday = value; }
    void SetTodayCaption(const std::string& value) { FTodayCaption = value; }
    int Tag() const { return FTag; }
    void SetTag(int value) { FTag = value; }

    void SetColor(TColor value);
    void SetBorderColor(TColor value);
    void SetBorderDisabledColor(TColor value);
    void SetDisabledColor(TColor value);
    void SetDisabledFontColor(TColor value);

    // The open drop-down, or nullptr.
    TCalendarFormBase* DropDown() const { return FDropDown; }
    // Opens the drop-down, or destroys the open one.
    void ToggleDropDown();
    // Where the calendar button answers.
    bool OnButton(QPoint p) const;

    TOnDateChanged OnDateChanged;
    TOnGetDayName OnGetDayName;
    TOnGetMonthName OnGetMonthName;

protected:
    // The box is a child of the field, created by the subclass.
    TDateField(QWidget* owner, TDateBox* box);
    TDateBox* Box() const { return FBox; }
    virtual bool CanOpen() const { return isEnabled(); }
    virtual TCalendarFormBase* CreateDropDown() = 0;
    // Before the drop-down opens.
    virtual void BeforeOpen() {}
    virtual bool FooterShown() const { return FShowToday; }
    // After the drop-down closed, before the report.
    virtual void AfterClose() {}
    // Reports the box's date when it is new and not empty.
    void ReportStep();

    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void ApplyBoxColors();
    void Open();

    TDateBox* FBox;
    QPointer<TCalendarFormBase> FDropDown;
    double FMinDate = 0;
    double FMaxDate;
    double FLastReported = 0;
    bool FShowToday = true;
    std::string FTodayCaption = "Heute";
    int FTag = 0;
    TColor FColor = clWhite;
    TColor FBorderColor = 0xB79A75;
    TColor FBorderDisabledColor = 0xA1A1A1;
    TColor FDisabledColor = 0xF8F8F8;
    TColor FDisabledFontColor = clBlack;
};

} // namespace qelm
