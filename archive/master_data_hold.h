#pragma once
// A run that lets the window handle events holds the master data in memory while it lasts: the
// records it took stay where they are, and a reload asked for meanwhile waits for the last hold to
// end. Main thread only.

namespace qelm {

class TMasterDataHold {
public:
    TMasterDataHold();
    ~TMasterDataHold();
    TMasterDataHold(const TMasterDataHold&) = delete;
    TMasterDataHold& operator=(const TMasterDataHold&) = delete;

    static bool Held();
};

} // namespace qelm
