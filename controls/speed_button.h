#pragma once
// A flat tool button that draws its glyph itself: the page and zoom buttons of the print preview.
#include <QToolButton>

namespace qelm {

enum TSpeedGlyph { sgPrevious, sgNext, sgActualSize, sgPageWidth, sgPageHeight, sgWholePage };

class TSpeedButton : public QToolButton {
    Q_OBJECT
public:
    TSpeedButton(QWidget* owner, TSpeedGlyph glyph);
    TSpeedGlyph Glyph() const { return FGlyph; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    TSpeedGlyph FGlyph;
};

} // namespace qelm
