#pragma once
// The line between groups of entries in the main menu's drop-down.
#include "platform/ui/color.h"
#include <QWidget>

namespace qelm {

class TZeqMenuDivider : public QWidget {
public:
    explicit TZeqMenuDivider(QWidget* owner);
    TColor Color() const { return FColor; }
    void SetColor(TColor value);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    TColor FColor = clWhite;
};

} // namespace qelm
