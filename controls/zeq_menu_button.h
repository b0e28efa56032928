#pragma once
// An entry of the main menu's drop-down: a flat white row with hover and
// pressed colours, an icon, the caption indented by its level, an optional
// right-aligned second caption and optionally rounded corners.
#include "platform/ui/font.h"
#include "platform/ui/font_control.h"
#include <QAbstractButton>
#include <functional>
#include <string>

namespace qelm {

class TImageList;

class TZeqMenuButton : public QAbstractButton, public TFontControl {
public:
    explicit TZeqMenuButton(QWidget* owner);

    void SetCaption(const std::string& caption);
    std::string Caption() const;
    int Level() const { return FLevel; }
    // 0 to 3; other values are ignored.
    void SetLevel(int value);
    TImageList* ImageList() const { return FImageList; }
    void SetImageList(TImageList* value);
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int value);
    int SelImageIndex() const { return FSelImageIndex; }
    void SetSelImageIndex(int value);
    std::string RightCaption() const { return FRightCaption; }
    void SetRightCaption(const std::string& value);
    void SetTopLeftRound(bool value) { SetRound(FTopLeftRound, value); }
    void SetTopRightRound(bool value) { SetRound(FTopRightRound, value); }
    void SetBottomLeftRound(bool value) { SetRound(FBottomLeftRound, value); }
    void SetBottomRightRound(bool value) { SetRound(FBottomRightRound, value); }

    bool Hovered() const { return FHovered; }
    bool Pressed() const { return isDown(); }
    void ClearHover();
    // The width the drop-down needs for this entry.
    int PreferredWidth() const;
    // Clears the hover when the pointer has left without a leave event.
    void CheckMouseLeave();

    TFont Font{"Tahoma", 8};
    std::function<void()> OnClick;

    TFont& ControlFont() override { return Font; }
    void FontChanged() override { update(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void SetRound(bool& flag, bool value);
    void UpdateRegion();
    int CurrentImageIndex() const;

    int FLevel = 0;
    TImageList* FImageList = nullptr;
    int FImageIndex = -1;
    int FSelImageIndex = -1;
    std::string FRightCaption;
    bool FTopLeftRound = false;
    bool FTopRightRound = false;
    bool FBottomLeftRound = false;
    bool FBottomRightRound = false;
    bool FHovered = false;
};

} // namespace qelm
