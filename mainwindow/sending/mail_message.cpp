/*
 * Builds a MIME mail from its fields and splits address lists into bare addresses. Both entry
 * points call InitMime before they make a GMime object. The parts are made first and hung into the
 * message, which is turned into text last. GMime containers take their own reference to what is
 * added, so the local pointers may end before the message does.
 */
#include "mainwindow/sending/mail_message.h"

#include "archive/gmime_support.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

namespace qelm {

namespace {

TGPointer<InternetAddressList> AddressList(const std::string& text) {
    return TGPointer<InternetAddressList>(internet_address_list_parse(nullptr, text.c_str()));
}

void CollectAddresses(InternetAddressList* list, std::vector<std::string>& addresses) {
    for (int i = 0; list && i < internet_address_list_length(list); ++i) {
        InternetAddress* address = internet_address_list_get_address(list, i);
        if (INTERNET_ADDRESS_IS_GROUP(address))
            CollectAddresses(internet_address_group_get_members(INTERNET_ADDRESS_GROUP(address)), addresses);
        else if (const char* spec = internet_address_mailbox_get_idn_addr(INTERNET_ADDRESS_MAILBOX(address)))
            addresses.emplace_back(spec);
    }
}

TGPointer<GMimeObject> TextPart(const std::vector<std::string>& lines) {
    std::string body;
    // The last line gets its line end too: "a" and "b" become "a\nb\n". The change to CRLF waits
    // for Serialized.
    for (const std::string& line : lines)
        body += line + "\n";
    GMimeTextPart* part = g_mime_text_part_new_with_subtype("plain");
    g_mime_text_part_set_text(part, body.c_str());
    g_mime_text_part_set_charset(part, "utf-8");
    return TGPointer<GMimeObject>(GMIME_OBJECT(part));
}

// Nullptr when the file cannot be read.
TGPointer<GMimeObject> FilePart(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return nullptr;
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The stream copies the bytes, so the part can outlive the string.
    TGPointer<GMimeStream> stream(g_mime_stream_mem_new_with_buffer(bytes.data(), bytes.size()));
    TGPointer<GMimeDataWrapper> content(
        g_mime_data_wrapper_new_with_stream(stream.get(), GMIME_CONTENT_ENCODING_DEFAULT));
    GMimePart* part = g_mime_part_new_with_type("application", "octet-stream");
    g_mime_part_set_content(part, content.get());
    // Only the last part of the path is sent, so the folders of this machine stay out of the mail.
    g_mime_part_set_filename(part, std::filesystem::path(path).filename().c_str());
    // The wrapper holds the bytes raw; base64 is applied when the part is written, so that binary
    // content survives the mail's line rules.
    g_mime_part_set_content_encoding(part, GMIME_CONTENT_ENCODING_BASE64);
    g_mime_object_set_disposition(GMIME_OBJECT(part), GMIME_DISPOSITION_ATTACHMENT);
    return TGPointer<GMimeObject>(GMIME_OBJECT(part));
}

std::string Serialized(GMimeMessage* message) {
    GMimeFormatOptions* options = g_mime_format_options_new();
    // SMTP wants CRLF at the end of each line, whatever the platform uses.
    g_mime_format_options_set_newline_format(options, GMIME_NEWLINE_FORMAT_DOS);
    char* text = g_mime_object_to_string(GMIME_OBJECT(message), options);
    g_mime_format_options_free(options);
    std::string result = text ? text : "";
    g_free(text);
    return result;
}

// Display names are encoded in UTF-8, not in the smallest charset that holds them.
void AddAddresses(GMimeMessage* message, GMimeAddressType type, const std::string& text) {
    TGPointer<InternetAddressList> list = AddressList(text);
    if (!list)
        return;
    for (int i = 0; i < internet_address_list_length(list.get()); ++i)
        internet_address_set_charset(internet_address_list_get_address(list.get(), i), "utf-8");
    // The message owns the list it returns; the parsed addresses are appended to it. Text that
    // does not parse has left the function above, without an entry for this type.
    internet_address_list_append(g_mime_message_get_addresses(message, type), list.get());
}

} // namespace

std::vector<std::string> ParseAddressList(const std::string& text) {
    InitMime();
    std::vector<std::string> addresses;
    // The temporary list lives to the end of the statement, so the plain pointer holds for the
    // whole walk; the addresses are copied out as strings.
    CollectAddresses(AddressList(text).get(), addresses);
    return addresses;
}

TBuiltMail BuildMailMessage(const TMailContent& content) {
    InitMime();
    // TRUE asks GMime for the customary order of the headers, whatever the order of the calls
    // below.
    TGPointer<GMimeMessage> message(g_mime_message_new(TRUE));
    AddAddresses(message.get(), GMIME_ADDRESS_TYPE_FROM, content.Sender);
    AddAddresses(message.get(), GMIME_ADDRESS_TYPE_TO, content.Recipients);
    g_mime_message_set_subject(message.get(), content.Subject.c_str(), "utf-8");
    std::unique_ptr<GDateTime, void (*)(GDateTime*)> now(g_date_time_new_now_local(), g_date_time_unref);
    g_mime_message_set_date(message.get(), now.get());
    std::unique_ptr<char, void (*)(void*)> id(g_mime_utils_generate_message_id("localhost"), g_free);
    g_mime_message_set_message_id(message.get(), id.get());
    TGPointer<GMimeObject> text = TextPart(content.BodyLines);
    // Without attachments the text part is the whole body, with no multipart around it.
    if (content.Attachments.empty()) {
        g_mime_message_set_mime_part(message.get(), text.get());
        return {Serialized(message.get()), {}};
    }
    TGPointer<GMimeMultipart> mixed(g_mime_multipart_new_with_subtype("mixed"));
    // Added before the files, so that the text comes first in the mail.
    g_mime_multipart_add(mixed.get(), text.get());
    for (const std::string& path : content.Attachments) {
        TGPointer<GMimeObject> file = FilePart(path);
        // One unreadable file gives up the whole mail rather than sending it incomplete. The empty
        // message is what tells the caller of the failure.
        if (!file)
            return {{}, "Cannot open file \"" + path + "\"."};
        g_mime_multipart_add(mixed.get(), file.get());
    }
    g_mime_message_set_mime_part(message.get(), GMIME_OBJECT(mixed.get()));
    return {Serialized(message.get()), {}};
}

} // namespace qelm
