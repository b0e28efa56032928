#pragma once
// The column header of the list view: paints the sections, sizes them with the
// mouse or shares the list's width among them, and reports sort clicks.
#include "chrome/section.h"
#include "platform/ui/font.h"
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qelm {

using TOnColumnSort = std::function<void(int sectionIndex, TSortOrder sortOrder, bool sortData)>;

class TListViewHeader : public QWidget {
public:
    static constexpr int HeaderHeight = 23;

    explicit TListViewHeader(QWidget* owner);
    ~TListViewHeader() override;

    int AddSection(std::unique_ptr<TSection> section);
    int SectionCount() const { return int(FSections.size()); }
    TSection* Section(int index) const;

    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();
    bool Updating() const { return FUpdateCount > 0; }
    void Repaint();
    void RepaintSection(TSection* section);
    int ScrollOffset() const { return FScrollOffset; }
    void SetScrollOffset(int value);
    std::vector<int> GetColumnWidths() const;
    std::vector<int> GetColumnAlignments() const;
    void GetVisibleColumns(std::string& s) const;
    void SetVisibleColumns(const std::string& s);
    bool AutoColumnSize() const { return FAutoColumnSize; }
    void SetAutoColumnSize(bool value);
    int SectionWidth() const;
    // The left edge of a visible section at its current scroll position.
    int SectionLeft(const TSection* section) const;

    void AutoSizeColumns();
    void SectionClick(int index);
    void DoColumnHeaderRightClick();
    bool ResizeActive() const { return FResizeIndex >= 0; }

    TFont Font;
    TOnColumnResize OnColumnResize;
    TOnColumnSort OnColumnSort;
    std::function<void(TListViewHeader* sender, TSection* section)> OnSectionChanged;
    std::function<void()> OnColumnHeaderRightClick;
    std::function<int()> OnGetListWidth;
    std::function<bool()> OnCanSelectColumns;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The right end of the last visible section, where the chooser glyph starts.
    int SectionsEnd() const;
    bool OnChooser(int x, int y, int top) const;
    void LeftDown(int x);
    void ResizeStep(int x);
    void TrackHot(int x, int y);
    void ClearHot();
    void EndResize();

    std::vector<std::unique_ptr<TSection>> FSections;
    bool FRightPressed = false;
    int FResizeIndex = -1;
    int FResizeX = 0;
    int FResizeMinX = 0;
    bool FAutoColumnSize = false;
    bool FChooserPressed = false;
    int FUpdateCount = 0;
    int FScrollOffset = 0;
};

} // namespace qelm
