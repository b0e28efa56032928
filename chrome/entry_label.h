#pragma once
// A caption alone on a tool bar; it never reacts to the mouse.
#include "chrome/entry_s.h"

namespace qelm {

class TEntryLabel : public TEntryS {
public:
    explicit TEntryLabel(std::string caption);
    void Paint(TCanvas& canvas, TRect rect) override;
};

} // namespace qelm
