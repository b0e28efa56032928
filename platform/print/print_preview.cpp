/*
 * Records a document page by page, shows one page at a zoom and replays page ranges to a printer
 * or a PDF. BeginDoc opens the first page, drawing goes through the canvas on FPainter, NewPage
 * moves on, and EndDoc closes the document; painting and printing wait for that. FPages and
 * FPlacedImages grow in step, so one index serves both. Screen, printer and PDF share the same
 * replay code, and FImages keeps rendered pages until the document changes.
 */
#include "platform/print/print_preview.h"
#include "platform/print/printers.h"
#include <QPaintEvent>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace qelm {

namespace {

constexpr int ViewMargin = 10;
constexpr double UnitsPerInch = 254.0;

} // namespace

TPrintPreview::TPrintPreview(QWidget* owner) : QAbstractScrollArea(owner) {
    setFrameShape(QFrame::NoFrame);
    viewport()->setAutoFillBackground(false);
    horizontalScrollBar()->setSingleStep(ViewMargin);
    verticalScrollBar()->setSingleStep(ViewMargin);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, viewport(), [this] { viewport()->update(); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), [this] { viewport()->update(); });
}

// The canvas was built on FPainter and goes first; the painter then ends while the picture it
// records into still exists.
TPrintPreview::~TPrintPreview() {
    FCanvas.reset();
    if (FPainter.isActive())
        FPainter.end();
}

// Both units are expressed per inch and the result is rounded: 127 in mmHiMetric is 12.7 in
// mmLoMetric and becomes 13.
TPoint TPrintPreview::ConvertXY(int x, int y, TPreviewUnits from, TPreviewUnits to) {
    auto perInch = [](TPreviewUnits u) {
        return u == mmLoMetric   ? UnitsPerInch
               : u == mmHiMetric ? UnitsPerInch * 10
                                 : double(ScreenPixelsPerInch);
    };
    const double f = perInch(to) / perInch(from);
    return {int(std::lround(x * f)), int(std::lround(y * f))};
}

// Calling this with a document open drops that document. The painter must end before
// FPages.clear() destroys its picture, and the state must be psCreating before NewPage, which
// otherwise returns at once.
void TPrintPreview::BeginDoc() {
    if (FPainter.isActive())
        FPainter.end();
    FPages.clear();
    FPlacedImages.clear();
    FImages.clear();
    FCurrentPage = 0;
    FState = psCreating;
    if (OnBeginDoc)
        OnBeginDoc();
    NewPage();
}

void TPrintPreview::EndDoc() {
    if (FState != psCreating)
        return;
    if (FPainter.isActive())
        FPainter.end();
    FState = psReady;
    // Pages asked for during recording were cached as blank sheets; dropping them lets the
    // finished pages be rendered.
    FImages.clear();
    if (OnEndDoc)
        OnEndDoc();
    // Still 0 unless the OnEndDoc handler has already chosen a page.
    if (FCurrentPage == 0 && !FPages.empty())
        SetCurrentPage(1);
    ApplyZoomState();
    viewport()->update();
}

void TPrintPreview::BeginPicture() {
    // Adding to FPages can move the pictures in memory, so no painter may be active on one of
    // them.
    if (FPainter.isActive())
        FPainter.end();
    FPages.emplace_back();
    FPlacedImages.emplace_back();
    QPicture& page = FPages.back();
    page.setBoundingRect(QRect(QPoint(0, 0), PaperSize()));
    FPainter.begin(&page);
    if (!FCanvas)
        FCanvas = std::make_unique<TCanvas>(FPainter);
    // begin() resets the painter's settings, so the hint is set again for each page.
    FPainter.setRenderHint(QPainter::Antialiasing, false);
}

// The canvas outlives the page, so whatever the last page left in it is overwritten here. At 254
// pixels per inch a font pixel equals the page's 0.1 mm unit.
void TPrintPreview::ResetCanvas() {
    TFont font("Tahoma", 8);
    font.PixelsPerInch = int(UnitsPerInch);
    font.SetSize(8);
    FCanvas->Font = font;
    FCanvas->Pen = TPen{};
    FCanvas->Brush = TBrush{clWhite, bsClear};
    FCanvas->MoveTo(0, 0);
}

// Stores the transformation in force now; later changes to the painter do not move the image.
// Outside a document the call does nothing.
void TPrintPreview::PlaceImage(const QRect& rect, const QImage& image) {
    if (FState == psCreating && !FPlacedImages.empty())
        FPlacedImages.back().push_back({FPainter.combinedTransform(), rect, image});
}

void TPrintPreview::NewPage() {
    if (FState != psCreating)
        return;
    BeginPicture();
    ResetCanvas();
    if (OnNewPage)
        OnNewPage();
}

void TPrintPreview::SetCurrentPage(int pageNo) {
    // Without pages the range is 0 to 0; with three pages, 99 becomes 3 and 0 becomes 1.
    pageNo = std::clamp(pageNo, FPages.empty() ? 0 : 1, TotalPages());
    if (pageNo == FCurrentPage)
        return;
    FCurrentPage = pageNo;
    verticalScrollBar()->setValue(0);
    viewport()->update();
    if (OnChange)
        OnChange();
}

// At zoom 100, 254 page units, one inch, cover ScreenPixelsPerInch pixels.
double TPrintPreview::ScreenScale() const {
    return FZoom / 100.0 * ScreenPixelsPerInch / UnitsPerInch;
}

void TPrintPreview::SetZoom(int zoom) {
    // Set even when the zoom stays the same: an explicit zoom ends fitting, so a later resize
    // leaves it alone.
    FZoomState = zsZoomOther;
    zoom = std::clamp(zoom, ZoomMin, ZoomMax);
    if (zoom == FZoom)
        return;
    FZoom = zoom;
    UpdateScrollBars();
    viewport()->update();
    if (OnZoomChange)
        OnZoomChange();
}

void TPrintPreview::SetZoomState(TZoomState state) {
    FZoomState = state;
    ApplyZoomState();
}

void TPrintPreview::ApplyZoomState() {
    if (FZoomState == zsZoomOther)
        return;
    const QSize view = viewport()->size() - QSize(2 * ViewMargin, 2 * ViewMargin);
    const double unit = double(ScreenPixelsPerInch) / UnitsPerInch;
    const double byWidth = view.width() / (PaperWidth() * unit) * 100;
    const double byHeight = view.height() / (PaperHeight() * unit) * 100;
    const double zoom = FZoomState == zsZoomToWidth    ? byWidth
                        : FZoomState == zsZoomToHeight ? byHeight
                                                       : std::min(byWidth, byHeight);
    // SetZoom switches to zsZoomOther, so the fitting mode is kept aside and put back. The zoom is
    // cut, not rounded, so that the page still fits: 73.9 becomes 73. A view smaller than its
    // margins gives zero or less, which is raised to 1 and then to ZoomMin.
    const TZoomState keep = FZoomState;
    SetZoom(std::max(1, int(zoom)));
    FZoomState = keep;
}

// The range is what does not fit: a page 1000 pixels high in a view of 600 scrolls by 1000 + 20 -
// 600 = 420. The page size must be computed as in PageRectOnScreen, or the ends would not match.
void TPrintPreview::UpdateScrollBars() {
    const QSize page(int(PaperWidth() * ScreenScale()), int(PaperHeight() * ScreenScale()));
    const QSize view = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, page.width() + 2 * ViewMargin - view.width()));
    verticalScrollBar()->setRange(0, std::max(0, page.height() + 2 * ViewMargin - view.height()));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setPageStep(view.height());
}

// A page that fits with its margins is centred on that axis; otherwise the scroll value shifts it.
// Scrolled to 420 in a view of 600, a 1000-pixel page starts at 10 - 420 = -410 and ends at 590,
// leaving the margin of 10.
QRect TPrintPreview::PageRectOnScreen() const {
    const QSize page(int(PaperWidth() * ScreenScale()), int(PaperHeight() * ScreenScale()));
    const QSize view = viewport()->size();
    int x = page.width() + 2 * ViewMargin <= view.width() ? (view.width() - page.width()) / 2
                                                          : ViewMargin - horizontalScrollBar()->value();
    int y = page.height() + 2 * ViewMargin <= view.height() ? (view.height() - page.height()) / 2
                                                            : ViewMargin - verticalScrollBar()->value();
    return QRect(QPoint(x, y), page);
}

QImage TPrintPreview::PageImage(int pageNo, int width) const {
    const auto key = std::make_pair(pageNo, width);
    if (auto it = FImages.find(key); it != FImages.end())
        return it->second;
    const QSize paper = PaperSize();
    // The height follows the paper's proportions: a portrait width of 210 gives 297.
    const int height = int(std::lround(double(width) * paper.height() / paper.width()));
    QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    image.fill(Qt::white);
    // A page number out of range, or a document still being recorded, leaves the sheet white.
    if (pageNo >= 1 && pageNo <= TotalPages() && FState != psCreating) {
        QPainter painter(&image);
        ReplayPage(painter, Page(pageNo), paper, image.size(), image.logicalDpiX(), image.logicalDpiY(),
                   FPlacedImages[std::size_t(pageNo - 1)]);
    }
    // One page at a few zooms is what the view and the thumbnails ask for; more is not worth keeping.
    if (FImages.size() > 64)
        FImages.clear();
    // The size is tested before the insertion, so the map holds 65 images at most.
    FImages.emplace(key, image);
    return image;
}

void TPrintPreview::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().color(QPalette::Window));
    if (FCurrentPage < 1 || FState == psCreating)
        return;
    const QRect page = PageRectOnScreen();
    painter.fillRect(page.translated(3, 3), palette().color(QPalette::Dark));
    painter.drawImage(page.topLeft(), PageImage(FCurrentPage, page.width()));
    painter.setPen(Qt::black);
    // An outline drawn by drawRect reaches one pixel past the rectangle's width and height.
    // Growing it only to the left and top puts the frame just around the image.
    painter.drawRect(page.adjusted(-1, -1, 0, 0));
}

void TPrintPreview::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    ApplyZoomState();
    UpdateScrollBars();
}

// When the page fits in height there is nothing to scroll, so the wheel turns pages;
// SetCurrentPage stops it at both ends.
void TPrintPreview::wheelEvent(QWheelEvent* event) {
    if (verticalScrollBar()->maximum() == 0 && FCurrentPage > 0) {
        SetCurrentPage(FCurrentPage + (event->angleDelta().y() < 0 ? 1 : -1));
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

bool TPrintPreview::Replay(QPagedPaintDevice& device, int first, int last, int copies) {
    if (FState != psReady || FPages.empty())
        return false;
    first = std::clamp(first, 1, TotalPages());
    // Clamped against `first`, so a reversed range such as 5 to 2 replays page 5 alone.
    last = std::clamp(last, first, TotalPages());
    // While this state lasts, a handler that starts another replay gets false. It goes back to
    // psReady whether or not the replay succeeded.
    FState = psPrinting;
    if (OnBeforePrint)
        OnBeforePrint();
    const bool ok = ReplayPages(
        device, FPages, FPlacedImages, first - 1, last - 1, PaperSize(),
        [&](int done, int total) {
            if (OnPrintProgress)
                OnPrintProgress(done, total);
        },
        copies);
    FState = psReady;
    if (OnAfterPrint)
        OnAfterPrint();
    return ok;
}

bool TPrintPreview::PrintPages(QPrinter& printer, int first, int last) {
    // The printer is set up before the replay starts its painter and reads the page layout.
    PreparePrinter(printer, Orientation, PrintJobTitle);
    return Replay(printer, first, last);
}

bool TPrintPreview::SaveToPdf(const QString& fileName, int first, int last, int copies) {
    // QSaveFile writes to a temporary file and replaces the target on commit(), so a failed replay
    // leaves an existing file untouched.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    bool replayed = false;
    {
        // The inner block destroys the writer, which works on `file`, before the file is committed
        // or cancelled.
        QPdfWriter writer(&file);
        // 254 dpi makes one device pixel 0.1 mm, the unit of the recorded pages.
        writer.setResolution(int(UnitsPerInch));
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(Orientation == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(QString::fromStdString(PrintJobTitle));
        replayed = Replay(writer, first, last, copies);
    }
    if (!replayed) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace qelm
