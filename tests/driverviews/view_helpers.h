#pragma once

// What the view tests share: fixed text metrics (every character 6 px wide, lines 13 px high),
// mouse events, pictures of a widget and the words it draws, read back from a PDF.

#include "platform/ui/text_metrics.h"
#include "tests/platform/print/pdf_tools.h"

#include <QImage>
#include <QWidget>
#include <vector>

namespace qelm::test {

class TFixedMetricsScope {
public:
    TFixedMetricsScope() { SetTextMetrics(&FMetrics); }
    ~TFixedMetricsScope() { SetTextMetrics(nullptr); }

private:
    TFixedTextMetrics FMetrics{6, 11, 2};
};

// A mouse event at p; a press or double click holds the button down, a move or release none.
void Send(QWidget& w, QEvent::Type type, QPoint p, Qt::MouseButton button = Qt::LeftButton,
          Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void Click(QWidget& w, QPoint p, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The widget painted offscreen.
QImage Picture(QWidget& widget);
// The widget painted into a picture and replayed into a PDF; boxes in the widget's pixels.
std::vector<TPdfWord> WidgetWords(QWidget& widget);
// The words joined by blanks, in reading order of pdftotext.
QString WidgetText(QWidget& widget);
// The first word that starts with `text`; none when there is none.
const TPdfWord* FindWord(const std::vector<TPdfWord>& words, const QString& text);

} // namespace qelm::test
