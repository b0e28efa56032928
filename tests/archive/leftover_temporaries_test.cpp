/*
 * Leaves temporary files of interrupted saves in the card, driver and second data folders,
 * restarts the program, and checks which are gone. Those more than an hour old must be removed, a
 * fresh one must stay, and none may be catalogued.
 */
#include "archive/cfile_table.h"
#include "tests/archive/provider_folder.h"
#include "tests/fixtures/card_image_builder.h"

#include <gtest/gtest.h>

#include <chrono>

namespace qelm {
namespace {

using test::TCardImageBuilder;

class LeftoverTemporaries : public test::TProviderFolder {
protected:
    // Moves the write time back, so the age limit can be tested without waiting.
    static void AgeByHours(const std::filesystem::path& file, int hours) {
        std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() -
                                                   std::chrono::hours(hours));
    }
};

TEST_F(LeftoverTemporaries, AreNeverCataloguedAndRemovedAtLoadOnceAnHourOld) {
    const std::vector<std::uint8_t> card = TCardImageBuilder{TCardImageBuilder::TypicalContents()}.Build();
    WriteBytes(CFiles() / "CARD_0001.DDD", card);
    // A whole card image still under its temporary name: the save was killed before the rename.
    const auto young = CFiles() / ".CARD_0002.DDD.k3Jd9A";
    const auto oldCard = CFiles() / ".CARD_0003.DDD.Zq81xP";
    const auto oldDriver = DriversFolder() / ".013_DF000001234560.zqdrv.aB3dE5";
    const auto oldMirror = Second() / "Data/.Cmp.zqdb.77aa77";
    WriteBytes(young, card);
    WriteBytes(oldCard, card);
    WriteText(oldDriver, "<ZEQDRV_013_DF000001234560>\r\ncst:13\r\n");
    WriteText(oldMirror, "<?xml");
    // The young file is left out and keeps its present time.
    for (const auto& file : {oldCard, oldDriver, oldMirror})
        AgeByHours(file, 2);
    const auto userFile = CFiles() / "notes.txt";
    // Just as old as the removed files, so its name is what saves it.
    WriteText(userFile, "the user's own");
    AgeByHours(userFile, 2);

    StartProgram();

    // The young temporary is a complete card, so its name alone keeps it from being counted.
    EXPECT_EQ(CFileTable->Count(), 1);
    EXPECT_NE(CFileTable->Find("CARD_0001.DDD"), nullptr);
    EXPECT_TRUE(std::filesystem::exists(young)) << "a save that may still run";
    for (const auto& file : {oldCard, oldDriver, oldMirror})
        EXPECT_FALSE(std::filesystem::exists(file)) << file;
    EXPECT_TRUE(std::filesystem::exists(userFile));
}

} // namespace
} // namespace qelm
