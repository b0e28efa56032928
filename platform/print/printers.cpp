#include "platform/print/printers.h"
#include "platform/ui/qt_strings.h"
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

namespace qelm {

std::vector<TPrinterInfo> InstalledPrinters(const std::string& fileTargetName) {
    std::vector<TPrinterInfo> list;
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
        list.push_back({FromQString(info.printerName()), FromQString(info.makeAndModel()),
                        FromQString(info.location()), false});
    list.push_back({fileTargetName, "PDF", "", true});
    return list;
}

std::string DefaultPrinterName() {
    return FromQString(QPrinterInfo::defaultPrinterName());
}

// A landscape job goes out upright on a sheet of A4 turned, not as a landscape job: queues that
// write PDF files turned such a page onto portrait A4, and a printer that knows no such sheet
// turns it onto its A4 paper itself.
void PreparePrinter(QPrinter& printer, int orientation, const std::string& jobTitle) {
    const QPageSize a4(QPageSize::A4);
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageSize(orientation == 1 ? QPageSize(a4.size(QPageSize::Millimeter).transposed(),
                                                     QPageSize::Millimeter, QString(), QPageSize::ExactMatch)
                                         : a4);
    printer.setFullPage(true);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    printer.setDocName(ToQString(jobTitle));
    printer.setCopyCount(1);
}

} // namespace qelm
