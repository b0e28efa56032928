/*
 * Shows vehicle uses as rows of name cells followed by eight use cells, filters them by period and
 * prints them. ListUses must run before ShowList, because ShowList derives the opening period from
 * FUses. FUses owns the cells and each row points into it, which the period filter and the
 * printout rely on, so rows have to go before their cells. The number of name columns,
 * FNameColumns, is the offset at which the use's cells start, both in the list and in the cell
 * texts.
 */
#include "reportforms/use_list_form.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "chrome/section.h"
#include "controls/calendar_form_base.h"
#include "controls/zeq_bottom_panel.h"
#include "controls/zeq_check_box.h"
#include "controls/zeq_date_edit.h"
#include "controls/zeq_label.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"
#include "platform/ui/color.h"
#include "reportforms/people_list_print.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include "startup/registry_store.h"
#include <cmath>

namespace qelm {

namespace {

constexpr int AlignRight = 1, AlignCentre = 2;
// The use's cells after the name cells: date, two times, duration, two readings, distance, status.
constexpr int UseColumns = 8;

TColor StatusColor(TUseStatus status) {
    return status == usInactive ? clRed : status == usNoData ? clBlue : clBlack;
}

const TUseCells& CellsOf(const TListViewItem& item) {
    return *static_cast<const TUseCells*>(item.Data);
}

std::string PrintedTime(double moment) {
    return moment > 0 ? FormatDateTime(DateTimeFormatText, moment) : "---";
}

bool PrintedInPeriod(const TUseCells& cells, int fromDay, int toDay) {
    return (cells.FirstUse <= 0 || cells.FirstUse >= fromDay) &&
           (cells.LastUse <= 0 || std::floor(cells.LastUse) <= toDay);
}

} // namespace

TUseListForm::TUseListForm(std::uint8_t listKind, int nameColumns, const std::string& valuePrefix)
    : TPeriodListForm(listKind, valuePrefix + "Width", valuePrefix + "Height"), FNameColumns(nameColumns),
      FPicturesValue(valuePrefix + "ShowPictures") {
    for (int i = 0; i < nameColumns; ++i)
        ListView->AddSection("", 200);
    for (int j = 0; j < UseColumns; ++j) {
        ListView->AddSection("", j == UseColumns - 1 ? 100 : 80);
        // The use's columns follow the name columns, so their index is shifted. They alone get a
        // fixed width here. Date and times are centred, the numbers stand right, and the status in
        // the last column goes without sort data.
        TSection* section = ListView->GetSection(nameColumns + j);
        section->SetFixedWidth(section->Width());
        section->SortData = j < UseColumns - 1;
        section->SetAlignment(j < 3 ? AlignCentre : j < UseColumns - 1 ? AlignRight : 0);
    }
    ListView->SetAutoColumnSize(true);
    // The colour was stored in the row's Tag by ListUses and applies to the whole row, whatever
    // the column.
    ListView->OnGetItemFontColor = [](QObject*, TListViewItem* item, TColor& color, int) {
        color = TColor(item->Tag);
    };
    ShowPicturesCheckBox = new TZeqCheckBox(BottomPanel);
    ShowPicturesCheckBox->setGeometry(16, 14, 260, 17);
    ShowPicturesCheckBox->OnClick = [this] { ShowPicturesCheckBoxClick(); };
}

// FUses is destroyed before the base class part, so the rows are dropped first; otherwise they
// would point at freed cells for a while.
TUseListForm::~TUseListForm() {
    ListView->Clear();
}

// The pictures option is read before the window runs and written after it, however the window was
// closed. The earliest selectable date is set only if the period has a start day above 0.
bool TUseListForm::ShowList(QWidget* owner, const std::string& name, const TTexts& texts) {
    ShowPicturesCheckBox->SetChecked(RegReadBool(FPicturesValue, false));
    ListView->SetShowPictures(ShowPicturesCheckBox->GetChecked());
    ApplyTexts(name, texts);
    TPeriodBounds bounds;
    for (const auto& use : FUses)
        bounds.Note(use->FirstUse, use->LastUse);
    const int today = int(std::floor(Date()));
    Prepare(owner, bounds.FromDay(today), bounds.ToDay(today));
    if (FromDay() > 0)
        for (TZeqDateEdit* edit : {FromEdit, ToEdit})
            edit->SetMinDate(FromDay());
    const bool result = Run();
    RegWriteBool(FPicturesValue, ShowPicturesCheckBox->GetChecked());
    return result;
}

void TUseListForm::ApplyTexts(const std::string& name, const TTexts& texts) {
    ApplyFrameLanguage(texts.Caption, name);
    ShowPicturesCheckBox->SetCaption(LangText(texts.Pictures));
    // Stops at the shorter of the two, so surplus texts are ignored and surplus columns keep their
    // caption.
    for (int i = 0; i < ListView->GetSectionCount() && std::size_t(i) < texts.Columns.size(); ++i)
        ListView->GetSection(i)->SetCaption(texts.Columns[std::size_t(i)]);
    FPrintTitle = texts.PrintTitle;
    FPrintedNameColumn = texts.PrintedNameColumn;
}

void TUseListForm::ListUses(std::vector<TUseCells> rows) {
    ListView->BeginUpdate();
    ListView->Clear();
    FUses.clear();
    FUses.reserve(rows.size());
    for (TUseCells& row : rows) {
        // Each use gets its own heap object, so its address in the row's Data stays valid however
        // the vector is moved or grown.
        FUses.push_back(std::make_unique<TUseCells>(std::move(row)));
        const TUseCells& cells = *FUses.back();
        TListViewItem* item = ListView->AddItem();
        item->SetCaption(cells.Texts[0]);
        // Keys runs parallel to Texts and needs an entry for each text from 1 on; the key of text
        // 0 is not used.
        for (std::size_t i = 1; i < cells.Texts.size(); ++i)
            item->GetTexts().AddObject(cells.Texts[i], cells.Keys[i]);
        item->Key = cells.RecordKey;
        item->Tag = int(StatusColor(cells.Status));
        item->Data = FUses.back().get();
    }
    // The column stands above the low byte: with two name columns this is 2 << 8 | 1 = 513, the
    // date column.
    ListView->SetSort(std::uint32_t(FNameColumns) << 8 | 1);
    ListView->EndUpdate();
}

// Rows are hidden, not removed, so a wider period can bring them back without listing the uses
// again.
void TUseListForm::ApplyPeriod(int fromDay, int toDay) {
    ListView->BeginUpdate();
    for (int i = 0; i < ListView->GetItemCount(); ++i) {
        TListViewItem* item = ListView->GetItem(i);
        item->SetVisible(ShownInPeriod(CellsOf(*item).FirstUse, CellsOf(*item).LastUse, fromDay, toDay));
    }
    ListView->EndUpdate();
}

void TUseListForm::ShowPicturesCheckBoxClick() {
    ListView->SetShowPictures(ShowPicturesCheckBox->GetChecked());
}

void TUseListForm::BuildPages(TPrintPreview& preview) {
    TPrintedList list;
    list.JobTitle = list.Title = LangText(FPrintTitle) + " " + NameLabel->Caption();
    list.Period = PrintedPeriod(FromDay(), ToDay());
    const std::string moment = FormatDateTime(DateTimeFormatText, Now());
    const std::string time = LangText(1078) + " ";
    list.Columns = {{FPrintedNameColumn, {}, paLeftNear, true},
                    {time + LowerCase(LangText(1693)), {moment}, paBlockLeft},
                    {time + LowerCase(LangText(1694)), {moment}, paBlockLeft},
                    {LangText(1100), {"0000000"}, paBlockRight},
                    {"km " + LangText(1333), {"0000000"}, paBlockRight},
                    {"km " + LangText(1346), {"0000000"}, paBlockRight},
                    {LangText(1402), {"00000"}, paRight}};
    // With two name columns the texts 5 to 8 are printed: duration, both readings and distance.
    // The date and time cells are skipped, because the full moments come from FirstUse and
    // LastUse. The status has no column and shows only in the colour.
    const std::size_t use = std::size_t(FNameColumns);
    for (int i = 0; i < ListView->GetItemCount(); ++i) {
        const TUseCells& cells = CellsOf(*ListView->GetItem(i));
        // The printout follows its own period rule and does not ask whether the row is visible in
        // the list.
        if (!PrintedInPeriod(cells, FromDay(), ToDay()))
            continue;
        std::string name = cells.Texts[0];
        for (std::size_t n = 1; n < use; ++n)
            name += ", " + cells.Texts[n];
        const TColor color = StatusColor(cells.Status);
        list.Rows.push_back({{name, false, color},
                             {PrintedTime(cells.FirstUse), false, color},
                             {PrintedTime(cells.LastUse), false, color},
                             {cells.Texts[use + 3], false, color},
                             {cells.Texts[use + 4], false, color},
                             {cells.Texts[use + 5], false, color},
                             {cells.Texts[use + 6], false, color}});
    }
    BuildPrintedList(preview, list);
}

void TUseListForm::resizeEvent(QResizeEvent* event) {
    TPeriodListForm::resizeEvent(event);
    // Runs after the base class has handled the resize, to use the panel's new height. A panel of
    // 45 and a box of 17 give y = 14.
    ShowPicturesCheckBox->move(16, (BottomPanel->height() - ShowPicturesCheckBox->height()) / 2);
}

} // namespace qelm
