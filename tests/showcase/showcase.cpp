/*
 * Keeps a table from entry names to render functions, filled by registrations at start-up, and
 * supplies the helpers those functions use to turn live widgets into images. The grabbing helpers
 * end in GrabShown, which runs the OnWindowShown hook before it takes the pixels, so a check sees
 * the same state as the picture. The stacking helpers combine finished pictures, and the language
 * helper wraps a whole rendering.
 */
#include "tests/showcase/showcase.h"
#include "startup/languages.h"
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <map>

namespace qelm::showcase {

namespace {

// The function-local static is built on first use, so a registration from another file's static
// initialiser finds a constructed map whatever the initialisation order.
std::map<std::string, TRenderEntry>& Entries() {
    static std::map<std::string, TRenderEntry> entries;
    return entries;
}

constexpr int Gap = 8;

} // namespace

std::function<void(QWidget& window)> OnWindowShown;

// emplace keeps the first renderer of a name; registering the name again returns false and changes
// nothing.
bool RegisterEntry(const std::string& name, TRenderEntry render) {
    return Entries().emplace(name, std::move(render)).second;
}

std::vector<std::string> EntryNames() {
    std::vector<std::string> names;
    for (const auto& [name, render] : Entries())
        names.push_back(name);
    return names;
}

const TRenderEntry* FindEntry(const std::string& name) {
    const auto it = Entries().find(name);
    return it == Entries().end() ? nullptr : &it->second;
}

QImage GrabWidget(QWidget& widget) {
    widget.show();
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    return GrabShown(widget);
}

QImage GrabShown(QWidget& window) {
    if (OnWindowShown)
        OnWindowShown(window);
    return window.grab().toImage();
}

QImage StackImages(const std::vector<QImage>& images) {
    int width = 0, height = 0;
    for (const QImage& image : images) {
        width = std::max(width, image.width());
        height += image.height() + Gap;
    }
    // Images of 100x50 and 80x30 give a sheet of 116x104: the loop sums 58 + 38, and the top gap
    // adds 8.
    QImage result(width + 2 * Gap, height + Gap, QImage::Format_RGB32);
    result.fill(Qt::white);
    QPainter painter(&result);
    int y = Gap;
    for (const QImage& image : images) {
        painter.drawImage(Gap, y, image);
        y += image.height() + Gap;
    }
    return result;
}

QImage RowOfImages(const std::vector<QImage>& images) {
    int width = 0, height = 0;
    for (const QImage& image : images) {
        width += image.width() + Gap;
        height = std::max(height, image.height());
    }
    QImage result(width + Gap, height + 2 * Gap, QImage::Format_RGB32);
    result.fill(Qt::white);
    QPainter painter(&result);
    int x = Gap;
    for (const QImage& image : images) {
        painter.drawImage(x, Gap, image);
        x += image.width() + Gap;
    }
    return result;
}

QImage RenderInLanguage(int language, const std::function<QImage()>& render) {
    // Under the label check the language is the check's own.
    const bool own = Languages == nullptr;
    if (own) {
        Languages = std::make_unique<TLibLanguages>(QELM_BIN_DIR, language);
        Languages->SelectLanguage(language);
    }
    QImage picture = render();
    if (own)
        Languages.reset();
    return picture;
}

QImage GrabModal(const std::function<void()>& open) {
    QImage picture;
    QTimer grabber;
    grabber.setInterval(100);
    // The timer goes on ticking inside the dialog's own event loop while open() blocks. A tick
    // that finds no modal dialog yet does nothing, and the next one tries again.
    QObject::connect(&grabber, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        picture = GrabShown(*dialog);
        grabber.stop();
        dialog->close();
    });
    grabber.start();
    open();
    return picture;
}

} // namespace qelm::showcase
