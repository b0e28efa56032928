#pragma once
// The program's help: HTML pages of the current language opened in the browser.
#include <string>

class QWidget;

namespace qelm {

class TXeltHelp {
public:
    // folder ends with "/".
    explicit TXeltHelp(std::string folder) : Folder(std::move(folder)) {}

    // The help of the current language lives in a folder named after its help
    // file (text 1050) without the extension: "zeq_eng/" for "zeq_eng.chm".
    std::string HelpFolder() const;
    // <help folder>/<page>.htm; an empty page opens "index.htm".
    std::string PagePath(const std::string& page) const;
    // True when the page opened or the missing-help message was shown; false
    // after a failure message.
    bool ShowTopic(QWidget* owner, const std::string& page) const;

    std::string Folder;
};

} // namespace qelm
