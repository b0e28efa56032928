/*
 * Supplies the vehicle's part of a details caption bar: the overrides tell TDetailsCaptionBar
 * which areas exist, in which order to test them and what a click on each one means. The owner
 * sets the vehicle first and the lock count after it, and receives clicks through the events.
 */
#pragma once
// The caption above the selected vehicle's details: registration, branch,
// photo, unit files, company locks, due dates and the last drivers.
#include "chrome/details_caption_bar.h"
#include <functional>
#include <string>

namespace qelm {

class TVehicleData;

class TVehicleDetailsCaptionBar : public TDetailsCaptionBar {
    Q_OBJECT
public:
    // The named areas come first and the driver rows count up from vaDriver0, which is 6, so a new
    // area belongs before it.
    enum TArea { vaName, vaCompany, vaFiles, vaLocks, vaPhoto, vaLastDriversLabel, vaDriver0 };
    static constexpr int MaxListed = int(MaxLastUsed);

    explicit TVehicleDetailsCaptionBar(QWidget* owner);

    void SetVehicle(TVehicleData* vehicle);
    TVehicleData* Vehicle() const { return FVehicle; }
    void SetLocksCount(int value);
    int LocksCount() const { return FLocksCount; }
    std::string GetVehicleKey() const;
    // Driver keys with their last-use minute, newest first.
    void SetLastDrivers(const TKeyMinutes& list) { FLastDrivers = NewestFirst(list); }

    // These receive the vehicle now shown. The photo has an enter event only; a click on it fires
    // OnNameClick.
    std::function<void(TVehicleData*)> OnNameClick, OnCompanyClick, OnFilesClick, OnLocksClick, OnPhotoEnter,
        OnLastDriversClick;
    std::function<void(const std::string& driverKey)> OnDriverClick;

protected:
    bool HasRecord() const override { return FVehicle != nullptr; }
    void PaintBar(TCanvas& c) override;
    std::span<const int> PressOrder() const override;
    std::span<const int> ReleaseOrder() const override;
    void AreaClicked(int area) override;
    // Indexed by TArea, so the names must keep the order of the enum; driver rows have no entry.
    std::span<const char* const> AreaNames() const override {
        static constexpr const char* Names[] = {"Name", "Company", "Files", "Locks", "Photo", "LastDrivers"};
        return Names;
    }
    bool MayHover(int area) const override { return area != vaCompany || bool(OnCompanyClick); }
    int PhotoArea() const override { return vaPhoto; }
    void PhotoEntered() override { Fire(OnPhotoEnter, FVehicle); }

private:
    // Returns the widest of the left labels.
    int PaintLeftColumn(TCanvas& c);
    void PaintDates(TCanvas& c, int labelsWidth);
    void PaintLastDrivers(TCanvas& c, int x);

    // Not owned: it must stay alive until SetVehicle replaces it.
    TVehicleData* FVehicle = nullptr;
    int FLocksCount = 0;
    // Entry i belongs to area vaDriver0 + i.
    TKeyMinutes FLastDrivers;
};

} // namespace qelm
