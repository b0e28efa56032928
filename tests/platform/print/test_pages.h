#pragma once
// Pages that tell which page they are: page n carries a black square 10 mm wide at x = 100 n,
// y = 1000 (0.1 mm).
#include "platform/print/print_preview.h"
#include <cmath>

namespace qelm::test {

inline constexpr int SquareTop = 1000;
inline constexpr int SquareSize = 100;

// The squares of pages 1..count; the document is open and its first page begun.
inline void DrawSquarePages(TPrintPreview& preview, int count) {
    for (int page = 1; page <= count; ++page) {
        if (page > 1)
            preview.NewPage();
        TCanvas& c = preview.Canvas();
        c.Brush = {clBlack, bsSolid};
        c.Pen.Style = psClear;
        c.Rectangle(100 * page, SquareTop, 100 * page + SquareSize, SquareTop + SquareSize);
        c.Brush.Style = bsClear;
        c.Pen.Style = psSolid;
    }
}

// A whole document of square pages.
inline void DrawTestPages(TPrintPreview& preview, int count) {
    preview.BeginDoc();
    DrawSquarePages(preview, count);
    preview.EndDoc();
}

// The page a rendered sheet shows, from where its square stands.
inline int PageOfSquare(int darkColumn, int dpi) {
    return darkColumn < 0 ? 0 : int(std::lround(darkColumn * 254.0 / dpi / 100.0));
}

} // namespace qelm::test
