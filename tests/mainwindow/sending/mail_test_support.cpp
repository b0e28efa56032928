/*
 * Reads a delivered message back with GMime and plays the window's part in a send. ParseMail walks
 * the message's parts, and CollectPart keeps those with a file name, with their bytes from
 * DecodedContent. The hooks record into the TRecordedWindow they came from; calls posted from
 * other threads wait in a locked list until RunPosted runs them on its caller's thread.
 */
#include "tests/mainwindow/sending/mail_test_support.h"

#include <chrono>
#include <gmime/gmime.h>
#include <thread>

namespace qelm::test {

namespace {

// Writing the content to a stream undoes its transfer encoding, such as base64. The byte array
// belongs to the stream, so it is copied, by length to keep NUL bytes, before the stream goes.
std::string DecodedContent(GMimePart* part) {
    GMimeStream* stream = g_mime_stream_mem_new();
    g_mime_data_wrapper_write_to_stream(g_mime_part_get_content(part), stream);
    GByteArray* bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(stream));
    std::string result(reinterpret_cast<const char*>(bytes->data), bytes->len);
    g_object_unref(stream);
    return result;
}

void CollectPart(GMimeObject*, GMimeObject* part, gpointer data) {
    // Containers and the mail's own text carry no file name and are skipped.
    if (!GMIME_IS_PART(part) || !g_mime_part_get_filename(GMIME_PART(part)))
        return;
    static_cast<TParsedMail*>(data)->Attachments.push_back(
        {g_mime_part_get_filename(GMIME_PART(part)), DecodedContent(GMIME_PART(part))});
}

} // namespace

TParsedMail ParseMail(const std::string& raw) {
    g_mime_init();
    TParsedMail mail;
    GMimeStream* stream = g_mime_stream_mem_new_with_buffer(raw.data(), raw.size());
    GMimeParser* parser = g_mime_parser_new_with_stream(stream);
    GMimeMessage* message = g_mime_parser_construct_message(parser, nullptr);
    // Null when no message can be read; the caller then gets empty fields.
    if (message) {
        const char* subject = g_mime_message_get_subject(message);
        mail.Subject = subject ? subject : "";
        const char* rcpt = g_mime_object_get_header(GMIME_OBJECT(message), "X-RcptTo");
        mail.RcptTo = rcpt ? rcpt : "";
        g_mime_message_foreach(message, CollectPart, &mail);
        g_object_unref(message);
    }
    g_object_unref(parser);
    g_object_unref(stream);
    return mail;
}

// The callbacks keep a pointer to this object, which must outlive them. Their order is that of the
// fields of TMailHooks.
TMailHooks TRecordedWindow::Hooks() {
    return {[this] { return Settings; },
            [this](const std::string& text) {
                Questions.push_back(text);
                return Answer;
            },
            [this](int page) {
                OptionPages.push_back(page);
                return false;
            },
            [this](const std::string& text) { Errors.push_back(text); },
            [](const std::string&) {},
            [](int) {},
            [] {},
            [] {},
            [](int) {},
            [this](std::function<void()> call) {
                const std::lock_guard lock(FPostedLock);
                FPosted.push_back(std::move(call));
            }};
}

bool TRecordedWindow::RunPosted() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (;;) {
        // Moved out under the lock but run after it is released, so a posted call can itself post
        // another without a deadlock.
        std::function<void()> call;
        {
            const std::lock_guard lock(FPostedLock);
            if (!FPosted.empty()) {
                call = std::move(FPosted.front());
                FPosted.erase(FPosted.begin());
            }
        }
        if (call) {
            call();
            return true;
        }
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

} // namespace qelm::test
