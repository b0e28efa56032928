#pragma once
// The period dialog that the interval bars of both activity pages open, one at a time over the
// window, which is activated again afterwards.

#include <functional>
#include <string>

class QWidget;

namespace qelm {

struct TIntervalChoice;

class TIntervalDialog {
public:
    // Runs a window's entry unless a window of that class is open; false when it did not run.
    using TRunOnce = std::function<bool(const std::string& className, const std::function<void()>& run)>;

    TIntervalDialog(QWidget& owner, TRunOnce runOnce) : FOwner(owner), FRunOnce(std::move(runOnce)) {}

    // True when the dialog was confirmed with a change of the choice.
    bool Edit(TIntervalChoice& choice);

private:
    QWidget& FOwner;
    TRunOnce FRunOnce;
};

} // namespace qelm
