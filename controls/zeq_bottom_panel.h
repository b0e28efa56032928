#pragma once
// The strip at the bottom of every dialog that holds its buttons.
#include "platform/ui/font.h"
#include <QWidget>

namespace qelm {

class TZeqBottomPanel : public QWidget {
public:
    explicit TZeqBottomPanel(QWidget* owner);
    TFont Font{"Tahoma", 8};

protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace qelm
