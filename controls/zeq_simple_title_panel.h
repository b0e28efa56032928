#pragma once
// The 25-pixel title bar of the dialogs: caption at the left, close and
// optionally maximize or restore at the right; the window is dragged by it.
#include "controls/zeq_title_panel.h"

namespace qelm {

class TZeqSimpleTitlePanel : public TZeqTitlePanel {
public:
    explicit TZeqSimpleTitlePanel(QWidget* owner);

    using TZeqTitlePanel::SetShowMaximize;
    using TZeqTitlePanel::ShowMaximize;
    bool EnableClose() const { return FEnableClose; }
    void SetEnableClose(bool value);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool FEnableClose = true;
};

} // namespace qelm
