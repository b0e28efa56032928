/*
 * Exercises the colour list that pairs driver or vehicle keys with check marks and palette
 * colours. ColorListTest puts a list on a small host window, gives it known greys and logs its
 * callbacks as strings; the tests then add rows, have colours assigned and query the list by key,
 * by mouse or by painted pixel. The name test uses a fixture of its own, because driver names come
 * from records in DriversTable.
 */
#include "archive/drivers_table.h"
#include "chrome/xelt_color_list.h"
#include "tests/archive/archive_folder.h"
#include "tests/controls/render.h"
#include <QApplication>

namespace qelm {
namespace {

// Entry i is 0x010101 * (i + 1), so the entries differ and none equals 0, the colour FindColor
// leaves for an unchecked row.
TColorPalette Palette() {
    TColorPalette palette{};
    for (std::size_t i = 0; i < palette.size(); ++i)
        palette[i] = TColor(0x010101 * (i + 1));
    return palette;
}

struct ColorListTest : testing::Test {
    void Open(bool driverMode) {
        host.resize(200, 200);
        list = new TXeltColorList(&host, driverMode);
        list->resize(200, 200);
        list->SetPalette(Palette());
        list->OnCheckChanged = [this](int row) { events.push_back("check " + std::to_string(row)); };
        list->OnColorChanged = [this](int row) { events.push_back("colour " + std::to_string(row)); };
        host.show();
        list->show();
        QApplication::processEvents();
    }
    QWidget host;
    TXeltColorList* list = nullptr;
    std::vector<std::string> events;
};

TEST_F(ColorListTest, FindColorTakesTheFirstCheckedRowAndFallsBackForUnlistedKeys) {
    Open(true);
    list->BeginUpdate();
    list->AddEntry("DKNOWN", true);
    list->AddEntry("DOFF", false);
    list->AddEntry(UnknownDriverKey, true);
    list->AssignPaletteColors();
    list->EndUpdate();
    // FindColor reads and writes both arguments. The listed but unchecked DOFF keeps its key while
    // the 7 is overwritten with 0; the unlisted DSTRANGER turns into UnknownDriverKey and gets the
    // colour of row 2.
    std::string key = "DOFF";
    TColor color = 7;
    EXPECT_FALSE(list->FindColor(key, color));
    EXPECT_EQ(key, "DOFF");
    EXPECT_EQ(color, 0u);
    key = "DKNOWN";
    EXPECT_TRUE(list->FindColor(key, color));
    EXPECT_EQ(color, Palette()[0]);
    key = "DSTRANGER";
    EXPECT_TRUE(list->FindColor(key, color));
    EXPECT_EQ(key, UnknownDriverKey);
    EXPECT_EQ(color, Palette()[2]);
}

TEST_F(ColorListTest, UnlistedVehiclesBecomeTheUnknownVehicle) {
    Open(false);
    list->AddEntry("VONE", true);
    std::string key = "VOTHER";
    TColor color = 0;
    // There is no row for the unknown vehicle, so the lookup fails, yet the key is still replaced.
    EXPECT_FALSE(list->FindColor(key, color));
    EXPECT_EQ(key, UnknownVehicleKey);
}

TEST_F(ColorListTest, RowsBeyondThePaletteTakeItsFirstColour) {
    Open(true);
    for (int i = 0; i < 30; ++i)
        list->AddEntry("D" + std::to_string(i), true);
    list->AssignPaletteColors();
    EXPECT_EQ(list->RowColor(5), Palette()[5]);
    EXPECT_EQ(list->RowColor(23), Palette()[23]);
    // Colours do not wrap around: row 25 takes entry 0, not entry 1.
    for (int i = 24; i < 30; ++i)
        EXPECT_EQ(list->RowColor(i), Palette()[0]) << i;
}

TEST_F(ColorListTest, TheSwatchColumnChoosesAColourOnlyWhenSelectable) {
    Open(true);
    list->AddEntry(UnknownDriverKey, true);
    list->AddEntry(UnknownCoDriverKey, true);
    list->AssignPaletteColors();
    // Rows are 17 high, so y 25 hits row 1. While colours cannot be chosen, a click on the swatch
    // toggles the check mark instead.
    test::Click(list->viewport(), {20, 17 + 8});
    EXPECT_FALSE(list->Checked(1));
    EXPECT_EQ(events, std::vector<std::string>{"check 1"});
    list->SetColorSelectable(true);
    list->OnChooseColor = [](int, TColorPalette& palette, TColor& color) { color = palette[20]; };
    test::Click(list->viewport(), {20, 8});
    EXPECT_EQ(list->RowColor(0), Palette()[20]);
    EXPECT_TRUE(list->Checked(0));
    EXPECT_EQ(events.back(), "colour 0");
    const QImage image = test::Render(*list);
    EXPECT_EQ(test::PixelAt(image, 24, 8), Palette()[20]);
    EXPECT_EQ(test::PixelAt(image, 18, 8), clBlack);
}

struct ColorListNames : test::TArchiveFolder {};

TEST_F(ColorListNames, DriversShowSurnameAndFirstNamesAndPseudoKeysTheirTexts) {
    TDriverData* driver = DriversTable->Add(std::make_unique<TDriverData>("D13000000000000001"));
    driver->Surname = "Novák";
    driver->FirstNames = "Jana Marie";
    // Declared before the lists so that it is destroyed after them; a Qt parent that goes first
    // deletes its children, which must not happen to objects on the stack.
    QWidget host;
    TXeltColorList drivers(&host, true), vehicles(&host, false);
    for (const char* key : {"D13000000000000001", UnknownDriverKey, UnknownCoDriverKey, "D99000000000000009"})
        drivers.AddEntry(key, true);
    vehicles.AddEntry(UnknownVehicleKey, true);
    vehicles.AddEntry(ManualVehicleKey, true);
    EXPECT_EQ(drivers.RowName(0), "Novák, Jana Marie");
    EXPECT_EQ(drivers.RowName(1), "Unknown driver");
    EXPECT_EQ(drivers.RowName(2), "Unknown co-driver");
    EXPECT_EQ(drivers.RowName(3), "");
    EXPECT_EQ(vehicles.RowName(0), "Unknown");
    EXPECT_EQ(vehicles.RowName(1), "manually added");
}

} // namespace
} // namespace qelm
