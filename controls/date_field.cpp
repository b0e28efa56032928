/*
 * Joins a date box, a painted button and a drop-down calendar into one field. Releasing the left
 * button over the picture opens the popup; a date picked there goes straight into the box, and the
 * popup's closing reports it if it differs from the last one recorded. Dates set from code are
 * recorded too, which keeps them from being reported. FDropDown tells whether a popup is open.
 */
#include "controls/date_field.h"
#include "controls/calendar_form_base.h"
#include "controls/date_bar_images.h"
#include "platform/ui/canvas.h"
#include "platform/ui/cursor.h"
#include <QMouseEvent>
#include <QPainter>

namespace qelm {

TDateField::TDateField(QWidget* owner, TDateBox* box)
    : QWidget(owner), FBox(box), FMaxDate(EncodeDate(9999, 12, 31)) {
    // The subclass must pass a box that already exists; the constructor uses it from here on.
    FBox->setParent(this);
    setMouseTracking(true);
    setFocusProxy(FBox);
    resize(113, 21);
    ApplyBoxColors();
}

// An open drop-down must not call back into a field that is gone.
TDateField::~TDateField() {
    // A QPointer turns null when its object is destroyed, so a popup that is already gone is not
    // deleted twice.
    if (FDropDown) {
        FDropDown->OnClosed = nullptr;
        FDropDown->OnDateChanged = nullptr;
        delete FDropDown.data();
    }
}

void TDateField::SetADate(double value) {
    FBox->SetADate(value);
    // Read back from the box, which may have truncated the value; comparing with the raw value
    // would later look like a change.
    FLastReported = FBox->ADate();
}

void TDateField::SetMinDate(double value) {
    FMinDate = value;
    FBox->SetMinDate(value);
}

void TDateField::SetMaxDate(double value) {
    FMaxDate = value;
    FBox->SetMaxDate(value);
}

void TDateField::ApplyBoxColors() {
    FBox->SetColor(isEnabled() ? FColor : FDisabledColor);
    FBox->SetFontColor(isEnabled() ? clBlack : FDisabledFontColor);
    update();
}

void TDateField::SetColor(TColor value) {
    FColor = value;
    ApplyBoxColors();
}

void TDateField::SetBorderColor(TColor value) {
    FBorderColor = value;
    update();
}

void TDateField::SetBorderDisabledColor(TColor value) {
    FBorderDisabledColor = value;
    update();
}

void TDateField::SetDisabledColor(TColor value) {
    FDisabledColor = value;
    ApplyBoxColors();
}

void TDateField::SetDisabledFontColor(TColor value) {
    FDisabledFontColor = value;
    ApplyBoxColors();
}

bool TDateField::OnButton(QPoint p) const {
    // At the default width of 113 this accepts x 95 to 110 and y 3 to 18, the picture without its
    // first column and row.
    return p.y() > 2 && p.y() < 19 && p.x() > width() - 19 && p.x() < width() - 2;
}

void TDateField::ReportStep() {
    if (FBox->ADate() == FLastReported)
        return;
    // Recorded before the handler runs, so a nested call finds nothing new. An emptied box records
    // 0 silently, and picking the earlier date again then counts as a change.
    FLastReported = FBox->ADate();
    if (FLastReported != 0 && OnDateChanged)
        OnDateChanged(FLastReported);
}

void TDateField::ToggleDropDown() {
    if (FDropDown) {
        TCalendarFormBase* open = FDropDown;
        // Forgetting the popup and detaching OnClosed before close means that toggling it shut
        // runs neither AfterClose nor ReportStep.
        FDropDown = nullptr;
        open->OnClosed = nullptr;
        open->close();
        return;
    }
    Open();
}

void TDateField::Open() {
    // Comes before the box's date is read, so a subclass can still adjust the box here.
    BeforeOpen();
    TCalendarFormBase* form = CreateDropDown();
    FDropDown = form;
    form->OnDateChanged = [this](double date) { FBox->SetADate(date); };
    form->OnGetDayName = [this](int day, std::string& name) {
        if (OnGetDayName)
            OnGetDayName(day, name);
    };
    form->OnGetMonthName = [this](int month, std::string& name) {
        if (OnGetMonthName)
            OnGetMonthName(month, name);
    };
    form->OnClosed = [this] {
        // Cleared first, so a handler called from ReportStep sees no open drop-down and may open a
        // new one.
        FDropDown = nullptr;
        AfterClose();
        ReportStep();
    };
    TZeqCalendarBase* calendar = form->CalendarControl();
    // All calendar settings precede ShowAt, which takes the popup's size from the calendar.
    calendar->SetMinDate(FMinDate);
    calendar->SetMaxDate(FMaxDate);
    calendar->SetADate(FBox->ADate());
    calendar->SetBorderColor(FBorderColor);
    calendar->SetShowFooter(FooterShown());
    calendar->SetTodayCaption(FTodayCaption);
    form->ShowAt(mapToGlobal(QPoint(width(), height())));
}

void TDateField::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TCanvas canvas(painter);
    canvas.Brush.Color = isEnabled() ? FColor : FDisabledColor;
    canvas.Pen.Color = isEnabled() ? FBorderColor : FBorderDisabledColor;
    canvas.Rectangle(0, 0, width(), height());
    canvas.Draw(width() - 19, 2, CalendarButtonPicture());
}

void TDateField::resizeEvent(QResizeEvent*) {
    // At 113 × 21 the box covers x 1 to 89 and y 3 to 19, clear of the border and of the button
    // picture starting at x 94.
    FBox->setGeometry(1, 3, width() - 24, height() - 4);
}

void TDateField::mouseMoveEvent(QMouseEvent* event) {
    setCursor(ToQtCursor(CanOpen() && OnButton(event->position().toPoint()) ? crHandPoint : crArrow));
    QWidget::mouseMoveEvent(event);
}

void TDateField::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && CanOpen() && OnButton(event->position().toPoint()))
        ToggleDropDown();
    QWidget::mouseReleaseEvent(event);
}

void TDateField::changeEvent(QEvent* event) {
    // Qt sends this after the state has changed, so isEnabled already gives the new value.
    if (event->type() == QEvent::EnabledChange)
        ApplyBoxColors();
    QWidget::changeEvent(event);
}

void TDateField::focusInEvent(QFocusEvent* event) {
    // A disabled widget takes no focus in Qt.
    if (FBox->isEnabled())
        FBox->setFocus(event->reason());
}

} // namespace qelm
