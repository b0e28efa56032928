#pragma once
// The borderless drop-down windows of the combo and date fields: shown
// non-modally as popups, closed by Esc, an outside press, a click on the form
// itself or losing activation, and released after closing.
#include "platform/ui/form.h"
#include <functional>

namespace qelm {

class TPopupForm : public TForm {
public:
    TPopupForm();

    // Places the form under the box corner (screen coordinates) and shows it; see DropDownPlace.
    void ShowAt(QPoint corner, int bottomLimit, int upOffset);
    // The virtual desktop's height, the limit of the calendars.
    static int DesktopHeight();
    // The primary screen's height, the limit of the language list.
    static int ScreenHeight();

    // Once, when the form closes; the form is released afterwards.
    std::function<void()> OnClosed;

protected:
    bool FormShortCut(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool FClosed = false;
};

} // namespace qelm
