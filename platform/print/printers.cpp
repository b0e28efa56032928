#include "platform/print/printers.h"
#include "platform/ui/qt_strings.h"
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

namespace qelm {

std::vector<TPrinterInfo> InstalledPrinters() {
    std::vector<TPrinterInfo> list;
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
        list.push_back({FromQString(info.printerName()), FromQString(info.makeAndModel()),
                        FromQString(info.location())});
    return list;
}

std::string DefaultPrinterName() {
    return FromQString(QPrinterInfo::defaultPrinterName());
}

void PreparePrinter(QPrinter& printer, int orientation, const std::string& jobTitle) {
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(orientation == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setFullPage(true);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    printer.setDocName(ToQString(jobTitle));
    printer.setCopyCount(1);
}

} // namespace qelm
