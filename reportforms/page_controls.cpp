/*
 * Creates the controls of the wizard pages with the given parent and fixed sizes where the pages
 * share them, leaving captions to the caller. Group boxes take their full geometry from the
 * caller, radio buttons always start 16 pixels from the left, and NameDays hooks a date field up
 * to the language texts.
 */
#include "reportforms/page_controls.h"
#include "controls/calendar_form_base.h"
#include "controls/date_field.h"
#include "controls/zeq_check_box.h"
#include "controls/zeq_date_edit.h"
#include "controls/zeq_group_box.h"
#include "controls/zeq_radio_button.h"
#include "reports/report_periods.h"
#include "startup/languages.h"

namespace qelm {

TZeqGroupBox* NewGroup(QWidget* parent, int left, int top, int width, int height) {
    auto* box = new TZeqGroupBox(parent);
    box->setGeometry(left, top, width, height);
    return box;
}

TZeqRadioButton* NewRadio(QWidget* parent, int top, std::function<void()> click, int width) {
    auto* radio = new TZeqRadioButton(parent);
    radio->setGeometry(16, top, width, 17);
    radio->OnClicked = std::move(click);
    return radio;
}

TZeqCheckBox* NewCheck(QWidget* parent, int left, int top, int width) {
    auto* box = new TZeqCheckBox(parent);
    box->setGeometry(left, top, width, 17);
    return box;
}

TZeqDateEdit* NewDateEdit(QWidget* parent, int left, int top) {
    auto* edit = new TZeqDateEdit(parent);
    edit->setGeometry(left, top, 120, 21);
    edit->SetMinDate(FirstReportDay);
    return edit;
}

std::string Framed(int text) {
    return " " + LangText(text) + " ";
}

void NameDays(TDateField* field) {
    // The names are looked up whenever the field asks, so a changed language applies without
    // hooking up again. Day 3 reads text 1183, month 3 text 1220.
    field->OnGetDayName = [](int day, std::string& name) { name = LangText(1180 + day); };
    field->OnGetMonthName = [](int month, std::string& name) { name = LangText(1217 + month); };
}

} // namespace qelm
