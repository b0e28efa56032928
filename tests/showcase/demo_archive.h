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
    // Keys as the archive builds them from nation and card number or registration, so a window
    // that reloads the archive finds the records again.
    // Jana Novak: photo, ADR, two attestations, three vehicles used.
    static constexpr const char* DriverWithPhoto = "012_D1000000000001";
    // Tomas Berger: no photo, no licence check.
    static constexpr const char* DriverWithoutPhoto = "012_D1000000000002";
    static constexpr const char* LorryWithPhoto = "012_BR-TR100";
    static constexpr const char* Trailer = "012_BR-AN400";

    TDemoArchive();
    ~TDemoArchive();
    TDemoArchive(const TDemoArchive&) = delete;
    TDemoArchive& operator=(const TDemoArchive&) = delete;

    static TDriverData& Driver(const std::string& key);
    static TVehicleData& Vehicle(const std::string& key);
    static TCompanyData& Branch(const std::string& id);
    // Another driver in the main branch, saved; the key is "NNN_" and the card number.
    static TDriverData& AddDriver(const std::string& key, const std::string& firstNames,
                                  const std::string& surname);
    static TVehicleData& AddVehicle(int nation, const std::string& registration, int type);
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
