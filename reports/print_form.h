#pragma once
// The one print preview window of the program. A caller hands it a page-building callback and a
// footer-date callback; the form shows the pages and lets the user pick printer, range and copies
// (Execute), or prints everything straight to a named printer (PrintDirect). Every page carries
// the same footer.
#include "controls/jaqo_edit.h"
#include "controls/zeq_combo_box.h"
#include "platform/ui/form.h"
#include "reports/page_builder.h"
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QPrinter;

namespace qelm {

class TPrintPreview;
class TSpeedButton;
class TThumbnailPreview;
class TZeqBluePanel;
class TZeqBottomPanel;
class TZeqButton;
class TZeqGroupBox;
class TZeqLabel;
class TZeqRadioButton;
class TZeqSimpleTitlePanel;
class TXeltSizeGrip;
struct TPrinterInfo;

class TPrintForm : public TForm {
    Q_OBJECT
public:
    explicit TPrintForm(QWidget* owner = nullptr);
    ~TPrintForm() override;

    std::function<void(TPrintPreview& preview)> OnBuildPages;
    // Unset means now; 0 or less prints no date.
    std::function<double()> OnGetPrintDate;

    // Shows the pages modally; true when the user printed and the printer took every job.
    bool Execute(QWidget* owner, std::uint8_t orientation);
    // Builds the pages without showing the form and prints them all on the printer of that name
    // (ignoring case; else the current printer); true when the printer took the job.
    bool PrintDirect(QWidget* owner, const std::string& printerName, std::uint8_t orientation);
    // Runs OnBuildPages inside the preview's document; false when it raised.
    bool BuildPreview();

    bool Printed() const { return FPrinted; }
    std::uint8_t Orientation() const { return FOrientation; }
    std::string CurrentPrinter() const { return FCurrentPrinter; }

    TZeqSimpleTitlePanel* TitlePanel;
    QWidget* Panel1;
    QWidget* Panel3;
    TZeqLabel* PageLabel;
    TJaqoEdit* PageEdit;
    TZeqLabel* PageVonLabel;
    TSpeedButton* PPrevButton;
    TSpeedButton* PNextButton;
    TSpeedButton* P100Button;
    TSpeedButton* PWidthButton;
    TSpeedButton* PHeightButton;
    TSpeedButton* PPageButton;
    TZeqComboBox* ZoomComboBox;
    QWidget* Panel2;
    TZeqGroupBox* PrinterGroupbox;
    TZeqLabel* PrinterLabel;
    TZeqComboBox* PrinterComboBox;
    TZeqButton* PropertiesButton;
    TZeqLabel* PTypCapLabel;
    TZeqLabel* PTypLabel;
    TZeqLabel* POrtCapLabel;
    TZeqLabel* POrtLabel;
    TZeqGroupBox* RangeGroupBox;
    TZeqRadioButton* AllPagesRB;
    TZeqRadioButton* CurrentPageRB;
    TZeqRadioButton* PageFromRB;
    TZeqComboBox* FromCombo;
    TZeqLabel* ToLabel;
    TZeqComboBox* ToCombo;
    TZeqGroupBox* AnzahlGroupBox;
    TZeqLabel* AnzahlLabel;
    TJaqoEdit* AnzahlEdit;
    TZeqBottomPanel* ButtonPanel;
    TXeltSizeGrip* SizeGrip;
    TZeqButton* PrintButton;
    TZeqButton* CancelButton;
    TZeqBluePanel* WaitPanel;
    TZeqLabel* WaitLabel1;
    TZeqLabel* WaitLabel2;
    QTimer* CloseTimer;
    TThumbnailPreview* ThumbnailPreview;
    TPrintPreview* PrintPreview;

    void ApplyLanguage();
    void FillPrinters();
    void FillPageRange();
    void PrinterComboBoxChange();
    void PrintButtonClick();
    void PropertiesButtonClick();
    void PageEditExit();
    void ZoomComboBoxEnter();
    void AnzahlEditExit();
    void ButtonPanelResize();
    void RestoreGeometry();
    void SaveGeometry();
    void SetMaximized(bool maximized);

protected:
    bool FormShortCut(QKeyEvent* event) override;
    // A double click on the title bar toggles between maximised and normal.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateControls();
    void CreatePreview();
    void CreatePagePanel();
    void CreatePrinterGroup();
    void CreateRangeAndCopies();
    void LayOutControls();
    void PrintPreviewBeginDoc();
    void PrintPreviewEndDoc();
    void PrintPreviewNewPage();
    void PrintPreviewChange();
    void PrintPreviewZoomChange();
    void ShowProgress(int page, int count);
    void UpdatePrintButton();
    const TPrinterInfo* FindPrinter(const std::string& name, bool ignoreCase) const;
    QPrinter& Printer();
    bool PrintRange(int first, int last, int copies);
    void FormActivate();

    std::uint8_t FOrientation = 0;
    bool FPrinted = false;
    bool FFirstActivation = true;
    bool FMaximized = false;
    QRect FNormalGeometry;
    std::string FCurrentPrinter;
    std::vector<TPrinterInfo> FPrinters;
    std::unique_ptr<QPrinter> FPrinter;
};

// The one print form that may exist at a time.
extern TPrintForm* PrintForm;

struct TPrintRequest {
    std::function<void(TPrintPreview& preview)> BuildPages;
    std::function<double()> GetPrintDate;
    std::uint8_t Orientation = 0;
    // Set: printed straight on this printer without showing the preview.
    std::string DirectPrinter;
};

// Does nothing while a print form exists; else creates it into PrintForm, runs the request and
// frees it again, also when an exception passes. True when the pages were printed.
bool RunPrintForm(QWidget* owner, const TPrintRequest& request);
// Tests answer the window in its place while set.
extern std::function<decltype(RunPrintForm)> RunPrintFormRunner;

} // namespace qelm
