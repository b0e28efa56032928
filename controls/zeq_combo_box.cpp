/*
 * Paints a combo box itself, while QComboBox keeps the items, the current index and the opening of
 * the list. DrawItem serves both places where an item shows: paintEvent calls it for the face, the
 * item delegate for the list rows. The mouse handlers and the popup overrides keep flags for
 * hover, held button and open list and ask for a repaint. DrawButton turns those flags into a row
 * of a button sheet that is painted in code.
 */
#include "controls/zeq_combo_box.h"
#include "controls/pixel_art.h"
#include "controls/skin_colors.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QFrame>
#include <QMouseEvent>
#include <QPainter>
#include <memory>
#include <vector>

namespace qelm {

namespace {

constexpr int SheetWidth = 15;
constexpr int SheetRow = 17;
// Windows' system highlight, behind the selected row.
constexpr TColor clHighlight = 0xD77800;

// The arrow is four lines, each shorter by one pixel at both ends: the first runs from x 4 to 10,
// the last has shrunk to x 7, in pixel rows 7 to 10 of the 17.
void DrawSheetRow(TPixelArt& art, int row, TColor face, TColor arrow) {
    const int top = row * SheetRow;
    art.Fill(0, top, SheetWidth, top + SheetRow, face);
    for (int i = 0; i < 4; ++i)
        art.Line(4 + i, top + 7 + i, 10 - i, top + 7 + i, arrow);
}

std::unique_ptr<TBitmap> BuildButtonSheet() {
    TPixelArt art(SheetWidth, 4 * SheetRow, clWhite);
    // DrawButton picks its picture by these row numbers, so a changed order or count must be
    // changed there too.
    DrawSheetRow(art, 0, clWhite, SkinLineColor);
    DrawSheetRow(art, 1, SkinHoverColor, SkinLineColor);
    DrawSheetRow(art, 2, SkinPressedColor, SkinLineColor);
    DrawSheetRow(art, 3, SkinDisabledColor, SkinDisabledBorderColor);
    auto sheet = std::make_unique<TBitmap>();
    BitmapFromPixels(*sheet, art.Pixels(), art.Width(), art.Height());
    return sheet;
}

// Hands the list rows to the combo box's owner drawing.
class TComboItemDelegate : public QAbstractItemDelegate {
public:
    // The combo box is also the QObject parent, so it deletes the delegate and FCombo needs no
    // cleanup.
    explicit TComboItemDelegate(TZeqComboBoxBase* combo) : QAbstractItemDelegate(combo), FCombo(combo) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        TCanvas canvas(*painter);
        TOwnerDrawState state = 0;
        // The selected row is passed on as focused too, the same pair of flags that paintEvent
        // sets for a focused face.
        if (option.state & QStyle::State_Selected)
            state |= odSelected | odFocused;
        if (!(option.state & QStyle::State_Enabled))
            state |= odDisabled;
        FCombo->DrawItem(index.row(), canvas, TRect::FromQRect(option.rect), state);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        return {option.rect.width(), FCombo->ItemHeight()};
    }

private:
    TZeqComboBoxBase* FCombo;
};

} // namespace

// The sheet is built on the first call and then shared by all combo boxes, so callers must not
// keep changes of their own in it.
const TBitmap& ComboButtonSheet() {
    static const std::unique_ptr<TBitmap> sheet = BuildButtonSheet();
    return *sheet;
}

TZeqComboBoxBase::TZeqComboBoxBase(QWidget* owner)
    : QComboBox(owner), FBorderColor(SkinBorderColor), FDisabledColor(SkinDisabledColor), FButtonWidth(17) {
    FFont.Color = SkinTextColor;
    // This is a copy, so a later SetFont leaves the disabled font as it is.
    FDisabledFont = FFont;
    FDisabledFont.Color = SkinDisabledTextColor;
    // The list drops down below the box, at most MaxVisibleItems rows high; styles that open a
    // menu over the box instead (Fusion) would show all items, as tall as the screen.
    setStyleSheet("QComboBox { combobox-popup: 0; }");
    setItemDelegate(new TComboItemDelegate(this));
    // Without tracking, move events would come only while a button is held, and the hot state
    // could not follow the mouse.
    setMouseTracking(true);
    resize(145, 21);
}

void TZeqComboBoxBase::SetColorByIndex(int index, TColor color) {
    TColor* targets[] = {&FBorderColor, &FBorderDisabledColor, &FDisabledColor};
    // The range test stands first in the condition, so a bad index never reaches targets[index].
    if (index < 0 || index > 2 || *targets[index] == color)
        return;
    *targets[index] = color;
    update();
}

void TZeqComboBoxBase::SetDisabledFont(const TFont& font) {
    FDisabledFont = font;
    update();
}

void TZeqComboBoxBase::SetColor(TColor value) {
    if (value != FColor) {
        FColor = value;
        update();
    }
}

void TZeqComboBoxBase::SetFont(const TFont& font) {
    FFont = font;
    update();
}

void TZeqComboBoxBase::SetStyle(TComboBoxStyle value) {
    if (value != FStyle) {
        FStyle = value;
        update();
    }
}

void TZeqComboBoxBase::SetItemHeight(int value) {
    FItemHeight = value;
    update();
}

// Only the pointer is stored as item data; nothing here deletes the object, so its lifetime stays
// with the caller.
void TZeqComboBoxBase::AddItem(const std::string& text, void* object) {
    addItem(ToQString(text), QVariant::fromValue(object));
}

std::string TZeqComboBoxBase::ItemText(int index) const {
    return FromQString(itemText(index));
}

// An index without an item yields an invalid QVariant and thus a null pointer.
void* TZeqComboBoxBase::ItemObject(int index) const {
    return itemData(index).value<void*>();
}

void TZeqComboBoxBase::showPopup() {
    // Set before the base call, so a repaint while the list opens already shows the pressed button
    // and no focus highlight on the face.
    FDroppedDown = true;
    QComboBox::showPopup();
    // The list: white in a 1-pixel border-coloured frame.
    if (auto* frame = qobject_cast<QFrame*>(view()->parentWidget())) {
        // Reached only when the view's parent is a QFrame; otherwise the list keeps its default
        // frame and colours.
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        frame->setLineWidth(1);
        QPalette palette = frame->palette();
        palette.setColor(QPalette::WindowText, ToQColor(SkinBorderColor));
        palette.setColor(QPalette::Window, Qt::white);
        palette.setColor(QPalette::Base, Qt::white);
        frame->setPalette(palette);
        view()->setPalette(palette);
    }
    update();
}

void TZeqComboBoxBase::hidePopup() {
    QComboBox::hidePopup();
    FDroppedDown = false;
    update();
}

void TZeqComboBoxBase::DrawItem(int index, TCanvas& canvas, const TRect& rect, TOwnerDrawState state) {
    // A handler replaces the whole drawing, background included, and must itself cope with index
    // -1, which paintEvent passes when no item is current.
    if (OnDrawItem) {
        OnDrawItem(this, index, canvas, rect, state);
        return;
    }
    const bool selected = (state & odSelected) != 0;
    canvas.Brush.Color = selected ? clHighlight : (isEnabled() ? FColor : FDisabledColor);
    canvas.FillRect(rect);
    // With no current item the background is filled but no text is drawn.
    if (index < 0 || index >= count())
        return;
    canvas.Font = FFont;
    // Selection wins over the disabled state, because the background is then the highlight colour
    // and gray text would not match it.
    if (selected)
        canvas.Font.Color = clWhite;
    else if (state & odDisabled)
        canvas.Font.Color = clGray;
    canvas.Brush.Style = bsClear;
    TRect r{rect.Left + 2, rect.Top, rect.Right, rect.Bottom};
    canvas.DrawText(itemText(index), r, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

// At the initial size of 145 × 21 this is {128, 2, 143, 19}, thus 15 × 17 like one sheet row. At
// another height the picture is stretched, as DrawButton draws into this rectangle.
TRect TZeqComboBoxBase::PictureRect() const {
    return {width() - 17, 2, width() - 2, height() - 2};
}

bool TZeqComboBoxBase::InPicture(QPoint p) const {
    return PictureRect().ToQRect().contains(p);
}

void TZeqComboBoxBase::PaintFrame(TCanvas& canvas) {
    const int w = width(), h = height();
    canvas.Pen.Color = isEnabled() ? FBorderColor : FBorderDisabledColor;
    // The start point is repeated at the end, since a polyline does not close itself.
    const std::vector<TPoint> outer{{0, 0}, {w - 1, 0}, {w - 1, h - 1}, {0, h - 1}, {0, 0}};
    canvas.Polyline(outer);
    canvas.Pen.Color = isEnabled() ? FColor : FDisabledColor;
    const std::vector<TPoint> inner{{1, 1}, {w - 2, 1}, {w - 2, h - 2}, {1, h - 2}, {1, 1}};
    canvas.Polyline(inner);
    if (FStyle != csSimple)
        DrawButton(canvas);
}

void TZeqComboBoxBase::DrawButton(TCanvas& canvas) {
    const int w = width(), h = height();
    // For a width of 145 and a button width of 17 the zone runs from x 126 to 143. The separating
    // line then stands at x 127 and the picture begins at 128, so the zone must be filled before
    // both.
    const TRect zone{w - 2 - FButtonWidth, 2, w - 2, h - 2};
    const TRect picture = PictureRect();
    int row = 3;
    TColor line = FDisabledColor;
    if (isEnabled()) {
        // An open list or a held button outranks hover, so the button looks pressed for as long as
        // the list is open.
        row = (FDroppedDown || FButtonHeld) ? 2 : FHotButton ? 1 : 0;
        line = FColor;
    }
    if (zone.Width() > 0 && zone.Height() > 0) {
        canvas.Brush.Color = FColor;
        canvas.FillRect(zone);
    }
    canvas.Pen.Color = line;
    canvas.MoveTo(picture.Left - 1, picture.Top);
    canvas.LineTo(picture.Left - 1, picture.Bottom);
    const TBitmap& sheet = ComboButtonSheet();
    const int rowHeight = sheet.Height() / 4;
    const QImage cell = sheet.Image().copy(0, row * rowHeight, sheet.Width(), rowHeight);
    canvas.Painter().drawImage(picture.ToQRect(), cell);
}

void TZeqComboBoxBase::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TCanvas canvas(painter);
    // QComboBox's own paintEvent is not called, so the whole face comes from here. Button and
    // frame follow the item and so cover what a handler draws beyond its rectangle on their
    // ground.
    canvas.Brush.Color = isEnabled() ? FColor : FDisabledColor;
    canvas.FillRect({0, 0, width(), height()});
    // This flag lets an OnDrawItem handler tell the face from a list row.
    TOwnerDrawState state = odComboBoxEdit;
    if (hasFocus() && !FDroppedDown)
        state |= odSelected | odFocused;
    if (!isEnabled())
        state |= odDisabled;
    DrawItem(currentIndex(), canvas, {3, 3, width() - 3 - FButtonWidth, height() - 3}, state);
    if (FStyle != csSimple)
        DrawButton(canvas);
    PaintFrame(canvas);
}

void TZeqComboBoxBase::SetHot(bool value) {
    if (value != FHotButton) {
        FHotButton = value;
        update();
    }
}

void TZeqComboBoxBase::LeaveTest(int x, int y) {
    // Bit 1 falls once the point is outside the rightmost 15 pixels; after that the test does
    // nothing until a press sets the bit again.
    if ((FPressTracking & 1) && !QRect(width() - 15, 0, 15, height()).contains(x, y)) {
        FPressTracking &= ~1u;
        update();
    }
}

void TZeqComboBoxBase::mousePressEvent(QMouseEvent* event) {
    if (FDroppedDown) {
        FPressTracking |= 3;
        update();
    }
    if (event->button() == Qt::LeftButton && InPicture(event->position().toPoint())) {
        // Set before the base handler, which can open the list, so the button already counts as
        // held by then.
        FButtonHeld = true;
        update();
    }
    QComboBox::mousePressEvent(event);
}

void TZeqComboBoxBase::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (isEnabled())
        SetHot(InPicture(p));
    if (FPressTracking & 2)
        LeaveTest(p.x(), p.y());
    QComboBox::mouseMoveEvent(event);
}

void TZeqComboBoxBase::mouseReleaseEvent(QMouseEvent* event) {
    // The point (-1, -1) lies outside the tested area, so a release clears bit 1 wherever the
    // mouse is.
    LeaveTest(-1, -1);
    if (FButtonHeld) {
        FButtonHeld = false;
        update();
    }
    QComboBox::mouseReleaseEvent(event);
}

void TZeqComboBoxBase::enterEvent(QEnterEvent* event) {
    QComboBox::enterEvent(event);
    if (!FHotButton && isEnabled() && InPicture(event->position().toPoint()))
        SetHot(true);
}

void TZeqComboBoxBase::leaveEvent(QEvent* event) {
    QComboBox::leaveEvent(event);
    if (FHotButton && isEnabled())
        SetHot(false);
}

void TZeqComboBoxBase::changeEvent(QEvent* event) {
    QComboBox::changeEvent(event);
    // Colours and the button's sheet row depend on isEnabled(), so a switch needs a repaint.
    if (event->type() == QEvent::EnabledChange)
        update();
}

} // namespace qelm
