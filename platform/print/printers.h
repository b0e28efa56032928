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
};

// Asks the print system afresh on every call; empty when no server answers.
std::vector<TPrinterInfo> InstalledPrinters();
// The system's default printer; empty without one.
std::string DefaultPrinterName();
// Sets a printer up for a job of our pages: A4, the orientation, the full page without margins
// and the job title.
void PreparePrinter(QPrinter& printer, int orientation, const std::string& jobTitle);

} // namespace qelm
