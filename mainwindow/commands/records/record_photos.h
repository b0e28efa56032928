#pragma once
// The records' photos: the photo of the master-data lists, the enlarged photo of the selected
// record over its details, and the e-mail links of the master data. The window names the page and
// the record shown through TRecordPhotosUi.

#include <string>

class QWidget;

namespace qelm {

class TDetailsCaptionBar;
class TImage;
class TPhotoPanel;
class TXeltMasterDataList;

// What the photos need of the window they are shown over.
class TRecordPhotosUi {
public:
    virtual ~TRecordPhotosUi() = default;
    // The window the enlarged photo lies in.
    virtual QWidget* Owner() = 0;
    // 0 for the driver page, 1 for the vehicle page, any other for pages without photos.
    virtual int MainPage() = 0;
    // The selected record of the page's shown list, empty for none.
    virtual std::string ShownListKey(bool drivers) = 0;
};

struct TRecordPhotoViews {
    TDetailsCaptionBar* DriverBar;
    TDetailsCaptionBar* VehicleBar;
    // Its top is the enlarged photo's.
    QWidget* MainNotebook;
    TXeltMasterDataList* DriverMasterData;
};

class TRecordPhotos {
public:
    // Makes the enlarged photo's panel in the window and takes over the bars' photo leave events.
    TRecordPhotos(TRecordPhotosUi& ui, const TRecordPhotoViews& views);

    void ShowEnlargedPhoto();
    void HideEnlargedPhoto();
    TPhotoPanel* Panel() const { return FPanel; }
    // The record's photo into `image`, sized to it; emptied when the record has none.
    static void LoadPhoto(TImage* image, const std::string& key);
    // An e-mail address of the master data, opened only as a mailto: URL.
    void OpenMasterDataLink(const std::string& address);

private:
    TRecordPhotosUi& FUi;
    TRecordPhotoViews FViews;
    TPhotoPanel* FPanel;
    bool FLinkOpening = false;
};

} // namespace qelm
