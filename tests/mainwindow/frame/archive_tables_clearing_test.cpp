/*
 * Fills the two global archive tables, clears them and checks that the same tables remain with a
 * count of 0.
 */
#include "mainwindow/frame/archive_tables_clearing.h"

#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "tests/mainwindow/frame/main_form_sandbox.h"

#include <gtest/gtest.h>

namespace qelm {
namespace {

class ArchiveTablesClearing : public test::TMainFormSandbox {
protected:
    void TearDown() override {
        // The tables are globals; they are dropped here so that their records do not reach the
        // next test.
        DriversTable.reset();
        VehiclesTable.reset();
        TMainFormSandbox::TearDown();
    }
};

// The tables that exist are emptied and stay; the ones never made are passed over.
TEST_F(ArchiveTablesClearing, TheTablesThatExistAreEmptiedAndKept) {
    DriversTable = std::make_unique<TDriversTable>();
    VehiclesTable = std::make_unique<TVehiclesTable>();
    // One record in each table, so a count of 0 afterwards can only come from the clearing.
    DriversTable->Add(std::make_unique<TDriverData>("013_A"));
    VehiclesTable->Add(std::make_unique<TVehicleData>("V1"));
    ClearArchiveTables();
    ASSERT_TRUE(DriversTable && VehiclesTable);
    EXPECT_EQ(DriversTable->Count(), 0);
    EXPECT_EQ(VehiclesTable->Count(), 0);
}

} // namespace
} // namespace qelm
