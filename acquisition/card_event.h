#pragma once
// One change of a reader's card as its watcher thread sees it: the value that crosses from the
// thread to the main thread.

#include <cstdint>
#include <functional>
#include <string>

namespace qelm {

struct TCardEvent {
    std::string Reader;
    std::uint8_t State = 0; // a card state (csPresent, csEmpty, ...)
    std::string Atr;        // the raw answer to reset of a present card
    // The reader object that saw it: one of the same name built later takes no stale state.
    std::uint64_t ReaderSerial = 0;
};

// Called on a reader thread; hands the event to the main thread.
using TCardEventPost = std::function<void(TCardEvent event)>;

} // namespace qelm
