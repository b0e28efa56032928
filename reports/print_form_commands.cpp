// What the print form does: building the pages and their footer, paging, zoom, the printer
// choice and printing, its texts and its stored geometry.
#include "controls/speed_button.h"
#include "controls/zeq_blue_panel.h"
#include "controls/zeq_button.h"
#include "controls/zeq_group_box.h"
#include "controls/zeq_label.h"
#include "controls/zeq_radio_button.h"
#include "controls/zeq_simple_title_panel.h"
#include "platform/print/print_preview.h"
#include "platform/print/thumbnail_preview.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"
#include "platform/ui/qt_strings.h"
#include "reports/pdf_file_print.h"
#include "reports/print_form.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include "startup/markup_literal.h"
#include "startup/registry_store.h"
#include "ui/xelt_message.h"
#include <QApplication>
#include <QKeyEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

namespace qelm {

namespace {

constexpr const char* AppTitle = "Qelm 3";

QString Text(int number) {
    return ToQString(LangText(number));
}

// Fitting the label to its text here is what lets ApplyLanguage place the next control from the
// label's width.
void SetCaption(TZeqLabel* label, const std::string& text) {
    label->SetCaption(text);
    label->adjustSize();
}

bool SameText(const std::string& a, const std::string& b) {
    return CompareText(a, b) == 0;
}

} // namespace

// Prepares the form and runs it modally. The pages are not built here but after the first show
// event, through FormActivate and BuildPreview. PrintButtonClick sets FPrinted, so a cancelled
// form returns false, and the geometry is stored in either case.
bool TPrintForm::Execute(QWidget*, std::uint8_t orientation) {
    FOrientation = orientation;
    FillPrinters();
    // Needed before the form shows, although BuildPreview calls it again: PrintPreviewBeginDoc
    // sizes the wait panel from the width this gives WaitLabel1.
    ApplyLanguage();
    AllPagesRB->SetChecked(true);
    CloseTimer->stop();
    RestoreGeometry();
    PrintPreview->Annotation = false;
    // The same limits of 10 and 300 are applied to typed values in ZoomComboBoxEnter; change them
    // together.
    PrintPreview->ZoomMin = 10;
    PrintPreview->ZoomMax = 300;
    PrintPreview->Grayscale = false;
    CancelButton->setEnabled(true);
    AnzahlEdit->SetText("1");
    ButtonPanelResize();
    FPrinted = false;
    try {
        ShowModal();
    } catch (...) {
        // A failure inside the modal loop ends the preview like a cancel.
    }
    SaveGeometry();
    return FPrinted;
}

// Runs the build directly, without ShowModal, and then prints one copy of every page. The stored
// window geometry is neither read nor written.
bool TPrintForm::PrintDirect(QWidget*, const std::string& printerName, std::uint8_t orientation) {
    FOrientation = orientation;
    FillPrinters();
    AllPagesRB->SetChecked(true);
    CloseTimer->stop();
    PrintPreview->Annotation = false;
    PrintPreview->Grayscale = false;
    const TPrinterInfo* named = FindPrinter(printerName, true);
    // Takes the spelling from the list, because later lookups and Printer() compare names exactly.
    // A request for "office laser" thus selects "Office Laser"; with no match, the printer chosen
    // by FillPrinters stays.
    if (named)
        FCurrentPrinter = named->Name;
    if (!BuildPreview()) {
        CloseTimer->start();
        return false;
    }
    // Without a print queue there is nowhere to print; a file is written only when it was named.
    const TPrinterInfo* printer = FindPrinter(FCurrentPrinter, false);
    if (!printer || (printer->ToFile && !named) || PrintPreview->State() != psReady)
        return false;
    FPrinted = PrintRange(1, PrintPreview->TotalPages(), 1);
    return FPrinted;
}

// Used by both the modal and the direct way. Units and orientation are set before BeginDoc, since
// the pages are drawn after it. A callback that throws is reported to the user and turned into
// false.
bool TPrintForm::BuildPreview() {
    PrintPreview->Units = mmLoMetric;
    PrintPreview->Orientation = FOrientation;
    // The strip is 130 pixels wide for orientation 1 and 100 otherwise, plus the scroll bar: with
    // a 17 pixel bar that is 147 or 117. LayOutControls then gives Panel1 the rest.
    ThumbnailPreview->resize(style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                                 (FOrientation == 1 ? 130 : 100),
                             ThumbnailPreview->height());
    LayOutControls();
    PrintPreview->BeginDoc();
    bool ok = true;
    if (OnBuildPages) {
        try {
            OnBuildPages(*PrintPreview);
        } catch (...) {
            ok = false;
        }
    }
    if (!ok) {
        // EndDoc is not reached on this path, so what PrintPreviewBeginDoc did is undone here: the
        // form takes input again, the wait panel goes and the cursor is put back. This comes
        // before the message, which the user has to answer.
        setEnabled(true);
        WaitPanel->hide();
        QGuiApplication::restoreOverrideCursor();
        MsgBox.ShowError("<b>" + LangText(3585) + "</b>|" + LangText(3586) + "|" + LangText(3587), this);
        return false;
    }
    PrintPreview->EndDoc();
    // Both need the finished document: the range boxes get one entry per page, and ApplyLanguage
    // shows the page total and the paging buttons only once the preview is ready.
    FillPageRange();
    ApplyLanguage();
    ThumbnailPreview->Refresh();
    return true;
}

// Puts the form into its waiting state. Each change made here must be undone in PrintPreviewEndDoc
// and also on the failure path of BuildPreview.
void TPrintForm::PrintPreviewBeginDoc() {
    setWindowTitle(ToQString(std::string(AppTitle) + " - " + LangText(1330) + "..."));
    PrintButton->setEnabled(false);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // WaitLabel1 sits at x = 32, so adding 64 leaves the same margin on both sides: a 200 pixel
    // text gives a 264 pixel panel. The layout call then centres the new size.
    WaitPanel->resize(WaitLabel1->width() + 64, 72);
    LayOutControls();
    WaitPanel->show();
    WaitPanel->raise();
    setEnabled(false);
    // Pending messages may run while the pages are built; the user's input waits.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TPrintForm::PrintPreviewEndDoc() {
    setWindowTitle(AppTitle);
    QGuiApplication::restoreOverrideCursor();
    setEnabled(true);
    WaitPanel->hide();
    UpdatePrintButton();
}

// Checks the same three conditions as PrintButtonClick, so the button is enabled only when a click
// can lead to printing.
void TPrintForm::UpdatePrintButton() {
    PrintButton->setEnabled(!FPrinters.empty() && PrintPreview->TotalPages() > 0 &&
                            PrintPreview->State() == psReady);
}

// Draws the footer as a page begins: program title on the left, page number in the middle, date on
// the right, with a line above. Pen and brush are put back at the end, so the page builder goes on
// with its own.
void TPrintForm::PrintPreviewNewPage() {
    TCanvas& c = PrintPreview->Canvas();
    const TPen pen = c.Pen;
    const TBrush brush = c.Brush;
    const int w = PrintPreview->PaperWidth(), h = PrintPreview->PaperHeight();
    const bool landscape = FOrientation == 1;
    // In the tenths of a millimetre set by BuildPreview, an upright A4 page of 2100 by 2970 has
    // its footer from 250 to 2000, the text at 2870 and the line at 2860. Orientation 1 uses
    // margins of 150 on both sides.
    const int left = landscape ? 150 : 250, right = w - (landscape ? 150 : 100), top = h - 100;
    c.Pen.Width = 0;
    c.Brush.Style = bsClear;
    c.Font.Name = UiFontName;
    c.Font.SetSize(8);
    c.Font.Style = 0;
    c.Font.Color = clBlack;
    // Called while the document grows, so the count so far serves as the number of the page just
    // begun. The final total is not known yet.
    const QString number = ToQString(Format("- %d -", PrintPreview->TotalPages()));
    c.TextOut(w / 2 - c.TextWidth(number) / 2, top, number);
    const double date = OnGetPrintDate ? OnGetPrintDate() : Now();
    if (date > 0) {
        // In this format nn stands for minutes, while mm is the month. The text is moved left by
        // its own width so that it ends at the right margin.
        const QString text = ToQString(FormatDateTime("yyyy-mm-dd hh:nn", date));
        c.TextOut(right - c.TextWidth(text), top, text);
    }
    c.TextOut(left, top, AppTitle);
    c.Pen = {clBlack, 1, psSolid};
    c.MoveTo(left, h - 110);
    c.LineTo(right, h - 110);
    c.Pen = pen;
    c.Brush = brush;
}

void TPrintForm::PrintPreviewChange() {
    const QString page = QString::number(PrintPreview->CurrentPage());
    // Writing only a changed number leaves the edit alone when it already shows the current page.
    if (PageEdit->Text() != page)
        PageEdit->SetText(page);
    ThumbnailPreview->viewport()->update();
}

void TPrintForm::PrintPreviewZoomChange() {
    const QString text = QString::number(PrintPreview->Zoom()) + "%";
    const int index = ZoomComboBox->findText(text);
    // An index of -1 clears the box, so a zoom that is not in the list must be written afterwards:
    // 100 selects the fifth item, while 87 finds none and is set as the text "87%".
    ZoomComboBox->setCurrentIndex(index);
    if (index < 0)
        ZoomComboBox->setEditText(text);
}

void TPrintForm::ShowProgress(int page, int count) {
    // Integer division rounds down, so page 3 of 8 shows 37. A count of 0 counts as finished and
    // avoids dividing by zero.
    const int percent = count > 0 ? page * 100 / count : 100;
    setWindowTitle(
        ToQString(std::string(AppTitle) + " - " + Format(LangText(1332), page, count, percent) + "..."));
}

// An empty edit becomes 0 and falls outside the range like any page that does not exist. The
// closing call then puts the real page back: with 12 pages, a typed 40 changes nothing and the
// edit returns to the current page.
void TPrintForm::PageEditExit() {
    const int page = StrToIntDef(FromQString(PageEdit->Text()), 0);
    if (page >= 1 && page <= PrintPreview->TotalPages())
        PrintPreview->SetCurrentPage(page);
    PrintPreviewChange();
}

void TPrintForm::ZoomComboBoxEnter() {
    QString text = ZoomComboBox->currentText().trimmed();
    if (text.endsWith('%'))
        text.chop(1);
    bool ok = false;
    const int zoom = text.toInt(&ok);
    // A typed 5 becomes 10 and 999 becomes 300. Empty text does not convert and leaves the zoom as
    // it is.
    if (ok)
        PrintPreview->SetZoom(std::clamp(zoom, 10, 300));
    // Called even when the zoom stays the same, so that the box goes back to showing the true
    // value with its percent sign.
    PrintPreviewZoomChange();
    ZoomComboBox->lineEdit()->end(false);
}

void TPrintForm::AnzahlEditExit() {
    // No copy at all would print nothing and still count as printed.
    if (StrToIntDef(FromQString(AnzahlEdit->Text()), 0) < 1)
        AnzahlEdit->SetText("1");
}

// Returning true marks the key as used. Enter in the zoom box or the page edit therefore applies
// the typed value instead of going on to the default Print button; elsewhere it is left to the
// usual handling.
bool TPrintForm::FormShortCut(QKeyEvent* event) {
    const int key = event->key();
    QWidget* focus = focusWidget();
    if (key == Qt::Key_Escape) {
        SetModalResult(mrCancel);
        return true;
    }
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    if (focus == ZoomComboBox || focus == ZoomComboBox->lineEdit()) {
        ZoomComboBoxEnter();
        return true;
    }
    if (focus == PageEdit) {
        PageEditExit();
        return true;
    }
    return false;
}

// The result points into FPrinters, so it must not be kept across FillPrinters, which replaces the
// list. It is null when no name matches.
const TPrinterInfo* TPrintForm::FindPrinter(const std::string& name, bool ignoreCase) const {
    for (const TPrinterInfo& printer : FPrinters)
        if (ignoreCase ? SameText(printer.Name, name) : printer.Name == name)
            return &printer;
    return nullptr;
}

// Keeps the current printer if it is still listed, else takes the default one, else the first of
// the list. With no printers the name is empty and the box has no selection.
void TPrintForm::FillPrinters() {
    FPrinters = ProgramPrinters();
    if (!FindPrinter(FCurrentPrinter, false))
        FCurrentPrinter = DefaultPrinterName();
    if (!FindPrinter(FCurrentPrinter, false))
        FCurrentPrinter = FPrinters.empty() ? std::string() : FPrinters.front().Name;
    // Clearing and filling would otherwise run PrinterComboBoxChange for half-built states; it is
    // called once by hand at the end.
    const QSignalBlocker block(PrinterComboBox);
    PrinterComboBox->clear();
    for (const TPrinterInfo& printer : FPrinters)
        PrinterComboBox->addItem(ToQString(printer.Name));
    PrinterComboBox->setCurrentIndex(PrinterComboBox->findText(ToQString(FCurrentPrinter)));
    PrinterComboBoxChange();
}

void TPrintForm::PrinterComboBoxChange() {
    if (PrinterComboBox->currentIndex() < 0) {
        PropertiesButton->setEnabled(false);
        SetCaption(PTypLabel, "");
        SetCaption(POrtLabel, "");
        return;
    }
    const TPrinterInfo* printer = FindPrinter(FromQString(PrinterComboBox->currentText()), false);
    // A file has no printer settings to show.
    PropertiesButton->setEnabled(printer && !printer->ToFile);
    // Both labels fall back to the same text when the selected name is not in the list.
    SetCaption(PTypLabel, printer ? LabelLiteral(printer->MakeAndModel) : LangText(1147));
    SetCaption(POrtLabel, printer ? LabelLiteral(printer->Location) : LangText(1147));
}

// Keeps one QPrinter for as long as the name stays the same, so settings made in the properties
// dialog still hold when printing starts. Choosing another printer creates a fresh object, and the
// earlier settings are gone.
QPrinter& TPrintForm::Printer() {
    if (!FPrinter || FromQString(FPrinter->printerName()) != FCurrentPrinter) {
        FPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        FPrinter->setPrinterName(ToQString(FCurrentPrinter));
    }
    return *FPrinter;
}

void TPrintForm::PropertiesButtonClick() {
    if (PrinterComboBox->currentIndex() < 0 || !PropertiesButton->isEnabled())
        return;
    // Must come before Printer(), which creates or reuses the object by this name.
    // PrintButtonClick takes the same name from the box and so gets the object the dialog worked
    // on.
    FCurrentPrinter = FromQString(PrinterComboBox->currentText());
    QPrintDialog dialog(&Printer(), this);
    // No options are switched on, so the dialog does not offer its own page range; the range and
    // the number of copies printed come from the form.
    dialog.setOptions(QAbstractPrintDialog::PrintDialogOptions());
    dialog.exec();
}

// For a real printer each copy is a separate run over the range: 3 copies of pages 2 to 5 call
// PrintPages three times with 2 and 5. A file printer gets the number of copies in a single call.
// True means that every run succeeded.
bool TPrintForm::PrintRange(int first, int last, int copies) {
    PrintPreview->PrintJobTitle =
        PrintPreview->PrintJobTitle.empty() ? AppTitle : PrintPreview->PrintJobTitle;
    const TPrinterInfo* printer = FindPrinter(FCurrentPrinter, false);
    if (printer && printer->ToFile)
        return PrintToPdfFile(this, *PrintPreview, first, last, copies);
    bool all = true;
    for (int copy = 0; copy < copies; ++copy)
        all = PrintPreview->PrintPages(Printer(), first, last) && all;
    setWindowTitle(AppTitle);
    return all;
}

// Takes printer, range and copies from the controls and prints. The form closes afterwards whether
// or not the printer took the job; the outcome is in FPrinted.
void TPrintForm::PrintButtonClick() {
    if (const TPrinterInfo* printer = FindPrinter(FromQString(PrinterComboBox->currentText()), false))
        FCurrentPrinter = printer->Name;
    if (PrintPreview->State() == psReady && PrintPreview->TotalPages() > 0 && !FPrinters.empty()) {
        int first = 1, last = PrintPreview->TotalPages();
        if (CurrentPageRB->Checked())
            first = last = PrintPreview->CurrentPage();
        else if (PageFromRB->Checked()) {
            // The boxes list the pages from 1, so index 0 is page 1. A range given backwards is
            // turned round: from 5 to 2 prints 2 to 5.
            first = FromCombo->currentIndex() + 1;
            last = ToCombo->currentIndex() + 1;
            if (last < first)
                std::swap(first, last);
        }
        // Repeated here because pressing Enter can start the print while the focus is still in the
        // copies edit, before its leave check has run.
        AnzahlEditExit();
        const int copies = StrToIntDef(FromQString(AnzahlEdit->Text()), 1);
        // A box without a selection has index -1 and gives page 0; nothing is printed then and the
        // result is false.
        FPrinted = first >= 1 && PrintRange(first, last, copies);
    }
    SetModalResult(mrOk);
}

void TPrintForm::FillPageRange() {
    FromCombo->clear();
    ToCombo->clear();
    for (int page = 1; page <= PrintPreview->TotalPages(); ++page) {
        FromCombo->addItem(QString::number(page));
        ToCombo->addItem(QString::number(page));
    }
    FromCombo->setCurrentIndex(FromCombo->count() > 0 ? 0 : -1);
    // Preselects the whole document: the first page on one side, the last on the other. Without
    // pages both boxes end at -1.
    ToCombo->setCurrentIndex(ToCombo->count() - 1);
}

// Sets the texts first and then places the controls, as their positions follow from the widths of
// the captions in the current language. It can be called repeatedly, and BuildPreview does so to
// bring the page total up to date.
void TPrintForm::ApplyLanguage() {
    setWindowTitle(AppTitle);
    TitlePanel->SetCaption(AppTitle);
    SetCaption(WaitLabel1, LangText(2878));
    SetCaption(WaitLabel2, LangText(1117));
    SetCaption(PageLabel, LangText(1334));
    // Until the document is finished the count is taken as 0, which hides the paging buttons and
    // locks the page edit.
    const int pages = PrintPreview->State() == psReady ? PrintPreview->TotalPages() : 0;
    SetCaption(PageVonLabel, LangText(1333) + " " + std::to_string(pages));
    PPageButton->setToolTip(Text(1335));
    PWidthButton->setToolTip(Text(1336));
    PHeightButton->setToolTip(Text(1337));
    P100Button->setToolTip("100 %");
    PPrevButton->setToolTip(Text(1339));
    PNextButton->setToolTip(Text(1340));
    PrintButton->SetCaption(LangText(1312));
    CancelButton->SetCaption(LangText(1003));
    PropertiesButton->SetCaption(LangText(1338) + "...");
    SetCaption(PrinterLabel, LangText(1309) + ":");
    SetCaption(PTypCapLabel, LangText(1341) + ":");
    SetCaption(POrtCapLabel, LangText(1205) + ":");
    PrinterGroupbox->SetCaption(" " + LangText(1199) + " ");
    RangeGroupBox->SetCaption(" " + LangText(1342) + " ");
    AnzahlGroupBox->SetCaption(" " + LangText(2694) + " ");
    SetCaption(AnzahlLabel, LangText(2695));
    AllPagesRB->SetCaption(LangText(1343));
    CurrentPageRB->SetCaption(LangText(1344));
    PageFromRB->SetCaption(LangText(1345) + ":");
    SetCaption(ToLabel, LangText(1346));

    const bool hasPages = pages > 0;
    PageVonLabel->setVisible(hasPages);
    PPrevButton->setVisible(hasPages);
    PNextButton->setVisible(hasPages);
    PageEdit->setEnabled(hasPages);

    PageEdit->move(PageLabel->x() + PageLabel->width() + 8, 2);
    PageVonLabel->move(PageEdit->x() + PageEdit->width() + 8, 6);
    PPrevButton->move(PageVonLabel->x() + PageVonLabel->width() + 16, 2);
    PNextButton->move(PPrevButton->x() + PPrevButton->width() + 2, 2);
    // From here x moves along the row, each button starting 2 pixels after the one before, and
    // ends where the zoom box goes.
    int x = PNextButton->x() + PNextButton->width() + 24;
    for (TSpeedButton* button : {P100Button, PWidthButton, PHeightButton, PPageButton}) {
        button->move(x, 2);
        x += button->width() + 2;
    }
    ZoomComboBox->move(x + 8, 2);
    PageFromRB->resize(PageFromRB->fontMetrics().horizontalAdvance(ToQString(LangText(1345) + ":")) + 20, 20);
    FromCombo->move(PageFromRB->x() + PageFromRB->width() + 8, PageFromRB->y() - 1);
    ToLabel->move(FromCombo->x() + FromCombo->width() + 8, PageFromRB->y() + 2);
    ToCombo->move(ToLabel->x() + ToLabel->width() + 8, PageFromRB->y() - 1);
    AnzahlEdit->move(AnzahlLabel->x() + AnzahlLabel->width() + 8, 22);
    // The widest of the three captions sets the column for the values. With widths of 40, 70 and
    // 55 it starts at 12 + 70 + 8 = 90.
    const int captions = std::max({PrinterLabel->width(), PTypCapLabel->width(), POrtCapLabel->width()});
    const int comboLeft = PrinterLabel->x() + captions + 8;
    // Depends on the group box width from LayOutControls, 420. The button then starts at 308, and
    // the printer box fills the space from the value column to 8 pixels before it.
    PropertiesButton->move(PrinterGroupbox->width() - PropertiesButton->width() - 12, 20);
    PrinterComboBox->setGeometry(comboLeft, 20, PropertiesButton->x() - 8 - comboLeft, 22);
    PTypLabel->move(comboLeft, PTypCapLabel->y());
    POrtLabel->move(comboLeft, POrtCapLabel->y());
}

void TPrintForm::RestoreGeometry() {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The stored size is cut to the screen first and raised to the minimum last, so the minimum
    // wins: a stored width of 800 opens at 945.
    const int w = std::max(minimumWidth(), std::min(RegReadInteger("PrintWidth", 800), screen.width()));
    const int h = std::max(minimumHeight(), std::min(RegReadInteger("PrintHeight", 600), screen.height()));
    auto place = [](int stored, int size, int space) {
        // -1000 stands for no stored position and centres the window: on a 1920 pixel screen a
        // width of 945 gives (1920 - 945) / 2 = 487. Other negative values become 0.
        if (stored == -1000)
            return (space - size) / 2;
        return std::max(stored, 0);
    };
    setGeometry(place(RegReadInteger("PrintLeft", -1000), w, screen.width()),
                place(RegReadInteger("PrintTop", -1000), h, screen.height()), w, h);
}

void TPrintForm::SaveGeometry() {
    // While maximised, the rectangle saved by SetMaximized is stored, so the next preview opens at
    // its normal size.
    const QRect r = FMaximized ? FNormalGeometry : geometry();
    RegWriteInteger("PrintWidth", r.width());
    RegWriteInteger("PrintHeight", r.height());
    RegWriteInteger("PrintLeft", r.left());
    RegWriteInteger("PrintTop", r.top());
}

std::function<decltype(RunPrintForm)> RunPrintFormRunner;

bool RunPrintForm(QWidget* owner, const TPrintRequest& request) {
    if (RunPrintFormRunner)
        return RunPrintFormRunner(owner, request);
    // Must stay ahead of the release object below. A request arriving while a form is open, for
    // example while the build processes pending events, would otherwise delete that form on its
    // way out.
    if (PrintForm)
        return false;
    // Its destructor runs on each way out of the function, after the result has been computed, so
    // reading the form for the return value comes before the delete. If creating the form throws,
    // the pointer is still null and the delete does nothing.
    struct TRelease {
        ~TRelease() {
            delete PrintForm;
            PrintForm = nullptr;
        }
    } release;
    PrintForm = new TPrintForm();
    // The callbacks must be in place before either call below, because both build the pages before
    // they return.
    PrintForm->OnBuildPages = request.BuildPages;
    PrintForm->OnGetPrintDate = request.GetPrintDate;
    if (!request.DirectPrinter.empty())
        return PrintForm->PrintDirect(owner, request.DirectPrinter, request.Orientation);
    return PrintForm->Execute(owner, request.Orientation);
}

} // namespace qelm
