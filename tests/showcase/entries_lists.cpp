// The list view with photo rows and plain rows, the master data form, the options
// list and the colour list, filled from the demo archive.
#include "archive/driver_data.h"
#include "archive/photos.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/photo_image.h"
#include "chrome/xelt_color_list.h"
#include "chrome/xelt_master_data_list.h"
#include "chrome/xelt_options_list.h"
#include "controls/menu_item.h"
#include "platform/ui/image.h"
#include "tests/showcase/demo_archive.h"
#include "tests/showcase/showcase.h"
#include <QMouseEvent>
#include <QApplication>

namespace qelm::showcase {
namespace {

using TRowTexts = std::vector<std::string>;

// Fills four list controls and the master data form with demo content and joins their pictures
// into one image. RenderLists creates the demo archive first, since the driver list, the master
// data and the colour list use its drivers; the plain list and the options list use fixed texts.
// AddRow takes the first text as the caption and the others as further columns, so a row needs at
// least one text. It refreshes the search text last, once all columns are filled. Hover stands in
// for the mouse, so highlighted rows appear without a real pointer.
void AddRow(TKuvoListView& view, const std::string& key, const TRowTexts& texts) {
    TListViewItem* item = view.AddItem();
    item->Key = key;
    item->SetCaption(texts[0]);
    for (std::size_t i = 1; i < texts.size(); ++i)
        item->GetTexts().Add(texts[i]);
    item->UpdateSearchText();
}

// Sends a move without buttons straight to the widget. sendEvent returns after the event is
// handled, so a grab that follows already shows the effect.
void Hover(QWidget* widget, QPoint p) {
    QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(widget->mapToGlobal(p)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(widget, &e);
}

QImage DriverList() {
    TDemoArchive::AddDriver("012_D1000000000003", "Karel", "Dvořák");
    TDemoArchive::SavePhoto("012_D1000000000003", 84, 114, 200);
    TDemoArchive::AddDriver("012_D1000000000004", "Eva", "Adamová");
    TKuvoListView view(nullptr, 1);
    view.resize(520, 23 + 4 * 61);
    for (const char* caption : {"Surname", "First name", "Days", "Branch"})
        view.AddSection(caption, 120);
    view.BeginUpdate();
    AddRow(view, TDemoArchive::DriverWithPhoto, {"Novák", "Jana", "1", "Brno"});
    AddRow(view, TDemoArchive::DriverWithoutPhoto, {"Berger", "Tomáš", "12", "Plzeň"});
    AddRow(view, "012_D1000000000003", {"Dvořák", "Karel", "4", "Brno"});
    AddRow(view, "012_D1000000000004", {"Adamová", "Eva", "33", "Brno"});
    view.SetSort(1);
    view.EndUpdate();
    // Three of the four rows contain "Brno", and one of those also contains "Eva", so both words
    // of the filter have something to act on.
    view.ApplyFilter("brno -eva");
    view.SetItemIndex(3);
    return GrabWidget(view);
}

QImage PlainList() {
    TKuvoListView view(nullptr, 0);
    view.resize(520, 23 + 6 * 17);
    for (const char* caption : {"File", "Downloaded", "Hidden column", "Days", "A caption too wide to show"})
        view.AddSection(caption, 100);
    view.GetSection(3)->SetAlignment(1);
    // Sections count from 0, so this is "Hidden column". The rows still supply a text for it, the
    // "x", because texts are matched to sections by position.
    view.SetSectionVisible(2, false);
    view.OnColumnHeaderRightClick = [](QObject*) {};
    view.BeginUpdate();
    const TRowTexts rows[] = {{"C_20240105.DDD", "05.01.2024", "x", "28", "a text that is far too wide"},
                              {"C_20240202.DDD", "02.02.2024", "x", "3", "short"},
                              {"C_20240301.DDD", "01.03.2024", "x", "105", ""},
                              {"C_20240312.DDD", "12.03.2024", "x", "7", "typed by hand"}};
    for (const TRowTexts& row : rows)
        AddRow(view, "", row);
    // Coloured before sorting, while the rows stand in the order added, so index 3 is the row
    // "typed by hand".
    view.GetItem(3)->SetColor(0xE0E0E0);
    view.SetSort((1u << 8) | soDown);
    view.EndUpdate();
    view.SetItemIndex(1);
    view.show();
    // With rows 17 pixels high, y = 42 lies in the third one, index 2, so the hovered row is not
    // the selected row 1.
    Hover(view.Rows(), {60, 17 * 2 + 8});
    return GrabWidget(view);
}

QImage MasterData() {
    TXeltMasterDataList list(nullptr);
    list.resize(560, 520);
    TDriverData& jana = TDemoArchive::Driver(TDemoArchive::DriverWithPhoto);
    jana.Email = "jana.novak@example.org";
    jana.Street = "Cejl 12";
    jana.City = "Brno";
    // The doubled backslash puts a backslash and the letter n into the text, not a line break.
    jana.Remark = "Prefers early shifts.\\nSpeaks German and Czech.";
    list.ShowDriver(&jana);
    list.CollapseGroup(6);
    TPhotoBitmap photo;
    // Without a stored photo the form is pictured as it is, with no picture set.
    if (LoadPhotoImage(jana.Key, false, photo))
        list.Photo()->SetPicture(PhotoImage(photo));
    return GrabWidget(list);
}

QImage OptionsList() {
    // Owns the menu items. Declared before the list, it frees them only after the list that refers
    // to them is gone.
    QObject owner;
    TXeltOptionsList list(nullptr);
    list.resize(200, 140);
    // Returns the new item so that a caller can change it further, as is done for "Month", which
    // is disabled.
    auto add = [&](const char* caption, int tag, int imageIndex, bool checked) {
        auto* item = new TMenuItem(&owner);
        item->SetCaption(caption);
        item->Tag = tag;
        item->ImageIndex = imageIndex;
        item->Checked = checked;
        list.AddMenuItem(item);
        return item;
    };
    add("Show", 3, -1, false);
    add("&Driving", 0, -2, true);
    add("Breaks", 0, -3, true);
    add("Shifts", 8, -11, false);
    add("-", 1, -1, false);
    add("Zoom", 3, -1, false);
    add("Day", 2, -1, true);
    add("Week", 2, -1, false);
    add("Month", 2, -1, false)->setEnabled(false);
    list.show();
    Hover(list.viewport(), {60, 16 + 8});
    return GrabWidget(list);
}

QImage ColorList() {
    TXeltColorList list(nullptr, true);
    list.resize(200, 100);
    // Four colours for the four entries added below.
    TColorPalette palette{0x1616B2, 0x169E16, 0xDE6916, 0x11C8EF};
    list.SetPalette(palette);
    list.SetColorSelectable(true);
    list.AddEntry(TDemoArchive::DriverWithPhoto, true);
    list.AddEntry(TDemoArchive::DriverWithoutPhoto, false);
    list.AddEntry(UnknownDriverKey, true);
    list.AddEntry(UnknownCoDriverKey, true);
    // Called once all entries are in, so that each of them is there to be given a colour.
    list.AssignPaletteColors();
    list.show();
    Hover(list.viewport(), {60, 17 + 8});
    return GrabWidget(list);
}

QImage RenderLists() {
    TDemoArchive archive;
    // Braced lists are evaluated from left to right, so DriverList adds its two extra drivers to
    // the archive before the other pictures are made.
    return StackImages({RowOfImages({DriverList(), PlainList()}), RowOfImages({MasterData(), OptionsList(), ColorList()})});
}

QELM_SHOWCASE_ENTRY("lists", RenderLists);

} // namespace
} // namespace qelm::showcase
