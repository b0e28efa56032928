#pragma once
// Reduced sample pages of the report kinds, drawn in code: 197 x 278 for portrait kinds,
// 278 x 197 for landscape ones; a null image for codes without a report.
#include <QImage>
#include <string>

namespace qelm {

QImage SamplePicture(const std::string& code);

} // namespace qelm
