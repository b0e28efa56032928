#pragma once
// What the period list windows share: the 85-pixel title with the caption and name labels and
// the two period fields, the list, Print and Close, the keys and the stored size.
#include "chrome/sizable_dialog.h"
#include <string>

namespace qelm {

class TKuvoListView;
class TPrintPreview;
class TZeqButton;
class TZeqDateEdit;
class TZeqLabel;

class TPeriodListForm : public TSizableDialog {
public:
    static constexpr int MinWidth = 800, MinHeight = 400, TitleHeight = 85;

    // Sets the result and closes; Escape and the title's close do the same.
    void CloseButtonClick();
    void PrintButtonClick();
    // Builds the printout of the rows the period passes.
    virtual void BuildPages(TPrintPreview& preview) = 0;
    // Both fields as whole days; 0 for an empty one.
    int FromDay() const;
    int ToDay() const;
    void SetFromDay(double day);
    void SetToDay(double day);

    TZeqLabel* CaptionLabel;
    TZeqLabel* NameLabel;
    TZeqLabel* FromLabel;
    TZeqLabel* ToLabel;
    TZeqDateEdit* FromEdit;
    TZeqDateEdit* ToEdit;
    TKuvoListView* ListView;
    TZeqButton* PrintButton;
    TZeqButton* CloseButton;

protected:
    TPeriodListForm(std::uint8_t listKind, std::string widthValue, std::string heightValue);
    // Texts of the frame; `caption` is the caption label's text number.
    void ApplyFrameLanguage(int caption, const std::string& name);
    // Size from the registry, the print button by the printers, then the opening days; the
    // fields do not report, so every row stays visible.
    void Prepare(QWidget* owner, int fromDay, int toDay);
    // Shows the window modally and stores its size; true when closed through CloseButtonClick.
    bool Run();
    // Shows the rows the period passes.
    virtual void ApplyPeriod(int fromDay, int toDay) = 0;
    bool FormShortCut(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

    bool FResult = false;

private:
    void FromChanged();
    void ToChanged();
    void LayOut();

    std::string FWidthValue, FHeightValue;
};

} // namespace qelm
