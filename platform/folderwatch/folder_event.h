#pragma once

// A wake-up event between the threads of this process: auto-reset, initially not signalled.
// It lives on an eventfd, so no other process can open or signal it.

namespace qelm {

class TFolderEvent {
public:
    TFolderEvent();
    ~TFolderEvent();
    TFolderEvent(const TFolderEvent&) = delete;
    TFolderEvent& operator=(const TFolderEvent&) = delete;

    void Signal();
    void Reset();
    // Readable while signalled; for waiting together with folder notifications.
    int Handle() const { return FHandle; }

private:
    int FHandle = -1;
};

} // namespace qelm
