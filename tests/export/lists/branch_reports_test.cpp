// The six branch report keys: which branches print, on which pages, under which job title.
#include "archive/vehicle_data.h"
#include "tests/export/lists/company_list_fixture.h"


namespace qelm::test {
namespace {

const QColor TitleColor(222, 222, 238);

// Three branches with one vehicle each, but drivers only in B1 and B3, so B2 tells the driver
// reports from the vehicle reports.
class BranchReports : public TCompanyListFixture {
protected:
    void SetUp() override {
        TCompanyListFixture::SetUp();
        // Fixes the clock at noon, which gives the 12-00-00 in the job titles expected below.
        Job.OnGetTime = [] { return Monday + 0.5; };
        AddBranch("B2", "Second");
        AddBranch("B3", "Third");
        AddDriver("D1", "Doe", "Jane", "B1");
        AddDriver("D3", "Roe", "Rick", "B3");
        for (const char* id : {"B1", "B2", "B3"})
            AddVehicle(std::string("V") + id, std::string("R-") + id, id);
    }
    // Clears the branch list first, so a test can call this repeatedly without branches of an
    // earlier run being printed again.
    void Run(const std::string& key, std::vector<std::string> ids) {
        Job.ReportKey = key;
        Job.Branches.Clear();
        for (const std::string& id : ids)
            Job.Branches.Add(id);
        Print();
    }
    // Samples one point inside the title block on each page; 200 lies between the block's top at
    // 150 and its bottom at 236.
    int TitledPages() const {
        int titled = 0;
        for (int page = 1; page <= Pages(); ++page)
            titled += Near(QColor(Page(page).pixel(1200, 200)), TitleColor);
        return titled;
    }
};

TEST_F(BranchReports, DriverKeysSkipBranchesWithoutDriversVehicleKeysDoNot) {
    Run("CmpDrv", {"B1", "B2", "B3"});
    ASSERT_EQ(Pages(), 2);
    EXPECT_NE(PageText(1).find("Haulage Ltd,"), std::string::npos);
    EXPECT_NE(PageText(2).find("Third,"), std::string::npos);
    EXPECT_EQ(FPreview->PrintJobTitle, "Staff list - 2015-03-09-12-00-00");
    Run("CmpVeh", {"B1", "B2", "B3"});
    EXPECT_EQ(Pages(), 3);
    EXPECT_EQ(TitledPages(), 3);
}

TEST_F(BranchReports, TitleOfOneBranchByKey) {
    const std::pair<const char*, const char*> table[] = {
        {"CmpDrv", "Staff list"},       {"CmpDrvMst", "Driver master data"},
        {"CmpVeh", "Vehicle list"},     {"CmpVehMst", "Vehicle master data"},
        {"CmpDrvGeb", "Birthday list"}, {"CmpDrvLic", "Driving license list"}};
    for (const auto& [key, title] : table) {
        Run(key, {"B1"});
        // With a single branch the job title ends in the branch name; with several it ends in the
        // time.
        EXPECT_EQ(FPreview->PrintJobTitle, std::string(title) + " - Haulage Ltd") << key;
        EXPECT_EQ(TitledPages(), 1) << key;
    }
}

TEST_F(BranchReports, SkippedBranchesLeaveTheJobAlone) {
    Run("CmpDrv", {"B2", "B3"});
    EXPECT_EQ(Pages(), 1);
    // Only B3 prints, yet the title carries the time: the branches asked for decide its form, not
    // those printed.
    EXPECT_EQ(FPreview->PrintJobTitle, "Staff list - 2015-03-09-12-00-00");
    const std::vector<std::vector<std::string>> nothing = {{"B2"}, {"XX"}, {}};
    for (const auto& ids : nothing) {
        Run("CmpDrv", ids);
        // An empty preview also counts as one page, so the missing words are what prove that
        // nothing was printed.
        EXPECT_EQ(Pages(), 1);
        EXPECT_TRUE(Words().empty());
        EXPECT_EQ(FPreview->PrintJobTitle, "Untitled");
    }
}

} // namespace
} // namespace qelm::test
