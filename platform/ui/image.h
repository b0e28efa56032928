#pragma once
// A control that shows one picture at its top-left; transparent pixels let the
// parent show through.
#include <QImage>
#include <QWidget>

namespace qelm {

class TImage : public QWidget {
public:
    explicit TImage(QWidget* owner) : QWidget(owner) {}
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return FPicture; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage FPicture;
};

} // namespace qelm
