#pragma once
// The rows of the language combo's drop-down: flag and name, the row under the
// pointer and the chosen row highlighted.
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

namespace qelm {

class TImageList;

class TZeqLangDropList : public QWidget {
public:
    explicit TZeqLangDropList(QWidget* owner);

    std::vector<std::string> Items;
    // Not owned: the combo's.
    const TImageList* Images = nullptr;
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int value);
    int HotIndex() const { return FHotIndex; }
    void SetHotIndex(int value);
    int Count() const { return int(Items.size()); }

    // A click on a row, after it became the ItemIndex.
    std::function<void()> OnClick;

    static constexpr int RowHeight = 25;

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int RowAt(QPoint p) const;

    int FItemIndex = -1;
    int FHotIndex = -1;
    int FPressedRow = -1;
};

} // namespace qelm
