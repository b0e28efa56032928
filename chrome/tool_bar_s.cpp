/*
 * Lays out, paints and tracks the mouse over a row of entries. Entries with Side 3 are packed from
 * the left in list order, the others from the right edge inwards; Spans and paintEvent both walk
 * this rule and must change together. Relayout picks each entry's display mode from the bar's
 * width. Hot and Down live in the entries and the pressed index in the bar; a click fires on
 * release.
 */
#include "chrome/tool_bar_s.h"
#include "controls/skin_colors.h"
#include "platform/ui/canvas.h"
#include <QMouseEvent>
#include <QPainter>

namespace qelm {

TToolBarS::TToolBarS(QWidget* owner) : QWidget(owner) {
    // Without tracking, Qt reports moves only while a button is held, and hovering would not light
    // the entries.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    resize(owner ? owner->width() : 0, 22);
}

// Stores the pointer and returns its position; display modes are not chosen until Relayout runs.
int TToolBarS::AddEntry(TEntryS* entry) {
    entry->ToolBar = this;
    FEntries.push_back(entry);
    return int(FEntries.size()) - 1;
}

std::vector<TToolBarS::TSpan> TToolBarS::Spans() const {
    // Hidden entries keep the span 0 to 0, so indexes match FEntries. With width 200, left entries
    // of 30 and 40 and a right one of 50 get 0 to 30, 30 to 70 and 150 to 200.
    std::vector<TSpan> spans(FEntries.size(), TSpan{0, 0});
    int left = 0, right = width();
    for (std::size_t i = 0; i < FEntries.size(); ++i) {
        const TEntryS& e = *FEntries[i];
        if (!e.Visible())
            continue;
        if (e.Side == 3) {
            spans[i] = {left, left + e.Width};
            left += e.Width;
        } else {
            spans[i] = {right - e.Width, right};
            right -= e.Width;
        }
    }
    return spans;
}

int TToolBarS::GetEntryLeft(const TEntryS* entry) const {
    const auto spans = Spans();
    for (std::size_t i = 0; i < FEntries.size(); ++i)
        if (FEntries[i] == entry)
            return spans[i].Left;
    // Zero is also the answer for a hidden entry and for the first one on the left, so it does not
    // prove the entry is missing.
    return 0;
}

std::vector<TTracedPart> TToolBarS::TracedParts() const {
    std::vector<TTracedPart> parts;
    const auto spans = Spans();
    for (std::size_t i = 0; i < FEntries.size(); ++i)
        if (!FEntries[i]->Name.empty() && FEntries[i]->Visible())
            parts.push_back({FEntries[i]->Name, {spans[i].Left, 0, spans[i].Right, height()}});
    return parts;
}

void TToolBarS::CheckRadio(TEntryS* entry) {
    entry->Down = true;
    for (TEntryS* other : FEntries)
        if (other != entry && other->IsRadio && other->GroupIndex == entry->GroupIndex)
            other->Down = false;
    Refresh();
}

void TToolBarS::Relayout() {
    std::vector<int> icon, shortWidth, full;
    for (const TEntryS* e : FEntries) {
        icon.push_back(e->Visible() ? e->GetIconWidth() : 0);
        shortWidth.push_back(e->GetShortWidth(Font));
        full.push_back(e->GetFullWidth(Font));
    }
    // With full widths 100 and 100, short widths 60 and 60 and a bar of 170, the last entry turns
    // short and the sum of 160 fits.
    const std::vector<int> modes = ToolBarModes(icon, shortWidth, full, width());
    for (std::size_t i = 0; i < FEntries.size(); ++i)
        FEntries[i]->DisplayMode = modes[i];
    Refresh();
}

void TToolBarS::resizeEvent(QResizeEvent*) {
    Relayout();
}

void TToolBarS::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TCanvas c(painter);
    int left = 0, right = width();
    const int h = height();
    for (TEntryS* e : FEntries) {
        if (!e->Visible())
            continue;
        c.Font = Font;
        if (e->Side == 3) {
            e->Paint(c, {left, 0, left + e->Width, h});
            left += e->Width;
        } else {
            e->Paint(c, {right - e->Width, 0, right, h});
            right -= e->Width;
        }
    }
    // The entries paint their own areas, so only the gap between the two groups is filled; there
    // is none once they meet.
    if (left < right) {
        c.Brush.Style = bsSolid;
        c.Brush.Color = SkinColor;
        c.FillRect({left, 0, right, h});
    }
}

void TToolBarS::Release(TEntryS& entry) {
    entry.PressX = 0;
    // For a radio entry Down is the checked state and has to outlive the press; CheckRadio clears
    // it when another of the group is chosen.
    if (!entry.IsRadio)
        entry.Down = false;
}

void TToolBarS::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // FBusy is set while a click handler runs, so a press that arrives meanwhile, for example from
    // a nested event loop, is dropped.
    if (FBusy || p.y() < 0 || p.y() > height())
        return;
    FPressedIndex = -1;
    const auto spans = Spans();
    for (std::size_t i = 0; i < FEntries.size(); ++i) {
        TEntryS& e = *FEntries[i];
        if (!e.Visible())
            continue;
        if (e.Enabled() && Under(spans[i], p.x())) {
            FPressedIndex = int(i);
            // An entry already down, such as a checked radio, keeps its PressX.
            if (!e.Down) {
                e.Down = true;
                e.PressX = p.x() - spans[i].Left;
            }
        } else if (e.Down) {
            Release(e);
        }
    }
    if (FPressedIndex >= 0 && FEntries[std::size_t(FPressedIndex)]->IsRadio)
        CheckRadio(FEntries[std::size_t(FPressedIndex)]);
    Refresh();
    QWidget::mousePressEvent(event);
}

void TToolBarS::mouseReleaseEvent(QMouseEvent* event) {
    if (FBusy)
        return;
    const QPoint p = event->position().toPoint();
    FBusy = true;
    // Copied and reset before the handler runs, so nothing that happens during the click finds a
    // stale pressed entry.
    const int pressed = FPressedIndex;
    FPressedIndex = -1;
    if (p.y() >= 0 && p.y() <= height()) {
        const auto spans = Spans();
        // A click may change the bar's entries; the entry is looked up before.
        TEntryS* clicked = nullptr;
        int clickX = 0;
        for (std::size_t i = 0; i < FEntries.size(); ++i) {
            TEntryS& e = *FEntries[i];
            if (!e.Visible())
                continue;
            if (e.Enabled() && e.Down)
                Release(e);
            // The release must land on the entry that took the press: pressing entry 2 and letting
            // go over entry 3 clicks nothing.
            if (Under(spans[i], p.x()) && int(i) == pressed) {
                clicked = &e;
                clickX = p.x() - spans[i].Left;
            }
        }
        Refresh();
        if (clicked)
            clicked->Click(clickX);
    }
    FBusy = false;
    QWidget::mouseReleaseEvent(event);
}

void TToolBarS::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (p.y() < 0 || p.y() > height()) {
        Leave();
    } else {
        const auto spans = Spans();
        for (std::size_t i = 0; i < FEntries.size(); ++i) {
            TEntryS& e = *FEntries[i];
            if (Under(spans[i], p.x()) && e.Visible()) {
                if (!e.Hot) {
                    e.Hot = true;
                    Refresh();
                }
            } else if (e.Hot) {
                e.Hot = false;
                // Sliding off sideways raises the entry but leaves FPressedIndex, so coming back
                // before the release still clicks it. Leaving the bar's height goes through Leave,
                // which drops the press.
                Release(e);
                Refresh();
            }
        }
    }
    QWidget::mouseMoveEvent(event);
}

void TToolBarS::leaveEvent(QEvent*) {
    Leave();
}

void TToolBarS::Leave() {
    FPressedIndex = -1;
    // A disabled bar forgets the press but keeps its entries' Hot and Down flags.
    if (!isEnabled())
        return;
    for (TEntryS* e : FEntries)
        if (e->Visible() && (e->Hot || e->Down)) {
            e->Hot = false;
            Release(*e);
        }
    Refresh();
}

} // namespace qelm
