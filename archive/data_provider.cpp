/*
 * Creates the archive's shared tables, passes their events on to the provider's own listeners and
 * loads them with one overall percentage. The constructor builds the tables first and connects
 * their handlers afterwards, since the wiring goes through the globals. LoadAll reads the drivers,
 * the vehicles and the two file tables, then lets the file tables scan their folders and loads
 * AttestsTable last; the branches are left to ReloadCompanies. Progress reaches the listeners on
 * two paths: ReportStage announces the start of a stage, and Relay squeezes a table's own
 * percentage into that stage's share.
 */
#include "archive/data_provider.h"

#include "archive/attests_table.h"
#include "archive/cfile_table.h"
#include "archive/company_table.h"
#include "archive/drivers_table.h"
#include "archive/jubel_table.h"
#include "archive/mfile_table.h"
#include "archive/outdated_table.h"
#include "archive/profiles_list.h"
#include "archive/termin_table.h"
#include "archive/vehicles_table.h"
#include "startup/atomic_file.h"
#include "startup/settings.h"

namespace qelm {

namespace {

// Calls the listener's handler when one is assigned.
template <class F, class... TArgs> void Raise(const F& handler, TArgs&&... args) {
    // Calling an empty std::function throws std::bad_function_call, so an event without a listener
    // has to be passed over here.
    if (handler)
        handler(std::forward<TArgs>(args)...);
}

// The global is cleared before its table is freed, so that nothing reaches a half-destroyed table.
template <class T> void Free(std::unique_ptr<T>& global) {
    std::unique_ptr<T> table = std::move(global);
    table.reset();
}

// Reports the end of a load however it ends.
class TLoadEnd {
public:
    // LoadAll keeps one of these as a local, so the closing reports go out on a normal return and
    // while an exception unwinds. The handlers they reach must not throw: an exception that leaves
    // a destructor ends the program.
    explicit TLoadEnd(TXeltDataProvider& provider) : FProvider(provider) {}
    ~TLoadEnd() {
        Raise(FProvider.OnProgress, 100, -1);
        Raise(FProvider.OnLoadEnd, FProvider);
    }
    TLoadEnd(const TLoadEnd&) = delete;
    TLoadEnd& operator=(const TLoadEnd&) = delete;

private:
    TXeltDataProvider& FProvider;
};

// Saves killed half-way leave their temporary files; one untouched for an hour belongs to no
// save that still runs.
void RemoveLeftoverTemporaries() {
    constexpr int hour = 3600;
    for (const std::string& folder :
         {Settings->DataPath(), Settings->DriversPath(), Settings->VehiclesPath(), Settings->AttestsPath(),
          Settings->CommentsPath(), Settings->ImagesPath(), Settings->CFilesPath(), Settings->MFilesPath(),
          Settings->DataPath2(), Settings->DriversPath2(), Settings->VehiclesPath2(),
          Settings->AttestsPath2(), Settings->CommentsPath2(), Settings->ImagesPath2(),
          Settings->CFilesPath2(), Settings->MFilesPath2()})
        RemoveStaleTemporaries(folder, hour);
}

} // namespace

TXeltDataProvider::TXeltDataProvider() {
    CompanyTable = std::make_unique<TCompanyTable>();
    JubelTable = std::make_unique<TJubelTable>();
    TerminTable = std::make_unique<TTerminTable>();
    AttestsTable = std::make_unique<TAttestsTable>();
    DriversTable = std::make_unique<TDriversTable>();
    VehiclesTable = std::make_unique<TVehiclesTable>();
    CFileTable = std::make_unique<TCFileTable>();
    MFileTable = std::make_unique<TMFileTable>();
    OutdatedTable = std::make_unique<TOutdatedTable>();
    ProfilesList = std::make_unique<TProfilesList>();
    WireEvents();
}

// Drivers and vehicles go before the date indexes and the branch table, because their records'
// setters write to those. This is not the reverse of the order of creation, so a new table needs
// its place chosen here as well.
TXeltDataProvider::~TXeltDataProvider() {
    Free(DriversTable);
    Free(VehiclesTable);
    Free(CFileTable);
    Free(MFileTable);
    Free(AttestsTable);
    Free(TerminTable);
    Free(JubelTable);
    Free(CompanyTable);
    Free(OutdatedTable);
    Free(ProfilesList);
}

// Each lambda looks up the provider's handler when the event occurs, so a listener may be assigned
// or replaced after construction. The lambdas hold a plain pointer to the provider, which is why
// it cannot be copied and frees the tables itself.
void TXeltDataProvider::WireEvents() {
    DriversTable->OnDriverAdded = [this](TDriverData& driver) { Raise(OnDriverAdded, driver); };
    DriversTable->OnDriverChanged = [this](TDriverData& driver) { Raise(OnDriverChanged, driver); };
    DriversTable->OnDriverFilesChanged = [this](TDriverData& driver) { Raise(OnDriverFilesChanged, driver); };
    VehiclesTable->OnVehicleAdded = [this](TVehicleData& vehicle) { Raise(OnVehicleAdded, vehicle); };
    VehiclesTable->OnVehicleChanged = [this](TVehicleData& vehicle) { Raise(OnVehicleChanged, vehicle); };
    CompanyTable->OnCompanyAdded = [this](TCompanyData& company) { Raise(OnCompanyAdded, company); };
    JubelTable->OnChanged = [this](TJubelTable&) { Raise(OnAnniversariesChanged, *this); };
    TerminTable->OnChanged = [this](TTerminTable&) { Raise(OnDueDatesChanged, *this); };
    CFileTable->OnScanCount = [this](int count) { Raise(OnCScanCount, count); };
    CFileTable->OnScanDone = [this] { Raise(OnCScanDone); };
    CFileTable->OnScanProgress = [this](int percent) { Raise(OnCScanProgress, percent); };
    MFileTable->OnScanCount = [this](int count) { Raise(OnMScanCount, count); };
    MFileTable->OnScanDone = [this] { Raise(OnMScanDone); };
    MFileTable->OnScanProgress = [this](int percent) { Raise(OnMScanProgress, percent); };
}

void TXeltDataProvider::ReloadCompanies() {
    CompanyTable->Reload();
}

// Many table percentages fall on the same overall value after the division in Relay; the repeats
// are dropped here. ReportStage bypasses this check and leaves LastProgress alone, so the start of
// a stage is reported in any case.
void TXeltDataProvider::SetProgress(int percent) {
    if (percent == LastProgress)
        return;
    LastProgress = percent;
    Raise(OnProgress, percent, -1);
}

void TXeltDataProvider::ReportStage(int percent, int stage) {
    Raise(OnProgress, percent, stage);
}

// Integer division keeps a table inside its share: with divisor 7 and offset 15, 50 becomes 22 and
// 100 becomes 29, just below the next stage at 30. The last stage uses 10 and 90, so that its 100
// gives exactly 100.
std::function<void(int)> TXeltDataProvider::Relay(int divisor, int offset) {
    return [this, divisor, offset](int percent) { SetProgress(percent / divisor + offset); };
}

void TXeltDataProvider::LoadAll() {
    Raise(OnLoadStart, *this);
    // Created after OnLoadStart, so the end is reported only for a load whose start was announced.
    TLoadEnd loadEnd(*this);
    RemoveLeftoverTemporaries();

    ReportStage(0, 1);
    DriversTable->OnLoadProgress = Relay(7, 0);
    DriversTable->Reload();

    ReportStage(15, 2);
    VehiclesTable->OnLoadProgress = Relay(7, 15);
    VehiclesTable->Reload();
    // These two tables report no progress of their own and count as part of the vehicles' stage.
    OutdatedTable->Reload();
    ProfilesList->Reload();

    ReportStage(30, 3);
    // The file tables report a position along with the percentage; the wrapper drops it to fit the
    // one-argument relay.
    CFileTable->OnLoadProgress = [relay = Relay(7, 30)](int percent, std::int64_t) { relay(percent); };
    CFileTable->Reload();

    ReportStage(45, 4);
    MFileTable->OnLoadProgress = [relay = Relay(7, 45)](int percent, std::int64_t) { relay(percent); };
    MFileTable->Reload();

    ReportStage(60, 5);
    CFileTable->OnScanCount = nullptr;
    CFileTable->OnScanDone = nullptr;
    CFileTable->OnScanProgress = Relay(7, 60);
    CFileTable->ScanFolder();

    ReportStage(75, 6);
    MFileTable->OnScanCount = nullptr;
    MFileTable->OnScanDone = nullptr;
    MFileTable->OnScanProgress = Relay(7, 75);
    MFileTable->ScanFolder();

    ReportStage(90, 7);
    AttestsTable->OnLoadProgress = Relay(10, 90);
    AttestsTable->Reload();
}

void TXeltDataProvider::ScanCFiles() {
    CFileTable->ScanFolder();
}

void TXeltDataProvider::ScanMFiles() {
    MFileTable->ScanFolder();
}

} // namespace qelm
