#pragma once
// The showcase's entries: each renders one window, dialog or view with fixture data.
// An entry file registers its entries at start-up with QELM_SHOWCASE_ENTRY.
#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qelm::showcase {

// Builds the picture of one entry; a null image counts as a failure.
using TRenderEntry = std::function<QImage()>;

bool RegisterEntry(const std::string& name, TRenderEntry render);
std::vector<std::string> EntryNames();
const TRenderEntry* FindEntry(const std::string& name);

// Shows a widget offscreen, lets it lay out and paint, and grabs it.
QImage GrabWidget(QWidget& widget);
// Grabs a window or view an entry has shown, once the label check has looked at it.
QImage GrabShown(QWidget& window);
// Pictures one below the other on a white ground, 8 px apart, for entries of several states.
QImage StackImages(const std::vector<QImage>& images);
// Pictures side by side, 8 px apart.
QImage RowOfImages(const std::vector<QImage>& images);
// Runs a modal dialog started by `open` and grabs it once it shows, then closes it.
QImage GrabModal(const std::function<void()>& open);
// The picture rendered with the language library of that number (9 English, 7 German, 24 Romanian).
QImage RenderInLanguage(int language, const std::function<QImage()>& render);
// Called with each window, dialog or editor an entry shows, right before it is grabbed.
extern std::function<void(QWidget& window)> OnWindowShown;

} // namespace qelm::showcase

#define QELM_SHOWCASE_CONCAT2(a, b) a##b
#define QELM_SHOWCASE_CONCAT(a, b) QELM_SHOWCASE_CONCAT2(a, b)
#define QELM_SHOWCASE_ENTRY(name, render)                                                                    \
    static const bool QELM_SHOWCASE_CONCAT(showcaseEntry, __LINE__) = ::qelm::showcase::RegisterEntry(name, render)
