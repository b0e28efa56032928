#pragma once
// The window side of the records' photos: the page on screen and the selected row of its list.

#include "mainwindow/commands/records/record_photos.h"
#include "mainwindow/common/main_window_services.h"

#include <memory>
#include <utility>

namespace qelm {

class TMasterListsPage;
struct TMainWindowControls;

class TPhotoWindow final : public TRecordPhotosUi {
public:
    TPhotoWindow(const TMainWindowServices& window, TMasterListsPage& lists)
        : FWindow(window), FLists(lists) {}

    QWidget* Owner() override { return FWindow.Boxes.Owner(); }
    int MainPage() override { return FWindow.Pages.MainPage(); }
    std::string ShownListKey(bool drivers) override;

private:
    TMainWindowServices FWindow;
    TMasterListsPage& FLists;
};

// The records' photos over the caption bars and overviews with their window side, wired to the
// branch's e-mail link and the overviews' expand and collapse entries.
std::pair<std::unique_ptr<TRecordPhotosUi>, std::unique_ptr<TRecordPhotos>>
MakeRecordPhotos(const TMainWindowServices& window, const TMainWindowControls& controls,
                 TMasterListsPage& lists);

} // namespace qelm
