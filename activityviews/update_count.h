#pragma once
// Nesting depth of a view's BeginUpdate/EndUpdate brackets, so the view redoes its layout
// once when the outermost bracket closes.

namespace qelm {

class TUpdateCount {
public:
    void Begin() {
        if (FCount < 0)
            FCount = 0;
        ++FCount;
    }
    // True when the outermost bracket closes; an unbalanced End stays at zero.
    bool End() {
        if (FCount > 0)
            --FCount;
        return FCount == 0;
    }
    int Count() const { return FCount; }
    bool Idle() const { return FCount <= 0; }
    void Reset() { FCount = 0; }

private:
    int FCount = 0;
};

} // namespace qelm
