#pragma once
// The vehicles a driver used: each use with its times, duration, odometer readings and the
// vehicle's status, narrowed to a period and printed.
#include "reportforms/period_list_form.h"
#include "reportforms/period_list_rows.h"
#include <memory>
#include <vector>

namespace qelm {

class TDriverData;
class TZeqCheckBox;

class TFindVehiclesForm : public TPeriodListForm {
public:
    TFindVehiclesForm();
    ~TFindVehiclesForm() override;

    // True when closed by the Close button, Escape or the title's close.
    bool Execute(QWidget* owner, const TDriverData& driver);
    void BuildPages(TPrintPreview& preview) override;
    void ApplyPeriod(int fromDay, int toDay) override;
    void ShowPicturesCheckBoxClick();

    TZeqCheckBox* ShowPicturesCheckBox;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ApplyLanguage(const TDriverData& driver);
    void Fill(const TDriverData& driver);

    std::vector<std::unique_ptr<TUseCells>> FUses;
};

// The window once at a time; nothing while one is open.
void ShowVehiclesOfDriver(QWidget* owner, const TDriverData& driver);

} // namespace qelm
