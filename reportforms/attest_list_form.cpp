/*
 * Shows a driver's archived attestations in a modal list and lets the user print or delete the
 * selected one. The constructor builds the controls; each run then sets the texts, fills the rows,
 * restores column widths and sorting, and saves these after the modal loop. Rows hold bare
 * pointers to the records of the attestation list, so the records must stay alive while their rows
 * are in use. The print and delete buttons follow the selection, and their handlers check it again
 * before they act.
 */
#include "reportforms/attest_list_form.h"
#include "archive/attest_data.h"
#include "archive/attests_table.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "chrome/section.h"
#include "chrome/sizable_dialog.h"
#include "controls/xelt_question.h"
#include "controls/zeq_bottom_panel.h"
#include "controls/zeq_button.h"
#include "controls/zeq_label.h"
#include "controls/zeq_simple_title_panel.h"
#include "platform/ui/align.h"
#include "platform/ui/open_dialogs.h"
#include "reportforms/attest_list_rows.h"
#include "reports/print_form.h"
#include "reports/report_data.h"
#include "startup/languages.h"
#include "startup/markup_literal.h"
#include "startup/registry_store.h"
#include "ui/xelt_message.h"
#include <QKeyEvent>
#include <algorithm>
#include <memory>

namespace qelm {

namespace {

constexpr int TitleHeight = 84;
constexpr int ButtonStripHeight = 41;
constexpr int ValueGap = 20;
// The sort state when the settings hold none: 2 in the second byte and 1 in the lowest, together
// 513.
constexpr std::uint32_t DefaultSort = 2 << 8 | 1;

std::string ColumnWidthValue(int column) {
    return "ALDriverColWidth" + std::to_string(column + 1);
}

TZeqButton* NewButton(QWidget* parent, int width, std::function<void()> click) {
    auto* button = new TZeqButton(parent);
    button->resize(width, 25);
    button->OnClick = std::move(click);
    return button;
}

} // namespace

TAttestListForm::TAttestListForm() {
    SetKeyPreview(true);
    setMinimumSize(500, 400);
    SetClientSize(640, 440);
    TitlePanel = new TZeqSimpleTitlePanel(this);
    SetAlign(TitlePanel, alTop);
    TitlePanel->resize(width(), TitleHeight);
    TitlePanel->OnCloseClicked = [this] { CloseButtonClick(); };
    for (TZeqLabel** label :
         {&DriverCapLabel, &PeriodCapLabel, &AttestsCapLabel, &DriverLabel, &PeriodLabel, &AttestsLabel})
        *label = NewPlainLabel(TitlePanel, 0, 0);
    BottomPanel = new TZeqBottomPanel(this);
    SetAlign(BottomPanel, alBottom);
    BottomPanel->resize(width(), 41);
    CloseButton = NewButton(BottomPanel, 113, [this] { CloseButtonClick(); });
    ListView = new TKuvoListView(this, 0);
    // The second column takes what the other three leave: 310 at a form width of 640, and never
    // less than 21.
    for (int w : {110, std::max(21, width() - 330), 110, 110})
        ListView->AddSection("", w);
    // These columns show dates and sort by the minute number stored with the text, as formatted
    // dates need not sort in order of time.
    for (int column : {0, 2, 3})
        ListView->GetSection(column)->SortData = true;
    ListView->OnSelectItem = [this](QObject*, TListViewItem*, int) { EnableRowButtons(); };
    PrintButton = NewButton(this, 210, [this] { PrintButtonClick(); });
    DeleteButton = NewButton(this, 210, [this] { DeleteButtonClick(); });
    setTabOrder(ListView, PrintButton);
    setTabOrder(PrintButton, DeleteButton);
    setTabOrder(DeleteButton, CloseButton);
}

bool TAttestListForm::Execute(QWidget* owner, const std::string& driverKey, double from, double to) {
    const TDriverData* driver = DriversTable ? DriversTable->Find(driverKey) : nullptr;
    if (!driver)
        return false;
    // A known driver without stored attestations still gets the window; this empty list takes the
    // place of the missing one.
    static const TAttestList none{std::string()};
    const TAttestList* list = AttestsTable ? AttestsTable->FindList(driverKey) : nullptr;
    return ExecuteForDriver(owner, driver, list ? list : &none, from, to);
}

bool TAttestListForm::ExecuteForDriver(QWidget* owner, const TDriverData* driver,
                                       const TAttestList* attestations, double from, double to) {
    if (!driver || !attestations)
        return false;
    // Cleared for each run. CloseButtonClick sets it, and a modal loop that ends without that call
    // makes the result false.
    FClosed = false;
    FDriverKey = driver->Key;
    ApplyLanguage();
    PlaceOver(owner);
    DriverLabel->SetCaption(LabelLiteral(driver->FirstNames + " " + driver->Surname));
    PeriodLabel->SetCaption(AttestListPeriodText(from, to));
    Fill(attestations, from, to);
    // The count is read from the rows, so this must come after Fill.
    ShowCount();
    LoadListSettings();
    EnableRowButtons();
    ShowModal();
    SaveListSettings();
    return FClosed;
}

void TAttestListForm::ApplyLanguage() {
    setWindowTitle("Qelm 3");
    TitlePanel->SetCaption("Qelm 3");
    DriverCapLabel->SetCaption(LangText(1067) + ":");
    PeriodCapLabel->SetCaption(LangText(1077) + ":");
    AttestsCapLabel->SetCaption(LangText(2212) + ":");
    CloseButton->SetCaption(LangText(1004));
    PrintButton->SetCaption(LangText(2221));
    DeleteButton->SetCaption(LangText(2222));
    static constexpr int captions[] = {2096, 2095, 1693, 1694};
    for (int i = 0; i < 4; ++i)
        ListView->GetSection(i)->SetCaption(LangText(captions[i]));
    ApplyLanguageCharset();
    ListView->SetCharSet(Languages ? Languages->CharSet() : DEFAULT_CHARSET);
    // LayOut aligns by the widths of the labels, so it runs after their captions have changed.
    LayOut();
}

// The caption labels share the widest one's width and end right-aligned; the values follow.
void TAttestListForm::LayOut() {
    TZeqLabel* captions[] = {DriverCapLabel, PeriodCapLabel, AttestsCapLabel};
    TZeqLabel* values[] = {DriverLabel, PeriodLabel, AttestsLabel};
    constexpr int left = 16, firstTop = 33, step = 16;
    int widest = 0;
    for (TZeqLabel* label : captions)
        widest = std::max(widest, label->width());
    for (int i = 0; i < 3; ++i) {
        // With caption widths of 50 and 80, the narrower one starts at 16 + 80 - 50 = 46. Both
        // then end at 96, and the values start at 116.
        captions[i]->move(left + widest - captions[i]->width(), firstTop + i * step);
        values[i]->move(left + widest + ValueGap, firstTop + i * step);
    }
    // The title and bottom panels must have their places first, because the list's top and bottom
    // are taken from them.
    RealignChildren(this);
    const int listTop = TitlePanel->height();
    const int listBottom = BottomPanel->y() - ButtonStripHeight;
    // The strip above the bottom panel stays free for the two row buttons. When the window is too
    // low, the list's height is held at 0 instead of going negative.
    ListView->setGeometry(0, listTop, width(), std::max(0, listBottom - listTop));
    PrintButton->move(12, listBottom + 8);
    DeleteButton->move(PrintButton->x() + PrintButton->width() + 12, listBottom + 8);
    CloseButton->move(BottomPanel->width() - 120, 8);
}

void TAttestListForm::resizeEvent(QResizeEvent* event) {
    TDialogForm::resizeEvent(event);
    LayOut();
}

void TAttestListForm::showEvent(QShowEvent* event) {
    TDialogForm::showEvent(event);
    CloseButton->setFocus();
}

void TAttestListForm::Fill(const TAttestList* attestations, double from, double to) {
    ListView->BeginUpdate();
    ListView->Clear();
    for (const auto& attestation : attestations->Attestations())
        if (AttestListed(*attestation, from, to))
            AddRow(*attestation);
    ListView->EndUpdate();
}

void TAttestListForm::AddRow(TAttestData& attestation) {
    TListViewItem* item = ListView->AddItem();
    // The row does not own the record. SelectedAttestation casts this pointer back, so it must
    // stay a pointer to TAttestData.
    item->Data = &attestation;
    TListViewTexts& texts = item->GetTexts();
    item->SetCaption(AttestListMomentText(attestation.CreatedOn));
    // Column 0 has its text from the caption and gets just the sort number here. The kind column
    // has no SortData and so gets no number.
    texts.PutObject(0, AttestListMinutes(attestation.CreatedOn));
    texts.Add(AttestListKindText(attestation.ActivityKind));
    for (double moment : {attestation.PeriodFrom, attestation.PeriodTo})
        texts.AddObject(AttestListMomentText(moment), AttestListMinutes(moment));
}

void TAttestListForm::ShowCount() {
    AttestsLabel->SetCaption(std::to_string(ListView->GetItemCount()));
}

void TAttestListForm::EnableRowButtons() {
    const bool selected = SelectedAttestation() != nullptr;
    PrintButton->setEnabled(selected);
    DeleteButton->setEnabled(selected);
}

TAttestData* TAttestListForm::SelectedAttestation() const {
    const int index = ListView->GetItemIndex();
    // An index outside the rows counts as no selection, so callers need to test only for nullptr.
    if (index < 0 || index >= ListView->GetItemCount())
        return nullptr;
    return static_cast<TAttestData*>(ListView->GetItem(index)->Data);
}

// Reads the values under the names SaveListSettings writes; both must keep the same names and
// column order, or stored widths land on the wrong columns.
void TAttestListForm::LoadListSettings() {
    for (int i = 0; i < 4; ++i) {
        TSection* section = ListView->GetSection(i);
        section->SetWidth(TSizableDialog::ReadColumnWidth(ColumnWidthValue(i), section->Width(), i == 0));
    }
    ListView->SetSort(std::uint32_t(RegReadInteger("ALSortParam", int(DefaultSort))));
}

void TAttestListForm::SaveListSettings() const {
    for (int i = 0; i < 4; ++i)
        RegWriteInteger(ColumnWidthValue(i), ListView->GetSection(i)->Width());
    RegWriteInteger("ALSortParam", int(ListView->SortState()));
}

void TAttestListForm::CloseButtonClick() {
    FClosed = true;
    SetModalResult(mrOk);
}

void TAttestListForm::PrintButtonClick() {
    TAttestData* attestation = SelectedAttestation();
    if (!attestation) {
        EnableRowButtons();
        return;
    }
    TReportData job;
    job.Attestations.push_back(attestation);
    job.ReportKey = "AttAct";
    // A set handler replaces the print form. The job is a local object, so the handler must not
    // keep the reference.
    if (OnPreview) {
        OnPreview(job);
        return;
    }
    TPrintRequest request;
    // The callbacks refer to the local job and are valid only until this method returns.
    request.BuildPages = [&job](TPrintPreview& preview) { job.BuildAttestationPages(preview); };
    request.GetPrintDate = [&job] { return job.GetPrintDate(); };
    request.Orientation = job.Orientation;
    RunPrintForm(this, request);
}

void TAttestListForm::DeleteButtonClick() {
    TAttestData* attestation = SelectedAttestation();
    if (!attestation) {
        EnableRowButtons();
        return;
    }
    if (!AskYesNo(this, LangText(2103)))
        return;
    // Delete hands the record over instead of freeing it, so that the handler below can still read
    // it.
    std::unique_ptr<TAttestData> removed =
        AttestsTable ? AttestsTable->Delete(FDriverKey, attestation) : nullptr;
    if (!removed) {
        MsgBox.ShowError(LangText(2104), this);
        return;
    }
    if (OnAttestDeleted)
        OnAttestDeleted(FDriverKey, removed.get());
    // The row number is needed twice: to delete the row and to choose the next selection.
    const int index = ListView->GetItemIndex();
    removed.reset();
    ListView->DeleteItem(index);
    ShowCount();
    const int next = RowAfterDelete(index, ListView->GetItemCount());
    if (next >= 0)
        ListView->SetItemIndex(next);
    else
        ListView->SelectNone();
    EnableRowButtons();
}

// Return and Enter close the window just as Escape does, also with the result true; F1 is taken
// without any action.
bool TAttestListForm::FormShortCut(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        CloseButtonClick();
        return true;
    case Qt::Key_F1:
        return true;
    default:
        return false;
    }
}

bool RunAttestList(QWidget* owner, const std::string& driverKey, double from, double to,
                   const std::function<void(const std::string&, const TAttestData*)>& onDeleted) {
    bool result = false;
    RunDialogOnce<TAttestListForm>(
        "TAttestListForm", owner, [] { return std::make_unique<TAttestListForm>(); },
        [](TAttestListForm& form) { form.CloseButtonClick(); },
        [&](TAttestListForm& form) {
            // The handler must be in place before Execute, since deletions happen while that runs.
            // The result stays false when this function is not called.
            form.OnAttestDeleted = onDeleted;
            result = form.Execute(owner, driverKey, from, to);
        });
    return result;
}

} // namespace qelm
