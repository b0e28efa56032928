/*
 * Builds the load's error text: no files give an empty string, one file takes header 3138, several
 * take 3139.
 */
#include "mainwindow/details/rejected_files_text.h"

#include "startup/languages.h"
#include "startup/names_message.h"

namespace qelm {

std::string RejectedFilesMessage(const std::vector<std::string>& files) {
    if (files.empty())
        return {};
    return NamesMessage(LangText(files.size() == 1 ? 3138 : 3139), files);
}

} // namespace qelm
