#pragma once
#include <functional>

namespace qelm {

class TPrintPreview;

// Draws the pages of a printout into the preview, starting further pages itself.
using TPageBuilder = std::function<void(TPrintPreview& preview)>;

} // namespace qelm
