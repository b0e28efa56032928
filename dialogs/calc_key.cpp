/*
 * Resolves a key's pressed, hot and fading states, in that order, into the picture that Shown()
 * returns. A leaving pointer and a keyboard flash both start the fade; the key has no timer, so
 * its owner must keep calling FadeStep(). A click ends in OnCommand with the key's identifier.
 */
#include "dialogs/calc_key.h"
#include "dialogs/time_calculator.h"
#include <QMouseEvent>
#include <QPainter>

namespace qelm {

TCalcKey::TCalcKey(QWidget* owner, int identifier, QImage picture, std::function<std::int64_t()> tickCount)
    : QWidget(owner), FIdentifier(identifier), FTickCount(std::move(tickCount)) {
    const int half = picture.height() / 2;
    FNormal = picture.copy(0, 0, picture.width(), half);
    FHighlighted = picture.copy(0, half, picture.width(), half);
    resize(picture.width(), half);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TCalcKey::Flash() {
    StartFading();
}

void TCalcKey::StartFading() {
    FFadeCounter = CalcFadeSteps;
    FFadeStart = FTickCount();
    update();
}

void TCalcKey::FadeStep() {
    if (FFadeCounter == 0)
        return;
    // Taken from the elapsed time and not counted down, so late or missed steps do not lengthen
    // the fade.
    FFadeCounter = CalcFadeCounter(FTickCount() - FFadeStart);
    update();
}

QImage TCalcKey::Shown() const {
    if (FPressed || FHot)
        return FHighlighted;
    if (FFadeCounter == 0)
        return FNormal;
    // The pixels are written as QRgb, hence the 32-bit format. FHighlighted is read the same way
    // without conversion, so the picture passed in must be 32-bit itself, as CalcKeyPicture()
    // makes it. scanLine() detaches the copy, so FNormal keeps its pixels.
    QImage blend = FNormal.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < blend.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(blend.scanLine(y));
        const auto* high = reinterpret_cast<const QRgb*>(FHighlighted.constScanLine(y));
        for (int x = 0; x < blend.width(); ++x)
            line[x] = qRgb(CalcBlend(qRed(line[x]), qRed(high[x]), FFadeCounter),
                           CalcBlend(qGreen(line[x]), qGreen(high[x]), FFadeCounter),
                           CalcBlend(qBlue(line[x]), qBlue(high[x]), FFadeCounter));
    }
    return blend;
}

void TCalcKey::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, Shown());
}

void TCalcKey::enterEvent(QEnterEvent*) {
    if (FHot || FPressed || !isEnabled())
        return;
    FHot = true;
    update();
}

void TCalcKey::leaveEvent(QEvent*) {
    if (!FHot)
        return;
    FHot = false;
    StartFading();
}

void TCalcKey::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    FPressed = true;
    update();
}

void TCalcKey::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !FPressed)
        return;
    // Cleared before the command runs, and also on a release outside the key, which cancels the
    // click.
    FPressed = false;
    update();
    if (rect().contains(event->position().toPoint()) && OnCommand)
        OnCommand(FIdentifier);
}

} // namespace qelm
