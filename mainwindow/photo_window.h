#pragma once
// The window side of the records' photos: the page on screen and the selected row of its list.

#include "mainwindow/main_window_services.h"
#include "mainwindow/record_photos.h"

namespace qelm {

class TMasterListsPage;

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

} // namespace qelm
