/*
 * Checks the helpers behind the message list without opening a window: the texts and sort keys of
 * a row, the preparation of a driver's folder, and the choice of a free file name. The row test
 * works on values alone. The other two build real directories under a temporary root and pass
 * folders as strings that mostly end in a slash.
 */
#include "mainwindow/commands/messages/message_rows.h"

#include "platform/rtl/date_time.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace qelm {
namespace {

namespace fs = std::filesystem;

TEST(MessageRows, ColumnsShowCreationAndReadState) {
    TDriverMessage message;
    message.Subject = "Tour";
    message.Date = EncodeDate(2024, 3, 4) + EncodeTime(10, 15, 0, 0);
    message.IsUnread = true;
    TMessageRowTexts row = MessageRowTexts(message);
    EXPECT_EQ(row.Topic + "|" + row.Created + "|" + row.Read, "Tour|04.03.2024 - 10:15|Unread");
    // An unread message has no read time, so its sort key is 0.
    EXPECT_EQ(row.ReadKey, 0);
    message.IsUnread = false;
    message.ReadTime = EncodeDate(2024, 3, 5) + EncodeTime(8, 1, 0, 0);
    row = MessageRowTexts(message);
    EXPECT_EQ(row.Read, "05.03.2024 - 08:01");
    EXPECT_GT(row.ReadKey, row.CreatedKey);
    TDriverMessage earlier;
    // These dates count in days, and 86400 seconds make a day, so the earlier message lies six
    // seconds back and its key exactly one lower.
    earlier.Date = message.Date - 6.0 / 86400;
    EXPECT_EQ(row.CreatedKey - MessageRowTexts(earlier).CreatedKey, 1) << "six seconds a step";
}

TEST(MessageRows, DriverFolderIsMadeInsideTheMessageFolderOnly) {
    test::TTempDir root;
    const std::string folder = (root.Path() / "messages").string() + "/";
    fs::create_directories(folder);
    std::ofstream(folder + "blocked") << "x";
    const struct {
        std::string Setting, Key, Folder, Error;
    } cases[] = {
        {folder, "D1", folder + "D1/", ""},
        {folder.substr(0, folder.size() - 1), "D2", folder + "D2/", ""},
        {"", "D1", "",
         "No message folder has been specified.|Please specifiy in the application settings,|where to store "
         "new messages."},
        {folder + "none/", "D1", "",
         "The specified message folder is either not valid or not accessible.|Folder: " + folder + "none/"},
        {folder, "blocked", "", "Unable to access the message folder.|Folder: " + folder + "blocked/"},
        {folder, "../x", "", "Unable to access the message folder.|Folder: " + folder + "../x/"},
        {folder, "a/b", "", "Unable to access the message folder.|Folder: " + folder + "a/b/"},
    };
    // The first two cases differ only in the setting's final slash and must return the same form
    // of path. A failed case returns an empty folder and the reason, its lines joined by "|".
    for (const auto& c : cases) {
        const TMessageFolder result = PrepareDriverMessageFolder(c.Setting, c.Key);
        EXPECT_EQ(result.Folder, c.Folder) << c.Key;
        EXPECT_EQ(result.Error, c.Error) << c.Key;
        if (!c.Folder.empty()) {
            EXPECT_TRUE(fs::is_directory(c.Folder));
        }
    }
    // A refused key must leave nothing behind: "../x" would land beside the message folder, and
    // "a/b" would need a folder "a" first.
    EXPECT_FALSE(fs::exists(root.Path() / "x"));
    EXPECT_FALSE(fs::exists(folder + "a"));
}

TEST(MessageRows, NewNameMovesToTheNextFreeSecond) {
    test::TTempDir root;
    const std::string folder = root.Path().string() + "/";
    // The 999 milliseconds are cut off, not rounded up, so the name still ends in 00.
    const double now = EncodeDate(2024, 3, 4) + EncodeTime(10, 15, 0, 999);
    EXPECT_EQ(FreeMessageName(folder, now), "20240304101500.zeqmsg");
    std::ofstream(folder + "20240304101500.zeqmsg") << "x";
    fs::create_directories(folder + "Read");
    // A name in Read/ counts as taken too: 00 is used in the folder, 01 in Read/, so 02 is next.
    std::ofstream(folder + "Read/20240304101501.zeqmsg") << "x";
    EXPECT_EQ(FreeMessageName(folder, now), "20240304101502.zeqmsg");
    EXPECT_EQ(FreeMessageName(folder, EncodeDate(2024, 12, 31) + EncodeTime(23, 59, 59, 0)),
              "20241231235959.zeqmsg");
}

} // namespace
} // namespace qelm
