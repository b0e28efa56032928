/*
 * Common base of the caption bars: it paints the background, tracks clickable areas and turns
 * mouse input into hover effects and clicks. Each paint clears all area rectangles, then PaintBar
 * of the derived class draws the content and records where each area ended up. Mouse handling
 * reads those rectangles, so an area that was not painted cannot be hit. Hover changes repaint the
 * affected areas, whose Hot flags then choose underline and colour.
 */
#include "chrome/details_caption_bar.h"
#include "archive/company_table.h"
#include "archive/photo_bitmap.h"
#include "chrome/photo_image.h"
#include "controls/skin_colors.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/canvas.h"
#include "platform/ui/cursor.h"
#include "platform/ui/font_control.h"
#include "platform/ui/qt_strings.h"
#include "startup/languages.h"
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace qelm {

namespace {
constexpr int BandHeight = 22;
constexpr int ListTop = 50;
constexpr TColor FrameColor = 0x606060;
} // namespace

// areaCount sizes FAreas, so the area numbers used by a derived class must stay below it.
TDetailsCaptionBar::TDetailsCaptionBar(QWidget* owner, int areaCount, TColor fontColor)
    : QWidget(owner), FAreas(areaCount) {
    Font.Color = fontColor;
    // Without tracking, Qt sends moves only while a button is held, and hovering would go
    // unnoticed.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

std::vector<TTracedPart> TDetailsCaptionBar::TracedParts() const {
    std::vector<TTracedPart> parts;
    const auto names = AreaNames();
    for (int area = 0; area < int(names.size()) && area < FAreas.Count(); ++area)
        if (const TRect& rect = FAreas[area].Rect; rect != TRect{})
            parts.push_back({objectName().toStdString() + "." + names[std::size_t(area)],
                             {rect.Left, rect.Top, rect.Right + 1, rect.Bottom + 1}});
    return parts;
}

void TDetailsCaptionBar::ApplyLanguage() {
    Font.Charset = Languages ? Languages->CharSet() : DEFAULT_CHARSET;
    update();
}

bool TDetailsCaptionBar::IsCursorOverPhoto() const {
    const int photo = PhotoArea();
    if (photo < 0)
        return false;
    // Asks for the real cursor position instead of the Hot flag, which is only as recent as the
    // last mouse event.
    const QPoint p = mapFromGlobal(QCursor::pos());
    const TRect& r = FAreas[photo].Rect;
    return p.x() >= r.Left && p.x() <= r.Right && p.y() > r.Top && p.y() < r.Bottom;
}

int TDetailsCaptionBar::TextWidth(TCanvas& c, const std::string& text) const {
    return c.TextWidth(ToQString(text));
}

void TDetailsCaptionBar::SetFontSize(TCanvas& c, int points, TFontStyles style, TColor color) {
    c.Font.SetSize(points);
    c.Font.Style = style;
    c.Font.Color = color;
}

void TDetailsCaptionBar::PaintPhoto(TCanvas& c, const TPhotoBitmap* photo, const TBitmap& placeholder) {
    // Needs a derived class with a photo area, since the number is used as an index.
    const int area = PhotoArea();
    const QImage image = photo ? PhotoImage(*photo) : QImage();
    // A photo that yields no image is treated like a missing one.
    if (image.isNull()) {
        c.Draw(4, 4, placeholder);
        FAreas[area].Rect = {4, 4, 4 + placeholder.Width(), 4 + placeholder.Height()};
        return;
    }
    c.Draw(5, 5, image);
    c.Brush.Style = bsSolid;
    c.Brush.Color = FrameColor;
    c.FrameRect({4, 4, image.width() + 6, image.height() + 6});
    c.Brush.Style = bsClear;
    // A photo 100 wide starts at 5 and its last column is 104, which is width + 4. The frame
    // around it lies outside the clickable area.
    FAreas[area].Rect = {5, 5, image.width() + 4, image.height() + 4};
}

TRect TDetailsCaptionBar::PaintName(TCanvas& c, int x, const std::string& text, bool hot) {
    SetFontSize(c, 10, fsBold | (hot ? fsUnderline : fsNone), hot ? SkinHoverColor : clWhite);
    c.TextOut(x, 2, ToQString(text));
    // The height comes from "Xy", so it does not depend on the letters in the name. The canvas
    // keeps the bold 10 point font, and callers set their own size afterwards.
    return {x, 2, x + TextWidth(c, text), 2 + c.TextHeight("Xy")};
}

// Puts the fixed areas first, then consecutive numbers for the listed ones: fixed {0, 2},
// firstListed 5 and listed 3 give 0, 2, 5, 6, 7.
std::vector<int> TDetailsCaptionBar::AreaOrder(std::span<const int> fixed, int firstListed, int listed) {
    std::vector<int> order(fixed.begin(), fixed.end());
    for (int i = 0; i < listed; ++i)
        order.push_back(firstListed + i);
    return order;
}

TKeyMinutes TDetailsCaptionBar::NewestFirst(TKeyMinutes list) {
    // The stable sort keeps entries with equal minutes in their given order, so they do not swap
    // places between paints.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    return list;
}

TCompanyData* TDetailsCaptionBar::BranchOf(const std::string& companyId) {
    return CompanyTable && !companyId.empty() ? CompanyTable->Find(companyId) : nullptr;
}

void TDetailsCaptionBar::PaintNameAndBranch(TCanvas& c, int nameArea, int companyArea, int x,
                                            const std::string& name, const TCompanyData* company) {
    const TRect r = PaintName(c, x, name, FAreas[nameArea].Hot);
    FAreas[nameArea].Rect = r;
    // With fewer than two branches the name says enough. The branch area then keeps its cleared
    // rectangle.
    if (!company || !CompanyTable || CompanyTable->Count() < 2)
        return;
    const std::string text = company->Name + ", " + company->City;
    const bool hot = FAreas[companyArea].Hot;
    x = r.Right;
    SetFontSize(c, 8, 0, clWhite);
    c.TextOut(x, 4, "  - ");
    x += TextWidth(c, "  - ");
    SetFontSize(c, 8, hot ? fsUnderline : fsNone, hot ? SkinHoverColor : clWhite);
    c.TextOut(x, 4, ToQString(text));
    FAreas[companyArea].Rect = {x, 4, x + TextWidth(c, text), 4 + c.TextHeight("Xy")};
}

void TDetailsCaptionBar::PaintRightAligned(TCanvas& c, int right, int y, const std::string& text,
                                           TColor color) {
    c.Font.Color = color;
    c.TextOut(right - TextWidth(c, text), y, ToQString(text));
}

void TDetailsCaptionBar::PaintLinkRow(TCanvas& c, int area, int right, int y, const std::string& label,
                                      int valueLeft, const std::string& value) {
    const bool hot = FAreas[area].Hot;
    const int left = right - TextWidth(c, label);
    const TRect labelRect = DrawLinkText(c, left, y, ToQString(label), hot, clBlack);
    // Label and value form one link, including the gap between them; with an empty value the label
    // alone is the area.
    TRect r = labelRect;
    if (!value.empty())
        r.Right = DrawLinkText(c, valueLeft, y, ToQString(value), hot, clBlack).Right;
    FAreas[area].Rect = r;
}

void TDetailsCaptionBar::PaintEntryList(TCanvas& c, int firstArea, int x,
                                        const std::vector<std::string>& texts) {
    const int w = width();
    const QString separator = ", ";
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const QString entry = ToQString(texts[i]);
        const bool last = i + 1 == texts.size();
        const int separatorWidth = last ? 0 : c.TextWidth(separator);
        // An entry must fit together with its separator. At width 300 and x 250, an entry of 45
        // with a separator of 8 would reach 303 and becomes "...", while as the last entry it ends
        // at 295 and is drawn. Entries after the dots get no rectangle.
        if (x + c.TextWidth(entry) + separatorWidth > w) {
            c.Font.Color = clBlack;
            c.TextOut(x, ListTop, "...");
            return;
        }
        // Entry i always belongs to area firstArea + i, which is how a click finds its entry
        // again.
        const int area = firstArea + int(i);
        FAreas[area].Rect = DrawLinkText(c, x, ListTop, entry, FAreas[area].Hot, clBlack);
        x = FAreas[area].Rect.Right;
        if (!last) {
            c.Font.Color = clBlack;
            c.TextOut(x, ListTop, separator);
            x += separatorWidth;
        }
    }
}

void TDetailsCaptionBar::PaintLastUsed(TCanvas& c, int firstArea, int x, TKeyMinutes& list,
                                       const std::function<std::string(const std::string& key)>& entryText) {
    if (list.empty()) {
        c.Font.Color = clBlack;
        c.TextOut(x, ListTop, ToQString(LangText(1147)));
        return;
    }
    // Sorts the caller's own list, so that its index i matches area firstArea + i after painting.
    list = NewestFirst(std::move(list));
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < list.size() && i < MaxLastUsed; ++i)
        texts.push_back(entryText(list[i].first));
    PaintEntryList(c, firstArea, x, texts);
}

void TDetailsCaptionBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TCanvas c(painter);
    const int w = width(), h = height();
    // Must come before PaintBar, or areas no longer drawn would still react at their old places.
    FAreas.ClearRects();
    c.Pen.Color = c.Brush.Color = SkinColor;
    c.FillRect({0, 0, w, BandHeight});
    c.Pen.Color = c.Brush.Color = SkinBackColor;
    c.FillRect({0, BandHeight, w, h});
    c.Font = Font;
    c.Brush.Style = bsClear;
    PaintBar(c);
}

void TDetailsCaptionBar::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // Forgets any earlier press first, so a press with another button or beside the areas cancels
    // it.
    FAreas.Pressed = -1;
    if (HasRecord() && event->button() == Qt::LeftButton && p.y() >= 0 && p.y() <= height())
        FAreas.Pressed = FAreas.Find(PressOrder(), p);
    QWidget::mousePressEvent(event);
}

void TDetailsCaptionBar::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    const int pressed = FAreas.Pressed;
    // Cleared before AreaClicked runs, so the handler finds no press pending.
    FAreas.Pressed = -1;
    if (HasRecord() && event->button() == Qt::LeftButton && p.y() >= 0 && p.y() <= height()) {
        const int area = FAreas.Find(ReleaseOrder(), p);
        // A click counts when press and release hit the same area. The check for 0 keeps a release
        // that hit nothing from matching a Pressed of -1.
        if (area >= 0 && area == pressed)
            AreaClicked(area);
    }
    QWidget::mouseReleaseEvent(event);
}

void TDetailsCaptionBar::RepaintAreas(const std::vector<int>& areas) {
    // Enlarged by one pixel at the right and bottom to cover the edges that belong to the area.
    for (int area : areas)
        update(FAreas[area].Rect.ToQRect().adjusted(0, 0, 1, 1));
    if (!areas.empty())
        setCursor(ToQtCursor(FAreas.AnyHot() ? crHandPoint : crArrow));
}

void TDetailsCaptionBar::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // While a button is held, Qt keeps sending moves from outside the widget, so these are treated
    // as leaving.
    if (p.x() < 0 || p.y() < 0 || p.x() > width() || p.y() > height()) {
        Leave();
    } else if (HasRecord()) {
        const int photo = PhotoArea();
        // Read before UpdateHover changes the flags; comparing old and new state shows whether the
        // photo was just entered or left.
        const bool photoWasHot = photo >= 0 && FAreas[photo].Hot;
        RepaintAreas(FAreas.UpdateHover(p, [this](int area) { return MayHover(area); }));
        if (photo >= 0) {
            const bool photoHot = FAreas[photo].Hot;
            if (photoHot && !photoWasHot)
                PhotoEntered();
            else if (photoWasHot && !photoHot)
                PhotoLeft();
            else if (photoHot && FAreas.Pressed == photo)
                PhotoLeft();
        }
    }
    QWidget::mouseMoveEvent(event);
}

void TDetailsCaptionBar::leaveEvent(QEvent*) {
    Leave();
}

void TDetailsCaptionBar::Leave() {
    // A disabled bar keeps its hover state and cursor as they are.
    if (!isEnabled())
        return;
    const int photo = PhotoArea();
    // Noted before ClearHover resets the flag, so that PhotoLeft is called only if the photo was
    // hot.
    const bool photoWasHot = photo >= 0 && FAreas[photo].Hot;
    RepaintAreas(FAreas.ClearHover());
    if (photoWasHot)
        PhotoLeft();
}

} // namespace qelm
