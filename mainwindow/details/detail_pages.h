#pragma once
// The details pages of the record selected in a master list: its caption bar, its master data
// with the photo, the entries that follow it and its activity views. A record of the other state
// than the list's tab on screen leaves the caption and master data as they are.

#include <functional>
#include <string>

namespace qelm {

class TDetailEntries;
class TDriverActivityPage;
class TDriverDetailsCaptionBar;
class TVehicleActivityPage;
class TVehicleDetailsCaptionBar;
class TXeltMasterDataList;
class TZeqNotebook;

struct TDriverDetailsParts {
    // The master list's notebook of active and inactive drivers.
    TZeqNotebook* ListNotebook = nullptr;
    TDriverDetailsCaptionBar* Caption = nullptr;
    TXeltMasterDataList* MasterData = nullptr;
    TDriverActivityPage* Page = nullptr;
};

struct TVehicleDetailsParts {
    TZeqNotebook* ListNotebook = nullptr;
    TVehicleDetailsCaptionBar* Caption = nullptr;
    TXeltMasterDataList* MasterData = nullptr;
    TVehicleActivityPage* Page = nullptr;
};

class TDetailPages {
public:
    // `pageChanged` runs whenever what the pages show changed, for the no-data panel.
    TDetailPages(TDetailEntries& entries, const TDriverDetailsParts& driver,
                 const TVehicleDetailsParts& vehicle, std::function<void()> pageChanged);

    // The record of the key; an empty or unknown key clears the pages. `reload` clears the views
    // first, so they are refilled from the record's details.
    void ShowDriver(const std::string& key, bool reload);
    void ShowVehicle(const std::string& key, bool reload);

private:
    TDetailEntries& FEntries;
    TDriverDetailsParts FDriver;
    TVehicleDetailsParts FVehicle;
    std::function<void()> FPageChanged;
};

} // namespace qelm
