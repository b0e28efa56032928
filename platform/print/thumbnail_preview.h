#pragma once
// The strip of page thumbnails beside a preview; a click shows that page in the preview.
#include <QAbstractScrollArea>

namespace qelm {

class TPrintPreview;

class TThumbnailPreview : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TThumbnailPreview(QWidget* owner = nullptr);
    void SetPrintPreview(TPrintPreview* preview);
    TPrintPreview* PrintPreview() const { return FPreview; }
    // Call after the preview's pages or current page changed.
    void Refresh();
    // The page at a point of the viewport; 0 for none.
    int PageAt(QPoint point) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int ThumbWidth() const;
    int ThumbHeight() const;
    int CellHeight() const { return ThumbHeight() + 24; }

    TPrintPreview* FPreview = nullptr;
};

} // namespace qelm
