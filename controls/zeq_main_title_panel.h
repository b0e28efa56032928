#pragma once
// The 42-pixel title bar of the main window: info, help and settings at the
// left, the caption with a small icon centred on a raised tab, minimize,
// maximize or restore and close at the right.
#include "controls/caption_button.h"
#include "platform/ui/font.h"
#include "platform/ui/font_control.h"
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

namespace qelm {

class TTitleDrag;

class TZeqMainTitlePanel : public QWidget, public TFontControl {
public:
    explicit TZeqMainTitlePanel(QWidget* owner);
    ~TZeqMainTitlePanel() override;

    void SetCaption(const std::string& caption);
    bool Active() const { return FActive; }
    void SetActive(bool value);
    void SetWhiteBackGround(bool value);
    bool Maximized() const { return FMaximized; }
    void SetMaximized(bool value);

    TZeqInfoButton* InfoButton() const { return FInfo; }
    TZeqHelpButton* HelpButton() const { return FHelp; }
    TZeqSettingsButton* SettingsButton() const { return FSettings; }
    TZeqMinimizeButton* MinimizeButton() const { return FMinimize; }
    TZeqMaximizeButton* MaximizeButton() const { return FMaximize; }
    TZeqRestoreButton* RestoreButton() const { return FRestore; }
    TZeqCloseButton* CloseButton() const { return FClose; }

    TFont Font{"Tahoma", 10, fsBold, clWhite};
    std::function<void()> OnHelpClicked, OnCloseClicked, OnInfoClicked, OnSettingsClicked, OnMinimizeClicked,
        OnMaximizeClicked, OnRestoreClicked, OnResized;

    TFont& ControlFont() override { return Font; }
    void FontChanged() override { update(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::string FCaption;
    bool FActive = true;
    bool FMaximized = false;
    bool FWhiteBackGround = true;
    TZeqCloseButton* FClose;
    TZeqHelpButton* FHelp;
    TZeqInfoButton* FInfo;
    TZeqSettingsButton* FSettings;
    TZeqMinimizeButton* FMinimize;
    TZeqMaximizeButton* FMaximize;
    TZeqRestoreButton* FRestore;
    std::unique_ptr<TTitleDrag> FDrag;
};

} // namespace qelm
