/*
 * Drives widgets with synthetic mouse events and turns what they paint into an image or a list of
 * words. For the words, the painting is recorded as a picture, replayed into a one-page PDF and
 * read back with PdfWords; WidgetText and FindWord work on that result.
 */
#include "tests/driverviews/view_helpers.h"

#include "tests/support/temp_dir.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>

namespace qelm::test {

void Send(QWidget& w, QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    // Qt keeps the button that caused an event apart from the buttons held after it, so a release
    // names its button but holds none.
    const bool pressed = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    QMouseEvent e(type, QPointF(p), QPointF(w.mapToGlobal(p)),
                  type == QEvent::MouseMove ? Qt::NoButton : button,
                  pressed ? Qt::MouseButtons(button) : Qt::NoButton, modifiers);
    QApplication::sendEvent(&w, &e);
}

void Click(QWidget& w, QPoint p, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    Send(w, QEvent::MouseButtonPress, p, button, modifiers);
    Send(w, QEvent::MouseButtonRelease, p, button, modifiers);
}

QImage Picture(QWidget& widget) {
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    widget.render(&image);
    return image;
}

std::vector<TPdfWord> WidgetWords(QWidget& widget) {
    QPicture picture;
    {
        // The painter has to end before the picture is replayed, hence the inner block.
        QPainter painter(&picture);
        widget.render(&painter);
    }
    TTempDir folder;
    const std::filesystem::path file = folder.Path() / "widget.pdf";
    {
        // Leaving this block ends the painter and then the writer, which completes the file before
        // PdfWords opens it.
        QPdfWriter writer(QString::fromStdString(file.string()));
        writer.setResolution(96);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        // At 96 dots per inch one unit of the writer is one widget pixel; the page size needs
        // points, so 200 pixels become 150.
        writer.setPageSize(
            QPageSize(QSizeF(widget.width() * 72.0 / 96, widget.height() * 72.0 / 96), QPageSize::Point));
        QPainter painter(&writer);
        painter.drawPicture(0, 0, picture);
    }
    std::vector<TPdfWord> words = PdfWords(file, 1);
    // Boxes arrive with 254 units to the inch, so 254 becomes 96 pixels.
    const double scale = 96.0 / 254;
    for (TPdfWord& word : words) {
        // Fonts may join these letters into one ligature character, which a search for the plain
        // letters would miss.
        word.Text.replace(QChar(0xFB01), "fi").replace(QChar(0xFB02), "fl");
        word.Box = QRectF(word.Box.left() * scale, word.Box.top() * scale, word.Box.width() * scale,
                          word.Box.height() * scale);
    }
    return words;
}

QString WidgetText(QWidget& widget) {
    QStringList texts;
    for (const TPdfWord& word : WidgetWords(widget))
        texts << word.Text;
    return texts.join(' ');
}

const TPdfWord* FindWord(const std::vector<TPdfWord>& words, const QString& text) {
    // The result points into words and is valid only while that vector lives unchanged.
    for (const TPdfWord& word : words)
        if (word.Text.startsWith(text))
            return &word;
    return nullptr;
}

} // namespace qelm::test
