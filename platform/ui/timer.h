#pragma once
// A timer of the main thread that calls its handler every Interval milliseconds
// while enabled.
#include <QTimer>
#include <functional>

namespace qelm {

class TTimer {
public:
    TTimer();
    void SetInterval(int milliseconds);
    int Interval() const { return FTimer.interval(); }
    void SetEnabled(bool enabled);
    bool Enabled() const { return FEnabled; }
    std::function<void()> OnTimer;

private:
    void Restart();
    QTimer FTimer;
    bool FEnabled = true;
};

} // namespace qelm
