#pragma once
// A borderless list box whose rows measure and draw themselves, scrolled by the
// index of its top row: the base of the master data, options and colour lists.
#include "platform/ui/font.h"
#include "platform/ui/geometry.h"
#include "platform/ui/wheel_steps.h"
#include <QAbstractScrollArea>
#include <cstdint>
#include <string>
#include <vector>

namespace qelm {

class TCanvas;

class TOwnerDrawListBox : public QAbstractScrollArea {
public:
    explicit TOwnerDrawListBox(QWidget* owner);

    int Count() const { return int(FItems.size()); }
    const std::string& ItemText(int index) const { return FItems[std::size_t(index)].Text; }
    std::intptr_t ItemObject(int index) const { return FItems[std::size_t(index)].Object; }
    void SetItemText(int index, const std::string& text);
    void SetItemObject(int index, std::intptr_t object) { FItems[std::size_t(index)].Object = object; }
    void AddItem(const std::string& text, std::intptr_t object);
    void ClearItems();
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();
    // The row heights changed: the scroll range follows and the rows repaint.
    void ItemsChanged();

    int TopIndex() const { return FTopIndex; }
    void SetTopIndex(int value);
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int value) { FItemIndex = value; }
    // The row's rectangle in the client area; empty above the top row.
    TRect ItemRect(int index) const;
    // The row holding the point, -1 for none.
    int ItemAt(QPoint point) const;
    int ClientWidth() const;
    int ClientHeight() const;
    void Repaint();

    // A negative delta scrolls one row down, a positive one up, zero not at all.
    virtual void WheelScroll(int delta);

    TFont Font;

protected:
    virtual int MeasureItem(int index) const = 0;
    virtual void DrawItem(TCanvas& canvas, int index, const TRect& rect) = 0;
    virtual void MouseLeft() {}

    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    int MaxTopIndex() const;
    void UpdateScrollBar();

    struct TItem {
        std::string Text;
        std::intptr_t Object = 0;
    };
    std::vector<TItem> FItems;
    int FTopIndex = 0;
    int FItemIndex = -1;
    int FUpdateCount = 0;
    TWheelSteps FWheelSteps;
};

} // namespace qelm
