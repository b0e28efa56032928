/*
 * Maps a page name to a file in the current language's help folder and opens it, reporting a
 * missing folder, a missing page or a failed open in the message box.
 */
#include "ui/xelt_help.h"
#include "platform/shell/shell_open.h"
#include "startup/languages.h"
#include "ui/xelt_message.h"
#include <filesystem>

namespace qelm {

std::string TXeltHelp::HelpFolder() const {
    return Folder + std::filesystem::path(LangText(1050)).stem().string() + "/";
}

std::string TXeltHelp::PagePath(const std::string& page) const {
    std::string name = page.empty() ? "index" : page;
    // Only ".htm" is dropped, so that it is not doubled: "print.htm" and "print" both give
    // "print.htm".
    if (std::filesystem::path(name).extension() == ".htm")
        name = std::filesystem::path(name).replace_extension().string();
    // A page is a name, never a way out of the help folder.
    return HelpFolder() + std::filesystem::path(name).filename().string() + ".htm";
}

bool TXeltHelp::ShowTopic(QWidget* owner, const std::string& page) const {
    std::error_code error;
    if (!std::filesystem::is_directory(HelpFolder(), error)) {
        MsgBox.ShowError(LangText(1361), owner);
        return true;
    }
    const std::string path = PagePath(page);
    const bool exists = std::filesystem::is_regular_file(path, error);
    if (exists && OpenHtmlFile(path))
        return true;
    // 1048 is for a page that exists but did not open, 1049 for a page that was not found.
    MsgBox.ShowError(LangText(exists ? 1048 : 1049), owner);
    return false;
}

} // namespace qelm
