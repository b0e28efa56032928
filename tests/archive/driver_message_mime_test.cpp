/*
 * Builds driver messages as MIME text with BuildDriverMessageMime and checks them in two ways. One
 * test writes the text to a temporary .zeqmsg file and reads it back through ReadMessageFile, so
 * writer and reader must agree. The other looks at the raw headers and line ends directly.
 */
#include "archive/mime_message.h"
#include "platform/rtl/date_time.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace qelm {
namespace {

constexpr const char* kDriver = "013_DF000001234560";

std::string Header(const std::string& mime, const std::string& name) {
    // The search includes the line break before the name, so a header on the very first line is
    // not found. The 4 added below covers that CRLF plus the colon and space. A folded value is
    // returned up to its first line break.
    const std::size_t start = mime.find("\r\n" + name + ": ");
    if (start == std::string::npos)
        return {};
    const std::size_t value = start + name.size() + 4;
    return mime.substr(value, mime.find("\r\n", value) - value);
}

class DriverMessageMime : public testing::Test {
protected:
    std::unique_ptr<TDriverMessage> ReadBack(const std::string& mime,
                                             const std::string& recipient = kDriver) {
        const std::string file = (FDir / "20260101120000.zeqmsg").string();
        std::ofstream(file, std::ios::binary) << mime;
        return ReadMessageFile(file, recipient);
    }
    test::TTempDir FDir;
};

TEST_F(DriverMessageMime, TheMessageReaderReadsBackWhatIsWritten) {
    double when = 0;
    ASSERT_TRUE(TryEncodeDate(2026, 3, 14, when));
    when += 9.5 / 24;
    const std::string topic = std::string(70, 'x') + "Führerschein";
    const std::string body = "Grüße, Jörg!\r\nZeile zwei = Ende\r\n" + std::string(100, 'a');
    const std::string mime = BuildDriverMessageMime("Jörg Müller", kDriver, topic, when, body);
    const auto message = ReadBack(mime);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->Subject, topic);
    EXPECT_EQ(message->Body, body);
    EXPECT_EQ(message->SenderName, "Qelm 3");
    EXPECT_NE(message->SenderAddress.find('@'), std::string::npos);
    // 9.5 / 24 of a day is 09:30. The tolerance is one second, as 1.0 / 86400 is a second in days.
    EXPECT_NEAR(message->Date, when, 1.0 / 86400);
    EXPECT_FALSE(ReadBack(mime, "013_DF000009999999"));
}

TEST_F(DriverMessageMime, OnePlainQuotedPrintablePartWithItsLength) {
    const std::string mime =
        BuildDriverMessageMime(" Müller", kDriver, "Topic", 46000, "Zeile = eins\r\nzwei");
    EXPECT_NE(Header(mime, "Content-Type").find("text/plain"), std::string::npos);
    EXPECT_NE(Header(mime, "Content-Type").find("iso-8859-1"), std::string::npos);
    EXPECT_EQ(Header(mime, "Content-Transfer-Encoding"), "quoted-printable");
    EXPECT_EQ(Header(mime, "Content-Disposition"), "inline");
    EXPECT_NE(Header(mime, "To").find(kDriver), std::string::npos);
    const std::size_t bodyStart = mime.find("\r\n\r\n") + 4;
    // The length counts the encoded bytes after the blank line, not those of the text passed in:
    // "=" alone grows to "=3D".
    EXPECT_EQ(Header(mime, "Content-Length"), std::to_string(mime.size() - bodyStart));
    EXPECT_NE(mime.find("=3D", bodyStart), std::string::npos);
    for (std::size_t end = mime.find('\n'); end != std::string::npos; end = mime.find('\n', end + 1))
        ASSERT_EQ(mime[end - 1], '\r');
}

} // namespace
} // namespace qelm
