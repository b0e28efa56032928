#pragma once
// The preview component: pages recorded as pictures in 0.1 mm, shown with zoom, printed as page
// ranges on a printer or written to a PDF file. One canvas serves the whole document and moves
// from page to page.
#include "platform/print/page_replay.h"
#include "platform/ui/canvas.h"
#include <QAbstractScrollArea>
#include <QImage>
#include <QPicture>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QPrinter;

namespace qelm {

enum TPreviewUnits { mmPixel, mmLoMetric, mmHiMetric };
enum TPaperType { pA4 };
enum TZoomState { zsZoomOther, zsZoomToWidth, zsZoomToHeight, zsZoomToFit };
enum TPreviewState { psReady, psCreating, psPrinting };

class TPrintPreview : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TPrintPreview(QWidget* owner = nullptr);
    ~TPrintPreview() override;

    TPreviewUnits Units = mmLoMetric;
    int Orientation = 0; // 0 portrait, 1 landscape; read when a document begins
    TPaperType PaperType = pA4;
    std::string PrintJobTitle = "Untitled";
    int ZoomMin = 10;
    int ZoomMax = 500;
    // Kept for callers that set them; pages are always printed in colour without annotation.
    bool Annotation = false;
    bool Grayscale = false;

    std::function<void()> OnBeginDoc, OnEndDoc, OnNewPage, OnChange, OnBeforePrint, OnAfterPrint,
        OnZoomChange;
    std::function<void(int page, int pageCount)> OnPrintProgress;

    // Clears the pages, fires OnBeginDoc, begins the first page.
    void BeginDoc();
    // Closes the last page and fires OnEndDoc; the preview is idle again.
    void EndDoc();
    // Closes the current page, begins the next with Tahoma 8 in black, a black pen of width 1 and a
    // clear brush, then fires OnNewPage.
    void NewPage();
    TCanvas& Canvas() { return *FCanvas; }
    TPreviewState State() const { return FState; }

    QSize PaperSize() const { return qelm::PaperSize(Orientation); }
    int PaperWidth() const { return PaperSize().width(); }
    int PaperHeight() const { return PaperSize().height(); }
    TRect PageBounds() const { return {0, 0, PaperWidth(), PaperHeight()}; }
    // A distance in one unit in another.
    static TPoint ConvertXY(int x, int y, TPreviewUnits from, TPreviewUnits to);

    // Pages counted from 1 in the interface.
    int TotalPages() const { return int(FPages.size()); }
    const QPicture& Page(int pageNo) const { return FPages[std::size_t(pageNo - 1)]; }
    // Photos and other large images go onto the current page this way, above what the page holds
    // (see TPlacedImage); the canvas's transformation applies to `rect`.
    void PlaceImage(const QRect& rect, const QImage& image);
    int CurrentPage() const { return FCurrentPage; }
    void SetCurrentPage(int pageNo);

    int Zoom() const { return FZoom; }
    void SetZoom(int zoom);
    TZoomState ZoomState() const { return FZoomState; }
    void SetZoomState(TZoomState state);

    // The page as an image of the given width, kept until the pages change.
    QImage PageImage(int pageNo, int width) const;
    // Pages first..last as one job on the printer. False while a document is open or when the
    // printer did not take the job.
    bool PrintPages(QPrinter& printer, int first, int last);
    // Pages first..last into a PDF at 254 dpi without margins, the range `copies` times over. The
    // file appears whole under its name or not at all.
    bool SaveToPdf(const QString& fileName, int first, int last, int copies = 1);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void BeginPicture();
    void ResetCanvas();
    double ScreenScale() const; // screen pixels per 0.1 mm at the zoom in force
    void ApplyZoomState();
    void UpdateScrollBars();
    QRect PageRectOnScreen() const;
    bool Replay(QPagedPaintDevice& device, int first, int last, int copies = 1);

    std::vector<QPicture> FPages;
    std::vector<TPlacedImages> FPlacedImages; // one list per page
    QPainter FPainter;
    std::unique_ptr<TCanvas> FCanvas;
    TPreviewState FState = psReady;
    int FCurrentPage = 0;
    int FZoom = 100;
    TZoomState FZoomState = zsZoomOther;
    mutable std::map<std::pair<int, int>, QImage> FImages;
};

} // namespace qelm
