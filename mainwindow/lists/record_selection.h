#pragma once
// The records selected in the master lists on screen, for those that follow the selection.

#include <string>

namespace qelm {

class TRecordSelection {
public:
    virtual ~TRecordSelection() = default;
    // True while the list of inactive records is on screen.
    virtual bool InactiveDriversShown() const = 0;
    virtual bool InactiveVehiclesShown() const = 0;
    // The selected key of the list on screen, empty for none.
    virtual std::string SelectedDriverKey() const = 0;
    virtual std::string SelectedVehicleKey() const = 0;
};

} // namespace qelm
