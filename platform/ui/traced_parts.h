#pragma once
// Clickable parts of a widget that are no widgets of their own (tool-bar entries, tabs, menu items),
// named for the test trace, which lists them beside the window's named controls.
#include "platform/ui/geometry.h"

#include <string>
#include <vector>

namespace qelm {

struct TTracedPart {
    std::string Name;
    // In the widget's coordinates.
    TRect Rect;
    // What the part shows, for parts that a test reads (a list's rows); empty for the others.
    std::string Text = {};
};

class TTracedParts {
public:
    virtual ~TTracedParts() = default;
    // The parts on show now.
    virtual std::vector<TTracedPart> TracedParts() const = 0;
};

} // namespace qelm
