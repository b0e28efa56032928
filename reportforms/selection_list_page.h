#pragma once
// A wizard page that lists drivers, vehicles or branches to pick from: optional branch box,
// search edit and photo switch, the list view and a hint box. Which texts and controls it has is
// the caller's choice.
#include "controls/owner_draw_state.h"
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qelm {

class TCanvas;
class TJaqoEdit;
class TKuvoListView;
class TListViewItem;
class TZeqCheckBox;
class TZeqComboBox;
class TZeqComboBoxBase;
struct TRect;
class TZeqGroupBox;
class TZeqLabel;

struct TSelectionListSpec {
    std::uint8_t RowKind = 0; // 1 drivers, 2 vehicles, 0 plain rows
    std::vector<int> Columns; // caption texts
    int ListHeight = 215;
    bool BranchBox = false;     // also the search edit
    int PhotoText = 0;          // 0: no photo switch
    std::vector<int> HintLines; // texts
};

class TSelectionListPage : public QWidget {
public:
    TSelectionListPage(QWidget* page, TSelectionListSpec spec);

    // The branch box: "All branches" first and chosen, then "name, town" sorted.
    void FillBranches();
    // The chosen branch's id; empty for all branches.
    std::string BranchFilter() const;
    void BeginFill();
    TListViewItem* AddRow(const std::string& key, void* data, const std::vector<std::string>& texts);
    void EndFill();
    bool AnyVisibleSelected() const;
    // Every selected row, also rows the search hides, in list order.
    std::vector<TListViewItem*> SelectedRows() const;
    void SelectAll(bool invert);
    void ApplyLanguage();
    void FocusSearch();

    TZeqLabel* BranchLabel = nullptr;
    TZeqComboBox* CompanyCombo = nullptr;
    TZeqLabel* SearchLabel = nullptr;
    TJaqoEdit* SearchEdit = nullptr;
    TZeqCheckBox* ShowPicturesCB = nullptr;
    TKuvoListView* ListView;
    TZeqGroupBox* HintGroupBox;
    std::vector<TZeqLabel*> HintLabels;

    // The selection or the visible rows changed.
    std::function<void()> OnSelectionChanged;
    std::function<void()> OnBranchChanged;

private:
    void CreateFilterRow();
    void CreateHint(int top);

    TSelectionListSpec FSpec;
};

// A branch entry of the wizard's branch boxes: its UTF-8 text, black on white or on the skin's
// pressed colour.
void DrawBranchComboItem(TZeqComboBoxBase* box, int index, TCanvas& canvas, const TRect& rect,
                         TOwnerDrawState state);

} // namespace qelm
