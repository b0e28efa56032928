/*
 * Lays the sections out from left to right, starting at minus the scroll offset, and turns mouse
 * input into resizing, hot tracking, sort clicks and column choosing. Painting, hit testing and
 * SectionLeft walk the visible sections and add up their widths in the same way, so a change to
 * the layout must reach all of these walks. A left press records a resize edge or a pressed
 * section, moves act on it, and the release fires the click and ends the resize. Owners get the
 * results through callbacks, and the update counter holds back repaints while several changes are
 * made.
 */
#include "chrome/list_view_header.h"
#include "chrome/list_images.h"
#include "platform/ui/canvas.h"
#include "platform/ui/cursor.h"
#include <QMouseEvent>
#include <QPainter>

namespace qelm {

namespace {

// Pixels on each side of a section's right edge that grab it for resizing; a section acts as a
// button only further in.
constexpr int EdgeZone = 3;

} // namespace

TListViewHeader::TListViewHeader(QWidget* owner) : QWidget(owner), Font("Tahoma", 8) {
    setFixedHeight(HeaderHeight);
    setMouseTracking(true);
}

TListViewHeader::~TListViewHeader() = default;

int TListViewHeader::AddSection(std::unique_ptr<TSection> section) {
    section->Header = this;
    // Handed over at this moment, so OnColumnResize has to be set on the header before sections
    // are added.
    section->OnColumnResize = OnColumnResize;
    FSections.push_back(std::move(section));
    return int(FSections.size()) - 1;
}

TSection* TListViewHeader::Section(int index) const {
    return index >= 0 && index < SectionCount() ? FSections[std::size_t(index)].get() : nullptr;
}

void TListViewHeader::EndUpdate() {
    if (FUpdateCount > 0)
        --FUpdateCount;
    if (FUpdateCount == 0)
        update();
}

void TListViewHeader::Repaint() {
    if (!Updating())
        update();
}

void TListViewHeader::RepaintSection(TSection* section) {
    if (section->Visible() && !Updating())
        update(SectionLeft(section), 0, section->Width(), height());
    if (OnSectionChanged)
        OnSectionChanged(this, section);
}

void TListViewHeader::SetScrollOffset(int value) {
    if (value == FScrollOffset)
        return;
    FScrollOffset = value;
    Repaint();
}

std::vector<int> TListViewHeader::GetColumnWidths() const {
    std::vector<int> widths;
    // Hidden sections are included, so that entry i stays column i.
    for (const auto& s : FSections)
        widths.push_back(s->Width());
    return widths;
}

std::vector<int> TListViewHeader::GetColumnAlignments() const {
    std::vector<int> alignments;
    for (const auto& s : FSections)
        alignments.push_back(s->Alignment());
    return alignments;
}

void TListViewHeader::GetVisibleColumns(std::string& s) const {
    s.clear();
    for (const auto& section : FSections)
        s += section->Visible() ? '1' : '0';
}

void TListViewHeader::SetVisibleColumns(const std::string& s) {
    // Only the marks, without a repaint: owners restore the string before the list is filled.
    ++FUpdateCount;
    // Sections beyond the end of the string are shown: "10" on three sections hides only the
    // second.
    for (std::size_t i = 0; i < FSections.size(); ++i)
        FSections[i]->SetVisible(i >= s.size() || s[i] == '1');
    // Lowered directly, since EndUpdate would schedule a paint at zero.
    --FUpdateCount;
}

void TListViewHeader::SetAutoColumnSize(bool value) {
    if (value == FAutoColumnSize)
        return;
    FAutoColumnSize = value;
    // Switching it off keeps the current widths, as AutoSizeColumns then returns at once.
    AutoSizeColumns();
}

int TListViewHeader::SectionWidth() const {
    int w = 0;
    for (const auto& s : FSections)
        if (s->Visible())
            w += s->Width();
    return w;
}

int TListViewHeader::SectionLeft(const TSection* section) const {
    int x = -FScrollOffset;
    for (const auto& s : FSections) {
        if (s.get() == section)
            break;
        if (s->Visible())
            x += s->Width();
    }
    return x;
}

int TListViewHeader::SectionsEnd() const {
    return SectionWidth() - FScrollOffset;
}

void TListViewHeader::AutoSizeColumns() {
    if (!FAutoColumnSize)
        return;
    BeginUpdate();
    const int listWidth = OnGetListWidth ? OnGetListWidth() : width();
    int fixed = 0, shared = 0, minimum = 0;
    for (const auto& s : FSections) {
        if (!s->Visible())
            continue;
        fixed += s->FixedWidth();
        if (s->FixedWidth() == 0) {
            ++shared;
            minimum += s->MinWidth < 21 ? 20 : s->MinWidth;
        }
    }
    // What the fixed sections leave is split evenly, but never less than the summed minimums. With
    // a list of 400, one section fixed at 100 and two sharing with MinWidth 50, each gets max(300,
    // 100) / 2 = 150; a list of 150 gives max(50, 100) / 2 = 50. The division drops any remainder.
    const int share = shared == 0 ? 0 : std::max(listWidth - fixed, minimum) / shared;
    int position = 0;
    for (const auto& s : FSections) {
        if (!s->Visible())
            continue;
        s->SetWidth(s->FixedWidth() != 0 ? s->FixedWidth() : share);
        if (OnColumnResize)
            OnColumnResize(s.get(), position);
        ++position;
    }
    EndUpdate();
}

void TListViewHeader::SectionClick(int index) {
    TSection* clicked = Section(index);
    if (!clicked)
        return;
    // The others are cleared first, so that one column at most shows a sort order. The clicked one
    // becomes soUp, or soDown if it was soUp already.
    for (const auto& s : FSections)
        if (s.get() != clicked)
            s->SetSortOrder(soNone);
    clicked->SetSortOrder(clicked->SortOrder() == soUp ? soDown : soUp);
    if (OnColumnSort)
        OnColumnSort(index, clicked->SortOrder(), clicked->SortData);
}

void TListViewHeader::DoColumnHeaderRightClick() {
    if (OnColumnHeaderRightClick)
        OnColumnHeaderRightClick();
}

void TListViewHeader::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TCanvas c(painter);
    c.Font = Font;
    c.Brush.Color = clWhite;
    c.FillRect({0, 0, width(), height()});
    int x = -FScrollOffset, position = 0;
    for (const auto& s : FSections) {
        if (!s->Visible())
            continue;
        s->Paint(c, position++, {x, 0, x + s->Width(), height()});
        x += s->Width();
    }
    c.StretchDraw({x, 0, x + width(), height()}, ListImages().HeaderMiddle);
    if (OnCanSelectColumns && OnCanSelectColumns())
        c.Draw(x + 4, 4, ListImages().ColumnChooser);
}

bool TListViewHeader::OnChooser(int x, int y, int top) const {
    const int a = SectionsEnd();
    // The glyph is 13 × 15 and drawn 4 to the right of the sections, so the zone spans it plus one
    // pixel on the right and one below.
    return a + 4 <= x && x <= a + 17 && top <= y && y < 20;
}

void TListViewHeader::LeftDown(int x) {
    int a = -FScrollOffset;
    for (std::size_t i = 0; i < FSections.size(); ++i) {
        TSection& s = *FSections[i];
        if (!s.Visible())
            continue;
        const int b = a + s.Width();
        // A section from 0 to 100 with MinWidth 30 is grabbed from x 97 to 103 and pressed from 4
        // to 96; once grabbed, its edge follows the pointer left as far as 30. The walk goes on
        // after a hit, so where edges lie close together the rightmost one wins.
        if (b - EdgeZone <= x && x <= b + EdgeZone) {
            FResizeIndex = int(i);
            FResizeX = x;
            FResizeMinX = a + s.MinWidth;
        }
        s.SetPressed(a + EdgeZone < x && x < b - EdgeZone);
        a = b;
    }
}

void TListViewHeader::mousePressEvent(QMouseEvent* event) {
    const int x = int(event->position().x()), y = int(event->position().y());
    if (y < 0 || y > height())
        return;
    if (event->button() == Qt::LeftButton) {
        LeftDown(x);
        FChooserPressed = OnChooser(x, y, 4);
    } else if (event->button() == Qt::RightButton) {
        FRightPressed = true;
    }
}

// Applies the pointer's move since the last step, which is why FResizeX follows each one: from 98
// to 110 a width of 100 becomes 112. Positions left of FResizeMinX are skipped and the width stays
// as it was. FResizeIndex must name a section, as the result of Section is used unchecked.
void TListViewHeader::ResizeStep(int x) {
    if (x < FResizeMinX)
        return;
    TSection* s = Section(FResizeIndex);
    s->SetWidth(s->Width() + x - FResizeX);
    FResizeX = x;
    if (OnColumnResize)
        OnColumnResize(s, FResizeIndex);
}

void TListViewHeader::mouseMoveEvent(QMouseEvent* event) {
    const int x = int(event->position().x()), y = int(event->position().y());
    if (!FAutoColumnSize) {
        bool onEdge = FResizeIndex >= 0;
        int a = -FScrollOffset;
        for (const auto& s : FSections) {
            if (!s->Visible())
                continue;
            a += s->Width();
            onEdge = onEdge || std::abs(x - a) <= EdgeZone;
        }
        setCursor(ToQtCursor(onEdge ? crHSplit : crArrow));
        if (FResizeIndex >= 0) {
            ResizeStep(x);
            return;
        }
    }
    TrackHot(x, y);
}

void TListViewHeader::TrackHot(int x, int y) {
    if (y > height()) {
        ClearHot();
        return;
    }
    int a = -FScrollOffset;
    for (const auto& s : FSections) {
        if (!s->Visible())
            continue;
        const int b = a + s->Width();
        const bool inside = a + EdgeZone < x && x < b - EdgeZone;
        if (inside && !s->Hot()) {
            s->SetHot(true);
            RepaintSection(s.get());
        } else if (!inside && (s->Hot() || s->Pressed())) {
            // Leaving a section also ends its press, so letting the button go after coming back
            // makes no click.
            s->SetHot(false);
            s->SetPressed(false);
            RepaintSection(s.get());
        }
        a = b;
    }
}

void TListViewHeader::ClearHot() {
    for (const auto& s : FSections)
        if (s->Visible() && s->Hot()) {
            s->SetHot(false);
            s->SetPressed(false);
            RepaintSection(s.get());
        }
}

void TListViewHeader::EndResize() {
    FResizeIndex = -1;
    FResizeX = 0;
}

void TListViewHeader::mouseReleaseEvent(QMouseEvent* event) {
    const int x = int(event->position().x()), y = int(event->position().y());
    if (event->button() == Qt::RightButton) {
        const bool pressed = FRightPressed;
        FRightPressed = false;
        if (y >= 0 && y <= height() && pressed)
            DoColumnHeaderRightClick();
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    if (y < 0 || y > height()) {
        EndResize();
        return;
    }
    int a = -FScrollOffset;
    // Found first and clicked after the loop, so that a handler that adds sections cannot
    // invalidate the iteration. The release must fall on the section that still holds the press.
    TSection* clicked = nullptr;
    for (const auto& s : FSections) {
        if (!s->Visible())
            continue;
        const int b = a + s->Width();
        if (a <= x && x < b && s->Pressed()) {
            s->SetPressed(false);
            clicked = s.get();
            break;
        }
        a = b;
    }
    // The section's own index: with hidden sections before it, its position names another column.
    if (clicked)
        clicked->Click(clicked->Index());
    for (const auto& s : FSections)
        s->SetPressed(false);
    // The chooser shares the right click's callback and needs both press and release on its zone.
    if (FChooserPressed && OnChooser(x, y, 4) && y > 3)
        DoColumnHeaderRightClick();
    FChooserPressed = false;
    EndResize();
}

void TListViewHeader::leaveEvent(QEvent*) {
    FRightPressed = false;
    if (isEnabled())
        ClearHot();
}

void TListViewHeader::resizeEvent(QResizeEvent*) {
    AutoSizeColumns();
}

} // namespace qelm
