// The date entry fields with their drop-downs, the language combo and the interval panel.
#include "controls/interval_panel.h"
#include "controls/weeklendar_form.h"
#include "controls/zeq_calendar_form.h"
#include "controls/zeq_date_edit.h"
#include "controls/zeq_drop_down_form.h"
#include "controls/zeq_lang_combo.h"
#include "controls/zeq_week_select.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/bitmap.h"
#include "startup/languages.h"
#include "tests/showcase/showcase.h"
#include <QPainter>

namespace qelm::showcase {
namespace {

// A field and its open drop-down as the screen shows them: right edges aligned, one pixel overlapping.
QImage FieldWithDropDown(QWidget& field, QWidget& dropDown) {
    QImage top = GrabWidget(field);
    QImage below = GrabWidget(dropDown);
    // A drop-down wider than its field pushes the field to the right. With a field of 100 and a
    // drop-down of 160, left is 60 and the drop-down starts at 0; with a drop-down of 80, left is
    // 0 and it starts at 20.
    const int left = std::max(0, below.width() - top.width());
    QImage picture(left + top.width(), top.height() - 1 + below.height(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawImage(left, 0, top);
    // Drawn second, so the drop-down covers the bottom pixel row of the field.
    painter.drawImage(left + top.width() - below.width(), top.height() - 1, below);
    return picture;
}

// The cast is unchecked: TForm must be the form type that this field really creates. The form is
// hidden right after opening but still exists, so it can be grabbed on its own later.
template <class TForm> TForm* OpenDropDown(TDateField& field) {
    field.ToggleDropDown();
    auto* form = static_cast<TForm*>(field.DropDown());
    form->hide();
    return form;
}

QImage RenderDateEdit() {
    QWidget window;
    auto* edit = new TZeqDateEdit(&window);
    edit->SetMinDate(EncodeDate(2021, 2, 3));
    edit->SetADate(EncodeDate(2021, 2, 10));
    edit->SetTodayCaption("Today");
    // Both name callbacks are set before the drop-down opens, as the calendar needs its captions
    // by then. The number is added to a base text id, so month 2 reads text 1219.
    edit->OnGetMonthName = [](int month, std::string& name) { name = LangText(1217 + month); };
    edit->OnGetDayName = [](int day, std::string& name) { name = LangText(1180 + day); };
    window.resize(edit->size());
    GrabWidget(window);
    auto* form = OpenDropDown<TZeqCalendarForm>(*edit);
    // Takes the selection off the text, which would otherwise be drawn highlighted.
    edit->Edit()->deselect();
    return FieldWithDropDown(*edit, *form);
}

QImage RenderWeekSelect() {
    QWidget window;
    auto* select = new TZeqWeekSelect(&window);
    select->resize(230, 21);
    // 8 June 2015 is a Monday, the first day of its week.
    select->SetADate(EncodeDate(2015, 6, 8));
    select->OnGetMonthName = [](int month, std::string& name) { name = LangText(1217 + month); };
    select->OnGetDayName = [](int day, std::string& name) { name = LangText(1180 + day); };
    window.resize(select->size());
    GrabWidget(window);
    auto* form = OpenDropDown<TWeeklendarForm>(*select);
    select->Edit()->deselect();
    return FieldWithDropDown(*select, *form);
}

QImage RenderLanguageCombo() {
    // Declared before the window, so the languages outlive the combo, whose entries point at them.
    TLibLanguages libraries(QELM_BIN_DIR, 9);
    QWidget window;
    auto* combo = new TZeqLangCombo(&window);
    // The handler has to be in place before EnumLanguages runs. It adds one entry and one flag per
    // language, which keeps the two lists in step by index. Fuchsia pixels of a flag become
    // transparent.
    libraries.OnLanguage = [combo](TLibLanguage* language) {
        combo->Entries.AddObject(language->Name, language);
        TBitmap flag;
        BitmapFromPixels(flag, language->Flag.Pixels, language->Flag.Width, language->Flag.Height);
        combo->Images.AddMasked(flag, clFuchsia);
    };
    libraries.EnumLanguages();
    combo->SetItemIndex(0);
    window.resize(combo->size());
    GrabWidget(window);
    combo->ToggleDropDown();
    TZeqDropDownForm* form = combo->DropDown();
    form->hide();
    // Item 0 is selected and item 1 is hot, so one picture shows both looks of a row.
    form->List()->SetHotIndex(1);
    QImage picture = FieldWithDropDown(*combo, *form);
    // The second toggle closes the drop-down again before the combo goes away.
    combo->ToggleDropDown();
    return picture;
}

QImage RenderIntervalPanel() {
    TIntervalPanel panel(nullptr);
    panel.resize(520, 22);
    panel.SetIntervalText("01.06.2015 - 30.06.2015");
    panel.SetShowAllLink(true);
    return GrabWidget(panel);
}

QImage RenderDatePickers() {
    QImage pickers = RowOfImages({RenderDateEdit(), RenderWeekSelect(), RenderLanguageCombo()});
    return StackImages({pickers, RenderIntervalPanel()});
}

QELM_SHOWCASE_ENTRY("date-pickers", RenderDatePickers);

} // namespace
} // namespace qelm::showcase
