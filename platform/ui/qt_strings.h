#pragma once
// The one pair of conversions between the program's UTF-8 texts and Qt's.
#include <QString>
#include <string>

namespace qelm {

inline QString ToQString(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
inline std::string FromQString(const QString& s) { return s.toStdString(); }

} // namespace qelm
