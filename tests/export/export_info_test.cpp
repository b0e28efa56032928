/*
 * Checks which days of a period no file covers, which record a collected file is attached to, and
 * when an export counts as incomplete. The spans go straight into ComputeUncoveredPeriods, while
 * the other tests build a small tree by hand: Init sets kind and period, then entries are added,
 * then files. The records keep pointers to the file infos, so those objects have to outlive the
 * tree.
 */
#include "export/export_info.h"
#include <gtest/gtest.h>

namespace qelm {
namespace {

constexpr int March1 = 100; // any day number will do: the rules count days only

struct TGapCase {
    const char* Name;
    // Inclusive spans; they may come unsorted, overlap or be missing altogether.
    std::vector<TPeriod> Covered;
    std::vector<TPeriod> Gaps;
};

TEST(ComputeUncoveredPeriods, GapsOfMarch) {
    const int d = March1 - 1; // d + n is the n-th of March
    // Both ends of a span are covered: 1..10 and 12..31 leave the single day 11, written 11..11,
    // while 1..10 and 11..31 leave nothing. In the nested row the later-starting 5..8 must not
    // pull the covered end back from 31 to 8, or 9..31 would show up as a gap.
    const TGapCase cases[] = {
        {"touching spans", {{d + 1, d + 10}, {d + 11, d + 31}}, {}},
        {"one day between", {{d + 12, d + 31}, {d + 1, d + 10}}, {{d + 11, d + 11}}},
        {"nested span", {{d + 1, d + 31}, {d + 5, d + 8}}, {}},
        {"no file", {}, {{d + 1, d + 31}}},
        {"late start", {{d + 5, d + 31}}, {{d + 1, d + 4}}},
        {"early end and hole", {{d + 1, d + 3}, {d + 6, d + 20}}, {{d + 4, d + 5}, {d + 21, d + 31}}},
    };
    for (const TGapCase& c : cases)
        EXPECT_EQ(ComputeUncoveredPeriods(c.Covered, d + 1, d + 31), c.Gaps) << c.Name;
}

TExportFileInfo File(const char* name, int first, int last) {
    TExportFileInfo file;
    file.Kind = 1;
    file.FileName = name;
    file.FirstDay = first;
    file.LastDay = last;
    return file;
}

TEST(ExportInfo, FilesGoToTheChosenRecordFirstAndCountOnce) {
    TExportInfo info;
    info.Init(1, 1, 31);
    // Kind 1 has its drivers at the top, so D1 exists twice here, and the file must go to this
    // entry and not to the one under the vehicle.
    TDriverInfo& chosen = info.AddDriver("D1");
    TVehicleInfo& vehicle = info.AddVehicle("V1");
    TDriverInfo& nested = vehicle.AddDriver("D1");
    const TExportFileInfo file = File("C_A.DDD", 1, 31);
    info.AddCFile("D1", file);
    EXPECT_EQ(chosen.Files.size(), 1u);
    EXPECT_TRUE(nested.Files.empty());

    TExportInfo byVehicle;
    byVehicle.Init(0, 1, 31);
    TDriverInfo& under1 = byVehicle.AddVehicle("V1").AddDriver("D1");
    // under1 is read again after V2 was added, so entries have to keep their address while the
    // list grows.
    TDriverInfo& under2 = byVehicle.AddVehicle("V2").AddDriver("D1");
    byVehicle.RegisterDriverKey("D1");
    byVehicle.RegisterDriverKey("D1");
    // With no top-level D1 the one file reaches both nested records, yet it counts as one file,
    // just as the key registered twice counts as one.
    byVehicle.AddCFile("D1", file);
    EXPECT_EQ(under1.Files.size(), 1u);
    EXPECT_EQ(under2.Files.size(), 1u);
    EXPECT_EQ(byVehicle.CFileCount(), 1);
    EXPECT_EQ(byVehicle.DriverKeyCount(), 1);

    byVehicle.Clear();
    // Init gave kind 0, so this shows Clear going back to 1 and not keeping the old kind.
    EXPECT_EQ(byVehicle.Kind, 1);
    EXPECT_EQ(byVehicle.DriverKeyCount() + byVehicle.VehicleKeyCount() + byVehicle.CFileCount() +
                  byVehicle.MFileCount(),
              0);
    EXPECT_TRUE(byVehicle.Vehicles.empty());
}

TEST(ExportInfo, IncompleteData) {
    const TExportFileInfo whole = File("C_A.DDD", 1, 31);
    const TExportFileInfo part = File("C_B.DDD", 1, 20);
    TExportInfo info;
    info.Init(1, 1, 31);
    EXPECT_FALSE(HasIncompleteData(info, true)) << "no entries";
    TDriverInfo& driver = info.AddDriver("D1");
    EXPECT_TRUE(HasIncompleteData(info, false)) << "driver without files";
    info.AddCFile("D1", whole);
    EXPECT_FALSE(HasIncompleteData(info, false));
    EXPECT_TRUE(HasIncompleteData(info, true)) << "related data on, no vehicle used";
    TVehicleInfo& vehicle = driver.AddVehicle("V1");
    // With 1..20 alone the days 21..31 stay open; adding the whole file below closes them, since
    // the files of a vehicle are judged together.
    vehicle.Files.push_back(&part);
    EXPECT_TRUE(HasIncompleteData(info, true)) << "vehicle file leaves 21..31";
    vehicle.Files.push_back(&whole);
    EXPECT_FALSE(HasIncompleteData(info, true));
}

TEST(ExportFileInfo, ClipToPeriod) {
    TExportFileInfo file = File("M.DDD", 5, 40);
    file.ClipToPeriod(10, 30);
    EXPECT_EQ(file.FirstDay, 10);
    EXPECT_EQ(file.LastDay, 30);
    // Clipping narrows and never widens: 5..40 became 10..30 above, and the larger 1..50 must
    // leave that as it is.
    file.ClipToPeriod(1, 50);
    EXPECT_EQ(file.FirstDay, 10);
    EXPECT_EQ(file.LastDay, 30);
}

} // namespace
} // namespace qelm
