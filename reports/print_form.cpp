/*
 * Builds the print preview window, wires its controls to the preview and keeps them in place when
 * the window is resized or maximised. Panels are created before the controls that sit on them,
 * while texts and the positions that depend on text widths are left to ApplyLanguage. The
 * callbacks of the preview and the clicks of the buttons lead into methods of the form, which
 * share the preview, the printer list and the maximised state. The first show event queues the
 * page build, so the window is painted before the pages are made, and a build that fails starts a
 * short timer that closes the window.
 */
#include "reports/print_form.h"
#include "chrome/xelt_size_grip.h"
#include "controls/speed_button.h"
#include "controls/zeq_blue_panel.h"
#include "controls/zeq_bottom_panel.h"
#include "controls/zeq_button.h"
#include "controls/zeq_group_box.h"
#include "controls/zeq_label.h"
#include "controls/zeq_radio_button.h"
#include "controls/zeq_simple_title_panel.h"
#include "platform/print/print_preview.h"
#include "platform/print/printers.h"
#include "platform/print/thumbnail_preview.h"
#include "platform/ui/qt_strings.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include <QGuiApplication>
#include <QPrinter>
#include <QRegularExpressionValidator>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

namespace qelm {

// Set only while RunPrintForm has a form open; a non-null value makes it turn down a second
// request.
TPrintForm* PrintForm = nullptr;

namespace {

constexpr TColor PanelColor = 0xF8F0F0;
// Heights in pixels that LayOutControls uses to split the window. At a window height of 570 the
// middle area gets 570 - 32 - 160 = 378, of which the preview takes 352 and the page panel 26.
constexpr int TitleHeight = 32;
constexpr int PagePanelHeight = 26;
constexpr int BottomBandHeight = 160;
constexpr int ButtonPanelHeight = 46;

// A child widget shows its parent's background until autoFillBackground is on, so setting the
// palette alone would change nothing. For the scrolling previews the caller passes the viewport,
// since that is the widget covering the visible area.
void Fill(QWidget* panel, TColor color) {
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    panel->setPalette(palette);
    panel->setAutoFillBackground(true);
}

// The label starts without text. An x of 0 marks one whose place depends on the width of other
// captions and is set later by ApplyLanguage.
TZeqLabel* Label(QWidget* owner, int x, int y) {
    auto* label = new TZeqLabel(owner);
    label->SetTransparent(true);
    label->move(x, y);
    return label;
}

// With only digits let in, the text is either empty or a number, so readers need a default just
// for the empty case. The length bounds the value: 5 digits for a page, 2 digits (99 at most) for
// copies.
TJaqoEdit* DigitEdit(QWidget* owner, int maxLength) {
    auto* edit = new TJaqoEdit(owner);
    edit->SetMaxLength(maxLength);
    edit->SetTextAlignment(taRightJustify);
    edit->SetValidChars(CharRange('0', '9'));
    return edit;
}

} // namespace

TPrintForm::TPrintForm(QWidget* owner) : TForm(owner) {
    setObjectName("TPrintForm");
    setWindowFlag(Qt::FramelessWindowHint);
    setMinimumSize(945, 570);
    SetClientSize(937, 750);
    SetKeyPreview(true);
    CreateControls();
    CloseTimer = new QTimer(this);
    CloseTimer->setInterval(10);
    // Single shot, because it only has to close the form once after a failed build. Going through
    // the timer lets the method that noticed the failure return before Close runs.
    CloseTimer->setSingleShot(true);
    connect(CloseTimer, &QTimer::timeout, this, [this] { Close(); });
}

// Defined here and not in the header, because destroying the printer list and the unique_ptr needs
// the full types of TPrinterInfo and QPrinter, which the header only declares.
TPrintForm::~TPrintForm() = default;

void TPrintForm::CreateControls() {
    TitlePanel = new TZeqSimpleTitlePanel(this);
    // Cancelling leaves FPrinted as Execute set it, false. Execute returns that flag and not the
    // modal result.
    TitlePanel->OnCloseClicked = [this] { SetModalResult(mrCancel); };
    TitlePanel->OnMaximizeClicked = [this] { SetMaximized(true); };
    TitlePanel->OnRestoreClicked = [this] { SetMaximized(false); };
    // Panel1 and Panel2 are the parents of what the Create methods below make, so both must exist
    // before those run. The parents also delete their children, which is why no control is freed
    // by hand.
    Panel1 = new QWidget(this);
    Fill(Panel1, PanelColor);
    Panel2 = new QWidget(this);
    Fill(Panel2, clWhite);
    CreatePreview();
    CreatePagePanel();
    CreatePrinterGroup();
    CreateRangeAndCopies();
    ButtonPanel = new TZeqBottomPanel(Panel2);
    SizeGrip = new TXeltSizeGrip(ButtonPanel);
    PrintButton = new TZeqButton(ButtonPanel);
    PrintButton->setObjectName("PrintButton");
    PrintButton->resize(113, 24);
    // Stays disabled until UpdatePrintButton finds a printer and finished pages.
    PrintButton->setEnabled(false);
    PrintButton->SetDefault(true);
    PrintButton->OnClick = [this] { PrintButtonClick(); };
    CancelButton = new TZeqButton(ButtonPanel);
    CancelButton->resize(113, 24);
    CancelButton->SetCancel(true);
    CancelButton->OnClick = [this] { SetModalResult(mrCancel); };
    WaitPanel = new TZeqBluePanel(Panel1);
    WaitPanel->SetBorderColor(0x800000);
    WaitPanel->hide();
    WaitLabel1 = Label(WaitPanel, 32, 16);
    WaitLabel2 = Label(WaitPanel, 32, 36);
}

void TPrintForm::CreatePreview() {
    PrintPreview = new TPrintPreview(Panel1);
    Fill(PrintPreview->viewport(), PanelColor);
    PrintPreview->PrintJobTitle = "Qelm 3";
    PrintPreview->PaperType = pA4;
    // The zoom is set before OnZoomChange is attached. PrintPreviewZoomChange uses ZoomComboBox,
    // which CreatePagePanel creates only after this method has ended.
    PrintPreview->SetZoom(100);
    PrintPreview->SetZoomState(zsZoomToFit);
    TFont font(UiFontName, 8);
    PrintPreview->setFont(font.ToQFont());
    PrintPreview->OnBeginDoc = [this] { PrintPreviewBeginDoc(); };
    PrintPreview->OnEndDoc = [this] { PrintPreviewEndDoc(); };
    PrintPreview->OnNewPage = [this] { PrintPreviewNewPage(); };
    PrintPreview->OnChange = [this] { PrintPreviewChange(); };
    PrintPreview->OnZoomChange = [this] { PrintPreviewZoomChange(); };
    PrintPreview->OnPrintProgress = [this](int page, int count) { ShowProgress(page, count); };
    PrintPreview->OnBeforePrint = [this] {
        setWindowTitle(ToQString("Qelm 3 - " + LangText(1331) + "..."));
        PrintButton->setEnabled(false);
        // Qt stacks override cursors, so each set here needs the one restore in OnAfterPrint; a
        // missing restore would leave the wait cursor on for the whole application.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    };
    PrintPreview->OnAfterPrint = [this] {
        setWindowTitle("Qelm 3");
        UpdatePrintButton();
        QGuiApplication::restoreOverrideCursor();
    };
    // A child of the form itself, not of Panel1: LayOutControls puts it to the left of Panel1 and
    // narrows that panel by its width.
    ThumbnailPreview = new TThumbnailPreview(this);
    Fill(ThumbnailPreview->viewport(), PanelColor);
    ThumbnailPreview->SetPrintPreview(PrintPreview);
}

void TPrintForm::CreatePagePanel() {
    Panel3 = new QWidget(Panel1);
    Fill(Panel3, PanelColor);
    PageLabel = Label(Panel3, 8, 6);
    PageEdit = DigitEdit(Panel3, 5);
    PageEdit->resize(41, 21);
    PageVonLabel = Label(Panel3, 0, 6);
    PPrevButton = new TSpeedButton(Panel3, sgPrevious);
    PNextButton = new TSpeedButton(Panel3, sgNext);
    P100Button = new TSpeedButton(Panel3, sgActualSize);
    PWidthButton = new TSpeedButton(Panel3, sgPageWidth);
    PHeightButton = new TSpeedButton(Panel3, sgPageHeight);
    PPageButton = new TSpeedButton(Panel3, sgWholePage);
    // The bounds keep the target inside the document: on page 1 the previous button asks for
    // max(1, 0) = 1, and on page 7 of 7 the next button asks for min(7, 8) = 7.
    connect(PPrevButton, &QToolButton::clicked, this,
            [this] { PrintPreview->SetCurrentPage(std::max(1, PrintPreview->CurrentPage() - 1)); });
    connect(PNextButton, &QToolButton::clicked, this, [this] {
        PrintPreview->SetCurrentPage(std::min(PrintPreview->TotalPages(), PrintPreview->CurrentPage() + 1));
    });
    connect(P100Button, &QToolButton::clicked, this, [this] { PrintPreview->SetZoom(100); });
    connect(PWidthButton, &QToolButton::clicked, this, [this] { PrintPreview->SetZoomState(zsZoomToWidth); });
    connect(PHeightButton, &QToolButton::clicked, this,
            [this] { PrintPreview->SetZoomState(zsZoomToHeight); });
    connect(PPageButton, &QToolButton::clicked, this, [this] { PrintPreview->SetZoomState(zsZoomToFit); });
    ZoomComboBox = new TZeqComboBox(Panel3);
    ZoomComboBox->SetStyle(csDropDown);
    ZoomComboBox->setEditable(true);
    // A typed value must not become a list item, as it would shift the indexes that the zoom table
    // below relies on.
    ZoomComboBox->setInsertPolicy(QComboBox::NoInsert);
    ZoomComboBox->addItems({"300%", "250%", "200%", "150%", "100%", "75%", "50%"});
    // "5" must stay 5, not complete to the list's "50%".
    ZoomComboBox->setCompleter(nullptr);
    // Three digits typed at most; the box itself shows the zoom with its "%".
    ZoomComboBox->lineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[0-9]{0,3}%?"), ZoomComboBox));
    ZoomComboBox->resize(70, 21);
    // Qt emits activated only for a choice made by the user, so PrintPreviewZoomChange can set the
    // index without setting the zoom again. Typed values are taken over by ZoomComboBoxEnter.
    connect(ZoomComboBox, &QComboBox::activated, this, [this](int index) {
        // Must keep the order and the number of the items added above: index 3 shows "150%" and
        // gives 150.
        static const int zooms[] = {300, 250, 200, 150, 100, 75, 50};
        if (index >= 0 && index < 7)
            PrintPreview->SetZoom(zooms[index]);
    });
}

void TPrintForm::CreatePrinterGroup() {
    PrinterGroupbox = new TZeqGroupBox(Panel2);
    PrinterLabel = Label(PrinterGroupbox, 12, 24);
    PTypCapLabel = Label(PrinterGroupbox, 12, 52);
    POrtCapLabel = Label(PrinterGroupbox, 12, 74);
    PrinterComboBox = new TZeqComboBox(PrinterGroupbox);
    // The handler uses the labels and the button created further down. It cannot run before they
    // exist, since the box is still empty; FillPrinters adds the names later.
    connect(PrinterComboBox, &QComboBox::currentIndexChanged, this, [this] { PrinterComboBoxChange(); });
    PTypLabel = Label(PrinterGroupbox, 0, 52);
    POrtLabel = Label(PrinterGroupbox, 0, 74);
    PropertiesButton = new TZeqButton(PrinterGroupbox);
    PropertiesButton->resize(100, 24);
    PropertiesButton->OnClick = [this] { PropertiesButtonClick(); };
}

void TPrintForm::CreateRangeAndCopies() {
    RangeGroupBox = new TZeqGroupBox(Panel2);
    AllPagesRB = new TZeqRadioButton(RangeGroupBox);
    CurrentPageRB = new TZeqRadioButton(RangeGroupBox);
    PageFromRB = new TZeqRadioButton(RangeGroupBox);
    // The radio buttons land at 20, 44 and 68, which leaves y at 92. The label between the two
    // page boxes therefore goes to 70, two pixels below the top of the last radio button.
    int y = 20;
    for (TZeqRadioButton* rb : {AllPagesRB, CurrentPageRB, PageFromRB}) {
        rb->setGeometry(12, y, 150, 20);
        y += 24;
    }
    FromCombo = new TZeqComboBox(RangeGroupBox);
    ToLabel = Label(RangeGroupBox, 0, y - 22);
    ToCombo = new TZeqComboBox(RangeGroupBox);
    FromCombo->resize(56, 21);
    ToCombo->resize(56, 21);
    AnzahlGroupBox = new TZeqGroupBox(Panel2);
    AnzahlLabel = Label(AnzahlGroupBox, 12, 26);
    AnzahlEdit = DigitEdit(AnzahlGroupBox, 2);
    AnzahlEdit->resize(33, 21);
}

void TPrintForm::resizeEvent(QResizeEvent* event) {
    TForm::resizeEvent(event);
    TitlePanel->SetMaximized(FMaximized);
    LayOutControls();
}

// Places everything from the current window size, so it can be called again at any time. Besides
// resizeEvent, BuildPreview needs it after changing the thumbnail width and PrintPreviewBeginDoc
// after resizing the wait panel.
void TPrintForm::LayOutControls() {
    const int w = width(), h = height();
    TitlePanel->setGeometry(0, 0, w, TitleHeight);
    Panel2->setGeometry(0, h - BottomBandHeight, w, BottomBandHeight);
    ButtonPanel->setGeometry(0, BottomBandHeight - ButtonPanelHeight, w, ButtonPanelHeight);
    const int bandHeight = BottomBandHeight - ButtonPanelHeight - 8;
    PrinterGroupbox->setGeometry(8, 4, 420, bandHeight);
    RangeGroupBox->setGeometry(436, 4, 320, bandHeight);
    // Takes what is left of the band to the right of the range group, but at least 120 pixels: a
    // width of 945 gives 173.
    AnzahlGroupBox->setGeometry(764, 4, std::max(120, w - 772), bandHeight);
    const int clientTop = TitleHeight, clientHeight = h - TitleHeight - BottomBandHeight;
    // Before the form is shown isVisible is false for its children too, so the thumbnail width
    // counts then as well. Only a strip hidden inside a visible form gives up its space.
    const int thumbs = ThumbnailPreview->isVisible() || !isVisible() ? ThumbnailPreview->width() : 0;
    ThumbnailPreview->setGeometry(0, clientTop, thumbs, clientHeight);
    Panel1->setGeometry(thumbs, clientTop, w - thumbs, clientHeight);
    Panel3->setGeometry(0, clientHeight - PagePanelHeight, Panel1->width(), PagePanelHeight);
    PrintPreview->setGeometry(0, 0, Panel1->width(), clientHeight - PagePanelHeight);
    // Centred over the preview alone, without the page panel below it.
    WaitPanel->move((Panel1->width() - WaitPanel->width()) / 2,
                    (clientHeight - PagePanelHeight - WaitPanel->height()) / 2);
    ButtonPanelResize();
}

// Keeps both buttons at the right edge: at 113 pixels wide, Cancel ends 23 pixels from the edge
// and Print ends 7 pixels before Cancel.
void TPrintForm::ButtonPanelResize() {
    CancelButton->move(ButtonPanel->width() - 136, 11);
    PrintButton->move(ButtonPanel->width() - 256, 11);
}

void TPrintForm::showEvent(QShowEvent* event) {
    TForm::showEvent(event);
    if (!FFirstActivation)
        return;
    FFirstActivation = false;
    // Paints at once, before the queued build keeps the event loop busy. The build is queued with
    // a zero timer so that this event handler can finish first.
    repaint();
    QTimer::singleShot(0, this, [this] { FormActivate(); });
}

void TPrintForm::FormActivate() {
    if (!BuildPreview())
        CloseTimer->start();
}

// Leaving an edit is only observed here: the focus event still goes on to the edit. The double
// click is consumed.
bool TPrintForm::eventFilter(QObject* watched, QEvent* event) {
    // The form watches the whole application while it shows: the title bar, and the edits it
    // checks when they are left.
    if (watched == TitlePanel && event->type() == QEvent::MouseButtonDblClick) {
        SetMaximized(!FMaximized);
        return true;
    }
    if (event->type() == QEvent::FocusOut && watched == PageEdit)
        PageEditExit();
    if (event->type() == QEvent::FocusOut && watched == AnzahlEdit)
        AnzahlEditExit();
    return TForm::eventFilter(watched, event);
}

void TPrintForm::SetMaximized(bool maximized) {
    // Maximising twice would store the maximised rectangle as the normal one, and neither
    // restoring nor SaveGeometry could get the old size back.
    if (maximized == FMaximized)
        return;
    if (maximized) {
        FNormalGeometry = geometry();
        const QList<QScreen*> screens = QGuiApplication::screens();
        QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // The centre of the window decides: with a second screen starting at x = 1920, a window
        // centred at 2400 is maximised there.
        if (screens.size() > 1 && geometry().center().x() > screens[1]->geometry().left())
            area = screens[1]->geometry();
        // Set before setGeometry, because the resize event it causes passes the flag on to the
        // title panel.
        FMaximized = true;
        setGeometry(area);
    } else {
        FMaximized = false;
        setGeometry(FNormalGeometry);
    }
    TitlePanel->SetMaximized(FMaximized);
    // A maximised window is not to be resized by hand, so the grip is hidden and disabled until it
    // is restored.
    SizeGrip->SetVisible(!FMaximized);
    SizeGrip->SetEnabled(!FMaximized);
}

} // namespace qelm
