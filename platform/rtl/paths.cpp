/*
 * Splits and rebuilds "/"-separated paths purely as text. ExtractFileExt and ChangeFileExt both
 * ask ExtensionDot for the cut, so they agree on where an extension starts.
 */
#include "platform/rtl/paths.h"

namespace qelm {

std::string IncludeTrailingPathDelimiter(std::string_view path) {
    std::string out(path);
    if (!out.empty() && out.back() != '/')
        out += '/';
    return out;
}

std::string ExcludeTrailingPathDelimiter(std::string_view path) {
    // Only one separator goes, so "a//" becomes "a/".
    if (path.size() > 1 && path.back() == '/')
        path.remove_suffix(1);
    return std::string(path);
}

std::string ExtractFileName(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string ExtractFilePath(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

std::size_t ExtensionDot(std::string_view path) {
    const std::size_t dot = path.find_last_of('.');
    const std::size_t slash = path.find_last_of('/');
    // In "a.b/c" the dot is at 1 and the slash at 3: it belongs to the folder.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return std::string_view::npos;
    return dot;
}

std::string ExtractFileExt(std::string_view path) {
    const std::size_t dot = ExtensionDot(path);
    return dot == std::string_view::npos ? std::string() : std::string(path.substr(dot));
}

std::string ChangeFileExt(std::string_view path, std::string_view extension) {
    // Without an extension, npos makes substr keep the whole path, so "a" with ".txt" becomes
    // "a.txt".
    return std::string(path.substr(0, ExtensionDot(path))) + std::string(extension);
}

} // namespace qelm
