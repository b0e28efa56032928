/*
 * Provides the common frame of the reminder lists, steered by a spec whose member pointers pick
 * the settings fields to read and write. Execute loads the limit and the start-up switch, runs the
 * list and stores the switch if the list reports a proper close. Derived forms supply the caption
 * and fill rows through FillFromActiveDrivers and AddDriverRow. DriverPrintedList reads those rows
 * back from the list, so the printout follows the order on screen.
 */
#include "reportforms/download_reminder_form.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "controls/skin_colors.h"
#include "controls/zeq_bottom_panel.h"
#include "controls/zeq_button.h"
#include "controls/zeq_check_box.h"
#include "controls/zeq_label.h"
#include "reportforms/people_list_rules.h"
#include "reports/pdf_file_print.h"
#include "startup/languages.h"
#include "startup/registry_store.h"
#include "startup/settings.h"

namespace qelm {

// The base is initialised before FSpec, so spec.List is read before the spec is moved from.
TDownloadReminderForm::TDownloadReminderForm(TDownloadReminderSpec spec)
    : TPeopleListForm(spec.List), FSpec(std::move(spec)) {
    HasPrinter = [] { return !ProgramPrinters().empty(); };
    ShowPicturesCheckBox->move(16, 8);
    DontShowCheckBox = new TZeqCheckBox(BottomPanel);
    DontShowCheckBox->setGeometry(16, 26, 300, 17);
    DontShowCheckBox->SetColor(SkinPaleColor);
    NoteLabel = NewPlainLabel(BottomPanel, 16, 46);
    PrintButton = NewButton([this] { PrintButtonClick(); });
    PrintButton->setObjectName("PrintButton");
}

bool TDownloadReminderForm::Execute(QWidget* owner) {
    // Copied once per run; a later change of the setting does not reach DaysLimit() until the next
    // Execute.
    FDaysLimit = (*Settings).*FSpec.DaysLimit;
    // The function itself is tested first because calling an empty std::function throws.
    PrintButton->setVisible(HasPrinter && HasPrinter());
    // The box holds the setting as it is, not negated: checked means ShowAtStart is true.
    DontShowCheckBox->SetChecked((*Settings).*FSpec.ShowAtStart);
    const bool closed = RunList(owner, LangText(FSpec.InitialContactText));
    // The setting in memory and the registry value change together; on any other end both keep
    // their old value.
    if (closed) {
        (*Settings).*FSpec.ShowAtStart = DontShowCheckBox->GetChecked();
        RegWriteBool(FSpec.ShowAtStartValue, DontShowCheckBox->GetChecked());
    }
    return closed;
}

void TDownloadReminderForm::ApplyLanguage() {
    CaptionLabel->SetCaption(CaptionText());
    PrintButton->SetCaption(LangText(3216));
    DontShowCheckBox->SetCaption(LangText(1315));
    NoteLabel->SetCaption(LangText(1316));
    TPeopleListForm::ApplyLanguage();
}

void TDownloadReminderForm::LayOutButtons() {
    // Centres both buttons vertically in the panel. In a panel 800 wide they stand at x 680 and
    // 560.
    const int top = (BottomPanel->height() - CloseButton->height()) / 2;
    CloseButton->move(BottomPanel->width() - 120, top);
    PrintButton->move(BottomPanel->width() - 240, top);
}

void TDownloadReminderForm::FillFromActiveDrivers(const std::function<void(TDriverData&)>& add) {
    ListView->Clear();
    if (DriversTable) {
        // The table calls `add` through this handler, replacing whatever handler was there. It is
        // emptied afterwards so the table does not keep a callback whose captured objects may be
        // gone. Without a table the list simply stays empty.
        DriversTable->OnEnumerate = add;
        DriversTable->ForEachActive();
        DriversTable->OnEnumerate = nullptr;
    }
    SortAsChosen();
    ListView->SelectNone();
}

TListViewTexts& TDownloadReminderForm::AddDriverRow(TDriverData& driver, const std::string& identity) {
    TListViewItem* item = ListView->AddItem();
    item->Key = driver.Key;
    // The row borrows the record, and ListedDrivers casts this pointer back, so the driver must
    // stay alive as long as the row does.
    item->Data = &driver;
    item->SetCaption(driver.Surname);
    TListViewTexts& texts = item->GetTexts();
    // The surname is the caption and not part of the texts, so first names have index 0 and
    // telephone 3; the first text the caller adds gets index 4, which matters for `daysColumn`.
    texts.Add(driver.FirstNames);
    texts.Add(BranchName(driver.CompanyId()));
    texts.Add(identity);
    texts.Add(TelephoneCell(driver.Mobile, driver.Phone));
    return texts;
}

std::vector<const TDriverData*> TDownloadReminderForm::ListedDrivers() const {
    std::vector<const TDriverData*> drivers;
    for (int i = 0; i < ListView->GetItemCount(); ++i)
        drivers.push_back(static_cast<const TDriverData*>(ListView->GetItem(i)->Data));
    return drivers;
}

TPrintedList
TDownloadReminderForm::DriverPrintedList(const std::string& title, int numberCaption,
                                         const std::function<std::string(const TDriverData&)>& number,
                                         int daysColumn, const std::string& daysSample) const {
    const std::string notSet = "(" + LangText(2276) + ")";
    TPrintedList list;
    list.Title = title;
    list.Caption = CaptionText();
    // The cells of the rows below must keep this column order.
    list.Columns = {
        {LangText(1896), {"00000"}, paBlockRight},
        {LangText(1081) + ", " + LangText(1080), {}, paLeft, true},
        {LangText(2538), {"000000000000000000", notSet}, paLeft},
        {LangText(numberCaption), {"00000000XXXXXXXX"}, paBlockLeft, false, true},
        {LangText(1318), {daysSample}, paRight},
    };
    const std::vector<const TDriverData*> drivers = ListedDrivers();
    // Index i names the same driver here and in ListView, because ListedDrivers keeps one entry
    // per row in list order.
    for (std::size_t i = 0; i < drivers.size(); ++i) {
        const TDriverData& driver = *drivers[i];
        const std::string phone = TelephoneCell(driver.Mobile, driver.Phone);
        const std::string numberText = number(driver);
        // The flag is set on an exact match with notSet, so `number` must return that same
        // bracketed text for a missing number to be centred.
        list.Rows.push_back({{std::to_string(i + 1)},
                             {PersonName(driver)},
                             {phone, phone == notSet},
                             {numberText, numberText == notSet},
                             {ListView->GetItem(int(i))->Texts()[daysColumn]}});
    }
    return list;
}

} // namespace qelm
