#pragma once
// One report job: what to print, for whom, for which period and with which options; and the
// renderer that draws it, page after page, on the print preview.
#include "evaluation/interval.h"
#include "platform/rtl/string_list.h"
#include "platform/ui/geometry.h"
#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qelm {

class TCompanyData;
class TDriverData;
class TDriverDetailsData;
class TPrintPreview;
class TVehicleData;
class TVehicleDetailsData;
struct TAttestData;

class TReportData {
public:
    TReportData();
    ~TReportData();
    TReportData(const TReportData&) = delete;
    TReportData& operator=(const TReportData&) = delete;

    // Back to the defaults with one empty interval; Orientation, Languages and CurrentAttestation stay.
    void Clear();

    // The page-building callback of the print form: the builder of ReportKey (exact comparison).
    void BuildPages(TPrintPreview& preview);
    // Prints archived attestations: the EU form, or the German one for a record without its flag.
    void BuildAttestationPages(TPrintPreview& preview);
    // The footer date: 0 for "AttAct", ReferenceDate for "CrdOvv", else now.
    double GetPrintDate() const;
    // Languages as a mask: bit i for language i, bits 22 to 31 dropped.
    std::uint32_t GetLanguageMask() const;
    void SetLanguageMask(std::uint32_t mask);
    // Begins a page; returns the whole paper in 0.1 mm and sets the font to Tahoma 8 regular.
    TRect NewPage(TPrintPreview& preview) const;

    int CountFerryTrainEvents(const TDriverDetailsData& driver, int first, int last) const;
    int CountOutOfScopeActivities(const TDriverDetailsData& driver, int first, int last) const;
    int CountVehicleOutOfScopeActivities(const TVehicleDetailsData& vehicle, int first, int last) const;
    bool HasVehicleUseBeginAndEnd(const TDriverDetailsData& driver, int first, int last) const;

    // "Now" of builders, titles and the footer date; by default the machine's local time. "Today" of
    // the reports is its day.
    double CurrentTime() const;
    int Today() const;
    std::function<double()> OnGetTime;

    // The day model of a driver for a report; by default the report slot of the driver cache.
    TDriverDetailsData* DriverDetails(const std::string& driverKey) const;
    std::function<TDriverDetailsData*(const std::string& driverKey)> OnGetDriverDetails;
    // The day model of a vehicle for a report; by default the report slot of the vehicle cache.
    TVehicleDetailsData* VehicleDetails(const std::string& vehicleKey) const;
    std::function<TVehicleDetailsData*(const std::string& vehicleKey)> OnGetVehicleDetails;

    int CurrentAttestation = -1;
    std::uint8_t Orientation = 0;
    std::string ReportKey;
    TStringList<TDriverData> Drivers;
    TStringList<TVehicleData> Vehicles;
    TStringList<> Branches;
    int FromDate = 0;
    int ToDate = 0;
    double AttestationDate = 0;
    bool PrintEmptyDays = true;
    int AttestationReason = -1;
    std::string ReasonText;
    std::bitset<22> Languages;
    bool ListEC561 = true;
    bool ListDir2002_15 = true;
    bool ListWorkingTimeAct = true;
    bool ListCardEvents = true;
    bool SkipNoInfringements = true;
    TIntervalList Intervals;
    std::vector<TAttestData*> Attestations; // not owned
    // Records made for this job: the job keeps them, Attestations points at them, until they are
    // taken to be filed.
    void AddAttestation(std::unique_ptr<TAttestData> attestation);
    std::vector<std::unique_ptr<TAttestData>> TakeAttestations();
    bool OverviewDetailed = false;
    bool OverviewAtNow = true;
    double ReferenceDate = 0;
    std::string DirectPrinter;

    // Builders by report key; those of reports still to come draw nothing yet.
    void BuildDrvActDay(TPrintPreview& preview);
    void BuildAttAct(TPrintPreview& preview);
    // One attestation page in the current, the earlier EU or the German layout; a missing record
    // draws nothing.
    void DrawAttActForm(TPrintPreview& preview, const TAttestData* attestation, std::uint8_t language,
                        const std::string& languageName);
    void DrawAttActFormOld(TPrintPreview& preview, const TAttestData* attestation, std::uint8_t language,
                           const std::string& languageName);
    void DrawAttActGer(TPrintPreview& preview, const TAttestData* attestation);
    void BuildDrvSumWek(TPrintPreview& preview);
    void BuildDrvSumMon(TPrintPreview& preview);
    void BuildDrvShifts(TPrintPreview& preview);
    void BuildDrvInf(TPrintPreview& preview);
    void BuildDrvZug(TPrintPreview& preview);
    void BuildDrvOff(TPrintPreview& preview);
    void BuildDrvTours(TPrintPreview& preview);
    void BuildDrvOvv(TPrintPreview& preview);
    void BuildVehSpd(TPrintPreview& preview);
    void BuildVehNoCard(TPrintPreview& preview);
    void BuildVehError(TPrintPreview& preview);
    void BuildVehMan(TPrintPreview& preview);
    void BuildVehOff(TPrintPreview& preview);
    void BuildCmpList(TPrintPreview& preview);

private:
    std::vector<std::unique_ptr<TAttestData>> FOwnedAttestations;

    template <class TCount>
    int CountDays(const TDriverDetailsData& driver, int first, int last, TCount count) const;
};

// The month's name (texts 1218-1229), a blank and the year; other months give only " " + year.
std::string MonthYearText(int month, int year);

} // namespace qelm
