#pragma once
// Opening things for the user through the desktop. Nothing here runs a
// program: web and mail links open as URLs, folders as folders, help pages as
// local HTML files in the browser.
#include <string>

namespace qelm {

// An http:, https: or mailto: URL; anything else is refused.
bool OpenLink(const std::string& url);
// An e-mail address, opened as a mailto: URL.
bool OpenMailAddress(const std::string& address);
// An existing local folder; a file or a missing path is refused.
bool OpenFolder(const std::string& path);
// An existing regular file, in the program the desktop opens it with.
bool OpenDocument(const std::string& path);
// An existing local .htm or .html file, in the browser.
bool OpenHtmlFile(const std::string& path);

} // namespace qelm
