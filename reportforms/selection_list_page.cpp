/*
 * Builds a page with a multi-select list, optional branch and search filters above it and a hint
 * box below, shaped by the spec. The constructor creates the controls; ApplyLanguage then adds
 * columns and texts, and FillBranches loads the branch combo. Rows are added with AddRow between
 * BeginFill and EndFill. The owner hears of selection and branch changes through callbacks and
 * reads the state back with the query methods. Without a branch box the filter controls are not
 * created, so later methods test for them first.
 */
#include "reportforms/selection_list_page.h"
#include "archive/company_table.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "controls/jaqo_edit.h"
#include "controls/skin_colors.h"
#include "controls/zeq_check_box.h"
#include "controls/zeq_combo_box.h"
#include "controls/zeq_group_box.h"
#include "controls/zeq_label.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include "reportforms/page_labels.h"
#include "startup/languages.h"

namespace qelm {

namespace {

constexpr int Left = 16;
// Left plus this width gives 680, the right edge to which ApplyLanguage also stretches the branch
// combo.
constexpr int ListWidth = 664;

} // namespace

TSelectionListPage::TSelectionListPage(QWidget* page, TSelectionListSpec spec)
    : QWidget(page), FSpec(std::move(spec)) {
    setGeometry(page->rect());
    int listTop = Left;
    if (FSpec.BranchBox) {
        CreateFilterRow();
        listTop = 70;
    }
    ListView = new TKuvoListView(this, FSpec.RowKind);
    ListView->setGeometry(Left, listTop, ListWidth, FSpec.ListHeight);
    ListView->SetMultiSelect(true);
    ListView->SetShowPictures(false);
    // The callback is tested when the event comes, so the owner may set it after construction.
    ListView->OnSelectItem = [this](QObject*, TListViewItem*, int) {
        if (OnSelectionChanged)
            OnSelectionChanged();
    };
    CreateHint(listTop + FSpec.ListHeight + 8);
}

void DrawBranchComboItem(TZeqComboBoxBase* box, int index, TCanvas& canvas, const TRect& rect,
                         TOwnerDrawState state) {
    // Only the background shows the selection; it is filled before the text, which it would
    // otherwise cover.
    canvas.Brush.Color = (state & odSelected) ? SkinPressedColor : clWhite;
    canvas.FillRect(rect);
    canvas.Font.Color = clBlack;
    canvas.TextOut(rect.Left + 1, rect.Top, ToQString(box->ItemText(index)));
}

// Runs before the list exists. The handlers read ListView only when they fire, so nothing may
// trigger them until the constructor has created it.
void TSelectionListPage::CreateFilterRow() {
    BranchLabel = NewPageLabel(this, Left, 19);
    CompanyCombo = new TZeqComboBox(this);
    CompanyCombo->OnDrawItem = DrawBranchComboItem;
    // Qt sends this signal only for a choice by the user, so refilling the combo in code does not
    // report a branch change.
    QObject::connect(CompanyCombo, &QComboBox::activated, this, [this](int) {
        if (OnBranchChanged)
            OnBranchChanged();
    });
    SearchLabel = NewPageLabel(this, Left, 47);
    SearchEdit = new TJaqoEdit(this);
    SearchEdit->SetMaxLength(100);
    SearchEdit->OnChange = [this] {
        ListView->ApplyFilter(SearchEdit->TextUTF8());
        // Filtering changes which rows are visible and with that the answer of AnyVisibleSelected,
        // even if no row was selected or deselected.
        if (OnSelectionChanged)
            OnSelectionChanged();
    };
    if (FSpec.PhotoText) {
        ShowPicturesCB = new TZeqCheckBox(this);
        ShowPicturesCB->setGeometry(430, 45, 250, 17);
        ShowPicturesCB->OnClick = [this] { ListView->SetShowPictures(ShowPicturesCB->GetChecked()); };
    }
}

void TSelectionListPage::CreateHint(int top) {
    HintGroupBox = new TZeqGroupBox(this);
    // Three lines give a height of 76, with labels at 20, 36 and 52.
    HintGroupBox->setGeometry(Left, top, ListWidth, 28 + 16 * int(FSpec.HintLines.size()));
    for (std::size_t i = 0; i < FSpec.HintLines.size(); ++i)
        HintLabels.push_back(NewPageLabel(HintGroupBox, 12, 20 + 16 * int(i)));
}

void TSelectionListPage::ApplyLanguage() {
    for (std::size_t i = 0; i < FSpec.Columns.size(); ++i) {
        // Sections that exist already are skipped, so calling this again does not double the
        // columns.
        if (int(i) < ListView->GetSectionCount())
            continue;
        ListView->AddSection(LangText(FSpec.Columns[i]), 100);
    }
    ListView->SetAutoColumnSize(true);
    HintGroupBox->SetCaption(" " + LangText(1296) + " ");
    for (std::size_t i = 0; i < HintLabels.size(); ++i)
        SetLabelText(HintLabels[i], LangText(FSpec.HintLines[i]));
    if (!FSpec.BranchBox)
        return;
    SetLabelText(BranchLabel, LangText(2748) + ":");
    // Read after the label has its text, since the combo follows the label's width. A label 60
    // wide gives 16 + 60 + 16 = 92 and a combo of 588; the search box starts at the same x.
    const int comboLeft = BranchLabel->x() + BranchLabel->width() + 16;
    CompanyCombo->setGeometry(comboLeft, 16, 680 - comboLeft, 21);
    SetLabelText(SearchLabel, LangText(1695) + ":");
    SearchEdit->setGeometry(comboLeft, 44, 260, 21);
    if (ShowPicturesCB)
        ShowPicturesCB->SetCaption(LangText(FSpec.PhotoText));
}

void TSelectionListPage::FillBranches() {
    if (!CompanyCombo)
        return;
    CompanyCombo->clear();
    // This entry carries no company and must stay first, because BranchFilter reads index 0 as no
    // filter. It is the only entry when there is no company table.
    CompanyCombo->AddItem(LangText(2894));
    TStringList<TCompanyData> names;
    if (CompanyTable)
        CompanyTable->FillNames(names);
    names.SetSorted(true);
    for (const auto& entry : names)
        CompanyCombo->AddItem(entry.String, entry.Object);
    CompanyCombo->SetItemIndex(0);
}

std::string TSelectionListPage::BranchFilter() const {
    // Covers a missing combo, no choice (-1) and the first entry (0); an empty result means all
    // branches.
    if (!CompanyCombo || CompanyCombo->ItemIndex() <= 0)
        return {};
    const auto* branch =
        static_cast<const TCompanyData*>(CompanyCombo->ItemObject(CompanyCombo->ItemIndex()));
    return branch ? branch->Id : std::string();
}

void TSelectionListPage::BeginFill() {
    // Repainting is held back until EndFill, so each call needs its partner.
    ListView->BeginUpdate();
    ListView->Clear();
}

TListViewItem* TSelectionListPage::AddRow(const std::string& key, void* data,
                                          const std::vector<std::string>& texts) {
    TListViewItem* item = ListView->AddItem();
    item->BeginUpdate();
    item->Key = key;
    item->Data = data;
    // The first text is the caption and the others fill the following columns, in the order of the
    // spec's columns.
    item->SetCaption(texts.empty() ? std::string() : texts.front());
    for (std::size_t i = 1; i < texts.size(); ++i)
        item->GetTexts().Add(texts[i]);
    // Comes after the texts are in place, so that the search text can be built from them.
    item->UpdateSearchText();
    item->EndUpdate();
    return item;
}

void TSelectionListPage::EndFill() {
    ListView->SetSort(1);
    ListView->EndUpdate();
    // A search typed earlier has not been applied to the new rows yet. Scrolling comes last
    // because sorting and filtering move the rows.
    if (SearchEdit)
        ListView->ApplyFilter(SearchEdit->TextUTF8());
    ListView->ScrollToSelected();
}

// Rows hidden by the filter do not count here, whereas SelectedRows returns them too.
bool TSelectionListPage::AnyVisibleSelected() const {
    for (int i = 0; i < ListView->GetItemCount(); ++i)
        if (ListView->GetItem(i)->Visible() && ListView->GetItem(i)->Selected())
            return true;
    return false;
}

std::vector<TListViewItem*> TSelectionListPage::SelectedRows() const {
    std::vector<TListViewItem*> rows;
    for (int i = 0; i < ListView->GetItemCount(); ++i)
        if (ListView->GetItem(i)->Selected())
            rows.push_back(ListView->GetItem(i));
    return rows;
}

void TSelectionListPage::SelectAll(bool invert) {
    if (invert)
        ListView->InvertSelection();
    else
        ListView->SelectAll();
    // Told once for the whole change, after the list has its new selection.
    if (OnSelectionChanged)
        OnSelectionChanged();
}

void TSelectionListPage::FocusSearch() {
    if (SearchEdit)
        SearchEdit->setFocus();
}

} // namespace qelm
