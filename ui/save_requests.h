#pragma once
// The save-file dialog as the program shows it: its own captions for the buttons and labels, and
// the workbook filter.
#include "platform/shell/save_file_dialog.h"

#include <string>

namespace qelm {

TSaveFileRequest ProgramSaveRequest(const std::string& title, const std::string& filter,
                                    const std::string& folder, const std::string& fileName,
                                    const std::string& extension);
// Text 2691's caption with the pattern of the workbooks written: "*.xlsx".
std::string WorkbookFilter();

} // namespace qelm
