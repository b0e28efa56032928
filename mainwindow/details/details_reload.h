#pragma once
// A record's details evaluated again: its cached model dropped, then the record shown anew. A
// reset of the views drops every cached model of its kind and shows the selected record again.

#include <functional>
#include <string>
#include <utility>

namespace qelm {

// How the window shows records again once their models are gone.
struct TDetailsShowing {
    std::function<void(const std::string& key)> ShowDriver;
    std::function<void(const std::string& key)> ShowVehicle;
    std::function<void()> ShowSelectedDriver;
    std::function<void()> ShowSelectedVehicle;
};

class TDetailsReload {
public:
    explicit TDetailsReload(TDetailsShowing showing) : F(std::move(showing)) {}

    void ReloadDriver(const std::string& key);
    void ReloadVehicle(const std::string& key);
    void ResetDriverViews();
    void ResetVehicleViews();

private:
    TDetailsShowing F;
};

} // namespace qelm
