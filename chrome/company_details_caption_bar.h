#pragma once
// The caption above the selected branch's details: name, address, contact
// with a clickable e-mail address, and the numbers of drivers and vehicles.
#include "chrome/details_caption_bar.h"
#include <functional>

namespace qelm {

class TCompanyDetailsCaptionBar : public TDetailsCaptionBar {
    Q_OBJECT

public:
    enum TArea { caName, caEmail };

    explicit TCompanyDetailsCaptionBar(QWidget* owner);
    void SetCompany(TCompanyData* company);
    TCompanyData* Company() const { return FCompany; }

    // The main window hands the address to the mail program; the bar only reports the click.
    std::function<void(TCompanyData*)> OnNameClick, OnEmailClick;

protected:
    bool HasRecord() const override { return FCompany != nullptr; }
    void PaintBar(TCanvas& c) override;
    std::span<const int> PressOrder() const override;
    std::span<const int> ReleaseOrder() const override { return PressOrder(); }
    void AreaClicked(int area) override;
    std::span<const char* const> AreaNames() const override {
        static constexpr const char* Names[] = {"Name", "Email"};
        return Names;
    }

private:
    void PaintAddress(TCanvas& c, int x);
    void PaintContact(TCanvas& c, int x);
    TCompanyData* FCompany = nullptr;
};

} // namespace qelm
