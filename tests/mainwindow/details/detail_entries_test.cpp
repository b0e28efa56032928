/*
 * Checks which entries, menu items and lists switch on or off when a driver, a vehicle or no
 * record is shown. The fixture is itself the window that TDetailEntries talks to, so message
 * requests land in FMessages, while the entries are plain members whose state is read back as a
 * string of digits. The driver cases run in sequence over the same entries, so the outcome of one
 * case is the starting point of the next.
 */
#include "mainwindow/details/detail_entries.h"

#include "archive/archived_file.h"
#include "archive/driver_data.h"
#include "archive/vehicle_data.h"
#include "chrome/entry_s.h"
#include "chrome/xelt_master_data_list.h"
#include "controls/menu_item.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace qelm {
namespace {

// The entries of both pages, one of each kind, over a window that notes what the message tab is
// to show.
class DetailEntries : public testing::Test, private TDetailEntriesUi {
protected:
    void ClearDriverMessages() override { FMessages.push_back("none"); }
    void ShowDriverMessages(const std::string& driverKey) override { FMessages.push_back(driverKey); }

    // The enabled state of the entries of a record, of an inactive and of an active one, of its
    // deactivation item and of its signature check, as "10110".
    static std::string States(TEntryS& ofRecord, TEntryS& ofInactive, TEntryS& ofActive, TMenuItem& deactivate,
                              TMenuItem& signatures) {
        std::string states;
        // The digits keep this order, which is not the one FEntries takes the same controls in:
        // there the signature item comes before the state entries.
        for (bool on : {ofRecord.Enabled(), ofInactive.Enabled(), ofActive.Enabled(), deactivate.isEnabled(),
                        signatures.isEnabled()})
            states += on ? '1' : '0';
        return states;
    }
    std::string DriverStates() { return States(FDrvRecord, FDrvInactive, FDrvActive, FDrvDeactivate, FDrvSignatures); }
    std::string VehicleStates() { return States(FVehRecord, FVehInactive, FVehActive, FVehDeactivate, FVehSignatures); }

    QWidget FWindow;
    TXeltMasterDataList* FDriverData = new TXeltMasterDataList(&FWindow);
    TXeltMasterDataList* FVehicleData = new TXeltMasterDataList(&FWindow);
    TEntryS FDrvRecord{""}, FDrvInactive{""}, FDrvActive{""}, FMessage{""};
    TEntryS FVehRecord{""}, FVehInactive{""}, FVehActive{""}, FVehDeactivateEntry{""};
    TMenuItem FDrvDeactivate, FDrvSignatures, FVehDeactivate, FVehSignatures;
    // The two list pointers are read here, so they have to be declared above; the entries are
    // passed by address and, being declared earlier too, outlive FEntries.
    TDetailEntries FEntries{
        *this,
        {{FDriverData, {&FDrvRecord}, &FDrvSignatures, {&FDrvInactive}, {&FDrvActive}, &FDrvDeactivate}, {&FMessage}},
        {{FVehicleData, {&FVehRecord}, &FVehSignatures, {&FVehInactive}, {&FVehActive}, &FVehDeactivate},
         &FVehDeactivateEntry}};
    std::vector<std::string> FMessages;
};

TEST_F(DetailEntries, TheDriverPagesEntriesFollowTheDriverAndItsStateOnItsTab) {
    TDriverData active("013_ACTIVE"), inactive("013_INACTIVE");
    active.SetActive(1);
    // This one file turns the signature digit on: 10111 for this driver, against 11000 for the one
    // without files.
    active.CardFiles.push_back(TArchivedFile{});
    inactive.SetActive(0);
    const struct {
        const char* name;
        const TDriverData* driver;
        bool inactiveTab;
        const char* states;
        bool masterData;
    } cases[] = {
        {"active driver", &active, false, "10111", true},
        {"inactive driver without files", &inactive, true, "11000", true},
        // A driver of the other state than the tab leaves the state entries as they are.
        {"active driver on the inactive tab", &active, true, "11001", true},
        {"no driver", nullptr, false, "00000", false},
    };
    // The order matters: in the third case's 11001 the middle 1, 0, 0 are left over from the
    // inactive driver before it, while the last 1 comes from the active driver's file.
    for (const auto& c : cases) {
        FMessage.SetEnabled(true);
        FEntries.ShowDriver(c.driver, c.inactiveTab);
        EXPECT_EQ(DriverStates(), c.states) << c.name;
        // isVisibleTo answers as if FWindow were on screen, so the window need not be shown.
        EXPECT_EQ(FDriverData->isVisibleTo(&FWindow), c.masterData) << c.name;
    }
    EXPECT_EQ(FMessages, (std::vector<std::string>{"013_ACTIVE", "013_INACTIVE", "none"}))
        << "the messages follow a driver shown on its own tab";
    EXPECT_FALSE(FMessage.Enabled());
    EXPECT_EQ(VehicleStates(), "11111") << "the other page is left alone";
}

TEST_F(DetailEntries, TheVehiclePagesEntriesFollowTheVehicleAndItsDeactivationStaysOn) {
    TVehicleData active("WDB_ACTIVE");
    active.SetActive(1);
    // Switched off first, so that finding it on afterwards proves that ShowVehicle turned it on.
    FVehDeactivateEntry.SetEnabled(false);
    FEntries.ShowVehicle(&active, false);
    EXPECT_EQ(VehicleStates(), "10110");
    EXPECT_TRUE(FVehDeactivateEntry.Enabled());
    FEntries.ShowVehicle(nullptr, false);
    EXPECT_EQ(VehicleStates(), "00000");
    EXPECT_FALSE(FVehicleData->isVisibleTo(&FWindow));
    EXPECT_TRUE(FVehDeactivateEntry.Enabled());
    EXPECT_TRUE(FMessages.empty());
}

} // namespace
} // namespace qelm
