/*
 * Keeps the messages of one recipient in memory and brings them in line with the files on disk.
 * Load discards the list and rebuilds it newest first, while Refresh keeps the known entries, adds
 * new files and drops vanished ones, with an event for each addition or removal. Both set
 * FRecipient, which together with FMessageFolder decides the paths, so one of them must run before
 * ReloadMessage or Delete can find a file. Delete works on disk only; the entry stays listed until
 * the next Refresh or Load.
 */
#include "archive/driver_messages.h"

#include "acquisition/outside_names.h"
#include "archive/mime_message.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"
#include "startup/atomic_file.h"
#include "startup/file_tools.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace qelm {

namespace fs = std::filesystem;

namespace {

constexpr const char* kReadFolder = "Read";
constexpr const char* kDeleted = "Deleted.txt";

bool IsFolder(const std::string& path) {
    std::error_code error;
    return !path.empty() && fs::is_directory(path, error);
}

bool IsFile(const std::string& path) {
    std::error_code error;
    return !path.empty() && fs::is_regular_file(path, error);
}

// A folder that is missing or cannot be opened gives an empty list, and an error on the way ends
// the walk with the names found so far. The order is whatever the file system yields.
std::vector<std::string> MessageFiles(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (IsMessageName(name) && it->is_regular_file(error))
            names.push_back(name);
    }
    return names;
}

// Fields are zero-padded to a fixed width, so comparing keys as text compares dates: 5 March 2024,
// 14:07:09 gives "20240305140709". Milliseconds are dropped, so messages of the same second share
// a key.
std::string DateKey(double date) {
    int year, month, day, hour, minute, second, msec;
    DecodeDate(date, year, month, day);
    DecodeTime(date, hour, minute, second, msec);
    return Format("%.4d%.2d%.2d%.2d%.2d%.2d", year, month, day, hour, minute, second);
}

// The name is appended to the folder as it is, so the folder must end in a separator. The
// lower-case FileName is what MarkPresent compares against.
std::unique_ptr<TDriverMessage> ReadMessage(const std::string& folder, const std::string& name,
                                            const std::string& recipient, bool unread) {
    std::unique_ptr<TDriverMessage> message = ReadMessageFile(folder + name, recipient);
    if (!message)
        return nullptr;
    message->FileName = LowerCase(name);
    message->IsUnread = unread;
    // The file's own date serves as the time of reading; an unread message has 0.
    message->ReadTime = unread ? 0 : FileDateOf(folder + name);
    return message;
}

// Rewrites the whole list with one more line. A list that does not exist yet reads as empty text,
// and a last line without a line break gets one first, so "a" plus "b" becomes two lines and not
// "ab".
void AppendDeletedName(const std::string& file, const std::string& name) {
    std::string text;
    if (std::ifstream in(file, std::ios::binary); in)
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!text.empty() && text.back() != '\n')
        text += "\r\n";
    text += name + "\r\n";
    ClearReadOnly(file);
    WriteFileAtomic(file, text);
}

} // namespace

TNewsHandler::TNewsHandler(const std::string& messageFolder) : FMessageFolder(messageFolder) {}

// Setting the same folder again keeps the loaded messages; another folder destroys them, and
// pointers to them with them.
void TNewsHandler::SetFolder(const std::string& messageFolder) {
    if (messageFolder == FMessageFolder)
        return;
    FMessageFolder = messageFolder;
    ClearItems();
    FRecipient.clear();
}

bool TNewsHandler::FolderUsable() const {
    return IsFolder(FMessageFolder);
}

// The recipient's key names a folder: only a plain name is used as one.
std::string TNewsHandler::DriverFolder() const {
    const std::string folder = PathInFolder(FMessageFolder, FRecipient);
    return folder.empty() ? folder : folder + "/";
}

std::string TNewsHandler::ReadFolder() const {
    const std::string folder = DriverFolder();
    return folder.empty() ? folder : EntryNoCase(folder, kReadFolder) + "/";
}

void TNewsHandler::ClearItems() {
    FMessages.clear();
}

// The returned pointer survives growth of the vector, because only the owning pointers move, and
// ends when the item is erased. The item goes to the end; sorting is left to Load.
TDriverMessage* TNewsHandler::Add(std::unique_ptr<TDriverMessage> message) {
    TDriverMessage* added = message.get();
    // The braces evaluate left to right, so the date is read before the message is moved away.
    FMessages.push_back({DateKey(message->Date), std::move(message)});
    return added;
}

// The old list is gone even when loading fails. True means at least one message was read; no
// events are raised.
bool TNewsHandler::Load(const std::string& recipient) {
    ClearItems();
    if (!FolderUsable())
        return false;
    FRecipient = recipient;
    const std::string folder = DriverFolder();
    if (folder.empty())
        return false;
    for (const auto& [path, unread] : {std::pair{folder, true}, std::pair{ReadFolder(), false}})
        for (const std::string& name : MessageFiles(path))
            if (auto message = ReadMessage(path, name, FRecipient, unread))
                Add(std::move(message));
    // Descending keys put the newest first. Messages with equal keys keep their reading order,
    // unread before read.
    std::stable_sort(FMessages.begin(), FMessages.end(),
                     [](const TMessageItem& a, const TMessageItem& b) { return a.Key > b.Key; });
    return !FMessages.empty();
}

// A file that has moved between the two folders keeps its entry and only changes its unread state.
// Refresh visits the read folder second, so a name found in both ends up as read.
TDriverMessage* TNewsHandler::MarkPresent(const std::string& fileName, bool unread) {
    const std::string name = LowerCase(fileName);
    for (TMessageItem& item : FMessages)
        if (item.Message->FileName == name) {
            item.Message->Present = true;
            item.Message->IsUnread = unread;
            return item.Message.get();
        }
    return nullptr;
}

void TNewsHandler::ResetPresent() {
    for (TMessageItem& item : FMessages)
        item.Message->Present = false;
}

void TNewsHandler::DropMissing() {
    // Runs from the end so that an erase shifts only items already visited. The test comes before
    // the decrement: three items give 2, 1, 0, and an empty list ends at once.
    for (std::size_t i = FMessages.size(); i-- > 0;) {
        if (FMessages[i].Message->Present)
            continue;
        // The listener is called while the message still exists and must not keep the reference.
        if (OnMessageRemoved)
            OnMessageRemoved(*FMessages[i].Message);
        FMessages.erase(FMessages.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// Marks what is still on disk, then sweeps the rest. An unusable message folder returns before the
// marks are reset, so a folder that is briefly unreachable does not empty the list.
bool TNewsHandler::Refresh(const std::string& recipient) {
    if (!FolderUsable())
        return false;
    FRecipient = recipient;
    ResetPresent();
    bool added = false;
    const std::string folder = DriverFolder();
    if (!folder.empty()) {
        for (const auto& [path, unread] : {std::pair{folder, true}, std::pair{ReadFolder(), false}})
            for (const std::string& name : MessageFiles(path)) {
                if (MarkPresent(name, unread))
                    continue;
                auto message = ReadMessage(path, name, FRecipient, unread);
                if (!message)
                    continue;
                // Without this mark DropMissing would remove the new message again at the end of
                // this same call.
                message->Present = true;
                TDriverMessage* fresh = Add(std::move(message));
                if (OnMessageAdded)
                    OnMessageAdded(*fresh);
                // Read messages are added too, but only a new unread one makes the result true.
                added = added || unread;
            }
    }
    DropMissing();
    return added;
}

bool TNewsHandler::ReloadMessage(TDriverMessage& message) {
    const std::string folder = DriverFolder();
    if (folder.empty() || !IsMessageName(message.FileName))
        return false;
    const std::string file = EntryNoCase(folder, message.FileName);
    // Parsed into a separate object first, so a failed read leaves the caller's message unchanged.
    std::unique_ptr<TDriverMessage> fresh = ReadMessageFile(file, FRecipient);
    if (!fresh)
        return false;
    message.Subject = fresh->Subject;
    message.Body = fresh->Body;
    message.Date = fresh->Date;
    message.ReadTime = FileDateOf(file);
    message.SenderName = fresh->SenderName;
    message.SenderAddress = fresh->SenderAddress;
    message.Present = true;
    return true;
}

bool TNewsHandler::Delete(const TDriverMessage& message) {
    if (!FolderUsable())
        return false;
    const std::string folder = DriverFolder();
    if (folder.empty() || !IsMessageName(message.FileName))
        return false;
    // The copy in the read folder is preferred; the driver's own folder is tried only when there
    // is none.
    std::string file = EntryNoCase(ReadFolder(), message.FileName);
    if (!IsFile(file))
        file = EntryNoCase(folder, message.FileName);
    if (!IsFile(file))
        return false;
    ClearReadOnly(file);
    std::error_code error;
    if (!fs::remove(file, error))
        return false;
    // Noted only after the file is really gone. The list lies in the driver's folder even for a
    // message deleted from the read folder.
    AppendDeletedName(folder + kDeleted, message.FileName);
    return true;
}

} // namespace qelm
