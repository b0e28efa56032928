#pragma once
// The progress bar of a card read: each file of the card takes its share of the bar by its size,
// and the bar never runs backwards except to 0.

namespace qelm {

class TCardReadProgress {
public:
    // A file of `size` bytes starts after `done` of `total`; the bar's position.
    int PartStarted(int done, int size, int total);
    // The percent of the file being read; the bar's position.
    int Progress(int percent);

private:
    int FStart = 0;
    int FSpan = 0;
    int FPosition = 0;
};

} // namespace qelm
