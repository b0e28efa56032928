/*
 * Gives the options pages a common look and common control builders. Each builder creates a
 * control as a child of the given parent, so Qt deletes it with that parent, and most also attach
 * a hint number as a widget property. The hint box gives a page the label in which those hints can
 * be shown. Helpers outside the class add behaviour to single controls: digits only, a reaction to
 * losing the focus, and the dialog's own drawing of combo items.
 */
#include "dialogs/options_page.h"
#include "controls/jaqo_edit.h"
#include "controls/jaqo_label.h"
#include "controls/owner_draw_state.h"
#include "controls/skin_colors.h"
#include "controls/zeq_button.h"
#include "controls/zeq_check_box.h"
#include "controls/zeq_combo_box.h"
#include "controls/zeq_group_box.h"
#include "controls/zeq_label.h"
#include "controls/zeq_radio_button.h"
#include "dialogs/optionen_form.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include "startup/languages.h"
#include <QPainter>
#include <QVariant>

namespace qelm {

namespace {

// The high byte is blue, as in PageColor, so this is RGB 255, 186, 105.
constexpr TColor ListSelectionColor = 0x69BAFF;
constexpr const char* HintProperty = "qelmHintNumber";

// Made a child of the watched control, so it lives exactly as long as needed and nobody else has
// to delete it.
class TLeaveFilter : public QObject {
public:
    TLeaveFilter(QWidget* control, std::function<void()> left) : QObject(control), FLeft(std::move(left)) {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusOut)
            FLeft();
        // False lets the event go on to the control, which still has to handle its own loss of
        // focus.
        return false;
    }

private:
    std::function<void()> FLeft;
};

} // namespace

// A second call on the same control adds another filter and does not replace the first; both
// callbacks then run.
void WhenLeft(QWidget* control, std::function<void()> left) {
    new TLeaveFilter(control, std::move(left));
}

void ZeroWhenEmpty(TJaqoEdit* edit) {
    WhenLeft(edit, [edit] {
        if (edit->TextUTF8().empty())
            edit->SetTextUTF8("0");
    });
}

void SetHintNumber(QWidget* control, int number) {
    control->setProperty(HintProperty, number);
}

int HintNumber(const QWidget* control) {
    // A property that was never set comes back as an invalid QVariant, which toInt turns into 0.
    return control->property(HintProperty).toInt();
}

std::string GroupCaption(int number) {
    return " " + LangText(number) + " ";
}

std::string FieldCaption(int number) {
    return LangText(number) + ":";
}

void AllowDigitsOnly(TJaqoEdit* edit) {
    edit->SetValidChars(CharRange('0', '9'));
}

void DrawDialogComboItem(TZeqComboBox* combo, const std::string& text, TCanvas& canvas, const TRect& rect,
                         unsigned state) {
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = (state & odSelected) ? ListSelectionColor : clWhite;
    canvas.FillRect(rect);
    canvas.Font = combo->Font();
    canvas.Font.Color = clBlack;
    // Set after the background is filled, so the text is drawn without a box of brush colour
    // behind it.
    canvas.Brush.Style = bsClear;
    const QString shown = ToQString(text);
    // Centres the text by halving the spare height: 21 px of item and 15 px of text put it 3 px
    // below the top.
    canvas.TextOut(rect.Left + 3, rect.Top + (rect.Height() - canvas.TextHeight(shown)) / 2, shown);
}

// The combo keeps the caption function and calls it at each drawing, so whatever the function
// captures must outlive the combo. It is not called for a negative index, which draws an empty
// text.
void UseDialogComboDrawing(TZeqComboBox* combo, std::function<std::string(int index)> caption) {
    combo->OnDrawItem = [caption = std::move(caption)](TZeqComboBoxBase* control, int index, TCanvas& canvas,
                                                       const TRect& rect, TOwnerDrawState state) {
        auto* box = static_cast<TZeqComboBox*>(control);
        DrawDialogComboItem(box, index >= 0 ? caption(index) : std::string(), canvas, rect, state);
    };
}

TOptionsPage::TOptionsPage(TOptionenForm& form) : Form(form) {
    // Tells Qt not to clear the background first. This holds only because paintEvent fills the
    // whole page; an override that leaves pixels out would show leftovers.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(PageWidth, PageHeight);
    QPalette p = palette();
    p.setColor(backgroundRole(), ToQColor(PageColor));
    setPalette(p);
}

TZeqGroupBox* TOptionsPage::NewGroup(int left, int top, int width, int height) {
    auto* group = new TZeqGroupBox(this);
    group->SetParentBackColor(PageColor);
    group->setGeometry(left, top, width, height);
    return group;
}

TZeqLabel* TOptionsPage::NewCaption(QWidget* parent, int left, int top) {
    auto* label = new TZeqLabel(parent);
    label->SetTransparent(true);
    label->move(left, top);
    return label;
}

TJaqoEdit* TOptionsPage::NewEdit(QWidget* parent, int left, int top, int width, int maxLength, int hint) {
    auto* edit = new TJaqoEdit(parent);
    edit->setGeometry(left, top, width, 21);
    edit->SetMaxLength(maxLength);
    SetHintNumber(edit, hint);
    return edit;
}

// Not static like the other control builders because its change handler needs Form. The "0" is
// filled in only when the focus leaves, so UpdateDayCaptions can meet an empty edit while the user
// is typing.
TJaqoEdit* TOptionsPage::NewDayEdit(QWidget* parent, int left, int top, int hint) {
    TJaqoEdit* edit = NewEdit(parent, left, top, 40, 3, hint);
    AllowDigitsOnly(edit);
    edit->SetTextAlignment(taRightJustify);
    ZeroWhenEmpty(edit);
    edit->OnChange = [this] { Form.UpdateDayCaptions(); };
    return edit;
}

TZeqCheckBox* TOptionsPage::NewCheckBox(QWidget* parent, int left, int top, int width, int hint) {
    auto* box = new TZeqCheckBox(parent);
    box->setGeometry(left, top, width, 17);
    SetHintNumber(box, hint);
    return box;
}

TZeqRadioButton* TOptionsPage::NewRadio(QWidget* parent, int left, int top, int width, int hint) {
    auto* radio = new TZeqRadioButton(parent);
    radio->setGeometry(left, top, width, 17);
    SetHintNumber(radio, hint);
    return radio;
}

TZeqComboBox* TOptionsPage::NewCombo(QWidget* parent, int left, int top, int width, int hint) {
    auto* combo = new TZeqComboBox(parent);
    combo->setGeometry(left, top, width, 21);
    SetHintNumber(combo, hint);
    return combo;
}

TZeqButton* TOptionsPage::NewButton(QWidget* parent, int left, int top, int width, int hint) {
    auto* button = new TZeqButton(parent);
    button->setGeometry(left, top, width, 23);
    SetHintNumber(button, hint);
    return button;
}

void TOptionsPage::NewHintBox(int top) {
    // From top 384, for example, 485 - 12 - 384 = 89 px remain for the box.
    NewHintBox(top, PageHeight - 12 - top);
}

// Sets both HintGroup and HintLabel, which stay null on a page that never calls it. Automatic
// sizing is off in both directions, so a long hint cannot stretch the label beyond the box; a box
// of 89 px leaves it 89 - 32 = 57 px.
void TOptionsPage::NewHintBox(int top, int height) {
    HintGroup = NewGroup(12, top, PageWidth - 24, height);
    HintLabel = new TJaqoLabel(HintGroup);
    HintLabel->SetAutoSizeWidth(false);
    HintLabel->SetAutoSizeHeight(false);
    HintLabel->SetBounds(12, 24, HintGroup->width() - 24, height - 32);
    HintLabel->SetColor(SkinBackColor);
}

void TOptionsPage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TCanvas c(painter);
    c.Brush.Color = PageColor;
    c.FillRect({0, 0, width(), height()});
}

} // namespace qelm
