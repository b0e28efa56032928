#include "activityviews/log_row_kind.h"

#include <string_view>

namespace qelm {

TLogRowKind LogRowKind(const std::string& key) {
    // The first character of each kind after None, in the order of the kinds.
    constexpr std::string_view codes = "213[|](*)";
    const std::size_t at = key.empty() ? std::string_view::npos : codes.find(key[0]);
    return at == std::string_view::npos ? TLogRowKind::None : TLogRowKind(at + 1);
}

char LogRowSlot(const std::string& key) {
    return key.size() > 1 ? key[1] : '0';
}

} // namespace qelm
