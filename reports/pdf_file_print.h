#pragma once
// Printing on the PDF-file target of the printer list: the user names the file in the save
// dialog, and the pages go into it as a print job would put them on paper.

#include "platform/print/printers.h"

#include <string>
#include <vector>

class QWidget;

namespace qelm {

class TPrintPreview;

// The printers of the print system and the PDF-file target, named in the user's language.
std::vector<TPrinterInfo> ProgramPrinters();

// Pages first..last, the range `copies` times over, into a PDF file the user chooses; an existing
// file is replaced only after the user agrees. False when the user cancelled or the file could not
// be written.
bool PrintToPdfFile(QWidget* owner, TPrintPreview& preview, int first, int last, int copies);

} // namespace qelm
