#pragma once
// What the lists of vehicle uses share, seen from the driver or from the vehicle: the name cells,
// the eight cells of a use with their sort keys, the pictures option, the period filter and the
// printout.
#include "reportforms/period_list_form.h"
#include "reportforms/period_list_rows.h"
#include <memory>
#include <string>
#include <vector>

namespace qelm {

class TZeqCheckBox;

class TUseListForm : public TPeriodListForm {
public:
    ~TUseListForm() override;

    // The rows, sorted by date; what the window opens with.
    void ListUses(std::vector<TUseCells> rows);
    void BuildPages(TPrintPreview& preview) override;
    void ApplyPeriod(int fromDay, int toDay) override;
    void ShowPicturesCheckBoxClick();

    TZeqCheckBox* ShowPicturesCheckBox;

protected:
    // The texts of one kind of list, by number where the language has them.
    struct TTexts {
        int Caption;
        int Pictures;
        int PrintTitle;
        std::vector<std::string> Columns;
        std::string PrintedNameColumn;
    };

    // `nameColumns` cells name the row before the use's cells; `valuePrefix` names the settings.
    TUseListForm(std::uint8_t listKind, int nameColumns, const std::string& valuePrefix);
    // Shows the listed rows under `name` and stores the settings; the result flag.
    bool ShowList(QWidget* owner, const std::string& name, const TTexts& texts);
    void resizeEvent(QResizeEvent* event) override;

private:
    void ApplyTexts(const std::string& name, const TTexts& texts);

    int FNameColumns;
    std::string FPicturesValue;
    int FPrintTitle = 0;
    std::string FPrintedNameColumn;
    std::vector<std::unique_ptr<TUseCells>> FUses;
};

} // namespace qelm
