#pragma once
// Files on the clipboard as file managers paste them: a URI list, the GNOME copy form and the
// paths as plain text, one a line.
#include <string>
#include <vector>

class QMimeData;

namespace qelm {

// The caller owns the result.
QMimeData* FileListMimeData(const std::vector<std::string>& paths);
void FilesToClipboard(const std::vector<std::string>& paths);

} // namespace qelm
