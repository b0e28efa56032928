/*
 * Checks how TNewsHandler keeps its list of a driver's messages in step with the files on disk.
 * Each test writes .zeqmsg files into a driver folder under a temporary root, where the subfolder
 * Read holds the messages already read. It then calls Load, after which Refresh, ReloadMessage and
 * Delete work on the loaded list and its message objects. Expectations look at the list, at the
 * callbacks and at the files left behind.
 */
#include "archive/driver_messages.h"
#include "platform/rtl/date_time.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace qelm {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDriver = "D01_12345678901234";

// A message file as the mail component writes it: UTF-8 bytes labelled iso-8859-1, the body
// quoted-printable.
std::string MessageText(const std::string& to, const std::string& date, const std::string& body,
                        const std::string& subject = "Tour") {
    return "From: \"Qelm 3\" <office@depot>\r\n"
           "To: " + to + "\r\n"
           "Subject: " + subject + "\r\n"
           "Date: " + date + "\r\n"
           "MIME-Version: 1.0\r\n"
           "Content-Type: text/plain; charset=\"iso-8859-1\"\r\n"
           "Content-Transfer-Encoding: quoted-printable\r\n"
           "\r\n" + body;
}

class DriverMessagesTest : public testing::Test {
protected:
    std::string Folder() const { return FRoot.Path().string() + "/"; }
    std::string Driver() const { return Folder() + kDriver + "/"; }

    void Write(const std::string& relative, const std::string& text) {
        // The relative name may start with "Read/", so the parent folder is created for each file.
        // Binary mode keeps the CRLF line ends as given.
        const fs::path file = FRoot / kDriver / relative;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // Files written without a date share the same header date, whatever their names say. Tests
    // that depend on the order by date have to pass one.
    void WriteMessage(const std::string& relative, const std::string& date = "Tue, 07 Apr 2015 14:35:10 +0000",
                      const std::string& body = "Hello=0D=0A") {
        Write(relative, MessageText("Hans Weber <" + std::string(kDriver) + ">", date, body));
    }

    std::vector<std::string> Names(const TNewsHandler& handler) const {
        std::vector<std::string> names;
        // Adds " read" to the name of a message that is no longer unread, so one comparison covers
        // order and state.
        for (const TMessageItem& item : handler.Messages())
            names.push_back(item.Message->FileName + (item.Message->IsUnread ? "" : " read"));
        return names;
    }

    test::TTempDir FRoot;
};

TEST_F(DriverMessagesTest, LoadTakesTheDriversOwnMessagesNewestFirst) {
    WriteMessage("20150407143510.zeqmsg", "Tue, 07 Apr 2015 14:35:10 +0000");
    WriteMessage("Read/20150408100000.zeqmsg", "Wed, 08 Apr 2015 10:00:00 +0000");
    WriteMessage("20150406100000.zeqmsg", "Mon, 06 Apr 2015 10:00:00 +0000");
    // None of the next five files may reach the list: two name a second recipient, one in each
    // folder, one is for another driver, one has no message headers, and the last holds a good
    // message under a name that is not a time stamp.
    Write("20150409100000.zeqmsg",
          MessageText("A <" + std::string(kDriver) + ">, B <D01_99999999999999>", "Thu, 09 Apr 2015 10:00:00 +0000", "x"));
    Write("Read/20150410100000.zeqmsg",
          MessageText("A <" + std::string(kDriver) + ">, B <D01_99999999999999>", "Fri, 10 Apr 2015 10:00:00 +0000", "x"));
    Write("20150411100000.zeqmsg", MessageText("Other <D01_99999999999999>", "Sat, 11 Apr 2015 10:00:00 +0000", "x"));
    Write("20150412100000.zeqmsg", "no message at all");
    WriteMessage("notes.zeqmsg");

    TNewsHandler handler(Folder());
    ASSERT_TRUE(handler.Load(kDriver));
    EXPECT_EQ(Names(handler), (std::vector<std::string>{"20150408100000.zeqmsg read", "20150407143510.zeqmsg",
                                                        "20150406100000.zeqmsg"}));
    const TDriverMessage& read = *handler.Messages()[0].Message;
    EXPECT_GT(read.ReadTime, 0);
    const TDriverMessage& message = *handler.Messages()[1].Message;
    EXPECT_EQ(message.Subject, "Tour");
    EXPECT_EQ(message.SenderName, "Qelm 3");
    EXPECT_EQ(message.SenderAddress, "office@depot");
    EXPECT_EQ(message.ReadTime, 0);
    int year, month, day;
    DecodeDate(message.Date, year, month, day);
    // Packs the date into one number: 2015 * 10000 + 4 * 100 + 7 = 20150407.
    EXPECT_EQ(year * 10000 + month * 100 + day, 20150407);

    // A driver name that leads out of the folder is refused, and the list of the earlier Load is
    // emptied as well.
    EXPECT_FALSE(handler.Load("../outside"));
    EXPECT_TRUE(handler.Messages().empty());
}

TEST_F(DriverMessagesTest, BodyKeepsItsBytesAndOneBlankLineOfARun) {
    // After "bung" come three line breaks, which are two blank lines; one of them is kept. The two
    // line breaks at the end are dropped.
    WriteMessage("20150407143510.zeqmsg", "Tue, 07 Apr 2015 14:35:10 +0000",
                 "=C3=9Cbung=0D=0A=0D=0A=0D=0Amorgen=0D=0A=0D=0A");
    TNewsHandler handler(Folder());
    ASSERT_TRUE(handler.Load(kDriver));
    // The literal is split because "b" is a hex digit and would otherwise be taken into the escape
    // \x9C. The two bytes stay UTF-8 although the header says iso-8859-1.
    EXPECT_EQ(handler.Messages()[0].Message->Body, "\xC3\x9C" "bung\r\n\r\nmorgen");
}

TEST_F(DriverMessagesTest, RefreshKeepsObjectsAnnouncesNewAndDropsGoneMessages) {
    WriteMessage("20150407143510.zeqmsg");
    WriteMessage("20150406100000.zeqmsg", "Tue, 07 Apr 2015 14:35:10 +0000");
    TNewsHandler handler(Folder());
    ASSERT_TRUE(handler.Load(kDriver));
    std::vector<std::string> added, removed;
    handler.OnMessageAdded = [&](TDriverMessage& message) { added.push_back(message.FileName); };
    handler.OnMessageRemoved = [&](TDriverMessage& message) { removed.push_back(message.FileName); };
    // Both messages have the same header date, so the test takes whichever stands first and
    // remembers its address. Refresh has to keep this very object, since callers may hold a
    // pointer to it.
    const TDriverMessage* moved = handler.Messages()[0].Message.get();
    const std::string movedName = moved->FileName;

    fs::create_directories(Driver() + "Read");
    fs::rename(Driver() + movedName, Driver() + "Read/" + movedName);
    fs::remove(Driver() + handler.Messages()[1].Message->FileName);
    // A file that turns up in Read is announced through OnMessageAdded, yet it does not make
    // Refresh return true.
    WriteMessage("Read/20150401100000.zeqmsg");
    EXPECT_FALSE(handler.Refresh(kDriver)); // nothing new in the driver's folder itself
    ASSERT_EQ(handler.Messages().size(), 2u);
    EXPECT_EQ(handler.Messages()[0].Message.get(), moved);
    EXPECT_FALSE(moved->IsUnread);
    EXPECT_EQ(added, (std::vector<std::string>{"20150401100000.zeqmsg"}));
    // Of the two loaded messages one was moved to Read and one deleted. The move counts as a
    // change of state, not as a removal.
    EXPECT_EQ(removed.size(), 1u);

    WriteMessage("20150420100000.zeqmsg");
    EXPECT_TRUE(handler.Refresh(kDriver));
    // This name is the latest of the list, but the header dates are equal, so the name does not
    // bring the message to the front.
    EXPECT_EQ(handler.Messages().back().Message->FileName, "20150420100000.zeqmsg");
}

TEST_F(DriverMessagesTest, ReloadTakesTheRewrittenFile) {
    WriteMessage("20150407143510.zeqmsg");
    TNewsHandler handler(Folder());
    ASSERT_TRUE(handler.Load(kDriver));
    TDriverMessage& message = *handler.Messages()[0].Message;
    Write("20150407143510.zeqmsg", MessageText("Hans <" + std::string(kDriver) + ">",
                                               "Tue, 07 Apr 2015 14:35:10 +0000", "new text", " Changed "));
    EXPECT_TRUE(handler.ReloadMessage(message));
    EXPECT_EQ(message.Subject, "Changed");
    EXPECT_EQ(message.Body, "new text");
    // The file now belongs to another driver. The reload fails and leaves the object as it was
    // after the last good one.
    Write("20150407143510.zeqmsg", MessageText("Other <D01_99999999999999>", "Tue, 07 Apr 2015 14:35:10 +0000", "x"));
    EXPECT_FALSE(handler.ReloadMessage(message));
    EXPECT_EQ(message.Subject, "Changed");
}

TEST_F(DriverMessagesTest, DeleteRemovesTheReadFileAndRecordsItsLowerCaseName) {
    WriteMessage("Read/20150407143510.ZEQMSG", "Wed, 08 Apr 2015 10:00:00 +0000");
    WriteMessage("20150406100000.zeqmsg");
    TNewsHandler handler(Folder());
    ASSERT_TRUE(handler.Load(kDriver));
    // Deleting leaves the entries in the list, and the last expectation still uses the first of
    // them. The order of the lines in Deleted.txt is the order of these calls.
    for (const TMessageItem& item : handler.Messages())
        EXPECT_TRUE(handler.Delete(*item.Message)) << item.Message->FileName;
    EXPECT_FALSE(fs::exists(Driver() + "Read/20150407143510.ZEQMSG"));
    std::ifstream in(Driver() + "Deleted.txt", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
              "20150407143510.zeqmsg\r\n20150406100000.zeqmsg\r\n");
    // The file is already gone, so a second delete of the same message reports failure.
    EXPECT_FALSE(handler.Delete(*handler.Messages()[0].Message));
}

} // namespace
} // namespace qelm
