/*
 * Shows the problems of a signature check as rows, uploads the files of the selected rows and
 * prints the list. Execute copies the problems into FProblems, and the rows keep pointers into
 * that copy, so it must stay unchanged while they are in use. A selection passes from rows to
 * problems, then to distinct archive paths, and finally to the paths that exist on disk. Printing
 * reads the texts back from the list and the header labels instead. ShowSignatureErrors creates
 * and runs the window.
 */
#include "dialogs/sig_error_form.h"
#include "archive/archive_names.h"
#include "chrome/entry_s.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "chrome/section.h"
#include "controls/zeq_bottom_panel.h"
#include "controls/zeq_button.h"
#include "controls/zeq_label.h"
#include "controls/zeq_simple_title_panel.h"
#include "platform/print/print_preview.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/open_dialogs.h"
#include "reports/pdf_file_print.h"
#include "reports/print_form.h"
#include "startup/languages.h"
#include "startup/registry_store.h"
#include "startup/settings.h"
#include "ui/xelt_message.h"
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <set>

namespace qelm {

namespace {

// "None of the selected files is in the archive."
constexpr int TextNoSelectedFileLeft = 3825;
// Distance from the panel's right edge to the left edge of the print button.
constexpr int PrintFromRight = 256;
// Width that the two columns leave free in the list.
constexpr int DescriptionSpare = 20;

// Negative or above 500 falls back to the default.
int ReadWidth(const std::string& value) {
    const int width = RegReadInteger(value, 300);
    return width < 0 || width > 500 ? 300 : width;
}

// The text cut to the width, ending in "..." when it was longer.
QString Fitted(TCanvas& canvas, const QString& text, int width) {
    if (canvas.TextWidth(text) <= width)
        return text;
    // Binary search for the longest beginning that fits together with the dots. Rounding the
    // middle up is what ends the loop: with low 4 and high 5 it tries 5, while rounding down would
    // try 4 again and again. If not even one character fits, low stays 0 and the dots stand alone.
    int low = 0, high = int(text.size());
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (canvas.TextWidth(text.left(middle) + "...") <= width)
            low = middle;
        else
            high = middle - 1;
    }
    return text.left(low) + "...";
}

// The printed list in 0.1 mm on the landscape page.
class TProblemPrintout {
public:
    // Both arguments are kept as references, so the preview and the rows must outlive this object.
    TProblemPrintout(TPrintPreview& preview, const std::vector<std::pair<QString, QString>>& rows)
        : FPreview(preview), FRows(rows) {}

    void Print(const std::string& line1, const std::string& line2) {
        // Comes first because the margins, the font and the line step set here are used for all
        // positions below.
        SetUpPage();
        TCanvas& c = FPreview.Canvas();
        c.Font.Style = fsBold;
        const QString time = QString::fromStdString(FormatDateTime("yyyy-mm-dd hh:nn", Now()));
        c.TextOut(FRight - c.TextWidth(time), FTop, time);
        c.TextOut(FLeft, FTop, "Qelm 3");
        const QString headers[] = {QString::fromStdString(LangText(1433)),
                                   QString::fromStdString(LangText(1434))};
        // Measured while the font is still bold, as the heading is printed; the rows are measured
        // in the normal style they use.
        int column1 = c.TextWidth(headers[0]);
        c.Font.Style = 0;
        for (const auto& row : FRows)
            column1 = std::max(column1, c.TextWidth(row.first));
        // The first column is as wide as its widest text plus 40, but at most 1250, which is 125
        // mm. A widest text of 600 puts the border 640 right of the left margin.
        FBorder = FLeft + std::min(column1 + 40, 1250);
        int y = FTop + 2 * FStep;
        c.TextOut(FLeft, y, QString::fromStdString(line1));
        y += FStep;
        c.TextOut(FLeft, y, QString::fromStdString(line2));
        y += 2 * FStep;
        c.Font.Style = fsBold;
        HorizontalLine(y);
        // The rows start FLine + 25 below this point, so the lines reach 5 into the first row and
        // leave no gap in the frame.
        VerticalLines(y, y + FLine + 30);
        c.TextOut(FLeft + 20, y + 5, headers[0]);
        c.TextOut(FBorder + 40 + 20, y + 5, headers[1]);
        c.Font.Style = 0;
        y += FLine + 15;
        HorizontalLine(y);
        y += 10;
        PrintRows(y);
    }

private:
    // Leaves 25 mm free on the left and 15 mm on the other sides. FBorder is not touched, so the
    // columns stay aligned when PrintRows calls this again for a further page.
    void SetUpPage() {
        TCanvas& c = FPreview.Canvas();
        const TRect page = FPreview.PageBounds();
        FLeft = page.Left + 250;
        FTop = page.Top + 150;
        FRight = page.Right - 150;
        FBottom = page.Bottom - 150;
        c.Font.Name = "Tahoma";
        c.Font.SetSize(10);
        c.Font.Color = clBlack;
        c.Pen.Color = clBlack;
        c.Brush.Style = bsClear;
        // Measured after the font is set, since row height and spacing derive from it: an FLine of
        // 40 gives an FStep of 48.
        FLine = c.TextHeight("Xq") + 1;
        FStep = int(std::lround(1.2 * FLine));
    }

    void HorizontalLine(int y) {
        FPreview.Canvas().MoveTo(FLeft, y);
        FPreview.Canvas().LineTo(FRight, y);
    }

    void VerticalLines(int top, int bottom) {
        for (int x : {FLeft, FBorder, FRight}) {
            FPreview.Canvas().MoveTo(x, top);
            FPreview.Canvas().LineTo(x, bottom);
        }
    }

    void PrintRows(int y) {
        TCanvas& c = FPreview.Canvas();
        // The same offset that Print uses for the second heading, so heading and descriptions line
        // up.
        const int textLeft = FBorder + 40 + 20;
        const int textWidth = FRight - 40 - textLeft;
        for (std::size_t i = 0; i < FRows.size(); ++i) {
            // A row must leave one text line free above the bottom margin. The first row is
            // exempt, so it stays on the page with the headings; further pages start directly with
            // rows.
            if (y + FStep > FBottom - FLine && i > 0) {
                FPreview.NewPage();
                SetUpPage();
                y = FTop;
            }
            VerticalLines(y, y + FStep);
            // Centres the text in the step: with 48 and 40 it starts 4 below the row's top.
            c.TextOut(FLeft + 20, y + (FStep - FLine) / 2, FRows[i].first);
            c.TextOut(textLeft, y + (FStep - FLine) / 2, Fitted(c, FRows[i].second, textWidth));
            y += FStep;
        }
        // Closes the frame under the last row, or right under the headings when there are no rows.
        VerticalLines(y, y + 15);
        HorizontalLine(y + 15);
    }

    TPrintPreview& FPreview;
    const std::vector<std::pair<QString, QString>>& FRows;
    int FLeft = 0, FTop = 0, FRight = 0, FBottom = 0, FBorder = 0, FLine = 0, FStep = 0;
};

} // namespace

// The singular text serves exactly one problem; other counts, zero included, are put into the
// second text.
std::string SignatureResultLine(int fileCount, int problemCount) {
    return SignaturesCheckedText(fileCount) + " " +
           (problemCount == 1 ? LangText(1422) : Format(LangText(1423), IntToStr(problemCount)));
}

// Just the name part of FileName is used, so the folder the problem names has no influence. The
// name is trimmed as in Fill.
std::string ProblemPath(const TError& problem, const std::string& cardFolder, const std::string& vuFolder) {
    return ArchiveTarget(problem.IsCard ? cardFolder : vuFolder, Trim(ExtractFileName(problem.FileName)));
}

TSigErrorForm::TSigErrorForm() {
    TitlePanel->SetShowMaximize(false);
    HeaderLine1 = NewPlainLabel(TitlePanel, 16, 30);
    HeaderLine2 = NewPlainLabel(TitlePanel, 16, 46);
    FtpEntry->OnClick = [this](TEntryS*) { FtpClick(); };
    ListView->AddSection("", 300);
    ListView->AddSection("", 300);
    ListView->SetSort(1);
    PrintButton = new TZeqButton(BottomPanel);
    PrintButton->resize(113, 25);
    PrintButton->OnClick = [this] { PrintButtonClick(); };
}

bool TSigErrorForm::Execute(QWidget* owner, const TErrorList& problems, int fileCount) {
    FResult = false;
    FProblems = problems;
    // Both folders are read once per run, so the paths built while the window is open share the
    // same base.
    FCardFolder = Settings->CFilesPath();
    FVuFolder = Settings->MFilesPath();
    SetCommonTexts();
    HeaderLine1->SetCaption(LangText(1420));
    // Counts all problems passed in, also those that Fill gives no row.
    HeaderLine2->SetCaption(SignatureResultLine(fileCount, int(problems.size())));
    ListView->GetSection(0)->SetCaption(LangText(1433));
    ListView->GetSection(1)->SetCaption(LangText(1434));
    PrintButton->SetCaption(LangText(3216));
    // Without a printer there is no print button.
    PrintButton->setVisible(!ProgramPrinters().empty());
    ApplyLanguageCharset();
    LoadSizes();
    Fill();
    EnableEntries();
    PlaceOver(owner);
    ShowModal();
    // Runs after the modal loop, so the sizes are kept however the window was closed.
    SaveSizes();
    return FResult;
}

void TSigErrorForm::Fill() {
    ListView->BeginUpdate();
    ListView->Clear();
    for (const TError& problem : FProblems) {
        const std::string text = SignatureErrorText(problem);
        // A problem without a text gets no row and so can't be selected, uploaded or printed.
        if (text.empty())
            continue;
        TListViewItem* item = ListView->AddItem();
        item->SetCaption(Trim(ExtractFileName(problem.FileName)));
        // BuildPages reads this back as index 1 of the item's texts.
        item->GetTexts().Add(text);
        // The cast just fits the pointer into Data; SelectedProblems reads it as const again.
        item->Data = const_cast<TError*>(&problem);
    }
    ListView->EndUpdate();
}

void TSigErrorForm::LoadSizes() {
    LoadSize("SEDialogWidth", "SEDialogHeight", 620, 450, 1500, 1500);
    ListView->GetSection(0)->SetWidth(ReadWidth("SEDriverColWidth1"));
    ListView->GetSection(1)->SetWidth(ReadWidth("SEDriverColWidth2"));
    FitDescriptionColumn();
}

void TSigErrorForm::SaveSizes() {
    RegWriteInteger("SEDriverColWidth1", ListView->GetSection(0)->Width());
    RegWriteInteger("SEDriverColWidth2", ListView->GetSection(1)->Width());
    SaveSize("SEDialogWidth", "SEDialogHeight");
}

// The description takes what the first column leaves: a list 580 wide with a first column of 300
// gives 260. When the first column leaves less than the spare width, the result is held at 0.
void TSigErrorForm::FitDescriptionColumn() {
    ListView->GetSection(1)->SetWidth(
        std::max(0, ListView->width() - ListView->GetSection(0)->Width() - DescriptionSpare));
}

void TSigErrorForm::resizeEvent(QResizeEvent* event) {
    // The base handles the resize first, since the next line reads the position of its
    // CloseButton.
    TFileListForm::resizeEvent(event);
    PrintButton->move(BottomPanel->width() - PrintFromRight, CloseButton->y());
    FitDescriptionColumn();
}

std::vector<const TError*> TSigErrorForm::SelectedProblems() const {
    std::vector<const TError*> problems;
    for (int i = 0; i < ListView->GetItemCount(); ++i)
        if (const TListViewItem* item = ListView->GetItem(i); item->Selected())
            problems.push_back(static_cast<const TError*>(item->Data));
    return problems;
}

// A file with several selected problems goes once.
std::vector<std::string> TSigErrorForm::SelectedPaths() const {
    std::vector<std::string> paths;
    std::set<std::string> seen;
    // The set only detects repeats; the vector keeps the paths in row order. Two problems count as
    // the same file when their archive paths are equal.
    for (const TError* problem : SelectedProblems())
        if (std::string path = ProblemPath(*problem, FCardFolder, FVuFolder); seen.insert(path).second)
            paths.push_back(path);
    return paths;
}

std::vector<std::string> TSigErrorForm::PathsToSend() {
    const std::vector<std::string> selected = SelectedPaths();
    std::vector<std::string> paths;
    std::copy_if(selected.begin(), selected.end(), std::back_inserter(paths), [](const std::string& path) {
        // With an error code the check doesn't throw, and a path that can't be examined counts as
        // missing.
        std::error_code error;
        return std::filesystem::exists(path, error);
    });
    // Tells the user only when files were selected and none is left. If some remain, the missing
    // ones are dropped silently.
    if (paths.empty() && !selected.empty())
        MsgBox.ShowInfo(LangText(TextNoSelectedFileLeft), this);
    return paths;
}

void TSigErrorForm::FtpClick() {
    std::vector<TUploadEntry> entries;
    for (const std::string& path : PathsToSend())
        entries.push_back({path, 0});
    UploadFiles(entries, FtpSettingsFromOptions(), UploadFilesIntoFolder);
}

// Takes all rows in list order, whether selected or not.
void TSigErrorForm::BuildPages(TPrintPreview& preview) const {
    std::vector<std::pair<QString, QString>> rows;
    for (int i = 0; i < ListView->GetItemCount(); ++i) {
        const TListViewItem* item = ListView->GetItem(i);
        rows.emplace_back(QString::fromStdString(item->GetCaption()),
                          QString::fromStdString(item->Texts()[1]));
    }
    // The printout is a temporary that finishes within this statement, so its references to the
    // local rows stay valid.
    TProblemPrintout(preview, rows).Print(HeaderLine1->Caption(), HeaderLine2->Caption());
}

std::function<decltype(ShowSignatureErrors)> ShowSignatureErrorsRunner;

void ShowSignatureErrors(QWidget* owner, const TErrorList& problems, int fileCount,
                         const std::function<void(const std::vector<std::string>& paths)>& sendMail) {
    // A set runner gets the same arguments, and the real window is not opened.
    if (ShowSignatureErrorsRunner) {
        ShowSignatureErrorsRunner(owner, problems, fileCount, sendMail);
        return;
    }
    // The callbacks in order create the form, close it and run it. The last one refers to the
    // arguments of this call, so it must not be kept beyond it.
    RunDialogOnce<TSigErrorForm>(
        "TSigErrorForm", owner, [] { return std::make_unique<TSigErrorForm>(); },
        [](TSigErrorForm& form) { form.CloseButtonClick(); },
        [&](TSigErrorForm& form) {
            form.OnSendMail = sendMail;
            form.Execute(owner, problems, fileCount);
        });
}

void TSigErrorForm::PrintButtonClick() {
    TPrintRequest request;
    // Pages are built when the print form calls back, from the rows the list holds at that moment.
    request.BuildPages = [this](TPrintPreview& preview) { BuildPages(preview); };
    request.Orientation = 1;
    RunPrintForm(this, request);
}

} // namespace qelm
