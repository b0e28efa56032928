// The Print entries above a driver's and a vehicle's master data ask the branch printer for one
// record's sheet and hand it to the print preview.
#include "chrome/entry_s.h"
#include "mainwindow/loop/main_loop.h"
#include "tests/mainwindow/frame/main_form_sandbox.h"
#include "tests/mainwindow/lists/list_archive.h"

namespace qelm {
namespace {

// Both steps behind a Print entry, building the pages and showing the preview, are replaced by
// recorders, so a click is checked without a printer or a dialog.
class MasterDataPrint : public test::TMainFormSandbox {
protected:
    void SetUp() override {
        test::TMainFormSandbox::SetUp();
        CompanyListPagesRunner = [this](int kind, const std::string& id) {
            Asked.emplace_back(kind, id);
            // The returned builder draws nothing but is not empty. Previews counts only requests
            // whose BuildPages is set, so it rises only if this builder is passed on.
            return [](TPrintPreview&) {};
        };
        RunPrintFormRunner = [this](QWidget*, const TPrintRequest& request) {
            Previews += request.BuildPages ? 1 : 0;
            Orientation = request.Orientation;
            return true;
        };
    }
    THobixMainForm_2934& Loaded() {
        test::WriteListArchive(2, 3, 3);
        return Started(3);
    }
    void Click(THobixMainForm_2934& form, const char* entry) {
        form.Entry(entry)->OnClick(form.Entry(entry));
    }

    std::vector<std::pair<int, std::string>> Asked;
    int Previews = 0;
    // The runner has to overwrite -1, so the 0 expected later can only come from a request.
    int Orientation = -1;
};

TEST_F(MasterDataPrint, PrintEntriesAskForTheShownRecordsSheet) {
    THobixMainForm_2934& form = Loaded();
    form.ShowDriverDetails(test::ListDriverKey(1), false);
    Click(form, "FDrvOvPrintEntry");
    form.ShowVehicleDetails(test::ListVehicleKey(2), false);
    Click(form, "FVehOvPrintEntry");
    using TAsk = std::pair<int, std::string>;
    // Kind 5 goes with a driver's key and kind 6 with a vehicle's, in the order of the clicks.
    EXPECT_EQ(Asked, (std::vector<TAsk>{{5, test::ListDriverKey(1)}, {6, test::ListVehicleKey(2)}}));
    EXPECT_EQ(Previews, 2);
    EXPECT_EQ(Orientation, 0);
}

TEST_F(MasterDataPrint, NothingWithoutAShownVehicle) {
    THobixMainForm_2934& form = Loaded();
    // An empty key leaves no vehicle shown, and the click must then stop before it asks for pages.
    form.ShowVehicleDetails("", false);
    Click(form, "FVehOvPrintEntry");
    EXPECT_TRUE(Asked.empty());
    EXPECT_EQ(Previews, 0);
}

} // namespace
} // namespace qelm
