#pragma once
// The flat combo box: a 1-pixel frame in a border colour and a drop-down button
// from a skin sheet with normal, hot, pressed and disabled rows; items are
// UTF-8 texts with an object of the caller's, drawn by the owner.
#include "controls/owner_draw_state.h"
#include "platform/ui/color.h"
#include "platform/ui/font.h"
#include "platform/ui/font_control.h"
#include "platform/ui/geometry.h"
#include <QComboBox>
#include <functional>
#include <string>

namespace qelm {

class TBitmap;
class TCanvas;

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

// The 15 × 68 sheet of the drop-down button: rows of 17 pixels, normal, hot, pressed, disabled.
const TBitmap& ComboButtonSheet();

class TZeqComboBoxBase : public QComboBox, public TFontControl {
public:
    using TDrawItemEvent = std::function<void(TZeqComboBoxBase* control, int index, TCanvas& canvas,
                                              const TRect& rect, TOwnerDrawState state)>;

    explicit TZeqComboBoxBase(QWidget* owner);

    // Index 0 BorderColor, 1 BorderDisabledColor, 2 DisabledColor; other indices do nothing.
    void SetColorByIndex(int index, TColor color);
    TColor BorderColor() const { return FBorderColor; }
    TColor BorderDisabledColor() const { return FBorderDisabledColor; }
    TColor DisabledColor() const { return FDisabledColor; }
    void SetBorderColor(TColor value) { SetColorByIndex(0, value); }
    void SetBorderDisabledColor(TColor value) { SetColorByIndex(1, value); }
    void SetDisabledColor(TColor value) { SetColorByIndex(2, value); }
    const TFont& DisabledFont() const { return FDisabledFont; }
    void SetDisabledFont(const TFont& font);
    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    const TFont& Font() const { return FFont; }
    void SetFont(const TFont& font);
    TComboBoxStyle Style() const { return FStyle; }
    void SetStyle(TComboBoxStyle value);
    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int value);
    int ButtonWidth() const { return FButtonWidth; }
    bool HotButton() const { return FHotButton; }
    bool DroppedDown() const { return FDroppedDown; }

    void AddItem(const std::string& text, void* object = nullptr);
    std::string ItemText(int index) const;
    void* ItemObject(int index) const;
    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int index) { setCurrentIndex(index); }

    // Draws the list rows and, with odComboBoxEdit, the face; without it the text is drawn plainly.
    TDrawItemEvent OnDrawItem;

    TFont& ControlFont() override { return FFont; }
    void FontChanged() override { update(); }

    void showPopup() override;
    void hidePopup() override;

    // Draws the item as the owner asked or, without OnDrawItem, as plain text.
    void DrawItem(int index, TCanvas& canvas, const TRect& rect, TOwnerDrawState state);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    TRect PictureRect() const;
    bool InPicture(QPoint p) const;
    void PaintFrame(TCanvas& canvas);
    void DrawButton(TCanvas& canvas);
    void LeaveTest(int x, int y);
    void SetHot(bool value);

    TColor FBorderColor;
    TColor FBorderDisabledColor = clGray;
    TColor FDisabledColor;
    TColor FColor = clWhite;
    TFont FFont{"Tahoma", 8};
    TFont FDisabledFont;
    TComboBoxStyle FStyle = csOwnerDrawFixed;
    int FItemHeight = 15;
    int FButtonWidth;
    unsigned FPressTracking = 0;
    bool FHotButton = false;
    bool FDroppedDown = false;
    bool FButtonHeld = false;
};

class TZeqComboBox : public TZeqComboBoxBase {
public:
    using TZeqComboBoxBase::TZeqComboBoxBase;
};

} // namespace qelm
