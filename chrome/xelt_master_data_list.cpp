/*
 * Shows the fields of one record as grouped rows that fold away. A row's code string carries its
 * state: a heading starts with '+' or '-', a value row holds a height digit and a two-digit field
 * code, and its text sits at the same index in FValues. Folding rewrites these codes, MeasureItem
 * turns them into heights, and the draw methods read them again. FGroupStates keeps one sign per
 * heading so that a refill can restore the folding. Painting and the press, move and release
 * handlers first recompute the e-mail link's rectangle, which they then test or draw by.
 */
#include "chrome/xelt_master_data_list.h"
#include "archive/driver_data.h"
#include "archive/vehicle_data.h"
#include "chrome/list_images.h"
#include "chrome/master_data_rows.h"
#include "chrome/master_data_texts.h"
#include "platform/ui/canvas.h"
#include "platform/ui/cursor.h"
#include "platform/ui/image.h"
#include "platform/ui/qt_strings.h"
#include "platform/ui/text_metrics.h"
#include "startup/languages.h"
#include "startup/text_tools.h"
#include <QMouseEvent>
#include <QPainter>

namespace qelm {

namespace {

constexpr TColor BandColor = 0xE0E0E0;
constexpr TColor TreeLineColor = 0xC0C0C0;
const QString CollapsedMark = QStringLiteral("[ . . . ]");

// Builds the code of an open value row: 7 becomes "|1 07". There is room for two digits, so codes
// must stay below 100.
std::string ValueCode(int code) {
    return std::string("|1 ") + char('0' + code / 10) + char('0' + code % 10);
}

} // namespace

TXeltMasterDataList::TXeltMasterDataList(QWidget* owner)
    : TOwnerDrawListBox(owner), FPhoto(new TImage(this)) {
    FPhoto->hide();
}

bool TXeltMasterDataList::IsHeading(int index) const {
    const char c = ItemText(index)[0];
    return c == '+' || c == '-';
}

// Reads the two digits back, "|1 07" giving 7; a heading such as "-2" is too short and gives 0.
int TXeltMasterDataList::FieldCode(int index) const {
    const std::string& code = ItemText(index);
    return code.size() >= 5 ? (code[3] - '0') * 10 + (code[4] - '0') : 0;
}

bool TXeltMasterDataList::IsRemark(int index) const {
    // Headings must be ruled out first: their field code is 0, which is also FRemarkCode before a
    // record has been shown.
    return !IsHeading(index) && FieldCode(index) == FRemarkCode;
}

void TXeltMasterDataList::Fill(const std::vector<TMasterRow>& rows) {
    BeginUpdate();
    ClearItems();
    FValues.clear();
    for (const TMasterRow& row : rows) {
        AddItem(row.Code == 0 ? "-2" : ValueCode(row.Code), row.Label);
        // Headings push a value too, so that FValues and the rows share one index.
        FValues.push_back(row.Value);
    }
    EndUpdate();
    UpdateLabelWidth();
    // New rows all start open, so the remembered signs have to be applied once the rows exist.
    ApplyGroupStates();
}

// Does nothing once a vehicle is held; ShowVehicle mirrors this. A null driver empties the list.
// The pointer is kept for the e-mail click, so the record must outlive its display.
void TXeltMasterDataList::ShowDriver(TDriverData* driver) {
    if (FVehicleRec)
        return;
    FDriverRec = driver;
    FRemarkCode = DriverRemarkCode;
    Fill(driver ? DriverMasterRows(*driver) : std::vector<TMasterRow>{});
}

void TXeltMasterDataList::ShowVehicle(TVehicleData* vehicle) {
    if (FDriverRec)
        return;
    FVehicleRec = vehicle;
    FRemarkCode = VehicleRemarkCode;
    Fill(vehicle ? VehicleMasterRows(*vehicle) : std::vector<TMasterRow>{});
}

void TXeltMasterDataList::UpdateLabelWidth() {
    TFont font = Font;
    font.Style = 0;
    int widest = 0;
    for (int i = 0; i < Count(); ++i)
        if (!IsHeading(i) && ItemObject(i) != 0)
            widest = std::max(widest, TextMetrics().TextWidth(font, ToQString(LangText(int(ItemObject(i))))));
    // The label column ends 40 pixels past the widest label, which leaves room for the colon
    // DrawValue adds. A widest label of 90 gives 130, and values then start at 142.
    FLabelWidth = widest + 40;
    Repaint();
}

// Writes the sign into the heading and the height digit into the rows up to the next heading:
// closing turns "-2" into "+2" and "|1 07" into "|0 07". FGroupStates stays untouched here;
// ChangeGroup brings it up to date.
void TXeltMasterDataList::SetGroup(int index, char state) {
    std::string heading = ItemText(index);
    heading[0] = state;
    SetItemText(index, heading);
    for (int i = index + 1; i < Count() && !IsHeading(i); ++i) {
        std::string code = ItemText(i);
        code[1] = state == '-' ? '1' : '0';
        SetItemText(i, code);
    }
}

void TXeltMasterDataList::ChangeGroup(int index, char state) {
    if (index < 0 || index >= Count())
        return;
    BeginUpdate();
    SetGroup(index, state);
    EndUpdate();
    SaveGroupStates();
}

void TXeltMasterDataList::ExpandGroup(int index) {
    ChangeGroup(index, '-');
}

void TXeltMasterDataList::CollapseGroup(int index) {
    ChangeGroup(index, '+');
}

void TXeltMasterDataList::ToggleGroup(int index) {
    if (ItemText(index)[0] == '-')
        CollapseGroup(index);
    else
        ExpandGroup(index);
}

void TXeltMasterDataList::SetGroupStates(const std::string& s) {
    if (s == FGroupStates)
        return;
    // States set before a record is shown are kept and take effect in Fill.
    FGroupStates = s;
    ApplyGroupStates();
}

void TXeltMasterDataList::ExpandAll() {
    for (int i = 0; i < Count(); ++i)
        if (ItemText(i)[0] == '+')
            ExpandGroup(i);
}

void TXeltMasterDataList::CollapseAll() {
    for (int i = 0; i < Count(); ++i)
        if (ItemText(i)[0] == '-')
            CollapseGroup(i);
}

void TXeltMasterDataList::SaveGroupStates() {
    FGroupStates.clear();
    for (int i = 0; i < Count(); ++i)
        if (IsHeading(i))
            FGroupStates += ItemText(i)[0];
}

// Walks headings and signs in step: with "-+" and three open groups the second closes and the
// third stays open. It calls SetGroup because ChangeGroup would rewrite FGroupStates while it is
// being read here.
void TXeltMasterDataList::ApplyGroupStates() {
    BeginUpdate();
    std::size_t j = 0;
    for (int i = 0; i < Count() && j < FGroupStates.size(); ++i) {
        if (!IsHeading(i))
            continue;
        if (const char state = FGroupStates[j++]; state != ItemText(i)[0] && (state == '+' || state == '-'))
            SetGroup(i, state);
    }
    EndUpdate();
}

// Note that y comes before x in the parameter list. Both are written on a hit and otherwise left
// as they were.
int TXeltMasterDataList::ItemAtPoint(QPoint point, bool existing, int& y, int& x) const {
    if (point.x() < 0 || point.y() < 0 || point.x() >= ClientWidth() || point.y() >= ClientHeight())
        return -1;
    for (int i = TopIndex(); i < Count(); ++i) {
        const TRect r = ItemRect(i);
        if (point.x() >= r.Left && point.x() < r.Right && point.y() >= r.Top && point.y() < r.Bottom) {
            x = point.x() - r.Left;
            y = point.y() - r.Top;
            return i;
        }
    }
    return existing ? -1 : Count();
}

void TXeltMasterDataList::WheelScroll(int delta) {
    TOwnerDrawListBox::WheelScroll(delta);
    SetLinkHot(FMailRect.Left <= 0 && 0 <= FMailRect.Right && FMailRect.Top < 0 && 0 < FMailRect.Bottom);
}

QString TXeltMasterDataList::RemarkText() const {
    for (int i = 0; i < Count(); ++i)
        if (IsRemark(i))
            return ToQString(ExpandNewlines(FValues[std::size_t(i)]));
    return {};
}

int TXeltMasterDataList::RemarkHeight() const {
    // The one-pixel image is there to give the canvas something to measure on; nothing is drawn.
    QImage scratch(1, 1, QImage::Format_RGB32);
    TCanvas c(&scratch);
    c.Font = Font;
    // The side margins must equal those in DrawValue, or the text would wrap differently from what
    // was measured. A text 60 pixels high gives 62, one of 300 is cut to 247.
    TRect r{40, 0, ClientWidth() - 10, 0};
    c.DrawText(RemarkText(), r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    return std::min(r.Height() + 2, MaxRemarkHeight);
}

// The digit after the first character counts row heights: "-2" gives 32, "|1 07" 16 and "|0 07" 0,
// while a closed heading is 48. A folded last row still gets 1 pixel, which is why UpdateMailRect
// treats a height of 1 as hidden.
int TXeltMasterDataList::MeasureItem(int index) const {
    const std::string& code = ItemText(index);
    int h = code[0] == '+' ? CollapsedHeadingHeight : (code[1] - '0') * FRowHeight;
    if (h > 0 && IsRemark(index))
        h = RemarkHeight();
    return h == 0 && index == Count() - 1 ? 1 : h;
}

void TXeltMasterDataList::DrawHeading(TCanvas& c, int index, const TRect& rect) {
    const bool collapsed = ItemText(index)[0] == '+';
    const QImage& glyphs = ListImages().GroupGlyphs.Image();
    // The glyph sheet holds the open sign above the closed one, 9 pixels each.
    c.Draw(5, rect.Top + 15, glyphs.copy(0, collapsed ? 9 : 0, 9, 9));
    c.Brush.Style = bsClear;
    c.Font.Style = fsBold;
    c.TextOut(rect.Left + 25, rect.Top + 13, ToQString(LangText(int(ItemObject(index)))));
    if (!collapsed)
        return;
    c.Font.Style = 0;
    c.Font.Color = clGray;
    // mousePressEvent tests the same offsets, 45 and 32, so both places must change together.
    c.TextOut(rect.Left + 45, rect.Top + 32, CollapsedMark);
}

void TXeltMasterDataList::DrawValue(TCanvas& c, int index, const TRect& rect) {
    c.Brush.Style = bsClear;
    const QString value = ToQString(FValues[std::size_t(index)]);
    if (IsRemark(index)) {
        TRect r{rect.Left + 40, rect.Top, rect.Right - 10, rect.Bottom};
        // The remark's height is capped, so longer text has to be clipped to keep it off the rows
        // below.
        c.Painter().save();
        c.Painter().setClipRect(rect.ToQRect());
        c.DrawText(ToQString(ExpandNewlines(FValues[std::size_t(index)])), r, DT_WORDBREAK | DT_NOPREFIX);
        c.Painter().restore();
        return;
    }
    const QString label = ToQString(LangText(int(ItemObject(index)))) + ":";
    c.TextOut(rect.Left + FLabelWidth - c.TextWidth(label), rect.Top, label);
    // UpdateMailRect repeats this position and the underlined font for the link's hit area.
    const int x = rect.Left + FLabelWidth + 12;
    const bool email = FDriverRec && FieldCode(index) == DriverEmailCode;
    if (email && IsValidEmail(FValues[std::size_t(index)])) {
        c.Font.Style = fsUnderline;
        c.Font.Color = FLinkHot ? clBlue : clNavy;
    }
    c.TextOut(x, rect.Top, value);
}

void TXeltMasterDataList::DrawItem(TCanvas& c, int index, const TRect& rect) {
    c.Brush.Color = clWhite;
    c.FillRect(rect);
    const bool heading = IsHeading(index);
    if (heading) {
        c.Brush.Color = BandColor;
        c.FillRect({rect.Left + 16, rect.Top + 12, rect.Left + 250, rect.Top + 28});
        c.StretchDraw({rect.Left + 250, rect.Top + 12, rect.Left + 450, rect.Top + 28},
                      ListImages().GroupGradient);
    }
    c.Pen.Color = TreeLineColor;
    // The tree line begins halfway down the first row, so that nothing sticks out above it.
    c.MoveTo(rect.Left + 9, index == 0 ? rect.Top + rect.Height() / 2 : rect.Top);
    c.LineTo(rect.Left + 9, rect.Bottom);
    if (heading)
        DrawHeading(c, index, rect);
    else if (ItemObject(index) != 0 || IsRemark(index))
        DrawValue(c, index, rect);
}

void TXeltMasterDataList::UpdateMailRect() {
    // Worked out from the rows rather than from the last paint, so that a hidden or scrolled-off
    // link cannot be clicked.
    FMailRect = {};
    // Without a driver the loop never runs and the rectangle stays empty. The search ends at the
    // first e-mail row that is not folded away.
    for (int i = 0; FDriverRec && i < Count(); ++i) {
        if (IsHeading(i) || FieldCode(i) != DriverEmailCode || MeasureItem(i) <= 1)
            continue;
        const TRect row = ItemRect(i);
        if (row.Height() <= 0 || row.Top >= ClientHeight() || !IsValidEmail(FValues[std::size_t(i)]))
            return;
        TFont font = Font;
        font.Style = fsUnderline;
        const int x = row.Left + FLabelWidth + 12;
        const int w = TextMetrics().TextWidth(font, ToQString(FValues[std::size_t(i)]));
        FMailRect = {x, row.Top, x + w, row.Top + TextMetrics().Metrics(font).Height()};
        return;
    }
}

void TXeltMasterDataList::paintEvent(QPaintEvent* event) {
    UpdateMailRect();
    TOwnerDrawListBox::paintEvent(event);
    const QImage& photo = FPhoto->Picture();
    if (photo.isNull() || !Shown())
        return;
    // The photo scrolls with the rows: with a 32-pixel heading and a 16-pixel row above the top
    // one, y is 12 - 48 = -36. It is drawn after the rows because DrawItem fills its rectangle
    // with white.
    int y = 12;
    for (int i = 0; i < TopIndex(); ++i)
        y -= MeasureItem(i);
    QPainter painter(viewport());
    painter.drawImage(QPoint(PhotoLeft, y), photo);
}

void TXeltMasterDataList::SetLinkHot(bool value) {
    if (value == FLinkHot)
        return;
    FLinkHot = value;
    viewport()->setCursor(ToQtCursor(value ? crHandPoint : crArrow));
    viewport()->update(FMailRect.ToQRect());
}

void TXeltMasterDataList::mousePressEvent(QMouseEvent* event) {
    if (!Shown())
        return;
    UpdateMailRect();
    const QPoint p = event->position().toPoint();
    // Cleared before the test, so that a release counts as a click only when its own press began
    // on the link.
    FMailPressed = false;
    // The width test matters because the bounds are inclusive: an empty rectangle at 0,0 would
    // otherwise accept a press in the corner.
    if (event->button() == Qt::LeftButton && p.y() >= 0 && p.y() < ClientHeight())
        FMailPressed = FMailRect.Left <= p.x() && p.x() <= FMailRect.Right && FMailRect.Top <= p.y() &&
                       p.y() <= FMailRect.Bottom && FMailRect.Width() > 0;
    int y = 0, x = 0;
    const int row = ItemAtPoint(p, true, y, x);
    if (row < 0) {
        SetLinkHot(false);
        return;
    }
    if (!IsHeading(row))
        return;
    // The first zone is the plus/minus glyph, the second the dotted mark under a closed heading.
    if (x <= 15 && y >= 12 && y <= 29)
        ToggleGroup(row);
    else if (ItemText(row)[0] == '+' && x >= 45 && y >= 32 &&
             x <= 45 + TextMetrics().TextWidth(Font, CollapsedMark))
        ExpandGroup(row);
}

void TXeltMasterDataList::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!Shown())
        return;
    int y = 0, x = 0;
    const int row = ItemAtPoint(event->position().toPoint(), true, y, x);
    // The glyph strip is left out because the first press of the double click has already toggled
    // the group there.
    if (row >= 0 && event->position().x() > 16 && IsHeading(row))
        ToggleGroup(row);
}

void TXeltMasterDataList::mouseReleaseEvent(QMouseEvent* event) {
    if (!Shown())
        return;
    UpdateMailRect();
    const QPoint p = event->position().toPoint();
    const bool onLink = FMailRect.Left <= p.x() && p.x() <= FMailRect.Right && FMailRect.Top <= p.y() &&
                        p.y() <= FMailRect.Bottom;
    // The address handed over comes from the record itself, not from the row's text.
    if (event->button() == Qt::LeftButton && rect().contains(p) && onLink && FMailPressed && FDriverRec &&
        OnEmailClick)
        OnEmailClick(FDriverRec->Email);
    FMailPressed = false;
}

void TXeltMasterDataList::mouseMoveEvent(QMouseEvent* event) {
    if (!Shown())
        return;
    UpdateMailRect();
    const QPoint p = event->position().toPoint();
    if (!viewport()->rect().contains(p)) {
        SetLinkHot(false);
        return;
    }
    // Strict bounds above and below keep an empty rectangle from matching.
    SetLinkHot(FMailRect.Left <= p.x() && p.x() <= FMailRect.Right && FMailRect.Top < p.y() &&
               p.y() < FMailRect.Bottom);
}

void TXeltMasterDataList::MouseLeft() {
    SetLinkHot(false);
}

} // namespace qelm
