#pragma once
// One key of the calculator: its picture's upper half normally, the lower half while pressed or
// under the pointer, and a blend of both halves while the highlight fades out after the pointer
// left or the keyboard flashed it.
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>

namespace qelm {

class TCalcKey : public QWidget {
public:
    // The picture holds both halves stacked; the key is as wide as it and half as high.
    TCalcKey(QWidget* owner, int identifier, QImage picture, std::function<std::int64_t()> tickCount);

    int Identifier() const { return FIdentifier; }
    bool Hot() const { return FHot; }
    int FadeCounter() const { return FFadeCounter; }
    // Highlighted at once, then fading from now.
    void Flash();
    // The fade at the current tick; a key that reaches 0 shows its normal half.
    void FadeStep();
    // The image the key shows now.
    QImage Shown() const;

    std::function<void(int identifier)> OnCommand;

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void StartFading();

    int FIdentifier;
    QImage FNormal, FHighlighted;
    std::function<std::int64_t()> FTickCount;
    bool FPressed = false, FHot = false;
    int FFadeCounter = 0;
    std::int64_t FFadeStart = 0;
};

} // namespace qelm
