/*
 * Implements the recorder's counting, its two special ways of recording, and the calls whose flag
 * becomes part of the recorded text.
 */
#include "recording_tasks.h"

#include <algorithm>

namespace qelm {

// Matches the whole string: Count("ProcessNext") leaves out "ProcessNext keys".
int TRecordingTasks::Count(const std::string& call) const {
    return static_cast<int>(std::count(Calls.begin(), Calls.end(), call));
}

void TRecordingTasks::ProcessNextDeviceEvent(bool keyEventsAllowed) {
    Record(keyEventsAllowed ? "ProcessNext keys" : "ProcessNext");
}

void TRecordingTasks::Upkeep(const std::string& call) {
    if (RecordUpkeep)
        Record(call);
}

void TRecordingTasks::Pump(const std::string& call) {
    // Recorded before the hook runs, so whatever the hook triggers comes later in Calls.
    Record(call);
    if (WhilePumping)
        WhilePumping();
}

void TRecordingTasks::CloseAllDialogs(bool withBoxes) {
    Record(withBoxes ? "CloseAllDialogs boxes" : "CloseAllDialogs");
}

bool TRecordingTasks::IsAnyDialogOpen() {
    return BoxesOpen ||
           std::any_of(OpenDialogs.begin(), OpenDialogs.end(), [](const auto& d) { return d.second; });
}

} // namespace qelm
