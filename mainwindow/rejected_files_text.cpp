/*
 * Builds the box text for download files that a load left out.
 */
#include "mainwindow/rejected_files_text.h"

#include "startup/languages.h"

#include <algorithm>

namespace qelm {

std::string RejectedFilesMessage(const std::vector<std::string>& files) {
    if (files.empty())
        return {};
    // One file takes the first text, two or more the second; of 15 files the first 12 are named.
    std::string text = LangText(files.size() == 1 ? 3138 : 3139);
    const std::size_t listed = std::min(files.size(), RejectedFilesListed);
    for (std::size_t i = 0; i < listed; ++i)
        text += "|" + files[i];
    return text;
}

} // namespace qelm
