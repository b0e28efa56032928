#pragma once
// The pictures of the statistics wizard's first page: reduced pages of the four kinds of printout,
// drawn by the printout itself from made-up values.
#include <QImage>
#include <string>

namespace qelm {

// "Inf561", "InfAll", "AvgWrkDrv" or "AvgWrkZwg" for an entry code; empty for other codes.
std::string StatPictureKey(const std::string& code);
// 278 pixels on the long side; a null image for an empty key.
QImage StatKindPicture(const std::string& pictureKey);

} // namespace qelm
