#pragma once
// Cursor shapes by the program's names, and the hourglass while work runs.
#include <Qt>

namespace qelm {

enum TCursor { crDefault, crArrow, crHandPoint, crHourGlass, crSizeNWSE, crHSplit };

Qt::CursorShape ToQtCursor(TCursor cursor);

// Shows the hourglass for its lifetime; nested ones stack.
class THourglass {
public:
    THourglass();
    ~THourglass();
    THourglass(const THourglass&) = delete;
    THourglass& operator=(const THourglass&) = delete;
};

} // namespace qelm
