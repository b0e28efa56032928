#pragma once
// What the pages of the options dialog share: the page colour, the builders of their captioned
// controls, the hint number each setting control carries, and the hint box of a page.
#include "platform/ui/color.h"
#include "platform/ui/geometry.h"
#include <QWidget>
#include <functional>
#include <string>

namespace qelm {

class TCanvas;
class TJaqoEdit;
class TJaqoLabel;
class TOptionenForm;
class TZeqButton;
class TZeqCheckBox;
class TZeqComboBox;
class TZeqGroupBox;
class TZeqLabel;
class TZeqRadioButton;
struct TOptionsChanges;

// The hint number of a control (a widget property); 0 when it has none.
void SetHintNumber(QWidget* control, int number);
int HintNumber(const QWidget* control);

// " " + text + " ", the caption of every group box.
std::string GroupCaption(int number);
// text + ":", the caption of every field label.
std::string FieldCaption(int number);

// The digits "0" to "9", for edits of numbers.
void AllowDigitsOnly(TJaqoEdit* edit);
// Runs `left` whenever the control loses the focus.
void WhenLeft(QWidget* control, std::function<void()> left);
// An edit that is empty when left becomes "0".
void ZeroWhenEmpty(TJaqoEdit* edit);

// The dialog's drawing of a combo item: white, or the list selection colour when selected, and
// the text black, 3 px from the left and centred vertically.
void DrawDialogComboItem(TZeqComboBox* combo, const std::string& text, TCanvas& canvas, const TRect& rect,
                         unsigned state);
// Draws a combo's items so, each item's text made by `caption`.
void UseDialogComboDrawing(TZeqComboBox* combo, std::function<std::string(int index)> caption);

class TOptionsPage : public QWidget {
public:
    static constexpr TColor PageColor = 0xF6EDEA; // RGB 234, 237, 246
    static constexpr int PageWidth = 694;
    static constexpr int PageHeight = 485;

    explicit TOptionsPage(TOptionenForm& form);

    virtual void ApplyLanguage() = 0;
    virtual void Fill() = 0;
    virtual void WriteBack(TOptionsChanges& changes) = 0;
    // The label that shows the hints of this page's controls; none on the view and e-mail pages.
    TJaqoLabel* HintLabel = nullptr;

protected:
    TZeqGroupBox* NewGroup(int left, int top, int width, int height);
    static TZeqLabel* NewCaption(QWidget* parent, int left, int top);
    static TJaqoEdit* NewEdit(QWidget* parent, int left, int top, int width, int maxLength, int hint);
    // A day count: digits only, at most 3, right-aligned, "0" when left empty; its changes redo
    // the day captions.
    TJaqoEdit* NewDayEdit(QWidget* parent, int left, int top, int hint);
    static TZeqCheckBox* NewCheckBox(QWidget* parent, int left, int top, int width, int hint);
    static TZeqRadioButton* NewRadio(QWidget* parent, int left, int top, int width, int hint);
    static TZeqComboBox* NewCombo(QWidget* parent, int left, int top, int width, int hint);
    static TZeqButton* NewButton(QWidget* parent, int left, int top, int width, int hint);
    // The hint box " Hint " with its label, from `top` to 12 px above the page's bottom.
    void NewHintBox(int top);
    void NewHintBox(int top, int height);
    void paintEvent(QPaintEvent*) override;

    TOptionenForm& Form;
    TZeqGroupBox* HintGroup = nullptr;
};

} // namespace qelm
