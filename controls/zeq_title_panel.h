#pragma once
// What both title bars share: the caption and its font, the active and
// white-background states, close, maximize and restore at the right, and
// dragging the window by the bar.
#include "controls/caption_button.h"
#include "platform/ui/font.h"
#include "platform/ui/font_control.h"
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

namespace qelm {

class TCanvas;
class TTitleDrag;

class TZeqTitlePanel : public QWidget, public TFontControl {
public:
    ~TZeqTitlePanel() override;

    void SetCaption(const std::string& caption);
    std::string Caption() const { return FCaption; }
    bool Active() const { return FActive; }
    void SetActive(bool value);
    bool WhiteBackGround() const { return FWhiteBackGround; }
    void SetWhiteBackGround(bool value);
    bool Maximized() const { return FMaximized; }
    void SetMaximized(bool value);

    TZeqCloseButton* CloseButton() const { return FClose; }
    TZeqMaximizeButton* MaximizeButton() const { return FMaximize; }
    TZeqRestoreButton* RestoreButton() const { return FRestore; }

    TFont Font{"Tahoma", 10, fsBold, clWhite};
    std::function<void()> OnCloseClicked, OnMaximizeClicked, OnRestoreClicked;

    TFont& ControlFont() override { return Font; }
    void FontChanged() override { update(); }

protected:
    // Without an owner the bar starts widthWithoutOwner wide.
    TZeqTitlePanel(QWidget* owner, int height, int widthWithoutOwner, bool whiteBackGround,
                   bool showMaximize);
    bool ShowMaximize() const { return FShowMaximize; }
    void SetShowMaximize(bool value);
    // Clicks on the button call the handler when it is set.
    static void Forward(ExTitleButtons::TZeqMenuButton* button, std::function<void()>& handler);
    // Fills below the 24-pixel band and readies the caption font on a clear brush.
    void PaintBackGround(TCanvas& c) const;

    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ApplyMaximizeVisibility();
    std::string FCaption;
    bool FActive = true;
    bool FMaximized = false;
    bool FWhiteBackGround;
    bool FShowMaximize;
    TZeqCloseButton* FClose;
    TZeqMaximizeButton* FMaximize;
    TZeqRestoreButton* FRestore;
    std::unique_ptr<TTitleDrag> FDrag;
};

} // namespace qelm
