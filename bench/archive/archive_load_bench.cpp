// Loading the master data of a large archive: 1,000 drivers and 300 vehicles, each with the
// vehicles, uses and dates that real records carry, generated once into a temporary data folder.

#include "archive/company_table.h"
#include "archive/drivers_table.h"
#include "archive/jubel_table.h"
#include "archive/profiles_list.h"
#include "archive/termin_table.h"
#include "archive/vehicles_table.h"
#include "tests/archive/archive_sandbox.h"
#include "tests/support/temp_dir.h"

#include <benchmark/benchmark.h>

namespace qelm {
namespace {

// The load benchmark compares the reloaded tables with DriverCount and VehicleCount, so the
// generator and the check must keep using the same constants.
constexpr int DriverCount = 1000;
constexpr int VehicleCount = 300;
constexpr int BranchCount = 10;

// Pads the number to six digits, so 7 gives FM000007 and 10 gives FM000010. The pad length is
// unsigned: a number of more than six digits would wrap it.
std::string Branch(int i) {
    return "FM" + std::string(6 - std::to_string(i).size(), '0') + std::to_string(i);
}

std::string VehicleKey(int i) {
    return "013_B-XY" + std::to_string(1000 + i);
}

// Fills the global tables, saves them and frees them again, so that the benchmark has only the
// saved files to start from. The sandbox must exist before this runs.
void WriteArchive() {
    test::TArchiveSandbox::CreateTables();
    for (int b = 1; b <= BranchCount; ++b) {
        auto branch = std::make_unique<TCompanyData>(Branch(b));
        branch->Name = "Branch " + std::to_string(b);
        branch->City = "Town";
        CompanyTable->Add(std::move(branch));
    }
    CompanyTable->Save();
    for (int i = 0; i < VehicleCount; ++i) {
        TVehicleData& v = *VehiclesTable->Add(std::make_unique<TVehicleData>(VehicleKey(i)));
        v.Nation = 13;
        v.Registration = "B-XY " + std::to_string(1000 + i);
        v.SetCompany(Branch(i % BranchCount + 1));
        v.SetNextCalibration(45000 + i);
        v.SetNextInspection(45100 + i);
        v.UnitSerialNumber = "0102ABCD000000FF";
        for (int d = 0; d < 20; ++d) {
            // Days with fractions: each use starts half a day after the last and lasts 0.3 of a
            // day, so a vehicle's uses never overlap. NoteDriver takes minutes instead, so 44000.5
            // becomes 63360720.
            const double in = 44000 + i + d * 0.5;
            v.NoteDriver("013_DF0000012345" + std::to_string(10 + d), static_cast<std::int64_t>(in * 1440));
            v.AddDriverUse("013_DF0000012345" + std::to_string(10 + d), in, in + 0.3);
        }
        v.Save();
    }
    for (int i = 0; i < DriverCount; ++i) {
        const std::string number = "D" + std::to_string(1000000000000 + i) + "01";
        // The key drops the last two digits of the 16-character number: driver 5 has the number
        // D100000000000501 and the key 013_D1000000000005.
        TDriverData& d = *DriversTable->Add(std::make_unique<TDriverData>("013_" + number.substr(0, 14)));
        d.CardNation = 13;
        d.CardNumber = number;
        d.Surname = "Surname" + std::to_string(i);
        d.FirstNames = "First";
        d.SetBirthDate(25000 + i);
        d.SetCardExpiry(45000 + i);
        d.SetLicenceExpiry(46000 + i);
        d.SetCompany(Branch(i % BranchCount + 1));
        d.LicenceChecks = {44000, 44100, 44200};
        for (int v = 0; v < 10; ++v) {
            const double first = 44000 + i % 100 + v * 0.5;
            // Ten neighbouring vehicles per driver, wrapping at the end of the fleet: driver 295
            // gets vehicles 295 to 299, then 0 to 4.
            d.NoteVehicle(VehicleKey((i + v) % VehicleCount), static_cast<std::int64_t>(first * 1440));
            d.AddVehicleUse(VehicleKey((i + v) % VehicleCount), first, first + 0.3);
        }
        d.Save();
    }
    test::TArchiveSandbox::FreeTables();
}

// Members are built before the constructor body runs, the folder ahead of the sandbox that takes
// its path, so WriteArchive finds both ready.
class TLargeArchive {
public:
    TLargeArchive() { WriteArchive(); }

private:
    test::TTempDir FRoot;
    test::TArchiveSandbox FSandbox{FRoot.Path()};
};

void BM_LoadMasterData(benchmark::State& state) {
    // Static, because the library may call this function several times while it settles the
    // iteration count.
    static TLargeArchive archive;
    for (auto _ : state) {
        test::TArchiveSandbox::CreateTables();
        CompanyTable->Reload();
        DriversTable->Reload();
        VehiclesTable->Reload();
        ProfilesList->Reload();
        if (DriversTable->Count() != DriverCount || VehiclesTable->Count() != VehicleCount)
            state.SkipWithError("the archive did not load whole");
        // Freeing is kept out of the measured time, but has to happen before the next round
        // creates the tables anew.
        state.PauseTiming();
        test::TArchiveSandbox::FreeTables();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadMasterData)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qelm
