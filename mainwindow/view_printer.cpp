/*
 * Prints the pages of a view or a branch list through the print form, or explains why a view
 * cannot be printed.
 */
#include "mainwindow/view_printer.h"

#include "mainwindow/activity_view_rules.h"
#include "reports/company_list_print.h"
#include "reports/print_form.h"
#include "ui/xelt_message.h"

namespace qelm {

void TViewPrinter::PrintView(int level, bool canPrint, const TViewPages& pages) {
    if (!canPrint) {
        // An empty message means there is nothing to explain, so the request then ends silently.
        if (const std::string text = NothingExpandedMessage(TDetailLevel(level)); !text.empty())
            MsgBox.ShowError(text, &FOwner);
        return;
    }
    PrintPages(pages, PrintOrientationOf(TDetailLevel(level)));
}

void TViewPrinter::PrintPages(const TViewPages& pages, std::uint8_t orientation) {
    RunPrintForm(&FOwner, {pages, {}, orientation, {}});
}

void TViewPrinter::PrintBranchList(int listKind, const std::string& id) {
    // Without a branch id nothing is printed.
    if (!id.empty())
        PrintPages(CompanyListPages(listKind, id), 0);
}

} // namespace qelm
