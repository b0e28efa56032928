// The run of the vehicle workbook kinds: one sheet per chosen vehicle.
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "evaluation/vehicle_details.h"
#include "export/vehicle_sheets.h"
#include "export/workbook_run.h"

#include <map>

namespace qelm {
namespace {

using TSheetWriter = void (*)(TWorkbook&, int, const TSheetFormats&, const TVehicleSheetInput&);

// Returns null for a kind that is not in the map, and the export then ends before a file is
// touched. A new kind of vehicle sheet needs an entry here.
TSheetWriter VehicleSheetWriter(const std::string& kind) {
    static const std::map<std::string, TSheetWriter> writers = {
        {"XlsVehSum", WriteVehicleSummarySheet},
        {"XlsVehAct", WriteVehicleActivitiesSheet},
    };
    const auto it = writers.find(kind);
    return it == writers.end() ? nullptr : it->second;
}

// The day count is a required output of the call and is not used here. VehicleDetailsList must be
// set, which the caller checks before choosing this function.
TVehicleDetailsData* LoadFromCache(const std::string& key, int fromDay, int toDay) {
    int days = 0;
    return VehicleDetailsList->GetWithDayCount(key, fromDay, toDay, days);
}

const TVehicleData* FindVehicle(const std::string& key) {
    return VehiclesTable ? VehiclesTable->Find(key) : nullptr;
}

std::string Registration(const std::string& key) {
    const TVehicleData* vehicle = FindVehicle(key);
    return vehicle ? vehicle->Registration : std::string();
}

} // namespace

int ExportVehicleWorkbook(const TWorkbookRun& run, const std::string& fileName) {
    const TSheetWriter writer = VehicleSheetWriter(run.Kind);
    // A loader supplied with the run takes precedence; otherwise the shared cache is used,
    // provided it exists.
    const auto load = run.LoadVehicle ? run.LoadVehicle : (VehicleDetailsList ? LoadFromCache : nullptr);
    if (!writer || !load)
        return ResultStopped;
    TCacheProgress progress(VehicleDetailsList, run);
    TWorkbook workbook;
    TThrottledSave save(workbook, fileName);
    TSheetFormats formats;
    std::vector<std::string> names;
    // One name per key and in the same order, even an empty one for an unknown vehicle, because
    // the writer later addresses the sheet by the index of the key.
    for (const std::string& key : run.Keys)
        names.push_back(Registration(key));
    if (!PrepareWorkbook(workbook, names, false, formats, save)) {
        ReportError(run, TextNotSaved);
        return ResultNotSaved;
    }
    return RunSubjects(run, save, Registration, [&](int i) -> TSubjectSheet {
        const TVehicleData* vehicle = FindVehicle(run.Keys[i]);
        const TVehicleDetailsData* details = load(run.Keys[i], run.FromDay, run.ToDay);
        // A result without a Write function makes RunSubjects move on to the next key; the sheets
        // of the other vehicles keep their places.
        if (!vehicle || !details)
            return {};
        // The index and both pointers are copied because this call has returned by the time
        // RunSubjects uses Write; the references captured beside them belong to the enclosing
        // function and outlast the run. A vehicle without data days still gets its sheet, but does
        // not count as having data.
        return {[&, i, vehicle, details] {
                    writer(workbook, i, formats,
                           {run.FromDay, run.ToDay, *details, *vehicle, run.ExportOdometers,
                            run.ExportFerryTrain, run.ExportCardEvents, run.ExportFaults});
                },
                details->CountDaysWithData(run.FromDay, run.ToDay) > 0};
    });
}

} // namespace qelm
