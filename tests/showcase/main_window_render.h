#pragma once
// The main window of the showcase entries: configured, on screen size, its lists loaded by the
// main loop over whatever archive the caller laid down; `stage` then picks what it shows.

#include <QImage>
#include <functional>

namespace qelm {
class THobixMainForm_2934;
}

namespace qelm::showcase {

QImage RenderMainWindow(const std::function<void(THobixMainForm_2934& form)>& stage, int ticks = 4);

} // namespace qelm::showcase
