/*
 * Fills in the language-dependent parts of a save dialog: captions looked up at each call, and the
 * workbook filter built from a translated text.
 */
#include "ui/save_requests.h"
#include "startup/languages.h"

namespace qelm {

TSaveFileRequest ProgramSaveRequest(const std::string& title, const std::string& filter,
                                    const std::string& folder, const std::string& fileName,
                                    const std::string& extension) {
    TSaveFileRequest request;
    request.Title = title;
    request.Filter = filter;
    request.StartFolder = folder;
    request.FileName = fileName;
    request.DefaultExtension = extension;
    request.SaveCaption = LangText(1735);
    request.CancelCaption = LangText(1003);
    request.TypeLabel = LangText(1736) + ":";
    request.NameLabel = LangText(1433) + ":";
    request.FolderLabel = LangText(1737) + ":";
    return request;
}

std::string WorkbookFilter() {
    std::string caption = LangText(2691);
    caption = caption.substr(0, caption.find('|'));
    // The closing bracket keeps an existing "*.xlsx)" from matching: "Books (*.xls)|*.xls" becomes
    // "Books (*.xlsx)|*.xlsx", and a caption without the pattern stays as it is.
    if (auto at = caption.find("*.xls)"); at != std::string::npos)
        caption.replace(at, 6, "*.xlsx)");
    return caption + "|*.xlsx";
}

} // namespace qelm
