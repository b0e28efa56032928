/*
 * Holds the settings of a report job and routes page building to the builder that belongs to
 * ReportKey. Builders get their input through the clock and the driver and vehicle lookups, each
 * of which prefers an installed handler to its default source. Attestations lists plain pointers,
 * while records made for the job are owned in a second list until they are handed over, so the two
 * lists must change together. The counting methods scan day models over a range of day numbers
 * with both ends included.
 */
#include "reports/report_data.h"
#include "archive/attest_data.h"
#include "evaluation/driver_details_list.h"
#include "evaluation/vehicle_details.h"
#include "platform/print/print_preview.h"
#include "platform/rtl/date_time.h"
#include "startup/code_tables.h"
#include "startup/look_values.h"
#include <algorithm>
#include <map>

namespace qelm {

namespace {

using TBuilder = void (TReportData::*)(TPrintPreview&);

// Several keys share a builder: DrvOvv and CrdOvv, and the six Cmp keys, so such a builder has to
// look at ReportKey if its output is to differ. The entries are member pointers, which lets one
// table, built on the first call, serve every job.
const std::map<std::string, TBuilder>& Builders() {
    static const std::map<std::string, TBuilder> builders{
        {"AttAct", &TReportData::BuildAttAct},       {"DrvActDay", &TReportData::BuildDrvActDay},
        {"DrvSumWek", &TReportData::BuildDrvSumWek}, {"DrvSumMon", &TReportData::BuildDrvSumMon},
        {"DrvShifts", &TReportData::BuildDrvShifts}, {"DrvInf", &TReportData::BuildDrvInf},
        {"DrvZug", &TReportData::BuildDrvZug},       {"DrvOff", &TReportData::BuildDrvOff},
        {"DrvTours", &TReportData::BuildDrvTours},   {"DrvOvv", &TReportData::BuildDrvOvv},
        {"CrdOvv", &TReportData::BuildDrvOvv},       {"VehSpd", &TReportData::BuildVehSpd},
        {"VehNoCard", &TReportData::BuildVehNoCard}, {"VehError", &TReportData::BuildVehError},
        {"VehMan", &TReportData::BuildVehMan},       {"VehOff", &TReportData::BuildVehOff},
        {"CmpDrv", &TReportData::BuildCmpList},      {"CmpDrvMst", &TReportData::BuildCmpList},
        {"CmpVeh", &TReportData::BuildCmpList},      {"CmpVehMst", &TReportData::BuildCmpList},
        {"CmpDrvGeb", &TReportData::BuildCmpList},   {"CmpDrvLic", &TReportData::BuildCmpList},
    };
    return builders;
}

} // namespace

TReportData::TReportData() {
    Clear();
}

TReportData::~TReportData() = default;

// Also run by the constructor. The attestation lists are left alone, so pointers in Attestations
// to owned records stay valid across a call.
void TReportData::Clear() {
    ReportKey.clear();
    Drivers.Clear();
    Vehicles.Clear();
    Branches.Clear();
    FromDate = ToDate = 0;
    AttestationDate = 0;
    PrintEmptyDays = true;
    AttestationReason = -1;
    ReasonText.clear();
    ListEC561 = ListDir2002_15 = ListWorkingTimeAct = ListCardEvents = SkipNoInfringements = true;
    Intervals.clear();
    Intervals.push_back(std::make_unique<TInterval>(0, 0));
    OverviewDetailed = false;
    OverviewAtNow = true;
    ReferenceDate = 0;
    DirectPrinter.clear();
}

void TReportData::BuildPages(TPrintPreview& preview) {
    const auto& builders = Builders();
    // A key without an entry, such as the empty one that Clear leaves, draws nothing.
    if (auto it = builders.find(ReportKey); it != builders.end())
        (this->*it->second)(preview);
}

void TReportData::BuildAttestationPages(TPrintPreview& preview) {
    if (Attestations.empty() || !Attestations.front())
        return;
    if (Attestations.front()->EuForm != 0)
        BuildAttAct(preview);
    else
        DrawAttActGer(preview, Attestations.front());
    CurrentAttestation = -1;
}

double TReportData::GetPrintDate() const {
    if (ReportKey == "AttAct")
        return 0;
    if (ReportKey == "CrdOvv")
        return ReferenceDate;
    return CurrentTime();
}

double TReportData::CurrentTime() const {
    return OnGetTime ? OnGetTime() : Now();
}

int TReportData::Today() const {
    // The cast cuts off the time of day: 45000.75 becomes day 45000.
    return int(CurrentTime());
}

void TReportData::AddAttestation(std::unique_ptr<TAttestData> attestation) {
    // The plain pointer is taken first, because attestation is null after the move.
    Attestations.push_back(attestation.get());
    FOwnedAttestations.push_back(std::move(attestation));
}

std::vector<std::unique_ptr<TAttestData>> TReportData::TakeAttestations() {
    // Pointers to owned records leave Attestations before the ownership does, or they would dangle
    // once the caller destroys the records. Pointers to records owned elsewhere remain.
    std::erase_if(Attestations, [this](const TAttestData* a) {
        return std::any_of(FOwnedAttestations.begin(), FOwnedAttestations.end(),
                           [a](const auto& owned) { return owned.get() == a; });
    });
    return std::move(FOwnedAttestations);
}

TRect TReportData::NewPage(TPrintPreview& preview) const {
    preview.NewPage();
    TFont& font = preview.Canvas().Font;
    font.Name = UiFontName;
    font.SetSize(8);
    font.Style = 0;
    return preview.PageBounds();
}

// An installed handler is final: if it returns null, the cache is not tried. Without handler and
// cache the result is null, so callers must check it.
TDriverDetailsData* TReportData::DriverDetails(const std::string& driverKey) const {
    if (OnGetDriverDetails)
        return OnGetDriverDetails(driverKey);
    return DriverDetailsList ? DriverDetailsList->GetForReport(driverKey) : nullptr;
}

TVehicleDetailsData* TReportData::VehicleDetails(const std::string& vehicleKey) const {
    if (OnGetVehicleDetails)
        return OnGetVehicleDetails(vehicleKey);
    return VehicleDetailsList ? VehicleDetailsList->GetForReport(vehicleKey) : nullptr;
}

// Days without a model are skipped, and a range with first after last gives 0. An event entered
// under two days counts twice. With 2 matching entries on day 100 and 1 on day 102, the range 100
// to 102 gives 3.
template <class TCount>
int TReportData::CountDays(const TDriverDetailsData& driver, int first, int last, TCount count) const {
    int n = 0;
    for (int day = first; day <= last; ++day)
        if (const TDriverDay* d = driver.Days.Find(day))
            for (const TDayEntry& entry : d->Events)
                n += count(*entry.Event) ? 1 : 0;
    return n;
}

int TReportData::CountFerryTrainEvents(const TDriverDetailsData& driver, int first, int last) const {
    return CountDays(driver, first, last, [](const TDriverEventData& e) { return e.Kind == dekFerryTrain; });
}

int TReportData::CountOutOfScopeActivities(const TDriverDetailsData& driver, int first, int last) const {
    return CountDays(driver, first, last, [](const TDriverEventData& e) {
        return e.IsActivity && e.OutOfScope && e.IsKnownActivity;
    });
}

int TReportData::CountVehicleOutOfScopeActivities(const TVehicleDetailsData& vehicle, int first,
                                                  int last) const {
    int n = 0;
    for (int day = first; day <= last; ++day) {
        // Vehicle days are stored by their offset from FirstDayNumber. An earlier day gives a
        // negative index, which has to be caught before the cast to size_t turns it into a huge
        // one.
        const int index = day - FirstDayNumber;
        if (index < 0 || index >= int(vehicle.Days.size()) || !vehicle.Days[std::size_t(index)])
            continue;
        // The reports list the driver slot only; counting the co-driver's too would announce
        // lines that never print.
        for (const TVehicleDayEntry& entry : vehicle.Days[std::size_t(index)]->DriverEvents)
            n += entry.Event->Kind < vekUnknown && entry.Event->OutOfScope ? 1 : 0;
    }
    return n;
}

// The two events may lie on different days and in either order: a card out on day 10 and a card in
// on day 12 give true.
bool TReportData::HasVehicleUseBeginAndEnd(const TDriverDetailsData& driver, int first, int last) const {
    bool begin = false, end = false;
    for (int day = first; day <= last; ++day) {
        const TDriverDay* d = driver.Days.Find(day);
        if (!d)
            continue;
        for (const TDayEntry& entry : d->Events) {
            begin = begin || entry.Event->Kind == dekCardIn;
            end = end || entry.Event->Kind == dekCardOut;
            if (begin && end)
                return true;
        }
    }
    return false;
}

std::string MonthYearText(int month, int year) {
    return (month >= 1 && month <= 12 ? MonthName(month) : std::string()) + " " + std::to_string(year);
}

} // namespace qelm
