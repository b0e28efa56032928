#pragma once
// The owner-drawn single-line command bar above lists and views. It holds
// plain pointers to its entries; the owning window keeps them alive.
#include "chrome/entry_s.h"
#include "platform/ui/font.h"
#include "platform/ui/traced_parts.h"
#include <QWidget>
#include <vector>

namespace qelm {

class TToolBarS : public QWidget, public TTracedParts {
public:
    explicit TToolBarS(QWidget* owner);

    // Returns the entry's index; the layout follows at the next resize or caption change.
    int AddEntry(TEntryS* entry);
    const std::vector<TEntryS*>& Entries() const { return FEntries; }
    // Where the entry was painted last; 0 when it is not on the bar.
    int GetEntryLeft(const TEntryS* entry) const;
    void CheckRadio(TEntryS* entry);
    void Refresh() { update(); }
    void Relayout();
    // The visible entries that have a name.
    std::vector<TTracedPart> TracedParts() const override;

    TFont Font{"Tahoma", 8, 0, clWhite};

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent*) override;

private:
    struct TSpan {
        int Left, Right;
    };
    // Left and right end of every entry as painted: Side 3 from the left, others from the right.
    std::vector<TSpan> Spans() const;
    static bool Under(const TSpan& s, int x) { return x >= s.Left && x < s.Right; }
    static void Release(TEntryS& entry);
    void Leave();

    std::vector<TEntryS*> FEntries;
    bool FBusy = false;
    int FPressedIndex = -1;
};

} // namespace qelm
