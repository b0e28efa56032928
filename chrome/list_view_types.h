#pragma once
// The sort order of a list view column and the arrow it shows.

namespace qelm {

enum TSortOrder { soNone = 0, soUp = 1, soDown = 2 };

} // namespace qelm
