#pragma once
// White box with a 1-pixel frame in the skin's border colour.
#include <QWidget>

namespace qelm {

class TZeqPanel : public QWidget {
public:
    explicit TZeqPanel(QWidget* owner);

protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace qelm
