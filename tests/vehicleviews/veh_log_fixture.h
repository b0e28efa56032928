#pragma once

// A vehicle for the log list's tests: days built from change words, with entries added by hand,
// in a tree over the days, and the view over the tree in a scroll box with fixed text metrics.

#include "archive/vehicle_data.h"
#include "evaluation/vehicle_details.h"
#include "platform/ui/scroll_box.h"
#include "tests/driverviews/view_helpers.h"
#include "tests/evaluation/vehicle_file_folder.h"
#include "vehicleviews/veh_log_list.h"

#include <memory>
#include <optional>
#include <vector>

namespace qelm::test {

int VehDay(int year, int month, int day);

class TVehLogFixture {
public:
    TVehLogFixture();

    // Driver-slot words and co-driver-slot words (minutes of each change, activity 0..3).
    TVehicleDay& AddDay(int dayNumber, std::vector<std::pair<int, int>> driver,
                        std::vector<std::pair<int, int>> coDriver = {});
    // An entry of the driver slot (or the co-driver slot) at a minute of the day.
    TVehicleEventData& AddEntry(TVehicleDay& day, int kind, int minute, int durationSeconds = 0,
                                bool coDriver = false);
    // Builds the tree and loads it into a fresh view over the whole of 2014.
    TVehLogList& Load(int boxHeight = 400);
    // The index of the n-th row whose key starts with `code`; -1 when there is none.
    int RowOf(const std::string& code, int n = 0) const;
    int TopOf(int index) const;
    void ExpandOnly(int dayNumber);
    QImage Paint();

    // The printout measures with the real fonts: its tests reset the scope.
    std::optional<TFixedMetricsScope> Metrics{std::in_place};
    TVehicleFileFolder Folder;
    TVehicleDetailsData Details;
    TVehicleData Vehicle{"V1"};
    std::unique_ptr<TScrollBox> Box;
    std::unique_ptr<TVehLogList> View;
};

} // namespace qelm::test
