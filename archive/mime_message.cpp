/*
 * Writes a message to a driver as MIME text and reads such a file back, using GMime for the
 * format. The driver key serves as the recipient's mailbox address: BuildDriverMessageMime puts it
 * there, and ReadMessageFile accepts a file only if that address equals the recipient asked for.
 * Times are local on both sides, converted between the program's day numbers and GLib's date type.
 * Both public functions that use GMime call InitMime first, as the library must be initialised
 * before its objects are made.
 */
#include "archive/mime_message.h"

#include "archive/gmime_support.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"
#include "startup/file_tools.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace qelm {

namespace {

// GMime returns null for a missing value, from which a std::string must not be built.
std::string Text(const char* value) {
    return value ? value : "";
}

// The one address of the list; null for an empty list, several addresses or a group. The result
// still belongs to the list.
InternetAddressMailbox* OnlyMailbox(InternetAddressList* list) {
    if (!list || internet_address_list_length(list) != 1)
        return nullptr;
    InternetAddress* address = internet_address_list_get_address(list, 0);
    return INTERNET_ADDRESS_IS_MAILBOX(address) ? INTERNET_ADDRESS_MAILBOX(address) : nullptr;
}

// Searches depth first in the order of the parts, so a text nested in the first part comes before
// a later sibling. The result belongs to the message and must not be released.
GMimeTextPart* FirstTextPart(GMimeObject* object) {
    if (GMIME_IS_TEXT_PART(object))
        return GMIME_TEXT_PART(object);
    if (GMIME_IS_MULTIPART(object)) {
        GMimeMultipart* multipart = GMIME_MULTIPART(object);
        for (int i = 0; i < g_mime_multipart_get_count(multipart); ++i)
            if (GMimeTextPart* part = FirstTextPart(g_mime_multipart_get_part(multipart, i)))
                return part;
    }
    return nullptr;
}

// The part's content with its transfer encoding undone, the bytes left as they are.
std::string PartBytes(GMimeTextPart* part) {
    GMimeDataWrapper* content = g_mime_part_get_content(GMIME_PART(part));
    if (!content)
        return {};
    TGPointer<GMimeStream> stream(g_mime_stream_mem_new());
    g_mime_data_wrapper_write_to_stream(content, stream.get());
    // The array belongs to the stream, so the bytes are copied into the string before the stream
    // goes.
    GByteArray* bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(stream.get()));
    return std::string(reinterpret_cast<const char*>(bytes->data), bytes->len);
}

// Day number plus fraction of the day in local time, 18:00 adding 0.75; 0 when there is no date.
double LocalDateTime(GDateTime* date) {
    if (!date)
        return 0;
    GDateTime* local = g_date_time_to_local(date);
    double value = 0, time = 0;
    if (TryEncodeDate(g_date_time_get_year(local), g_date_time_get_month(local),
                      g_date_time_get_day_of_month(local), value) &&
        TryEncodeTime(g_date_time_get_hour(local), g_date_time_get_minute(local),
                      g_date_time_get_second(local), 0, time))
        value += time;
    g_date_time_unref(local);
    return value;
}

// Owns the options for writing. The CRLF line ends are also what the search for the end of the
// headers in BuildDriverMessageMime relies on.
struct TFormatOptions {
    TFormatOptions() : Options(g_mime_format_options_new()) {
        g_mime_format_options_set_newline_format(Options, GMIME_NEWLINE_FORMAT_DOS);
    }
    ~TFormatOptions() { g_mime_format_options_free(Options); }
    GMimeFormatOptions* Options;
};

// Milliseconds are dropped. The caller owns the result and has to release it.
GDateTime* LocalGDateTime(double dateTime) {
    int year, month, day, hour, minute, second, msec;
    DecodeDate(dateTime, year, month, day);
    DecodeTime(dateTime, hour, minute, second, msec);
    return g_date_time_new_local(year, month, day, hour, minute, second);
}

std::string Written(GMimeObject* object, const TFormatOptions& format) {
    TGPointer<GMimeStream> out(g_mime_stream_mem_new());
    g_mime_object_write_to_stream(object, format.Options, out.get());
    GByteArray* bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(out.get()));
    return std::string(reinterpret_cast<const char*>(bytes->data), bytes->len);
}

// One inline text part, quoted-printable; the charset label is the one the terminal expects,
// the bytes stay the UTF-8 given.
GMimeTextPart* PlainTextPart(const std::string& text) {
    // The caller takes over the returned part. The part keeps its own reference to the content, so
    // the local pointers may let go of theirs at the end.
    GMimeTextPart* part = g_mime_text_part_new_with_subtype("plain");
    TGPointer<GMimeStream> bytes(g_mime_stream_mem_new_with_buffer(text.data(), text.size()));
    // The encoding given here describes the bytes as they are now, not yet encoded; the
    // quoted-printable set below is applied when the part is written.
    TGPointer<GMimeDataWrapper> content(
        g_mime_data_wrapper_new_with_stream(bytes.get(), GMIME_CONTENT_ENCODING_DEFAULT));
    g_mime_part_set_content(GMIME_PART(part), content.get());
    g_mime_text_part_set_charset(part, "iso-8859-1");
    g_mime_part_set_content_encoding(GMIME_PART(part), GMIME_CONTENT_ENCODING_QUOTEDPRINTABLE);
    g_mime_object_set_disposition(GMIME_OBJECT(part), "inline");
    return part;
}

} // namespace

std::string BuildDriverMessageMime(const std::string& recipientName, const std::string& driverKey,
                                   const std::string& topic, double dateTime, const std::string& text) {
    InitMime();
    const TFormatOptions format;
    TGPointer<GMimeMessage> message(g_mime_message_new(TRUE));
    const std::string sender = Trim(UserName()) + "@" + Trim(ComputerName());
    g_mime_message_add_mailbox(message.get(), GMIME_ADDRESS_TYPE_FROM, "Qelm 3", sender.c_str());
    g_mime_message_add_mailbox(message.get(), GMIME_ADDRESS_TYPE_TO, recipientName.c_str(),
                               driverKey.c_str());
    g_mime_message_set_subject(message.get(), topic.c_str(), "utf-8");
    GDateTime* date = LocalGDateTime(dateTime);
    g_mime_message_set_date(message.get(), date);
    g_date_time_unref(date);
    TGPointer<GMimeTextPart> part(PlainTextPart(text));
    g_mime_message_set_mime_part(message.get(), GMIME_OBJECT(part.get()));
    // The body's length is known once it is written; the header does not change the body.
    const std::string draft = Written(GMIME_OBJECT(message.get()), format);
    // The first empty line ends the headers, and the 4 skips its "\r\n\r\n". With a draft of 420
    // bytes and the match at 300, the length is 420 - 300 - 4 = 116. It counts the encoded body,
    // not the text given.
    const std::size_t bodyStart = draft.find("\r\n\r\n");
    const std::size_t length = bodyStart == std::string::npos ? 0 : draft.size() - bodyStart - 4;
    g_mime_object_set_header(GMIME_OBJECT(part.get()), "Content-Length", std::to_string(length).c_str(),
                             nullptr);
    // Written a second time, now with the length among the headers.
    return Written(GMIME_OBJECT(message.get()), format);
}

// Brings line ends to CRLF, reduces a run of blank lines to its first and trims the whole:
// "A\n\n\nB\n" gives "A\r\n\r\nB". A line of blanks alone counts as blank.
std::string MessageBodyText(const std::string& text) {
    std::string body;
    std::istringstream lines(text);
    bool previousBlank = false;
    for (std::string line; std::getline(lines, line);) {
        // getline splits at the line feed only, so the carriage return of a CRLF is still there.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const bool blank = Trim(line).empty();
        if (!blank || !previousBlank)
            body += line + "\r\n";
        previousBlank = blank;
    }
    return Trim(body);
}

// Null when the file cannot be opened or parsed, or when it is not addressed to this recipient
// alone. A message without a text part is still returned, with an empty body.
std::unique_ptr<TDriverMessage> ReadMessageFile(const std::string& file, const std::string& recipient) {
    InitMime();
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return nullptr;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    TGPointer<GMimeStream> stream(
        g_mime_stream_mem_new_with_buffer(bytes.data(), bytes.size()));
    TGPointer<GMimeParser> parser(g_mime_parser_new_with_stream(stream.get()));
    TGPointer<GMimeMessage> message(g_mime_parser_construct_message(parser.get(), nullptr));
    if (!message)
        return nullptr;
    InternetAddressMailbox* to = OnlyMailbox(g_mime_message_get_to(message.get()));
    // The comparison is exact, including upper and lower case.
    if (!to || Text(internet_address_mailbox_get_addr(to)) != recipient)
        return nullptr;
    auto result = std::make_unique<TDriverMessage>();
    result->Subject = Trim(Text(g_mime_message_get_subject(message.get())));
    if (GMimeTextPart* part = FirstTextPart(g_mime_message_get_mime_part(message.get())))
        result->Body = MessageBodyText(PartBytes(part));
    result->Date = LocalDateTime(g_mime_message_get_date(message.get()));
    InternetAddressList* from = g_mime_message_get_from(message.get());
    // Only the first sender counts. A group has a name but no address of its own, so its address
    // stays empty.
    if (from && internet_address_list_length(from) > 0) {
        InternetAddress* sender = internet_address_list_get_address(from, 0);
        result->SenderName = Trim(Text(internet_address_get_name(sender)));
        if (INTERNET_ADDRESS_IS_MAILBOX(sender))
            result->SenderAddress = Trim(Text(internet_address_mailbox_get_addr(INTERNET_ADDRESS_MAILBOX(sender))));
    }
    return result;
}

} // namespace qelm
