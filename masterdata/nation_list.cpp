/*
 * Fills, reads and draws two combo boxes, one of nations and one of company branches. Each entry
 * carries an object pointer: for a nation it is the code itself, for a branch the company record,
 * and for the placeholder nothing. The branch functions depend on entry 0 being that placeholder,
 * so FillBranchList has to run before the others.
 */
#include "masterdata/nation_list.h"

#include "archive/company_table.h"
#include "controls/skin_colors.h"
#include "controls/zeq_combo_box.h"
#include "masterdata/company_fields.h"
#include "platform/rtl/strings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include "startup/code_tables.h"
#include "startup/languages.h"

#include <QSignalBlocker>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace qelm {

namespace {

void FillEntry(TZeqComboBoxBase* list, TCanvas& canvas, const TRect& rect, bool selected) {
    canvas.Brush.Color = selected ? SkinHoverColor : list->Color();
    canvas.Pen.Color = canvas.Brush.Color;
    canvas.FillRect(rect);
    // The clear brush lets the text be drawn over the fill. The font is copied before its colour
    // is set, since the copy would overwrite the colour.
    canvas.Brush.Style = bsClear;
    canvas.Font = list->Font();
    canvas.Font.Color = clBlack;
}

int TextTop(TCanvas& canvas, const TRect& rect, const QString& text) {
    // A 12-pixel text in a 15-pixel row leaves 3; half of that rounds to 2, so a row at 30 puts
    // the text at 32.
    return rect.Top + static_cast<int>(std::lround((rect.Height() - canvas.TextHeight(text)) / 2.0));
}

} // namespace

void FillNationList(TZeqComboBox* list) {
    const int index = list->ItemIndex();
    const QSignalBlocker quiet(list);
    list->clear();
    // The code is stored as the pointer's value and is not an address. Code 0 becomes a null
    // pointer, which is why SelectedNationCode tests the index and not the object.
    for (std::intptr_t code = 0; code < NationCount; ++code)
        list->AddItem(NationAbbreviation(static_cast<int>(code)), reinterpret_cast<void*>(code));
    list->SetItemIndex(index < 0 ? 0 : index);
}

void SelectNationEntry(TZeqComboBox* list, const std::string& abbreviation) {
    for (int i = 0; i < list->count(); ++i)
        if (Trim(list->ItemText(i)) == abbreviation) {
            list->SetItemIndex(i);
            return;
        }
}

int SelectedNationCode(const TZeqComboBox* list) {
    const int index = list->ItemIndex();
    return index < 0 ? -1 : static_cast<int>(reinterpret_cast<std::intptr_t>(list->ItemObject(index)));
}

std::string SelectedNationAbbreviation(const TZeqComboBox* list) {
    const int index = list->ItemIndex();
    return index < 0 ? std::string() : UpperCase(Trim(list->ItemText(index)));
}

void FillBranchList(TZeqComboBox* list, int firstText) {
    struct TEntry {
        QString Text;
        TCompanyData* Company;
    };
    std::vector<TEntry> entries;
    if (CompanyTable) {
        CompanyTable->OnEnumerate = [&](TCompanyData& company, void*) {
            entries.push_back({ToQString(company.Name + ", " + company.City), &company});
        };
        CompanyTable->ForEach();
        // The handler refers to the local `entries`, so it has to be removed before this function
        // returns.
        CompanyTable->OnEnumerate = nullptr;
    }
    // Sorted the way the platform's sorted list box does.
    std::stable_sort(entries.begin(), entries.end(), [](const TEntry& a, const TEntry& b) {
        return QString::localeAwareCompare(a.Text.toCaseFolded(), b.Text.toCaseFolded()) < 0;
    });
    const QSignalBlocker quiet(list);
    list->clear();
    list->AddItem("- " + LangText(firstText) + " -");
    // The list keeps pointers to the table's companies and must be filled again once one of those
    // is gone.
    for (const TEntry& entry : entries)
        list->AddItem(FromQString(entry.Text), entry.Company);
    list->SetItemIndex(0);
    list->SetColor(clWhite);
}

void SelectBranchEntry(TZeqComboBox* list, const std::string& id) {
    // Starting from entry 0 makes an unknown id show the placeholder instead of the previous
    // branch.
    list->SetItemIndex(0);
    for (int i = 1; i < list->count(); ++i) {
        const auto* branch = static_cast<const TCompanyData*>(list->ItemObject(i));
        if (branch && branch->Id == id) {
            list->SetItemIndex(i);
            return;
        }
    }
}

std::string SelectedBranchId(const TZeqComboBox* list) {
    const int index = list->ItemIndex();
    const auto* branch = index <= 0 ? nullptr : static_cast<const TCompanyData*>(list->ItemObject(index));
    return branch ? branch->Id : std::string();
}

void LockBranchList(TZeqComboBox* list, const std::string& id) {
    list->setEnabled(false);
    list->SetColor(MandatoryFieldColor);
    list->SetDisabledColor(MandatoryFieldColor);
    SelectBranchEntry(list, id);
}

void DrawBranchItem(TZeqComboBoxBase* list, int index, TCanvas& canvas, const TRect& rect, bool selected,
                    int indent) {
    FillEntry(list, canvas, rect, selected);
    // The row is filled before this test, so an index outside the list still gets its background.
    if (index < 0 || index >= list->count())
        return;
    const QString text = ToQString(list->ItemText(index));
    canvas.TextOut(rect.Left + indent, TextTop(canvas, rect, text), text);
}

} // namespace qelm
