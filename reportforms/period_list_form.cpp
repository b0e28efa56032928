/*
 * Runs the common frame of a modal window that lists records for a chosen period. A derived class
 * supplies the rows and the printout through ApplyPeriod and BuildPages, while this class keeps
 * the two date fields in order and reports their changes. The constructor creates the controls,
 * ApplyFrameLanguage gives them texts and positions in the title, Prepare sets size and opening
 * days, and Run shows the window. Prepare has to come before Run, because it clears the result
 * that Run returns.
 */
#include "reportforms/period_list_form.h"
#include "chrome/kuvo_list_view.h"
#include "controls/calendar_form_base.h"
#include "controls/zeq_bottom_panel.h"
#include "controls/zeq_button.h"
#include "controls/zeq_date_edit.h"
#include "controls/zeq_label.h"
#include "controls/zeq_simple_title_panel.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"
#include "platform/ui/align.h"
#include "platform/ui/form.h"
#include "reportforms/list_form_keys.h"
#include "reportforms/page_controls.h"
#include "reportforms/period_list_rows.h"
#include "reports/pdf_file_print.h"
#include "reports/print_form.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include "startup/markup_literal.h"
#include <cmath>

namespace qelm {

namespace {

constexpr int Gap = 8;
// Distances from the panel's right edge to the left edge of each button. With buttons 113 wide,
// Close ends 23 pixels before the edge and Print ends 7 pixels before Close.
constexpr int CloseFromRight = 136;
constexpr int PrintFromRight = 256;

TZeqButton* NewButton(QWidget* parent, std::function<void()> click) {
    auto* button = new TZeqButton(parent);
    button->resize(113, 25);
    button->setCursor(Qt::PointingHandCursor);
    button->OnClick = std::move(click);
    return button;
}

void PlaceRightOf(QWidget* widget, const QWidget* left, int top) {
    // Reads the left neighbour's present position and width, so a row must be placed from left to
    // right once its texts are set. A neighbour at 16 with width 50 puts the widget at 74.
    widget->move(left->x() + left->width() + Gap, top);
}

} // namespace

TPeriodListForm::TPeriodListForm(std::uint8_t listKind, std::string widthValue, std::string heightValue)
    : TSizableDialog(MinWidth, MinHeight), FWidthValue(std::move(widthValue)),
      FHeightValue(std::move(heightValue)) {
    SetKeyPreview(true);
    TitlePanel->SetShowMaximize(true);
    TitlePanel->resize(width(), TitleHeight);
    TitlePanel->OnCloseClicked = [this] { CloseButtonClick(); };
    // The labels and fields created at x = 0 get their real place in ApplyFrameLanguage, since it
    // depends on the width of the translated texts.
    CaptionLabel = NewPlainLabel(TitlePanel, 16, 33);
    NameLabel = NewPlainLabel(TitlePanel, 0, 33);
    FromLabel = NewPlainLabel(TitlePanel, 16, 59);
    FromEdit = NewDateEdit(TitlePanel, 0, 55);
    ToLabel = NewPlainLabel(TitlePanel, 0, 59);
    ToEdit = NewDateEdit(TitlePanel, 0, 55);
    for (TZeqDateEdit* edit : {FromEdit, ToEdit}) {
        edit->SetMinDate(FirstPeriodDay());
        // A provisional upper limit; Prepare lowers it to today each time the window is opened.
        edit->SetMaxDate(EncodeDate(2099, 12, 31));
        NameDays(edit);
    }
    FromEdit->OnDateChanged = [this](double) { FromChanged(); };
    ToEdit->OnDateChanged = [this](double) { ToChanged(); };
    ListView = new TKuvoListView(this, listKind);
    SetAlign(ListView, alClient);
    PrintButton = NewButton(BottomPanel, [this] { PrintButtonClick(); });
    CloseButton = NewButton(BottomPanel, [this] { CloseButtonClick(); });
}

void TPeriodListForm::ApplyFrameLanguage(int caption, const std::string& name) {
    setWindowTitle("Qelm 3");
    TitlePanel->SetCaption("Qelm 3");
    ApplyLanguageCharset();
    PrintButton->SetCaption(LangText(3216));
    CloseButton->SetCaption(LangText(1004));
    CaptionLabel->SetCaption(LangText(caption) + ":");
    // The name is data and not a language text, so it passes through LabelLiteral before it
    // becomes a caption.
    NameLabel->SetCaption(LabelLiteral(name));
    FromLabel->SetCaption(LangText(2756) + ":");
    ToLabel->SetCaption(LowerCase(LangText(1694)) + ":");
    for (TZeqDateEdit* edit : {FromEdit, ToEdit}) {
        edit->SetDateText(DateFormatText);
        edit->SetTodayCaption(LangText(1809));
    }
    // Each call uses the result of the one before: ToLabel needs the final place of FromEdit, and
    // ToEdit that of ToLabel. The captions must already be set, as they decide the label widths.
    PlaceRightOf(NameLabel, CaptionLabel, CaptionLabel->y());
    PlaceRightOf(FromEdit, FromLabel, FromEdit->y());
    PlaceRightOf(ToLabel, FromEdit, ToLabel->y());
    PlaceRightOf(ToEdit, ToLabel, ToEdit->y());
}

void TPeriodListForm::Prepare(QWidget* owner, int fromDay, int toDay) {
    FResult = false;
    const QRect screen = MaximizedBounds(*this);
    LoadSize(FWidthValue, FHeightValue, 600, 400, screen.width(), screen.height());
    // Printing is offered just when at least one printer is found; this is looked up again at each
    // opening.
    PrintButton->setVisible(!ProgramPrinters().empty());
    PlaceOver(owner);
    const double today = std::floor(Date());
    for (TZeqDateEdit* edit : {FromEdit, ToEdit})
        edit->SetMaxDate(today);
    // A day of 0 means there is no opening day, and the field is then left as it is.
    if (fromDay > 0)
        SetFromDay(fromDay);
    if (toDay > 0)
        SetToDay(toDay);
    LayOut();
}

bool TPeriodListForm::Run() {
    ShowModal();
    // The size is stored after the modal loop ends, whichever way the window was closed.
    SaveSize(FWidthValue, FHeightValue);
    return FResult;
}

int TPeriodListForm::FromDay() const {
    // Cuts off the time of day, so the fields compare as whole days.
    return int(std::floor(FromEdit->ADate()));
}

int TPeriodListForm::ToDay() const {
    return int(std::floor(ToEdit->ADate()));
}

void TPeriodListForm::SetFromDay(double day) {
    FromEdit->SetADate(day);
}

void TPeriodListForm::SetToDay(double day) {
    ToEdit->SetADate(day);
}

void TPeriodListForm::FromChanged() {
    // The field just edited wins and the other follows. Moving From to day 45010 while To is at
    // 45003 sets To to 45010 as well. An empty To counts as 0, so it also receives the From day.
    if (ToDay() < FromDay())
        SetToDay(FromDay());
    ApplyPeriod(FromDay(), ToDay());
}

void TPeriodListForm::ToChanged() {
    // The mirror case: a To day before From pulls From back. Clearing To makes it 0, and a From
    // day that was set then becomes 0 too.
    if (FromDay() > ToDay())
        SetFromDay(ToDay());
    ApplyPeriod(FromDay(), ToDay());
}

void TPeriodListForm::CloseButtonClick() {
    // Run returns this flag, so it has to be set before the modal loop is told to end.
    FResult = true;
    SetModalResult(mrOk);
}

void TPeriodListForm::PrintButtonClick() {
    TPrintRequest request;
    // The callback holds this window, which therefore has to exist as long as the print form may
    // build pages.
    request.BuildPages = [this](TPrintPreview& preview) { BuildPages(preview); };
    RunPrintForm(this, request);
}

bool TPeriodListForm::FormShortCut(QKeyEvent* event) {
    return ListFormShortCut(event, *ListView, [this] { CloseButtonClick(); });
}

void TPeriodListForm::wheelEvent(QWheelEvent* event) {
    ListFormWheel(event, *ListView);
}

void TPeriodListForm::resizeEvent(QResizeEvent* event) {
    TSizableDialog::resizeEvent(event);
    LayOut();
}

// Runs on each resize and from Prepare. The children are realigned first because the button
// positions use the new size of BottomPanel: at a width of 800, Close goes to 664 and Print to
// 544.
void TPeriodListForm::LayOut() {
    TitlePanel->resize(width(), TitleHeight);
    RealignChildren(this);
    const int top = (BottomPanel->height() - CloseButton->height()) / 2;
    CloseButton->move(BottomPanel->width() - CloseFromRight, top);
    PrintButton->move(BottomPanel->width() - PrintFromRight, top);
}

} // namespace qelm
