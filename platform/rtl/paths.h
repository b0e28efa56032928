#pragma once

// Path strings. Paths use "/", and a folder path that must end in a separator ends in "/".

#include <cstddef>
#include <string>
#include <string_view>

namespace qelm {

// The path with a final "/" added when it has none; an empty path stays empty.
std::string IncludeTrailingPathDelimiter(std::string_view path);
// The path without its final "/" ("/" itself stays).
std::string ExcludeTrailingPathDelimiter(std::string_view path);
// The name after the last "/".
std::string ExtractFileName(std::string_view path);
// The folder part up to and including the last "/"; empty when there is none.
std::string ExtractFilePath(std::string_view path);
// The position of the extension's "." in the name after the last "/"; npos when it has none.
std::size_t ExtensionDot(std::string_view path);
// The extension of the name with its ".", or empty.
std::string ExtractFileExt(std::string_view path);
// The path with its extension replaced by `extension` (given with its ".").
std::string ChangeFileExt(std::string_view path, std::string_view extension);

} // namespace qelm
