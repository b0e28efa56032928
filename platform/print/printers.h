#pragma once
// The installed printers as the print system reports them, for the print window's list.
#include <string>
#include <vector>

class QPrinter;

namespace qelm {

struct TPrinterInfo {
    std::string Name;
    std::string MakeAndModel; // shown as the printer's type
    std::string Location;
    bool ToFile = false; // the PDF-file target: the job goes into a file the user names
};

// The print system's queues, asked afresh on every call, followed by the PDF-file target under the
// name given (the caller's language), which is there also when no print server answers.
std::vector<TPrinterInfo> InstalledPrinters(const std::string& fileTargetName);
// The system's default printer; empty without one.
std::string DefaultPrinterName();
// Sets a printer up for a job of our pages: A4, the orientation, the full page without margins
// and the job title.
void PreparePrinter(QPrinter& printer, int orientation, const std::string& jobTitle);

} // namespace qelm
