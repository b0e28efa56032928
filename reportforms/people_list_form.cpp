/*
 * Provides the frame of a list window whose rows a derived class fills in. The constructor builds
 * the panels and controls; RunList then restores the stored size and switches, sets texts,
 * branches and rows, runs the window modally and stores the size again. Choosing a branch sets
 * FBranchFilter and refills the list, and selecting a row shows its contact line. Mail goes
 * through RunWaiting, which disables the window and pumps events. Because of such pumping a close
 * can arrive before the modal loop starts, which FClosed records.
 */
#include "reportforms/people_list_form.h"
#include "archive/company_table.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "chrome/list_view_types.h"
#include "chrome/xelt_size_grip.h"
#include "controls/jaqo_label.h"
#include "controls/skin_colors.h"
#include "controls/xelt_question.h"
#include "controls/zeq_blue_panel.h"
#include "controls/zeq_bottom_panel.h"
#include "controls/zeq_button.h"
#include "controls/zeq_check_box.h"
#include "controls/zeq_combo_box.h"
#include "controls/zeq_label.h"
#include "controls/zeq_simple_title_panel.h"
#include "platform/rtl/string_list.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include "reportforms/people_list_rules.h"
#include "reports/print_form.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include "startup/registry_store.h"
#include "ui/xelt_help.h"
#include "ui/xelt_message.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPainter>
#include <QWheelEvent>

namespace qelm {

namespace {

constexpr TColor ContactColor = RGB(255, 255, 221);
constexpr TColor SelectedItemColor = SkinPressedColor; // the list views' selected rows

// The light-yellow strip below the list with a grey line on top.
class TContactPanel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        TCanvas c(painter);
        c.Brush.Color = ContactColor;
        c.FillRect({0, 0, width(), height()});
        c.Brush.Color = clGray;
        // The line covers the top pixel row of the area just filled, so it has to be painted
        // second.
        c.FillRect({0, 0, width(), 1});
    }
};

void DrawBranchItem(TZeqComboBoxBase* combo, int index, TCanvas& canvas, const TRect& rect,
                    TOwnerDrawState state) {
    // The closed combo's own field is drawn with odComboBoxEdit and stays white; only a selected
    // row of the dropped-down list gets the selection colour.
    const bool listSelected = (state & odSelected) && !(state & odComboBoxEdit);
    canvas.Brush = {listSelected ? SelectedItemColor : clWhite, bsSolid};
    canvas.FillRect(rect);
    canvas.Font = combo->Font();
    canvas.Font.Color = clBlack;
    canvas.Font.Charset = Languages ? Languages->CharSet() : DEFAULT_CHARSET;
    canvas.Brush.Style = bsClear;
    // Centred by the height of "Xg" rather than of the item's text, so all names sit at the same
    // height. In a row of 15 with a text height of 13 the text starts 1 pixel down.
    canvas.TextOut(rect.Left + 1, rect.Top + (rect.Height() - canvas.TextHeight("Xg")) / 2,
                   ToQString(combo->ItemText(index)));
}

// Lets the window repaint while the mail program starts.
void WaitPumping(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    // Each pass handles events for about 20 ms at most before the clock is read again; a handler
    // that runs longer stretches the wait.
    while (clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

} // namespace

// The base is initialised before FSpec, so it can still read `spec`; after the move the body must
// use FSpec.
TPeopleListForm::TPeopleListForm(TPeopleListSpec spec)
    : TSizableDialog(spec.MinClientWidth, MinHeight), FSpec(std::move(spec)) {
    SetKeyPreview(true);
    SetClientSize(FSpec.MinClientWidth, MinHeight);
    BuildTitlePanel();
    BuildListPanel();
    BottomPanel->resize(width(), FSpec.ButtonStripHeight);
    BottomPanel->setObjectName("ButtonPanel");
    // Without a registry value for the photo switch no box is made and the pointer stays null,
    // which is why RunList and ApplyLanguage test it.
    if (!FSpec.PicturesValue.empty()) {
        ShowPicturesCheckBox = new TZeqCheckBox(BottomPanel);
        ShowPicturesCheckBox->setGeometry(16, 12, 220, 17);
        ShowPicturesCheckBox->SetColor(SkinPaleColor);
        ShowPicturesCheckBox->OnClick = [this] {
            ListView->SetShowPictures(ShowPicturesCheckBox->GetChecked());
        };
    }
    CloseButton = NewButton([this] { CloseButtonClick(); });
    CloseButton->setObjectName("CloseButton");
    BuildWaitPanel();
    // A default that the caller may replace. The language folder is read on each call, so a later
    // change of language is followed.
    OnShowHelp = [](QWidget* owner, const std::string& topic) {
        TXeltHelp(Languages ? Languages->Folder : std::string()).ShowTopic(owner, topic);
    };
}

void TPeopleListForm::BuildTitlePanel() {
    TitlePanel->SetShowMaximize(FSpec.ShowMaximize);
    TitlePanel->resize(width(), TitleHeight);
    TitlePanel->OnCloseClicked = [this] { CloseButtonClick(); };
    CaptionLabel = NewPlainLabel(TitlePanel, 16, 33);
    BranchLabel = NewPlainLabel(TitlePanel, 16, 56);
    CompanyCombo = new TZeqComboBox(TitlePanel);
    CompanyCombo->SetItemHeight(15);
    CompanyCombo->OnDrawItem = DrawBranchItem;
    // Qt emits `activated` only for a choice by the user, so selecting item 0 in FillBranches does
    // not start a refill.
    QObject::connect(CompanyCombo, &QComboBox::activated, CompanyCombo,
                     [this](int) { CompanyComboChange(); });
}

void TPeopleListForm::BuildListPanel() {
    ListViewPanel = new QWidget(this);
    ListView = new TKuvoListView(ListViewPanel, FSpec.ListKind);
    // Stays off until RunList has filled in the first rows, and is switched on there.
    ListView->SetAutoColumnSize(false);
    ListView->OnSelectItem = [this](QObject*, TListViewItem* item, int) { ShowContactOf(item); };
    ContactPanel = new TContactPanel(ListViewPanel);
    ContactLabel = new TJaqoLabel(ContactPanel);
    ContactLabel->SetColor(ContactColor);
    ContactLabel->move(8, 2);
    ContactLabel->SetLinkFontNormal(TFont(UiFontName, UiFontSize, 0, clBlue));
    ContactLabel->SetLinkFontHover(TFont(UiFontName, UiFontSize, fsUnderline, clNavy));
    ContactLabel->OnLinkClicked = [this](QObject*, int, const std::string& address) {
        if (OnSendMail)
            MailToContact(address);
    };
}

void TPeopleListForm::BuildWaitPanel() {
    WaitPanel = new TZeqBluePanel(this);
    WaitPanel->SetColor(RGB(0xD7, 0xDF, 0xF5));
    WaitPanel->SetBorderColor(RGB(0x2C, 0x41, 0x84));
    WaitLabel1 = NewPlainLabel(WaitPanel, 24, 16);
    WaitLabel2 = NewPlainLabel(WaitPanel, 24, 36);
    WaitPanel->hide();
}

// Sets size, cursor and click handler only; the position comes from LayOutButtons.
TZeqButton* TPeopleListForm::NewButton(std::function<void()> click) {
    auto* button = new TZeqButton(BottomPanel);
    button->resize(113, 25);
    button->setCursor(Qt::PointingHandCursor);
    button->OnClick = std::move(click);
    return button;
}

bool TPeopleListForm::RunList(QWidget* owner, const std::string& initialContact) {
    // Has to precede HideWaitPanel, which pumps events: a close arriving there sets the flag, and
    // a later reset would lose it.
    FClosed = false;
    const QRect screen = MaximizedBounds(*this);
    LoadSize(FSpec.WidthValue, FSpec.HeightValue, 600, 400, screen.width(), screen.height());
    if (ShowPicturesCheckBox) {
        ShowPicturesCheckBox->SetChecked(RegReadBool(FSpec.PicturesValue, false));
        ListView->SetShowPictures(ShowPicturesCheckBox->GetChecked());
    }
    HideWaitPanel();
    ApplyLanguage();
    FillBranches();
    // Matches item 0, which FillBranches has just selected, and must be done before FillList so
    // that a filter from an earlier run does not carry over.
    FBranchFilter.clear();
    FillList();
    ListView->SetAutoColumnSize(true);
    // Comes after FillList, so that the initial line replaces one the fill may have set.
    ContactLabel->SetCaptionUTF8(initialContact);
    PlaceOver(owner);
    // The wait panel let pending events run: a close-all may have come already.
    if (!FClosed)
        ShowModal();
    // Runs even when an early close kept the window from being shown.
    SaveSize(FSpec.WidthValue, FSpec.HeightValue);
    if (ShowPicturesCheckBox)
        RegWriteBool(FSpec.PicturesValue, ShowPicturesCheckBox->GetChecked());
    return FClosed;
}

void TPeopleListForm::ApplyLanguage() {
    setWindowTitle("Qelm 3");
    TitlePanel->SetCaption("Qelm 3");
    BranchLabel->SetCaption(LangText(2748) + ":");
    CloseButton->SetCaption(LangText(1004));
    if (ShowPicturesCheckBox)
        ShowPicturesCheckBox->SetCaption(LangText(FSpec.PicturesText));
    ApplyLanguageCharset();
    ListView->SetCharSet(Languages ? Languages->CharSet() : DEFAULT_CHARSET);
    // Comes last, since the combo is placed by the width of the branch label, which depends on its
    // new caption.
    LayOut();
}

void TPeopleListForm::FillBranches() {
    CompanyCombo->clear();
    TStringList<TCompanyData> names;
    names.SetCaseSensitive(false);
    if (CompanyTable)
        CompanyTable->FillNames(names);
    names.SetSorted(true);
    // Item 0 carries no company object and stands for all branches. It is added before the sorted
    // names, so it stays first whatever its text.
    CompanyCombo->AddItem(LangText(2894));
    for (const auto& entry : names)
        CompanyCombo->AddItem(entry.String, entry.Object);
    CompanyCombo->SetItemIndex(0);
    CompanyCombo->SetColor(clWhite);
}

void TPeopleListForm::CompanyComboChange() {
    const int index = CompanyCombo->ItemIndex();
    // An index of 0 or below gives no branch and so the empty filter, which means all branches.
    const auto* branch =
        index > 0 ? static_cast<const TCompanyData*>(CompanyCombo->ItemObject(index)) : nullptr;
    FBranchFilter = branch ? branch->Id : std::string();
    // Before the fill, which may set a line of its own.
    ContactLabel->SetCaptionUTF8(ContactText(nullptr));
    FillList();
}

// The row's data is taken as a driver without a check, so a window whose rows carry something else
// has to override this.
std::string TPeopleListForm::ContactText(const TListViewItem* item) const {
    return ContactLine(item ? static_cast<const TDriverData*>(item->Data) : nullptr);
}

void TPeopleListForm::ShowContactOf(const TListViewItem* item) {
    ContactLabel->SetCaptionUTF8(ContactText(item));
}

void TPeopleListForm::SortAsChosen() {
    // The sort order is in the low byte of the state, so the other bits are masked off before the
    // comparison.
    if (TSortOrder(ListView->SortState() & 0xFF) != soNone)
        ListView->Resort();
}

bool TPeopleListForm::ReportEmptyList() {
    if (ListView->GetItemCount() > 0)
        return false;
    MsgBox.ShowError(LangText(3302) + "|" + LangText(3303), this);
    return true;
}

void TPeopleListForm::MailListedDrivers(const std::vector<const TDriverData*>& drivers,
                                        const std::string& body) {
    const TMailListCheck check = CheckMailList(drivers);
    // Only the mixed case asks the user, and a refusal sends nothing; without rows or addresses an
    // error ends the call, and with all addresses present the mail goes out unasked.
    switch (check.Kind) {
    case mlNoRows:
    case mlNoAddresses:
        MsgBox.ShowError(check.Message, this);
        return;
    case mlSomeAddresses:
        if (!AskYesNo(this, check.Message))
            return;
        break;
    case mlAllAddresses:
        break;
    }
    SendMailWaiting(check.Addresses, ReminderSubject(body), {body});
}

void TPeopleListForm::SendMailWaiting(const std::vector<std::string>& recipients, const std::string& subject,
                                      const std::vector<std::string>& bodyLines) {
    // Capturing by reference is fine here because RunWaiting calls the work before it returns.
    RunWaiting(LangText(3021), [&] {
        try {
            if (OnSendMail)
                OnSendMail(recipients, subject, bodyLines);
        } catch (...) {
            // The composer reports its own failures; the window only has to come back.
        }
    });
}

void TPeopleListForm::RunWaiting(const std::string& line1, const std::function<void()>& work) {
    ShowWaitPanel(line1, LangText(1117));
    // Disabled before the work and the wait, both of which may handle events, so that clicks and
    // keys there cannot start a second action in this window.
    setEnabled(false);
    // An exception leaving `work` would skip the lines below and leave the notice up and the
    // window disabled, so the work has to catch its own, as the one in SendMailWaiting does.
    work();
    // The wait is added to the time of the work: if that took 400 ms, the notice stays for about
    // 1.4 seconds.
    WaitPumping(MailWaitMilliseconds);
    HideWaitPanel();
    setEnabled(true);
}

void TPeopleListForm::ShowWaitPanel(const std::string& line1, const std::string& line2) {
    WaitLabel1->SetCaption(line1);
    WaitLabel2->SetCaption(line2);
    // The wider label plus 24 pixels on each side, but at least 150: a label of 200 gives 248, one
    // of 80 gives 150. The local name hides the window's width(), hence `this->` below.
    const int width = std::max({150, WaitLabel1->width() + 48, WaitLabel2->width() + 48});
    WaitPanel->setGeometry((this->width() - width) / 2, (height() - 70) / 2, width, 70);
    WaitPanel->show();
    WaitPanel->raise();
    // Gets the notice painted before the work starts, which may block the event loop.
    QCoreApplication::processEvents();
}

void TPeopleListForm::HideWaitPanel() {
    WaitPanel->hide();
    WaitLabel1->SetCaption("");
    WaitLabel2->SetCaption("");
    QCoreApplication::processEvents();
}

void TPeopleListForm::PrintList() {
    if (ReportEmptyList())
        return;
    TPrintRequest request;
    // The pages come from the virtual BuildPrintPages, so a derived window only overrides that to
    // print its own rows.
    request.BuildPages = [this](TPrintPreview& preview) { BuildPrintPages(preview); };
    request.GetPrintDate = [] { return 0.0; };
    RunPrintForm(this, request);
}

// Adds nothing by default.
void TPeopleListForm::BuildPrintPages(TPrintPreview&) {}

void TPeopleListForm::CloseButtonClick() {
    // The modal result ends a running modal loop; the flag also covers a close before ShowModal,
    // and is what RunList returns.
    FClosed = true;
    SetModalResult(mrOk);
}

bool TPeopleListForm::FormShortCut(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter closes only while the button is enabled but is taken either way; Escape closes
        // without this test.
        if (CloseButton->isEnabled())
            CloseButtonClick();
        return true;
    case Qt::Key_Escape:
        CloseButtonClick();
        return true;
    case Qt::Key_Up:
        ListView->SelectPrior();
        return true;
    case Qt::Key_Down:
        ListView->SelectNext();
        return true;
    case Qt::Key_F1:
        if (OnShowHelp)
            OnShowHelp(this, FSpec.HelpTopic);
        return true;
    default:
        return false;
    }
}

void TPeopleListForm::resizeEvent(QResizeEvent* event) {
    TSizableDialog::resizeEvent(event);
    LayOut();
}

void TPeopleListForm::wheelEvent(QWheelEvent* event) {
    const QPoint at = ListView->mapFromGlobal(event->globalPosition().toPoint());
    // Away from the list the event is ignored, so that Qt can offer it to the parent widget.
    if (!ListView->rect().contains(at))
        return event->ignore();
    ListView->WheelScroll(event->modifiers(), event->angleDelta().y(), at);
    event->accept();
}

void TPeopleListForm::LayOut() {
    TitlePanel->resize(width(), TitleHeight);
    // Has to run after the title panel is resized and before BottomPanel->y() is read below, as it
    // realigns the window's children.
    RealignChildren(this);
    const int comboLeft = BranchLabel->x() + BranchLabel->width() + 16;
    // With the label at 16 and 60 wide the combo starts at 92 and, in a title panel of 700, is 592
    // wide, ending 16 pixels from the edge. It never gets narrower than 40.
    CompanyCombo->setGeometry(comboLeft, 53, std::max(40, TitlePanel->width() - 16 - comboLeft), 21);
    const int top = TitlePanel->height();
    ListViewPanel->setGeometry(0, top, width(), std::max(0, BottomPanel->y() - top));
    // The contact line takes the lowest 18 pixels: with the title 81 high and the bottom panel at
    // 355, the list panel is 274 high and the list 256. The lower limit of 0 keeps a very small
    // window from giving negative heights.
    const int listHeight = std::max(0, ListViewPanel->height() - ContactHeight);
    ListView->setGeometry(0, 0, width(), listHeight);
    ContactPanel->setGeometry(0, listHeight, width(), ContactHeight);
    // A hidden notice needs no move, since ShowWaitPanel centres it anew.
    if (WaitPanel->isVisible())
        WaitPanel->move((width() - WaitPanel->width()) / 2, (height() - WaitPanel->height()) / 2);
    LayOutButtons();
}

void TPeopleListForm::LayOutButtons() {
    // Leaves 23 pixels to the right of the 113-pixel button; in a strip 45 high the button of 25
    // starts at 10. A window with further buttons overrides this method to place them.
    CloseButton->move(BottomPanel->width() - 136, (BottomPanel->height() - CloseButton->height()) / 2);
}

} // namespace qelm
