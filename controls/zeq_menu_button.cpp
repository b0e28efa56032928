/*
 * Keeps the row's look in a few fields and derives everything else from them when painting. The
 * setters return early when nothing changes and otherwise request a repaint; the corner flags also
 * rebuild the widget's region. Hover is tracked by hand: mouse moves set FHovered, while a leave
 * event, disabling or CheckMouseLeave clears it. The pressed state comes from QAbstractButton.
 */
#include "controls/zeq_menu_button.h"
#include "controls/skin_colors.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image_list.h"
#include "platform/ui/qt_strings.h"
#include "platform/ui/region.h"
#include <QCursor>
#include <QEvent>
#include <QPainter>

namespace qelm {

namespace {

constexpr int LevelIndent = 22;

// Row i from the corner's horizontal edge, column j from its vertical edge; 0 is cut away.
constexpr int CornerMask[4][4] = {{0, 0, 0, 0}, {0, 0, 1, 1}, {0, 1, 1, 1}, {0, 1, 1, 1}};

} // namespace

TZeqMenuButton::TZeqMenuButton(QWidget* owner) : QAbstractButton(owner) {
    resize(98, 20);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    connect(this, &QAbstractButton::clicked, [this] {
        if (OnClick)
            OnClick();
    });
}

void TZeqMenuButton::SetCaption(const std::string& caption) {
    setText(ToQString(caption));
    update();
}

std::string TZeqMenuButton::Caption() const {
    return FromQString(text());
}

void TZeqMenuButton::SetLevel(int value) {
    if (value < 0 || value > 3 || value == FLevel)
        return;
    FLevel = value;
    update();
}

void TZeqMenuButton::SetImageList(TImageList* value) {
    if (value == FImageList)
        return;
    FImageList = value;
    update();
}

void TZeqMenuButton::SetImageIndex(int value) {
    if (value == FImageIndex)
        return;
    FImageIndex = value;
    update();
}

void TZeqMenuButton::SetSelImageIndex(int value) {
    if (value == FSelImageIndex)
        return;
    FSelImageIndex = value;
    update();
}

void TZeqMenuButton::SetRightCaption(const std::string& value) {
    if (value == FRightCaption)
        return;
    FRightCaption = value;
    update();
}

// The flag is passed by reference so that the four corner setters share one check and one rebuild.
void TZeqMenuButton::SetRound(bool& flag, bool value) {
    if (flag == value)
        return;
    flag = value;
    UpdateRegion();
}

// Starts from the full rectangle and toggles off each zero cell of CornerMask, mirrored for the
// corner in question. At width 98 a round top right corner loses x 94 to 97 in row 0, 96 and 97 in
// row 1, and 97 in rows 2 and 3. A pixel toggled twice would come back.
void TZeqMenuButton::UpdateRegion() {
    int w = width(), h = height();
    QRegion region = CreateRectRgn(0, 0, w, h);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            if (CornerMask[i][j] != 0)
                continue;
            if (FTopLeftRound)
                region = XorPixel(region, j, i);
            if (FTopRightRound)
                region = XorPixel(region, w - j - 1, i);
            if (FBottomLeftRound)
                region = XorPixel(region, j, h - i - 1);
            if (FBottomRightRound)
                region = XorPixel(region, w - j - 1, h - i - 1);
        }
    SetWindowRgn(this, region);
    update();
}

void TZeqMenuButton::resizeEvent(QResizeEvent*) {
    UpdateRegion();
}

void TZeqMenuButton::ClearHover() {
    FHovered = false;
    update();
}

// Measures on a one-pixel image, so it works outside a paint event. Level 1 with a 60-pixel
// caption gives 60 + 22 + 44 = 126; a 40-pixel right caption adds 72. The paddings belong to the
// offsets in paintEvent and must change with them.
int TZeqMenuButton::PreferredWidth() const {
    QImage scratch(1, 1, QImage::Format_RGB32);
    TCanvas c(&scratch);
    c.Font = Font;
    int w = c.TextWidth(text()) + FLevel * LevelIndent + 44;
    if (!FRightCaption.empty())
        w += c.TextWidth(ToQString(FRightCaption)) + 32;
    return w;
}

void TZeqMenuButton::CheckMouseLeave() {
    if (!isEnabled() || !FHovered || isDown())
        return;
    QPoint p = mapFromGlobal(QCursor::pos());
    // Column 0 and row 0 already count as outside.
    if (p.x() < 1 || p.x() >= width() || p.y() < 1 || p.y() >= height())
        ClearHover();
}

void TZeqMenuButton::mouseMoveEvent(QMouseEvent* event) {
    if (isEnabled() && !FHovered && !isDown()) {
        FHovered = true;
        update();
    }
    QAbstractButton::mouseMoveEvent(event);
}

void TZeqMenuButton::leaveEvent(QEvent* event) {
    if (FHovered)
        ClearHover();
    QAbstractButton::leaveEvent(event);
}

void TZeqMenuButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        // Must be cleared here, because CheckMouseLeave ignores a disabled button.
        if (!isEnabled())
            FHovered = false;
        update();
    }
    QAbstractButton::changeEvent(event);
}

int TZeqMenuButton::CurrentImageIndex() const {
    if (!FHovered && !isDown())
        return FImageIndex;
    // Without a selected image the normal one stays while hovered or pressed.
    return FSelImageIndex >= 0 ? FSelImageIndex : FImageIndex;
}

void TZeqMenuButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TCanvas c(painter);
    int w = width(), h = height();
    bool pressed = isDown();
    c.Font = Font;
    c.Font.Color = clBlack;
    TColor fill = pressed ? SkinPressedColor : FHovered ? SkinHoverColor : clWhite;
    if (!isEnabled())
        c.Font.Color = clGray;
    c.Pen.Color = fill;
    c.Brush.Color = fill;
    c.Rectangle(0, 0, w, h);
    // An empty caption also suppresses the icon and the right caption.
    if (text().isEmpty())
        return;
    c.Brush.Style = bsClear;
    int shift = pressed ? 1 : 0;
    // Pressing moves the content one pixel right and down. At level 2 the icon starts at x = 50
    // and the caption at 72, or 51 and 73 while pressed.
    int x = FLevel * LevelIndent + 6 + shift, y = 2 + shift;
    if (FImageList && CurrentImageIndex() >= 0)
        FImageList->Draw(c, x, y, CurrentImageIndex());
    int textY = (h - c.TextHeight(text())) / 2 + shift;
    c.TextOut(x + 22, textY, text());
    if (!FRightCaption.empty()) {
        QString right = ToQString(FRightCaption);
        c.TextOut(w - c.TextWidth(right) - 6 + shift, textY, right);
    }
}

} // namespace qelm
