#pragma once
// The language combo's drop-down window: a list of languages in a 1-pixel frame.
#include "controls/popup_form.h"
#include "controls/zeq_lang_drop_list.h"

namespace qelm {

class TZeqDropDownForm : public TPopupForm {
public:
    TZeqDropDownForm();
    TZeqLangDropList* List() const { return FList; }
    // Rows × row height + 2 high, under the combo's bottom-right corner (screen coordinates).
    void ShowAt(QPoint corner);

    // The list's ItemIndex moved by a key.
    std::function<void()> OnSelect;

protected:
    bool FormShortCut(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent*) override;
    void paintEvent(QPaintEvent*) override;

private:
    void Step(int delta);

    TZeqLangDropList* FList;
};

} // namespace qelm
