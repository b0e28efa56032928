// The main window's statistics command: the wizard over a new request, then its print preview.
#include "export/statistics_form.h"
#include "platform/ui/open_dialogs.h"
#include "reports/print_form.h"

namespace qelm {

// Both callbacks hold a reference to stat, so it must stay alive as long as the print form can
// call them. The orientation is read just once, when the form is opened.
void PrintStatistics(QWidget* owner, TStatData& stat) {
    RunPrintForm(owner, {[&stat](TPrintPreview& preview) { stat.BuildPages(preview); },
                         [&stat] { return stat.GetPrintDate(); },
                         stat.Orientation,
                         {}});
}

// When set, this function replaces the whole command: no wizard is opened and no preview follows.
std::function<decltype(ExecuteStatistics)> ExecuteStatisticsRunner;

void ExecuteStatistics(QWidget* owner, const std::string& driverKey, const std::string& vehicleKey) {
    if (ExecuteStatisticsRunner) {
        ExecuteStatisticsRunner(owner, driverKey, vehicleKey);
        return;
    }
    if (StatisticsForm)
        return;
    TStatData stat;
    bool confirmed = false;
    RunDialogOnce(
        "TStatisticsForm", owner,
        [] {
            if (StatisticsForm)
                StatisticsForm->AbbruchKnopfClick();
        },
        [&] {
            auto form = std::make_unique<TStatisticsForm>();
            StatisticsForm = form.get();
            // Declared after form and therefore destroyed before it: the global pointer is cleared
            // while the form still exists, even if Execute throws.
            struct TClear {
                ~TClear() { StatisticsForm = nullptr; }
            } clear;
            confirmed = form->Execute(owner, stat, driverKey, vehicleKey);
        });
    // The wizard is gone by now, but the request it filled lives on in this function. If the
    // dialog never ran, confirmed is still false and nothing is printed.
    if (confirmed)
        PrintStatistics(owner, stat);
}

} // namespace qelm
