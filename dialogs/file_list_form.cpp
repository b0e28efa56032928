/*
 * Builds the common frame of a file list window and runs its commands on the selected rows. A
 * change of selection enables or disables the tool bar's entries; a click collects the paths
 * through PathsToSend and hands them to the clipboard or to OnSendMail. Long work runs
 * synchronously on the window's own thread, so WhileWaiting and UploadFiles first disable the
 * window, then show a centred panel and let it paint, and afterwards undo both, even when the work
 * throws.
 */
#include "dialogs/file_list_form.h"
#include "chrome/entry_s.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/tool_bar_s.h"
#include "controls/xelt_question.h"
#include "controls/zeq_blue_panel.h"
#include "controls/zeq_bottom_panel.h"
#include "controls/zeq_button.h"
#include "controls/zeq_label.h"
#include "controls/zeq_progress_bar.h"
#include "controls/zeq_simple_title_panel.h"
#include "dialogs/file_tool_images.h"
#include "platform/shell/file_clipboard.h"
#include "platform/ui/align.h"
#include "startup/languages.h"
#include "ui/xelt_message.h"
#include <QCoreApplication>
#include <QKeyEvent>

namespace qelm {

namespace {

constexpr int ToolBarHeight = 22;
constexpr int CloseFromRight = 136;
constexpr int FinalPause = 500;
constexpr int PanelHeight = 80;

// Lets the panel just shown be painted.
void Pump() {
    QCoreApplication::processEvents();
}

} // namespace

TFileListForm::TFileListForm() : TSizableDialog(600, 400) {
    SetKeyPreview(true);
    TitlePanel->resize(width(), 67);
    TitlePanel->OnCloseClicked = [this] { SetModalResult(mrCancel); };
    ToolBar = new TToolBarS(this);
    ToolBar->setObjectName("ToolBar");
    ToolBar->resize(width(), ToolBarHeight);
    SetAlign(ToolBar, alTop);
    ListView = new TKuvoListView(this, 0);
    SetAlign(ListView, alClient);
    ListView->SetMultiSelect(true);
    ListView->OnSelectItem = [this](QObject*, TListViewItem*, int) { EnableEntries(); };
    CopyEntry = AddEntry("CopyEntry", ftiCopy, [this] { CopyFilesClick(); });
    MailEntry = AddEntry("MailEntry", ftiMail, [this] { MailFilesClick(); });
    // The empty function makes a click do nothing as built here; UploadFiles is there for derived
    // windows to call.
    FtpEntry = AddEntry("FtpEntry", ftiFtp, {});
    CloseButton = new TZeqButton(BottomPanel);
    CloseButton->resize(113, 25);
    CloseButton->OnClick = [this] { CloseButtonClick(); };
    WaitPanel = new TZeqBluePanel(this);
    WaitLabel1 = NewPlainLabel(WaitPanel, 24, 20);
    WaitLabel2 = NewPlainLabel(WaitPanel, 24, 44);
    WaitPanel->hide();
    ProgressPanel = new TZeqBluePanel(this);
    ProgressCaption = NewPlainLabel(ProgressPanel, 24, 12);
    ProgressBar = new TZeqProgressBar(ProgressPanel);
    ProgressBar->setGeometry(24, 34, 193, 14);
    ProgressLabel = NewPlainLabel(ProgressPanel, 24, 54);
    ProgressPanel->hide();
}

// Defined here and not in the header, because destroying FEntries needs the complete TEntryS,
// which the header merely declares.
TFileListForm::~TFileListForm() = default;

std::vector<TTracedPart> TFileListForm::TracedParts() const {
    return ListView->RowsInView(*this, "ListView");
}

TEntryS* TFileListForm::AddEntry(const char* name, int image, std::function<void()> click) {
    // FEntries owns the entries. The raw pointers handed out stay valid when the vector grows,
    // since the entries themselves lie on the heap and do not move.
    FEntries.push_back(std::make_unique<TEntryS>(""));
    TEntryS* entry = FEntries.back().get();
    entry->Name = name;
    entry->ImageList = &FileToolImages();
    entry->SetImageIndex(image);
    entry->OnClick = [click = std::move(click)](TEntryS*) {
        if (click)
            click();
    };
    entry->SetEnabled(false);
    ToolBar->AddEntry(entry);
    return entry;
}

// The constructor does not call this, so the entries keep their empty captions until a derived
// window does.
void TFileListForm::SetCommonTexts() {
    setWindowTitle("Qelm 3");
    TitlePanel->SetCaption("Qelm 3");
    CopyEntry->SetCaption(LangText(3217));
    MailEntry->SetCaption(LangText(2820));
    FtpEntry->SetCaption(LangText(3019));
    CloseButton->SetCaption(LangText(1004));
}

void TFileListForm::EnableEntries() {
    const bool selected = ListView->GetSelectedCount() > 0;
    for (const auto& entry : FEntries)
        entry->SetEnabled(selected);
}

void TFileListForm::CloseButtonClick() {
    // The title bar's close button ends with mrCancel and leaves FResult false; this is the way to
    // a true Result.
    FResult = true;
    SetModalResult(mrOk);
}

void TFileListForm::CopyFilesClick() {
    if (const std::vector<std::string> paths = PathsToSend(); !paths.empty())
        FilesToClipboard(paths);
}

void TFileListForm::MailFilesClick() {
    const std::vector<std::string> paths = PathsToSend();
    if (paths.empty() || !OnSendMail)
        return;
    WhileWaiting(3021, [&] { OnSendMail(paths); });
}

void TFileListForm::Center(QWidget* panel) {
    panel->move((width() - panel->width()) / 2, (height() - panel->height()) / 2);
    panel->show();
    panel->raise();
    // The caller goes on to block the event loop, so without this the panel would not be painted
    // before the work is over.
    Pump();
}

void TFileListForm::WhileWaiting(int text, const std::function<void()>& run) {
    WaitLabel1->SetCaption(LangText(text));
    WaitLabel2->SetCaption(LangText(1117));
    // The labels start at 24, so 48 leaves the same margin on both sides: a widest label of 200
    // gives 248, one of 90 gives the minimum of 150.
    WaitPanel->resize(std::max(150, std::max(WaitLabel1->width(), WaitLabel2->width()) + 48), PanelHeight);
    // Must precede Center, which handles pending events: a click waiting there could otherwise
    // start a second command.
    setEnabled(false);
    Center(WaitPanel);
    // Undone in a destructor so that the window is usable again when the work throws.
    struct TRestore {
        TFileListForm* Form;
        ~TRestore() {
            Form->WaitPanel->hide();
            Form->setEnabled(true);
        }
    } restore{this};
    run();
}

void TFileListForm::ShowProgress(const std::string& caption, int maximum) {
    ProgressCaption->SetCaption(caption);
    ProgressLabel->SetCaption(LangText(3006));
    const int barWidth = std::max(193, ProgressCaption->width());
    ProgressPanel->resize(barWidth + 48, PanelHeight);
    ProgressBar->resize(barWidth, ProgressBar->height());
    // Clamped before the cast to 16 bits: 65536 would wrap to 0, and 70000 entries now give 65535.
    // The lower bound keeps the maximum from being 0.
    ProgressBar->SetMax(std::uint16_t(std::clamp(maximum, 1, 0xFFFF)));
    ProgressBar->SetPosition(0);
    Center(ProgressPanel);
}

void TFileListForm::UploadFiles(const std::vector<TUploadEntry>& entries, const TFtpUploadSettings& settings,
                                TUploadRun run) {
    if (entries.empty())
        return;
    if (!FtpSettingsComplete(settings)) {
        MsgBox.ShowError(LangText(3020), this);
        return;
    }
    setEnabled(false);
    ShowProgress(LangText(2843), int(entries.size()));
    const TFtpUploadHooks hooks{[this](const std::string& text) { ProgressLabel->SetCaption(text); },
                                [this](int position) { ProgressBar->SetPosition(std::uint16_t(position)); },
                                Pump, [this](const std::string& text) { MsgBox.ShowError(text, this); }};
    int stage = fsConnecting;
    try {
        stage = run(entries, settings, hooks);
        // Keeps the finished bar in view for a moment before the panel is hidden.
        if (stage == fsDone)
            Delay(FinalPause);
    } catch (...) {
        ProgressPanel->hide();
        setEnabled(true);
        throw;
    }
    ProgressPanel->hide();
    setEnabled(true);
    // Shown after the window is enabled again, since the box has it as parent. An empty text means
    // there is nothing to report.
    if (const std::string text = FtpStageText(stage); !text.empty())
        MsgBox.ShowError(text, this);
}

bool TFileListForm::FormShortCut(QKeyEvent* event) {
    const bool control = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_A:
    case Qt::Key_I:
        // Without Control the letters are passed on as unhandled.
        if (!control)
            return false;
        if (event->key() == Qt::Key_A)
            ListView->SelectAll();
        else
            ListView->InvertSelection();
        // Called directly so that the entries match the new selection whether or not the list
        // reports this change through OnSelectItem.
        EnableEntries();
        return true;
    case Qt::Key_F1:
        // Reported as handled though nothing is done, so the key goes no further.
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        CloseButtonClick();
        return true;
    default:
        return false;
    }
}

void TFileListForm::resizeEvent(QResizeEvent* event) {
    TSizableDialog::resizeEvent(event);
    // With the button 113 wide, 136 from the right leaves a gap of 23. The base class goes first
    // so that the panel's size is read after its own handling.
    CloseButton->move(BottomPanel->width() - CloseFromRight,
                      (BottomPanel->height() - CloseButton->height()) / 2);
}

} // namespace qelm
