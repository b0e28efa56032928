#include "platform/ui/timer.h"

namespace qelm {

TTimer::TTimer() {
    FTimer.setInterval(1000);
    QObject::connect(&FTimer, &QTimer::timeout, [this] {
        if (OnTimer)
            OnTimer();
    });
    Restart();
}

void TTimer::SetInterval(int milliseconds) {
    FTimer.setInterval(milliseconds);
    Restart();
}

void TTimer::SetEnabled(bool enabled) {
    FEnabled = enabled;
    Restart();
}

void TTimer::Restart() {
    // As the class library's timer: an interval of 0 stops it.
    if (FEnabled && FTimer.interval() > 0)
        FTimer.start();
    else
        FTimer.stop();
}

} // namespace qelm
