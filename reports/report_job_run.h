#pragma once
// Running a report job through the one print preview, filing the attestations a printed job made,
// and the card data summary printed after a card was archived.
#include <functional>
#include <string>

class QWidget;

namespace qelm {

class TReportData;

// The driver the main window shows, for filing attestations.
struct TShownDriver {
    std::string Key; // empty: none shown
    // Shows that driver again with its views reset.
    std::function<void()> ShowAgain;
};

// The main window's progress panel, shown while a report prints without preview.
struct TPrintProgress {
    std::function<void(const std::string& caption)> Show;
    std::function<void(int position)> Step;
    std::function<void()> Hide;
};

// Previews the job, or prints it straight on its DirectPrinter; after a previewed job that was
// printed, files its attestations. Does nothing while a print form exists. True when printed.
bool RunReportJob(QWidget* owner, TReportData& job, const TShownDriver& shown = {});
// Only for "AttAct": every record of the job goes to its driver's archived attestations; the
// drivers' cached day models go, all of them when the shown driver got one, which is then shown
// again.
void StorePrintedAttestations(TReportData& job, const TShownDriver& shown);
// The summary of a driver's card at the card's read time: printed straight on the configured
// printer when direct printing needs no question, else previewed. Empties CardOverviewDrivers.
// An empty or unknown key does nothing.
void PrintCardOverview(QWidget* owner, const std::string& driverKey, double referenceDate,
                       const TPrintProgress& progress = {});

} // namespace qelm
