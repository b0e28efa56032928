#pragma once
// The 25-pixel title bar of the dialogs: caption at the left, close and
// optionally maximize or restore at the right; the window is dragged by it.
#include "controls/caption_button.h"
#include "platform/ui/font.h"
#include "platform/ui/font_control.h"
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

namespace qelm {

class TTitleDrag;

class TZeqSimpleTitlePanel : public QWidget, public TFontControl {
public:
    explicit TZeqSimpleTitlePanel(QWidget* owner);
    ~TZeqSimpleTitlePanel() override;

    void SetCaption(const std::string& caption);
    std::string Caption() const { return FCaption; }
    bool Active() const { return FActive; }
    void SetActive(bool value);
    bool WhiteBackGround() const { return FWhiteBackGround; }
    void SetWhiteBackGround(bool value);
    bool ShowMaximize() const { return FShowMaximize; }
    void SetShowMaximize(bool value);
    bool EnableClose() const { return FEnableClose; }
    void SetEnableClose(bool value);
    bool Maximized() const { return FMaximized; }
    void SetMaximized(bool value);

    TZeqCloseButton* CloseButton() const { return FClose; }
    TZeqMaximizeButton* MaximizeButton() const { return FMaximize; }
    TZeqRestoreButton* RestoreButton() const { return FRestore; }

    TFont Font{"Tahoma", 10, fsBold, clWhite};
    std::function<void()> OnCloseClicked;
    std::function<void()> OnMaximizeClicked;
    std::function<void()> OnRestoreClicked;

    TFont& ControlFont() override { return Font; }
    void FontChanged() override { update(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ApplyMaximizeVisibility();
    void CloseClicked();
    std::string FCaption;
    bool FActive = true;
    bool FMaximized = false;
    bool FWhiteBackGround = false;
    bool FShowMaximize = false;
    bool FEnableClose = true;
    TZeqMaximizeButton* FMaximize;
    TZeqRestoreButton* FRestore;
    TZeqCloseButton* FClose;
    std::unique_ptr<TTitleDrag> FDrag;
};

} // namespace qelm
