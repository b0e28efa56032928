// The main window's bars and strips, filled from the demo archive.
#include "archive/driver_data.h"
#include "chrome/company_details_caption_bar.h"
#include "chrome/data_list_caption_bar.h"
#include "chrome/driver_details_caption_bar.h"
#include "chrome/entry_label.h"
#include "chrome/main_menu_images.h"
#include "chrome/menu_entry_s.h"
#include "chrome/radio_entry.h"
#include "chrome/tool_bar_s.h"
#include "chrome/vehicle_details_caption_bar.h"
#include "chrome/xelt_main_menu.h"
#include "chrome/xelt_main_menu_form.h"
#include "chrome/xelt_main_tabs_header.h"
#include "chrome/xelt_message_header.h"
#include "chrome/xelt_page_control_tabs_header.h"
#include "chrome/xelt_status_bar.h"
#include "controls/skin_colors.h"
#include "controls/zeq_menu_button.h"
#include "platform/ui/image_list.h"
#include "tests/showcase/demo_archive.h"
#include "tests/showcase/showcase.h"
#include <QPainter>
#include <memory>

namespace qelm::showcase {
namespace {

// Takes the main tabs twice, once as built and once with the second tab active and the third under
// the mouse, then a row of page tabs with one hot. The first picture must be taken before the
// state changes, since both come from the same widget.
QImage Strips() {
    QWidget titleBar;
    titleBar.resize(520, 33);
    TXeltMainTabsHeader tabs(&titleBar);
    const char* captions[] = {"Drivers", "Vehicles", "Branches"};
    for (int i = 0; i < 3; ++i)
        tabs.Tab(i).Caption = captions[i];
    const QImage first = GrabWidget(tabs);
    tabs.SetActivePage(1);
    tabs.Tab(2).Hot = true;
    const QImage second = GrabWidget(tabs);
    TXeltPageControlTabsHeader pages(nullptr);
    pages.resize(520, 24);
    for (const char* caption : {"Overview", "Activity data", "Shifts", "Statistics", "Messages"})
        pages.AddTab(caption);
    pages.Tab(2).Hot = true;
    return StackImages({first, second, GrabWidget(pages)});
}

// The drop-down as the window system shows it: only the pixels of its region.
QImage Shaped(TXeltMainMenuForm& form) {
    QImage image = GrabShown(form);
    // The mask is in the form's own coordinates and is compared pixel by pixel, so the picture
    // must be at the form's size. An empty region contains no point, so a form without a mask
    // would come out wholly in the background colour.
    const QRegion mask = form.mask();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!mask.contains(QPoint(x, y)))
                image.setPixel(x, y, ToQColor(SkinBackColor).rgb());
    return image;
}

// Shows the closed bar beside the opened menu. The bar is taken before the click that opens the
// drop-down, and the drop-down is closed again before the menu that owns it goes out of scope.
QImage MainMenu() {
    QWidget titleBar;
    titleBar.resize(640, 30);
    TXeltMainMenu menu(&titleBar);
    menu.ApplyLanguage();
    menu.SetAvailableWidth(600);
    // Placed from the right edge by the menu's own width, so the language and the available width
    // have to be set first.
    menu.move(titleBar.width() - menu.width(), 3);
    const QImage closed = GrabWidget(titleBar);
    menu.MainButtonClick();
    // Pressed by hand, so that the picture includes a button in its down state.
    menu.DropDown().MenuReportsButton->setDown(true);
    const QImage open = Shaped(menu.DropDown());
    menu.DropDown().Close();
    return RowOfImages({closed, open});
}

QImage StatusBars() {
    std::vector<QImage> images;
    // None, one and several, the cases in which a count's display or wording may differ. Each gets
    // a new bar, so nothing carries over from the count before.
    for (int count : {0, 1, 5}) {
        TXeltStatusBar bar(nullptr);
        bar.resize(1250, 54);
        bar.SetDriversCount(count);
        bar.SetVehiclesCount(count);
        bar.SetLicensesCount(count);
        bar.SetDatesCount(count);
        bar.SetAnniesCount(count);
        bar.SetCardStateStr("Card reader: no card inserted");
        bar.SetKeyStateStr("Download key: not connected");
        bar.SetQuilloStateStr("Synchronisation device: ready");
        bar.SetTimeStr("Central European Time (UTC+1), summer time");
        bar.SetDataPathStr("/home/dispo/Qelm/Data/");
        images.push_back(GrabWidget(bar));
    }
    return StackImages(images);
}

QImage ListCaption() {
    TDataListCaptionBar bar(nullptr);
    bar.resize(260, 68);
    bar.SetListKind(1);
    bar.ApplyLanguage();
    // Shown and total counts differ, 3 of 12, as in a filtered list.
    bar.SetShownCount(3);
    bar.SetTotalCount(12);
    return GrabWidget(bar);
}

QImage ToolBars() {
    // The entries keep a pointer to this list, so it is declared ahead of them and destroyed after
    // them.
    TImageList icons(16, 16);
    FillMainMenuImages(icons);
    TEntryS edit("Edit driver");
    edit.SetShortCaption("Edit");
    TMenuEntryS print("Print reports");
    print.SetShortCaption("Print");
    print.SetImageIndex(2);
    TEntryS remove("Delete driver");
    remove.SetShortCaption("Delete");
    remove.SetImageIndex(1);
    remove.SetEnabled(false);
    TEntryLabel label("View:");
    TRadioEntry day("Day"), week("Week");
    day.SetShortCaption("D");
    week.SetShortCaption("W");
    TEntryS options("Options");
    options.SetShortCaption("Opt.");
    options.SetImageIndex(4);
    options.Side = 4;
    std::vector<QImage> images;
    // The same entries are laid out with less room each time, and the short captions set above
    // give the bar something narrower to show.
    for (int width : {620, 360, 250}) {
        TToolBarS bar(nullptr);
        // Each bar is given pointers to the same entries, which are declared outside the loop and
        // so outlive every bar.
        for (TEntryS* e :
             std::initializer_list<TEntryS*>{&edit, &print, &remove, &label, &day, &week, &options}) {
            e->ImageList = &icons;
            bar.AddEntry(e);
        }
        day.Check();
        bar.resize(width, 22);
        // The bar is not on screen yet, and Qt holds back a hidden widget's resize event until it
        // is shown, so the layout for the new width is asked for directly.
        bar.Relayout();
        images.push_back(GrabWidget(bar));
    }
    return StackImages(images);
}

QImage MessageHeader() {
    TXeltMessageHeader header(nullptr);
    header.resize(620, 60);
    // The Cyrillic topic and the accented sender name show whether the header draws text beyond
    // plain Latin letters.
    header.SetMsgTopic("Новый маршрут: Брно – Пассау");
    header.SetMsgSenderName("Petra Dvořák");
    header.SetMsgSenderAddress("dispo@novak-transport.example");
    header.SetMsgDate("16.12.2026 14:05");
    header.SetMsgRead("0");
    return GrabWidget(header);
}

// The bar classes name their setters differently, so the setter comes in as a member pointer and
// one function serves all of them. TRecord is deduced from both arguments, which therefore have to
// name the same record type.
template <class TBar, class TRecord> QImage CaptionBar(void (TBar::*set)(TRecord*), TRecord* record) {
    TBar bar(nullptr);
    bar.resize(1000, 66);
    (bar.*set)(record);
    return GrabWidget(bar);
}

QImage CaptionBars() {
    // Must live until the last bar is drawn, because the records passed below belong to its
    // tables.
    TDemoArchive archive;
    using D = TDriverDetailsCaptionBar;
    using V = TVehicleDetailsCaptionBar;
    // The last bar gets no driver and shows the empty state. Its null needs the cast, since a bare
    // nullptr gives the template no pointer type to deduce TRecord from.
    return StackImages(
        {CaptionBar(&D::SetDriver, &TDemoArchive::Driver(TDemoArchive::DriverWithPhoto)),
         CaptionBar(&D::SetDriver, &TDemoArchive::Driver(TDemoArchive::DriverWithoutPhoto)),
         CaptionBar(&V::SetVehicle, &TDemoArchive::Vehicle(TDemoArchive::LorryWithPhoto)),
         CaptionBar(&V::SetVehicle, &TDemoArchive::Vehicle(TDemoArchive::Trailer)),
         CaptionBar(&TCompanyDetailsCaptionBar::SetCompany, &TDemoArchive::Branch(TDemoArchive::MainBranch)),
         CaptionBar(&D::SetDriver, static_cast<TDriverData*>(nullptr))});
}

// Joins the groups into one sheet from top to bottom. Only CaptionBars sets up a demo archive; the
// other groups work with fixed texts and counts.
QImage RenderChrome() {
    return StackImages({Strips(), MainMenu(), StatusBars(), RowOfImages({ListCaption(), MessageHeader()}),
                        ToolBars(), CaptionBars()});
}

QELM_SHOWCASE_ENTRY("chrome", RenderChrome);

} // namespace
} // namespace qelm::showcase
