#pragma once
// The link label in a variant that draws its text turned by 90 degrees and
// scrolls it across the control; one link style for both link states.
#include "controls/zeq_label.h"
#include <functional>
#include <memory>

namespace qelm {

class TFovuLabelThread;

namespace FovuLabel {
using TLinkCallback = std::function<void(QObject* sender)>;
}

class TFovuLabelBase : public TZeqLabelBase {
public:
    explicit TFovuLabelBase(QWidget* owner);
    ~TFovuLabelBase() override;

    void SetRotated(bool value);
    bool Rotated() const { return FRotated; }
    void SetLinkStyle(TFontStyles value);
    TFontStyles LinkStyle() const { return FLinkStyle; }
    void SetScrollText(bool value);
    bool ScrollText() const { return FScrollText; }
    void SetScrollCount(int value) { FScrollCount = value; }
    int ScrollCount() const { return FScrollCount; }
    void SetScrollSpeed(int value) { FScrollSpeed = value; }
    int ScrollSpeed() const { return FScrollSpeed; }
    void SetScrollSpeedFaktor(double value) { FScrollSpeedFaktor = value; }
    double ScrollSpeedFaktor() const { return FScrollSpeedFaktor; }
    void SetScrollLeftToRight(bool value) { FScrollLeftToRight = value; }
    bool ScrollLeftToRight() const { return FScrollLeftToRight; }
    // Pixels per step: ScrollSpeed × ScrollSpeedFaktor, halves to the even neighbour.
    int ScrollStep() const;
    // The width of the caption as drawn into the client area.
    int ScrollTextWidth();
    // The scrolling in progress, nullptr when none.
    TFovuLabelThread* ScrollThread() const { return FThread.get(); }

    void DrawParts(TCanvas& canvas, TRect& rect, unsigned flags, int& descent) override;
    void AdjustBounds() override;

    FovuLabel::TLinkCallback LinkCallBack;
    std::function<void()> OnScrollStart;
    std::function<void()> OnScrollEnd;

protected:
    bool HasUtf8Tag() const override { return false; }
    TFontStyles LinkStyleFor(bool) const override { return FLinkStyle; }
    void LinkClicked() override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class TFovuLabelThread;
    void DrawRotated(TCanvas& canvas, const TRect& rect);
    void ThreadEnded();
    // The end of the scrolling sets ScrollText off without stopping anything.
    void ScrollingFinished() { FScrollText = false; }

    bool FRotated = false;
    TFontStyles FLinkStyle = fsBold | fsUnderline;
    bool FScrollText = false;
    int FScrollCount = 1;
    int FScrollSpeed = 1;
    double FScrollSpeedFaktor = 10.0;
    bool FScrollLeftToRight = false;
    std::unique_ptr<TFovuLabelThread> FThread;
    // A thread that has ended is freed later, never inside its own timer call.
    std::unique_ptr<TFovuLabelThread> FEndedThread;
};

class TFovuLabel : public TFovuLabelBase {
public:
    using TFovuLabelBase::TFovuLabelBase;
};

} // namespace qelm
