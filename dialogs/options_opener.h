#pragma once
// The questions' settings link opens the options dialog through the main window, which sits
// above this folder and sets itself here while it lives.

namespace qelm {

class TOptionsOpener {
public:
    virtual ~TOptionsOpener() = default;
    // The options dialog on a category; true when confirmed.
    virtual bool ShowOptions(int category) = 0;
};

// Nullptr while no main window lives; the link then answers false.
void SetOptionsOpener(TOptionsOpener* opener);

} // namespace qelm
