#pragma once
// The caption above the selected driver's details: name, branch, photo, card
// files, attestations, licence check and expiry, ADR and CPC, last vehicles.
#include "chrome/details_caption_bar.h"
#include <functional>
#include <string>
#include <vector>

namespace qelm {

class TCompanyData;
class TDriverData;

class TDriverDetailsCaptionBar : public TDetailsCaptionBar {
    Q_OBJECT
public:
    enum TArea {
        daName,
        daCompany,
        daFiles,
        daAttestations,
        daLicenceCheck,
        daLastVehiclesLabel,
        daPhoto,
        daVehicle0
    };
    static constexpr int MaxListed = int(MaxLastUsed);

    explicit TDriverDetailsCaptionBar(QWidget* owner);

    void SetDriver(TDriverData* driver);
    TDriverData* Driver() const { return FDriver; }
    TCompanyData* Company() const;
    int AttestationCount() const { return FAttestationCount; }
    std::string GetDriverKey() const;
    // Vehicle keys with their last-use minute, newest first.
    void SetLastVehicles(const TKeyMinutes& list) { FLastVehicles = NewestFirst(list); }
    const TKeyMinutes& LastVehicles() const { return FLastVehicles; }

    std::function<void(TDriverData*)> OnNameClick, OnCompanyClick, OnFilesClick, OnAttestationsClick,
        OnLicenceCheckClick, OnPhotoEnter, OnLastVehiclesClick;
    std::function<void(const std::string& vehicleKey)> OnVehicleClick;

protected:
    bool HasRecord() const override { return FDriver != nullptr; }
    void PaintBar(TCanvas& c) override;
    std::span<const int> PressOrder() const override;
    std::span<const int> ReleaseOrder() const override;
    void AreaClicked(int area) override;
    std::span<const char* const> AreaNames() const override {
        static constexpr const char* Names[] = {"Name",         "Company",      "Files", "Attestations",
                                                "LicenceCheck", "LastVehicles", "Photo"};
        return Names;
    }
    bool MayHover(int area) const override;
    int PhotoArea() const override { return daPhoto; }
    void PhotoEntered() override;

private:
    // Returns the widest of the left labels.
    int PaintLeftColumn(TCanvas& c);
    // Returns the right edge of the licence labels.
    int PaintLicenceColumn(TCanvas& c, int labelsWidth);
    void PaintCertificateColumn(TCanvas& c, int x);
    void PaintLastVehicles(TCanvas& c, int x);

    TDriverData* FDriver = nullptr;
    int FAttestationCount = 0;
    TKeyMinutes FLastVehicles;
};

} // namespace qelm
