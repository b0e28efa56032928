#include "chrome/tool_bar_layout.h"
#include <numeric>

namespace qelm {

namespace {

// Entries from the last backwards take the narrower widths until the sum fits;
// true when it did, with the entries before k in `wide` and the rest in `narrow`.
bool FallBack(std::vector<int>& modes, std::span<const int> from, std::span<const int> to, int& sum,
              int width, int wide, int narrow) {
    for (int k = int(modes.size()) - 1; k >= 0; --k) {
        sum += to[std::size_t(k)] - from[std::size_t(k)];
        if (sum <= width) {
            for (int i = 0; i < int(modes.size()); ++i)
                modes[std::size_t(i)] = i < k ? wide : narrow;
            return true;
        }
    }
    return false;
}

} // namespace

std::vector<int> ToolBarModes(std::span<const int> icon, std::span<const int> shortWidth,
                              std::span<const int> full, int width) {
    std::vector<int> modes(full.size(), dmFull);
    int sum = std::accumulate(full.begin(), full.end(), 0);
    if (sum <= width || FallBack(modes, full, shortWidth, sum, width, dmFull, dmShort) ||
        FallBack(modes, shortWidth, icon, sum, width, dmShort, dmIcon))
        return modes;
    return std::vector<int>(full.size(), dmIcon);
}

} // namespace qelm
