#pragma once
// The enlarged photo over the details: a one-pixel frame around the picture. Leaving the panel or
// its picture ends it.
#include <QWidget>
#include <functional>

namespace qelm {

class TImage;

class TPhotoPanel : public QWidget {
public:
    explicit TPhotoPanel(QWidget* parent);
    // Shows the picture at (left, top), sized to it and its frame.
    void ShowPicture(const QImage& picture, int left, int top);
    bool IsCursorOver() const;

    TImage* FotoImage;
    std::function<void()> OnMouseLeave;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent*) override;
};

} // namespace qelm
