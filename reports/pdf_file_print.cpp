#include "reports/pdf_file_print.h"

#include "controls/xelt_question.h"
#include "platform/print/print_preview.h"
#include "platform/print/printers.h"
#include "platform/rtl/strings.h"
#include "platform/shell/save_file_dialog.h"
#include "platform/system/special_folders.h"
#include "platform/ui/qt_strings.h"
#include "startup/languages.h"
#include "startup/markup_literal.h"
#include "startup/text_tools.h"
#include "ui/save_requests.h"

#include <filesystem>

namespace qelm {

namespace {

// "File %s already exists.|Do you want to overwrite?"
constexpr int OverwriteQuestion = 1130;
// "Print to file (PDF)": the target in the printer list and the title of its save dialog.
constexpr int FileTargetText = 3795;

// The name as typed, with ".pdf" added unless it ends in it: "Tour 2024.06" keeps its ".06".
bool MayWrite(QWidget* owner, std::string& fileName) {
    if (!LowerCase(fileName).ends_with(".pdf"))
        fileName += ".pdf";
    std::error_code error;
    if (!std::filesystem::exists(fileName, error))
        return true;
    return AskYesNo(owner, Format(LangText(OverwriteQuestion), LabelLiteral(fileName)));
}

} // namespace

std::vector<TPrinterInfo> ProgramPrinters() {
    return InstalledPrinters(LangText(FileTargetText));
}

bool PrintToPdfFile(QWidget* owner, TPrintPreview& preview, int first, int last, int copies) {
    const std::string name = SafeFileName(preview.PrintJobTitle);
    const TSaveFileRequest request =
        ProgramSaveRequest(LangText(FileTargetText), "PDF (*.pdf)|*.pdf", DocumentsFolder(),
                           name.empty() ? "Qelm 3" : name, "pdf");
    std::string chosen;
    if (!ExecuteSaveFileDialog(
            owner, request, [owner](std::string& fileName) { return MayWrite(owner, fileName); }, chosen))
        return false;
    return preview.SaveToPdf(ToQString(chosen), first, last, copies);
}

} // namespace qelm
