/*
 * A modal dialog that imports a list of files into the archive and shows a coloured row for each
 * result. Execute sets up a fresh import and shows the dialog; the first show event starts a short
 * timer, whose handler does the whole import on the window's own thread. Files are queued and
 * flushed in batches, and pending window events run between batches, which is when a cancel or a
 * close gets through. These only set flags while FBusy is on, and the import loop and its end act
 * on them.
 */
#include "dialogs/import_form.h"
#include "acquisition/signature_check.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "chrome/section.h"
#include "controls/jaqo_label.h"
#include "controls/jaqo_progress_bar.h"
#include "controls/skin_colors.h"
#include "controls/zeq_bevel.h"
#include "controls/zeq_bottom_panel.h"
#include "controls/zeq_button.h"
#include "controls/zeq_label.h"
#include "controls/zeq_simple_title_panel.h"
#include "platform/ui/align.h"
#include "startup/file_tools.h"
#include "startup/languages.h"
#include "startup/markup_literal.h"
#include "startup/registry_store.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QStackedWidget>
#include <algorithm>

namespace qelm {

namespace {

// Holds while the import runs; ShowResult fits the height to the summary.
constexpr int TitleHeight = 100;
constexpr int NotebookTop = 30;
// A cell shows its text whole while the text is narrower than the column by this margin.
constexpr int ColumnTextMargin = 11;
// A stored width above this is read back as the default.
constexpr int MaxColumnWidth = 500;
// Each file of a batch holds its temporary file open until the batch is written.
constexpr std::size_t BatchFiles = 64;

} // namespace

TImportForm::TImportForm() : TSizableDialog(600, 400), RootKey(EuropeanRootKey()) {
    SetKeyPreview(true);
    SetClientSize(620, 450);
    // Closing from the title bar does not break off a running import: it is remembered and done at
    // the end. The button below, by contrast, cancels.
    TitlePanel->OnCloseClicked = [this] {
        if (FBusy)
            FCloseAfterRun = true;
        else
            Close();
    };
    Notebook = new QStackedWidget(TitlePanel);
    auto* progressPage = new QWidget(Notebook);
    ExplanationLabel = NewPlainLabel(progressPage, 16, 0);
    ProgressLabel = NewPlainLabel(progressPage, 16, 22);
    CurrentFileLabel = NewPlainLabel(progressPage, 16, 42);
    ProgressBar = new TJaqoProgressBar(progressPage);
    FileNameLabel = NewPlainLabel(progressPage, 0, 42);
    auto* resultPage = new QWidget(Notebook);
    ResultLabel = new TJaqoLabel(resultPage);
    ResultLabel->SetAutoSizeWidth(false);
    ResultLabel->SetColor(SkinBackColor);
    ResultLabel->move(16, 0);
    Notebook->addWidget(progressPage);
    Notebook->addWidget(resultPage);
    Bevel = new TZeqBevel(this);
    Bevel->resize(width(), 3);
    SetAlign(Bevel, alTop);
    FImportListView = new TKuvoListView(this, 0);
    SetAlign(FImportListView, alClient);
    // Only starting widths; LoadSizes replaces them before the dialog is shown.
    for (int width : {400, 80, 140})
        FImportListView->AddSection("", width);
    FImportListView->SetMultiSelect(true);
    // The tag is the row's import code, put there by ShowRows.
    FImportListView->OnGetItemFontColor = [](QObject*, TListViewItem* item, TColor& color, int) {
        color = ImportRowColor(TImportCode(item->Tag));
    };
    BottomPanel->resize(width(), 45);
    CloseButton = new TZeqButton(BottomPanel);
    CloseButton->setGeometry(0, 11, 113, 25);
    CloseButton->OnClick = [this] { CloseButtonClick(); };
    // Fires once for each start, from the event loop, so the import begins after the show event
    // has returned.
    Timer1.setSingleShot(true);
    Timer1.setInterval(50);
    QObject::connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
}

TImportForm::~TImportForm() = default;

// True only when the import got through the whole list, not after a cancel. The import object
// stays after the dialog closes, so its lists can still be read.
bool TImportForm::Execute(QWidget* owner, const std::vector<std::string>& files) {
    FResult = false;
    ApplyLanguage();
    LoadSizes();
    // Must be set before ShowModal, since the show event looks at it to start the import.
    FStartPending = true;
    FBusy = false;
    FCancelRequested = false;
    FCloseAfterRun = false;
    FImport = std::make_unique<TFileImport>(ImportTargetsFromSettings(), RootKey);
    ProgressBar->SetPosition(0);
    FileNameLabel->SetCaption("");
    FImportListView->Clear();
    FFiles = files;
    SetTitleHeight(TitleHeight);
    PlaceOver(owner);
    Notebook->setCurrentIndex(0);
    ShowModal();
    SaveSizes();
    return FResult;
}

// Empty before the first Execute. The reference points into the current import, so it is good only
// until the next Execute replaces that.
const std::vector<TArchivedImport>& TImportForm::ArchivedFiles() const {
    static const std::vector<TArchivedImport> none;
    return FImport ? FImport->ArchivedFiles : none;
}

const std::vector<std::string>& TImportForm::CopiedSources() const {
    static const std::vector<std::string> none;
    return FImport ? FImport->CopiedSources : none;
}

// While busy this only asks for a cancel; the import loop notices it after its current file, and
// the dialog closes then.
void TImportForm::CloseButtonClick() {
    if (FBusy) {
        FCancelRequested = true;
        return;
    }
    SetModalResult(mrOk);
}

void TImportForm::ApplyLanguage() {
    ApplyLanguageCharset();
    setWindowTitle("Qelm 3");
    TitlePanel->SetCaption("Qelm 3");
    ExplanationLabel->SetCaption(LangText(3521));
    ProgressLabel->SetCaption(LangText(3519) + ":");
    CurrentFileLabel->SetCaption(LangText(3520) + ":");
    CloseButton->SetCaption(LangText(1003));
    // Both values start to the right of the wider caption: widths of 90 and 110 put them at 16 +
    // 110 + 8 = 134.
    const int left = 16 + std::max(ProgressLabel->width(), CurrentFileLabel->width()) + 8;
    ProgressBar->setGeometry(left, 22, 100, 14);
    FileNameLabel->move(left, 42);
    static constexpr int captions[] = {1433, 1736, 2663};
    for (int i = 0; i < 3; ++i)
        FImportListView->GetSection(i)->SetCaption(LangText(captions[i]));
    LayOut();
}

// A window can be shown more than once, so the flag is cleared at the first time and the import
// does not start again.
void TImportForm::showEvent(QShowEvent* event) {
    TSizableDialog::showEvent(event);
    if (!FStartPending)
        return;
    FStartPending = false;
    Timer1.start();
}

void TImportForm::Timer1Timer() {
    FBusy = true;
    // Runs on each way out of the handler, an exception included: the form is no longer busy, and
    // a cancelled import closes the dialog.
    struct TGuard {
        TImportForm& Form;
        ~TGuard() {
            Form.FBusy = false;
            if (Form.FCancelRequested)
                Form.Close();
        }
    } guard{*this};
    // An empty list still gives a maximum of 1, and a list beyond 65535 files stops there, as the
    // bar takes 16 bits.
    ProgressBar->SetMax(std::uint16_t(std::clamp<std::size_t>(FFiles.size(), 1, 65535)));
    ProgressBar->SetPosition(0);
    FImport->Reset();
    QElapsedTimer sinceRows;
    sinceRows.start();
    for (const std::string& file : FFiles) {
        FileNameLabel->SetCaption(LabelLiteral(ExtractFileName(file)));
        FImport->Queue(file);
        ProgressBar->SetPosition(std::uint16_t(std::min(ProgressBar->Position() + 1, 65535)));
        // The copies of a few dozen files are written together, and the queue runs once for
        // them: one turn per file costs a disk round trip and a repaint for each.
        if (sinceRows.hasExpired(RowInterval) || FImport->Queued() >= BatchFiles) {
            // The rows come first, so that the events that follow can paint them. A click or key
            // pressed during the import is handled in processEvents, which may set the cancel flag
            // tested just below.
            ShowRows();
            QCoreApplication::processEvents();
            sinceRows.restart();
        }
        if (FCancelRequested) {
            // Files already queued are still flushed and listed; only the rest of the list is
            // given up, and the result stays false.
            ShowRows();
            return;
        }
    }
    // The last batch is usually not full, so it is flushed here.
    ShowRows();
    FResult = true;
    ShowResult();
    Notebook->setCurrentIndex(1);
    CloseButton->SetCaption(LangText(1004));
    if (OnImportDone)
        OnImportDone(this, FImport->Counters().Cards, FImport->Counters().VehicleUnits);
    // Carries out a close that was asked for in the title bar during the import.
    if (FCloseAfterRun)
        Close();
}

// Flush works off the queue and hands back its rows, so a call with nothing queued adds none.
void TImportForm::ShowRows() {
    // Rows stay in import order: an update bracket would sort them.
    for (const TImportRow& row : FImport->Flush()) {
        TListViewItem* item = FImportListView->AddItem();
        item->SetCaption(row.FileName);
        item->GetTexts().Add(ImportKindText(row.Kind));
        item->GetTexts().Add(ImportStatusText(row));
        item->Tag = row.Code;
        FitColumn(1, item->Texts()[1]);
        FitColumn(2, item->Texts()[2]);
    }
}

// Only ever widens, so a wider column set by the user stays. A text of 95 in a column of 80 makes
// it 106; one of 600 stops at 500.
void TImportForm::FitColumn(int column, const std::string& text) {
    TSection* section = FImportListView->GetSection(column);
    const int needed = std::min(FImportListView->TextWidth(text) + ColumnTextMargin, MaxColumnWidth);
    if (section->Width() < needed)
        section->SetWidth(needed);
}

void TImportForm::ShowResult() {
    ResultLabel->SetCaptionUTF8(ImportSummaryText(FImport->Counters()));
    const int labelHeight = ResultLabel->height();
    // Short summaries share a least height: a label of 30 gives 84, one of 60 gives 104. Both
    // branches meet at 40.
    SetTitleHeight(labelHeight < 40 ? 84 : labelHeight + 44);
}

// The pages take what lies below the top 30, so a height of 100 leaves them 70. The realign lets
// the list below move with the panel.
void TImportForm::SetTitleHeight(int height) {
    TitlePanel->resize(width(), height);
    Notebook->setGeometry(0, NotebookTop, width(), height - NotebookTop);
    RealignChildren(this);
}

void TImportForm::resizeEvent(QResizeEvent* event) {
    TSizableDialog::resizeEvent(event);
    LayOut();
}

// Sets widths and the button's place; the height of the pages belongs to SetTitleHeight.
void TImportForm::LayOut() {
    Notebook->resize(width(), Notebook->height());
    // In a very narrow window the difference would turn negative, hence the lower bound of 0.
    ProgressBar->resize(std::max(0, TitlePanel->width() - 16 - ProgressBar->x()), 14);
    FileNameLabel->resize(std::max(0, TitlePanel->width() - 16 - FileNameLabel->x()),
                          FileNameLabel->height());
    ResultLabel->SetWidth(TitlePanel->width() - 32);
    // The button is 113 wide, so 136 leaves a margin of 23 on the right.
    CloseButton->move(BottomPanel->width() - 136, 11);
}

// The dialog's size comes first and the list is realigned to it, because the first column's
// default is what the list's width leaves beside 80 and 140: a width of 620 gives 400.
void TImportForm::LoadSizes() {
    LoadSize("ImportDialogWidth", "ImportDialogHeight", 620, 450, 1500, 1500);
    RealignChildren(this);
    const int defaults[] = {FImportListView->width() - 220, 80, 140};
    for (int i = 0; i < 3; ++i)
        FImportListView->GetSection(i)->SetWidth(
            ReadColumnWidth("ImportColWidth" + std::to_string(i + 1), defaults[i], i == 0));
}

// Stores the widths as they now stand, including those FitColumn widened.
void TImportForm::SaveSizes() {
    for (int i = 0; i < 3; ++i)
        RegWriteInteger("ImportColWidth" + std::to_string(i + 1), FImportListView->GetSection(i)->Width());
    SaveSize("ImportDialogWidth", "ImportDialogHeight");
}

bool TImportForm::FormShortCut(QKeyEvent* event) {
    const bool control = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        CloseButtonClick();
        return true;
    case Qt::Key_F1:
        return true;
    case Qt::Key_A:
        if (control)
            FImportListView->SelectAll();
        return control;
    case Qt::Key_I:
        if (control)
            FImportListView->InvertSelection();
        return control;
    default:
        return false;
    }
}

} // namespace qelm
