/*
 * Checks that reloading or resetting details drops the cached models before the window is asked to
 * show the record again. The fixture fills the two global caches with two models each and gives
 * TDetailsReload four callbacks that only write a note. Each note holds the cache sizes at the
 * moment of the call, so a single string proves both which callback ran and that the models were
 * already gone. A second test runs the same four calls with no caches at all.
 */
#include "mainwindow/details/details_reload.h"

#include "evaluation/driver_details_list.h"
#include "evaluation/vehicle_details.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace qelm {
namespace {

// No vehicle has files: every vehicle loads empty.
class TNoVehicleFiles final : public TVehicleFileSource {
public:
    std::vector<std::string> VehicleUnitFiles(const std::string&) const override { return {}; }
    std::optional<std::vector<std::uint8_t>> ReadVehicleUnitFile(const std::string&) const override {
        return std::nullopt;
    }
    bool VehicleUnitFileExists(const std::string&) const override { return false; }
    std::vector<TCommentData> VehicleComments(const std::string&) const override { return {}; }
};

// The window notes what it shows again and how many models of each kind are cached by then.
class DetailsReload : public testing::Test {
protected:
    void SetUp() override { FillCaches(); }
    // The caches are global and would outlast the fixture, so they are dropped here while
    // FNoFiles, which the vehicle cache was given, still exists.
    void TearDown() override {
        VehicleDetailsList.reset();
        DriverDetailsList.reset();
    }
    // Replaces both caches with new ones, so whatever an earlier case removed is back. Get makes
    // and keeps a model for a key it does not hold yet, which gives two entries per kind.
    void FillCaches() {
        DriverDetailsList = std::make_unique<TDriverDetailsDataList>();
        VehicleDetailsList = std::make_unique<TVehicleDetailsDataList>(FNoFiles, TTimeZone{0, false});
        for (const char* key : {"D1", "D2"})
            DriverDetailsList->Get(key);
        for (const char* key : {"V1", "V2"})
            VehicleDetailsList->Get(key);
    }
    void Note(const std::string& what) {
        // A dash stands for a missing cache, to tell it apart from an existing but empty one,
        // which gives 0.
        const std::string drivers =
            DriverDetailsList ? std::to_string(DriverDetailsList->Entries().size()) : "-";
        const std::string vehicles =
            VehicleDetailsList ? std::to_string(VehicleDetailsList->Entries.size()) : "-";
        FShown.push_back(what + ", cached: drivers " + drivers + ", vehicles " + vehicles);
    }

    TNoVehicleFiles FNoFiles;
    std::vector<std::string> FShown;
    // The callbacks reach the fixture through this and look at the caches only when called, so
    // FReload can be made before SetUp fills them.
    TDetailsReload FReload{{.ShowDriver = [this](const std::string& key) { Note("driver " + key); },
                            .ShowVehicle = [this](const std::string& key) { Note("vehicle " + key); },
                            .ShowSelectedDriver = [this] { Note("selected driver"); },
                            .ShowSelectedVehicle = [this] { Note("selected vehicle"); }}};
};

// Each model goes before its record shows again: one of its kind for a reload, all of them for a
// reset; the other kind's models stay.
TEST_F(DetailsReload, TheModelsGoBeforeTheRecordShowsAgain) {
    struct TCase {
        std::function<void(TDetailsReload&)> Run;
        const char* Shown;
    };
    // Every case starts from two and two. ReloadDriver("D1") has to give drivers 1, vehicles 2;
    // showing the record before dropping its model would note drivers 2 instead.
    const TCase cases[] = {
        {[](TDetailsReload& r) { r.ReloadDriver("D1"); }, "driver D1, cached: drivers 1, vehicles 2"},
        {[](TDetailsReload& r) { r.ReloadVehicle("V2"); }, "vehicle V2, cached: drivers 2, vehicles 1"},
        {[](TDetailsReload& r) { r.ResetDriverViews(); }, "selected driver, cached: drivers 0, vehicles 2"},
        {[](TDetailsReload& r) { r.ResetVehicleViews(); }, "selected vehicle, cached: drivers 2, vehicles 0"},
    };
    for (const TCase& c : cases) {
        FillCaches();
        FShown.clear();
        c.Run(FReload);
        // Comparing with a list of one also rules out a second callback.
        EXPECT_EQ(FShown, std::vector<std::string>{c.Shown});
    }
}

// Before the window made the caches the records still show again.
TEST_F(DetailsReload, WithoutCachesTheRecordsStillShowAgain) {
    // Undoes what SetUp filled, so both global pointers are null during the four calls and each
    // note shows two dashes.
    VehicleDetailsList.reset();
    DriverDetailsList.reset();
    FReload.ReloadDriver("D1");
    FReload.ReloadVehicle("V1");
    FReload.ResetDriverViews();
    FReload.ResetVehicleViews();
    EXPECT_EQ(FShown, (std::vector<std::string>{"driver D1, cached: drivers -, vehicles -",
                                                "vehicle V1, cached: drivers -, vehicles -",
                                                "selected driver, cached: drivers -, vehicles -",
                                                "selected vehicle, cached: drivers -, vehicles -"}));
}

} // namespace
} // namespace qelm
