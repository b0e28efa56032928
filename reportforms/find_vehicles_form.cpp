#include "reportforms/find_vehicles_form.h"
#include "acquisition/file_records.h"
#include "archive/driver_data.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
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
#include "platform/ui/open_dialogs.h"
#include "reportforms/people_list_print.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include "startup/registry_store.h"
#include <cmath>

namespace qelm {

namespace {

constexpr const char* PicturesValue = "FindVehShowPictures";
constexpr int AlignRight = 1, AlignCentre = 2;

TColor StatusColor(TUseStatus status) {
    return status == usInactive ? clRed : status == usNoData ? clBlue : clBlack;
}

const TUseCells& CellsOf(const TListViewItem& item) {
    return *static_cast<const TUseCells*>(item.Data);
}

std::string Lower(int text) {
    return LowerCase(LangText(text));
}

std::string PrintedTime(double moment) {
    return moment > 0 ? FormatDateTime(DateTimeFormatText, moment) : "---";
}

} // namespace

TFindVehiclesForm::TFindVehiclesForm() : TPeriodListForm(2, "FindVehWidth", "FindVehHeight") {
    ListView->AddSection("", 200);
    for (int i = 1; i < TUseCells::Count; ++i) {
        ListView->AddSection("", i == 8 ? 100 : 80);
        TSection* section = ListView->GetSection(i);
        section->SetFixedWidth(section->Width());
        section->SortData = i <= 7;
        section->SetAlignment(i <= 3 ? AlignCentre : i <= 7 ? AlignRight : 0);
    }
    ListView->SetAutoColumnSize(true);
    ListView->OnGetItemFontColor = [](QObject*, TListViewItem* item, TColor& color, int) {
        color = TColor(item->Tag);
    };
    ShowPicturesCheckBox = new TZeqCheckBox(BottomPanel);
    ShowPicturesCheckBox->setGeometry(16, 14, 260, 17);
    ShowPicturesCheckBox->OnClick = [this] { ShowPicturesCheckBoxClick(); };
}

TFindVehiclesForm::~TFindVehiclesForm() {
    ListView->Clear();
}

bool TFindVehiclesForm::Execute(QWidget* owner, const TDriverData& driver) {
    ShowPicturesCheckBox->SetChecked(RegReadBool(PicturesValue, false));
    ListView->SetShowPictures(ShowPicturesCheckBox->GetChecked());
    ApplyLanguage(driver);
    Fill(driver);
    TPeriodBounds bounds;
    for (const auto& use : FUses)
        bounds.Note(use->FirstUse, use->LastUse);
    const int today = int(std::floor(Date()));
    Prepare(owner, bounds.FromDay(today), bounds.ToDay(today));
    if (FromDay() > 0)
        for (TZeqDateEdit* edit : {FromEdit, ToEdit})
            edit->SetMinDate(FromDay());
    const bool result = Run();
    RegWriteBool(PicturesValue, ShowPicturesCheckBox->GetChecked());
    return result;
}

void TFindVehiclesForm::ApplyLanguage(const TDriverData& driver) {
    ApplyFrameLanguage(2757, driver.FirstNames + " " + driver.Surname);
    ShowPicturesCheckBox->SetCaption(LangText(2683));
    const std::string captions[TUseCells::Count] = {LangText(1356),
                                                    LangText(1077),
                                                    LangText(1078) + " " + Lower(1693),
                                                    LangText(1078) + " " + Lower(1694),
                                                    LangText(1100),
                                                    "km " + Lower(1693),
                                                    "km " + Lower(1694),
                                                    LangText(1094),
                                                    LangText(2663)};
    for (int i = 0; i < TUseCells::Count; ++i)
        ListView->GetSection(i)->SetCaption(captions[i]);
}

void TFindVehiclesForm::Fill(const TDriverData& driver) {
    ListView->BeginUpdate();
    ListView->Clear();
    FUses.clear();
    driver.VehicleUses.ForEach([&](std::int32_t, const TCFileVehicleUseData& use) {
        const TVehicleData* vehicle = VehiclesTable ? VehiclesTable->Find(use.VehicleKey) : nullptr;
        if (!vehicle)
            return;
        FUses.push_back(std::make_unique<TUseCells>(UseCells(use, *vehicle)));
        const TUseCells& cells = *FUses.back();
        TListViewItem* item = ListView->AddItem();
        item->SetCaption(cells.Texts[0]);
        for (int i = 1; i < TUseCells::Count; ++i)
            item->GetTexts().AddObject(cells.Texts[std::size_t(i)], cells.Keys[std::size_t(i)]);
        item->Key = vehicle->Key;
        item->Tag = int(StatusColor(cells.Status));
        item->Data = FUses.back().get();
    });
    ListView->SetSort(257);
    ListView->EndUpdate();
}

void TFindVehiclesForm::ApplyPeriod(int fromDay, int toDay) {
    ListView->BeginUpdate();
    for (int i = 0; i < ListView->GetItemCount(); ++i) {
        TListViewItem* item = ListView->GetItem(i);
        item->SetVisible(ShownInPeriod(CellsOf(*item).FirstUse, CellsOf(*item).LastUse, fromDay, toDay));
    }
    ListView->EndUpdate();
}

void TFindVehiclesForm::ShowPicturesCheckBoxClick() {
    ListView->SetShowPictures(ShowPicturesCheckBox->GetChecked());
}

void TFindVehiclesForm::BuildPages(TPrintPreview& preview) {
    TPrintedList list;
    list.JobTitle = list.Title = LangText(3143) + " " + NameLabel->Caption();
    list.Period = PrintedPeriod(FromDay(), ToDay());
    const std::string moment = FormatDateTime(DateTimeFormatText, Now());
    list.Columns = {{LangText(1356), {}, paLeftNear, true},
                    {LangText(1078) + " " + Lower(1693), {moment}, paBlockLeft},
                    {LangText(1078) + " " + Lower(1694), {moment}, paBlockLeft},
                    {LangText(1100), {"0000000"}, paBlockRight},
                    {"km " + LangText(1333), {"0000000"}, paBlockRight},
                    {"km " + LangText(1346), {"0000000"}, paBlockRight},
                    {LangText(1402), {"00000"}, paRight}};
    for (int i = 0; i < ListView->GetItemCount(); ++i) {
        const TListViewItem& item = *ListView->GetItem(i);
        const TUseCells& cells = CellsOf(item);
        if ((cells.FirstUse > 0 && cells.FirstUse < FromDay()) ||
            (cells.LastUse > 0 && std::floor(cells.LastUse) > ToDay()))
            continue;
        const TColor color = StatusColor(cells.Status);
        list.Rows.push_back({{cells.Texts[0], false, color},
                             {PrintedTime(cells.FirstUse), false, color},
                             {PrintedTime(cells.LastUse), false, color},
                             {cells.Texts[4], false, color},
                             {cells.Texts[5], false, color},
                             {cells.Texts[6], false, color},
                             {cells.Texts[7], false, color}});
    }
    BuildPrintedList(preview, list);
}

void TFindVehiclesForm::resizeEvent(QResizeEvent* event) {
    TPeriodListForm::resizeEvent(event);
    ShowPicturesCheckBox->move(16, (BottomPanel->height() - ShowPicturesCheckBox->height()) / 2);
}

void ShowVehiclesOfDriver(QWidget* owner, const TDriverData& driver) {
    RunDialogOnce<TFindVehiclesForm>(
        "TFindVehiclesForm", owner, [] { return std::make_unique<TFindVehiclesForm>(); },
        [](TFindVehiclesForm& form) { form.CloseButtonClick(); },
        [&](TFindVehiclesForm& form) { form.Execute(owner, driver); });
}

} // namespace qelm
