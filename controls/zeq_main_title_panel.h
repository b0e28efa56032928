#pragma once
// The 42-pixel title bar of the main window: info, help and settings at the
// left, the caption with a small icon centred on a raised tab, minimize,
// maximize or restore and close at the right.
#include "controls/zeq_title_panel.h"

namespace qelm {

class TZeqMainTitlePanel : public TZeqTitlePanel {
    Q_OBJECT
public:
    explicit TZeqMainTitlePanel(QWidget* owner);

    TZeqInfoButton* InfoButton() const { return FInfo; }
    TZeqHelpButton* HelpButton() const { return FHelp; }
    TZeqSettingsButton* SettingsButton() const { return FSettings; }
    TZeqMinimizeButton* MinimizeButton() const { return FMinimize; }

    std::function<void()> OnHelpClicked, OnInfoClicked, OnSettingsClicked, OnMinimizeClicked, OnResized;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TZeqHelpButton* FHelp;
    TZeqInfoButton* FInfo;
    TZeqSettingsButton* FSettings;
    TZeqMinimizeButton* FMinimize;
};

} // namespace qelm
