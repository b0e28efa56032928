/*
 * Shows the days of a driver's licence checks, lets the user add one for today and prints the
 * list. Execute fills the list from the driver, runs the window modally and touches the driver's
 * record only afterwards. Until then the buttons just note the pending day in FNewCheckDay and the
 * outcome in FConfirmed, so cancelling leaves the record as it was.
 */
#include "reportforms/licence_checks_form.h"
#include "archive/driver_data.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "chrome/section.h"
#include "controls/jaqo_label.h"
#include "controls/zeq_bottom_panel.h"
#include "controls/zeq_button.h"
#include "controls/zeq_label.h"
#include "controls/zeq_simple_title_panel.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/align.h"
#include "platform/ui/open_dialogs.h"
#include "reportforms/list_form_keys.h"
#include "reportforms/people_list_print.h"
#include "reports/pdf_file_print.h"
#include "reports/print_form.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include "startup/markup_literal.h"
#include <cmath>

namespace qelm {

namespace {

constexpr const char* WidthValue = "LicChecksWidth";
constexpr const char* HeightValue = "LicChecksHeight";
constexpr int CancelFromRight = 136, Gap = 8, ButtonWidth = 113;

TZeqButton* NewButton(QWidget* parent, std::function<void()> click) {
    auto* button = new TZeqButton(parent);
    button->resize(ButtonWidth, 25);
    button->setCursor(Qt::PointingHandCursor);
    button->OnClick = std::move(click);
    return button;
}

// A whole day number, to compare with the check days, which are kept as int.
int Today() {
    return int(std::floor(Date()));
}

} // namespace

TLicenseChecksForm::TLicenseChecksForm() : TSizableDialog(MinWidth, MinHeight) {
    SetKeyPreview(true);
    TitlePanel->SetShowMaximize(true);
    TitlePanel->resize(width(), TitleHeight);
    TitlePanel->OnCloseClicked = [this] { CancelButtonClick(); };
    CaptionLabel = NewPlainLabel(TitlePanel, 16, 31);
    DriverLabel = NewPlainLabel(TitlePanel, 0, 31);
    HintLabel = NewLabel(TitlePanel, 16, 53, 760);
    ListView = new TKuvoListView(this, 0);
    SetAlign(ListView, alClient);
    ListView->AddSection("", 100);
    ListView->GetSection(0)->SortData = true;
    ListView->SetAutoColumnSize(true);
    PrintButton = NewButton(BottomPanel, [this] { PrintButtonClick(); });
    CheckedButton = NewButton(BottomPanel, [this] { CheckedButtonClick(); });
    OKButton = NewButton(BottomPanel, [this] { OKButtonClick(); });
    CancelButton = NewButton(BottomPanel, [this] { CancelButtonClick(); });
}

TLicenseChecksForm::~TLicenseChecksForm() {
    ListView->Clear();
}

bool TLicenseChecksForm::Execute(QWidget* owner, TDriverData& driver) {
    // Only OKButtonClick sets this to true, so any other way out counts as not confirmed.
    FConfirmed = false;
    const QRect screen = MaximizedBounds(*this);
    LoadSize(WidthValue, HeightValue, 600, 400, screen.width(), screen.height());
    ApplyLanguage();
    PrintButton->setVisible(!ProgramPrinters().empty());
    // Switched on for each run, because the loop below and CheckedButtonClick switch it off.
    CheckedButton->setEnabled(true);
    ListView->BeginUpdate();
    ListView->Clear();
    for (int day : driver.LicenceChecks) {
        if (day <= 0)
            continue;
        // A check dated today or later rules out another one: with today at 45000, a stored 45000
        // disables the button and 44999 does not.
        if (day >= Today())
            CheckedButton->setEnabled(false);
        AddDayRow(day);
    }
    ListView->SetSort(1);
    ListView->EndUpdate();
    PlaceOver(owner);
    DriverLabel->SetCaption(LabelLiteral(driver.FirstNames + " " + driver.Surname));
    // Placed by the width of the caption label, so this has to come after ApplyLanguage, which
    // sets that caption.
    DriverLabel->move(CaptionLabel->x() + CaptionLabel->width() + Gap, CaptionLabel->y());
    // Zero means no check is pending; OK stays hidden until CheckedButtonClick sets a day.
    FNewCheckDay = 0;
    OKButton->hide();
    LayOut();
    ShowModal();
    // Runs before the outcome is looked at, so the window size is kept after a cancel too.
    SaveSize(WidthValue, HeightValue);
    if (!FConfirmed)
        return false;
    // The driver is changed and saved only when OK confirmed a pending day.
    if (FNewCheckDay > 0) {
        driver.AddLicenceCheck(FNewCheckDay);
        driver.Save();
    }
    return true;
}

void TLicenseChecksForm::ApplyLanguage() {
    setWindowTitle("Qelm 3");
    TitlePanel->SetCaption("Qelm 3");
    ApplyLanguageCharset();
    PrintButton->SetCaption(LangText(3216));
    CancelButton->SetCaption(LangText(1004));
    OKButton->SetCaption(LangText(1000));
    CheckedButton->SetCaption(LangText(3560));
    CaptionLabel->SetCaption(LangText(3554) + ":");
    HintLabel->SetCaptionUTF8(LangText(2566));
    ListView->GetSection(0)->SetCaption(LangText(1077));
}

void TLicenseChecksForm::AddDayRow(int day) {
    TListViewItem* item = ListView->AddItem();
    item->SetCaption(FormatDateTime(DateFormatText, day));
    // The day number goes along twice: among the texts, beside the formatted date, and as Tag,
    // which BuildPrintPages tests.
    item->GetTexts().PutObject(0, day);
    item->Tag = day;
}

void TLicenseChecksForm::CheckedButtonClick() {
    // Disabled at once, so one run of the window can add only one day.
    CheckedButton->setEnabled(false);
    FNewCheckDay = Today();
    OKButton->show();
    // From here on this button also discards the pending day and shows a different text;
    // ApplyLanguage puts the first one back at the next Execute.
    CancelButton->SetCaption(LangText(1003));
    ListView->BeginUpdate();
    AddDayRow(FNewCheckDay);
    ListView->Resort();
    ListView->EndUpdate();
}

void TLicenseChecksForm::OKButtonClick() {
    FConfirmed = true;
    SetModalResult(mrOk);
}

void TLicenseChecksForm::CancelButtonClick() {
    FConfirmed = false;
    SetModalResult(mrCancel);
}

void TLicenseChecksForm::PrintButtonClick() {
    TPrintRequest request;
    request.BuildPages = [this](TPrintPreview& preview) { BuildPrintPages(preview); };
    RunPrintForm(this, request);
}

// Prints what the list view holds, in its item order, so a day just added is printed even before
// OK saves it.
void TLicenseChecksForm::BuildPrintPages(TPrintPreview& preview) {
    TPrintedList list;
    list.JobTitle = list.Title = LangText(3555);
    // The period field carries the driver's name here, labelled by text 1105.
    list.Period = DriverLabel->Caption();
    list.PeriodLabel = 1105;
    list.Columns = {{LangText(1077), {}, paLeft, true}};
    for (int i = 0; i < ListView->GetItemCount(); ++i)
        if (const TListViewItem* item = ListView->GetItem(i); item->Tag > 0)
            list.Rows.push_back({{item->GetCaption()}});
    BuildPrintedList(preview, list);
}

bool TLicenseChecksForm::FormShortCut(QKeyEvent* event) {
    return ListFormShortCut(event, *ListView, [this] { CancelButtonClick(); });
}

void TLicenseChecksForm::wheelEvent(QWheelEvent* event) {
    ListFormWheel(event, *ListView);
}

void TLicenseChecksForm::resizeEvent(QResizeEvent* event) {
    TSizableDialog::resizeEvent(event);
    LayOut();
}

// The panels are realigned first because the button positions come from the size of BottomPanel.
// At a width of 600, Cancel lands at 464 and OK, 113 wide with a gap of 8, at 343. The checked
// button stands at 137, or at 16 when the print button is hidden.
void TLicenseChecksForm::LayOut() {
    TitlePanel->resize(width(), TitleHeight);
    RealignChildren(this);
    const int top = (BottomPanel->height() - CancelButton->height()) / 2;
    CancelButton->move(BottomPanel->width() - CancelFromRight, top);
    OKButton->move(CancelButton->x() - Gap - OKButton->width(), top);
    PrintButton->move(16, top);
    // Laid out also before the window shows, when no child counts as visible yet.
    CheckedButton->move(PrintButton->isHidden() ? 16 : 16 + ButtonWidth + Gap, top);
}

bool ShowLicenceChecksWindow(QWidget* owner, TDriverData& driver) {
    // Stays false if Execute does not run, for instance while such a window is already open.
    bool confirmed = false;
    RunDialogOnce<TLicenseChecksForm>(
        "TLicenseChecksForm", owner, [] { return std::make_unique<TLicenseChecksForm>(); },
        [](TLicenseChecksForm& form) { form.CancelButtonClick(); },
        [&](TLicenseChecksForm& form) { confirmed = form.Execute(owner, driver); });
    return confirmed;
}

} // namespace qelm
