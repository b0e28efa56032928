#pragma once
// A small generated archive for the showcase and the window tests: a temporary
// data folder with the settings pointed at it, two branches, drivers with and
// without photo, vehicles of several kinds and attestations, all written
// through the archive tables' own save functions. Days are relative to today.
#include "tests/archive/archive_sandbox.h"
#include "tests/support/temp_dir.h"
#include <string>

namespace qelm {
class TCompanyData;
class TDriverData;
class TVehicleData;
} // namespace qelm

namespace qelm::showcase {

class TDemoArchive {
public:
    static constexpr const char* MainBranch = "FM000001";
    static constexpr const char* SecondBranch = "FM000002";
    // Jana Novak: photo, ADR, two attestations, three vehicles used.
    static constexpr const char* DriverWithPhoto = "D1000000000001";
    // Tomas Berger: no photo, no licence check.
    static constexpr const char* DriverWithoutPhoto = "D1000000000002";
    static constexpr const char* LorryWithPhoto = "V-BR-TR-100";
    static constexpr const char* Trailer = "V-BR-AN-400";

    TDemoArchive();
    ~TDemoArchive();
    TDemoArchive(const TDemoArchive&) = delete;
    TDemoArchive& operator=(const TDemoArchive&) = delete;

    static TDriverData& Driver(const std::string& key);
    static TVehicleData& Vehicle(const std::string& key);
    static TCompanyData& Branch(const std::string& id);
    // Another driver in the main branch, saved.
    static TDriverData& AddDriver(const std::string& key, const std::string& firstNames,
                                  const std::string& surname);
    static TVehicleData& AddVehicle(const std::string& key, int nation, const std::string& registration,
                                    int type);
    // A photo of a plain figure on a coloured ground, saved for the key.
    static void SavePhoto(const std::string& key, int width, int height, int hue);

private:
    void FillBranches();
    void FillVehicles();
    void FillDrivers();
    test::TTempDir FRoot;
    test::TArchiveSandbox FSandbox;
};

} // namespace qelm::showcase
