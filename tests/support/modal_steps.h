#pragma once
// Help to look at and answer a modal window while it runs.
#include <Qt>
#include <functional>

class QWidget;

namespace qelm::test {

// Polls while a modal window runs and calls `look` once `ready` holds.
// `everyPass`: look at every pass of the event loop, so that a state lasting one pass is not missed.
void WhenReady(std::function<bool()> ready, std::function<void()> look, bool everyPass = false);

// Sends a key press to the widget's focused control, as the keyboard does.
void PressKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

} // namespace qelm::test
