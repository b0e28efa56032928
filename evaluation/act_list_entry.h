#pragma once

// What the driver and the vehicle activity-list trees share: a node's visibility and a row's drawn
// bounds.

#include <cstdint>

namespace qelm {

struct TActRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
};

class TActListEntry {
public:
    virtual ~TActListEntry() = default;
    virtual void SetVisible(bool value) { Visible = value; }

    bool Visible = true;
};

} // namespace qelm
