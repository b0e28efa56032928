#pragma once
// A generated archive for the master lists: branches, drivers and vehicles saved through the
// tables into the data folder of the settings, for the main window to load. Days count back from
// today: driver 1 was never archived, driver 2 is 30 days overdue and the last driver is
// inactive; the others were downloaded within the last 20 days.

#include <functional>
#include <string>

namespace qelm::test {

// The keys of the n-th driver and vehicle written, from 0.
std::string ListDriverKey(int n);
std::string ListVehicleKey(int n);

// `more` may change or add records through the tables before they are freed; it saves them itself.
void WriteListArchive(int branches, int drivers, int vehicles, const std::function<void()>& more = {});

// Three branches, six drivers and three vehicles, with a manual driver of key ListDriverKey(99)
// and the first branch coded "NL01".
void WriteCodedListArchive();

} // namespace qelm::test
