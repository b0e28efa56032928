#pragma once
// The 3-pixel separator strip at the bottom or top of a title area.
#include <QWidget>

namespace qelm {

class TZeqBevel : public QWidget {
public:
    explicit TZeqBevel(QWidget* owner);
    bool TopLine() const { return FTopLine; }
    void SetTopLine(bool value);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool FTopLine = false;
};

// The same strip under the program's other class name.
class TXeltBevel : public TZeqBevel {
public:
    using TZeqBevel::TZeqBevel;
};

} // namespace qelm
