/*
 * Turns a driver message into the texts and sort keys of its list row, and finds the folder and
 * file name a new message is written to. Writing takes two steps: PrepareDriverMessageFolder
 * checks and creates the folder, then WriteDriverMessageFile picks a free name in it. Failures
 * come back as a text or as false, and showing them is left to the caller.
 */
#include "mainwindow/commands/messages/message_rows.h"

#include "acquisition/outside_names.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/paths.h"
#include "startup/atomic_file.h"
#include "startup/file_tools.h"
#include "startup/languages.h"
#include "startup/markup_literal.h"

#include <cmath>
#include <filesystem>

namespace qelm {

namespace {

// The list sorts by six-second steps of a date-time.
std::int64_t SortKey(double dateTime) {
    // A day has 86400 seconds, so 14400 steps of six; half a day gives 7200.
    return std::llround(dateTime * 14400);
}

std::string FolderLine(const std::string& folder) {
    return "|" + LangText(2451) + ": " + LabelLiteral(folder);
}

bool FileExists(const std::string& path) {
    std::error_code error;
    // The error_code overload does not throw; a path that cannot be examined counts as not there.
    return std::filesystem::exists(path, error);
}

} // namespace

std::string MessageTimeText(double dateTime) {
    return FormatDateTime("dd.mm.yyyy - hh:nn", dateTime);
}

TMessageRowTexts MessageRowTexts(const TDriverMessage& message) {
    TMessageRowTexts row;
    row.Topic = message.Subject;
    row.Created = MessageTimeText(message.Date);
    row.CreatedKey = SortKey(message.Date);
    // ReadKey stays 0 here, so unread messages share one sort key.
    if (message.IsUnread) {
        row.Read = LangText(3187);
    } else {
        row.Read = MessageTimeText(message.ReadTime);
        row.ReadKey = SortKey(message.ReadTime);
    }
    return row;
}

TMessageFolder PrepareDriverMessageFolder(const std::string& messageFolder, const std::string& key) {
    if (messageFolder.empty())
        return {{}, LangText(2452) + "|" + LangText(2453)};
    // The root folder has to be there already; only what lies below it is created.
    if (!DirectoryExists(messageFolder))
        return {{}, LangText(2454) + FolderLine(messageFolder)};
    const std::string base = IncludeTrailingPathDelimiter(messageFolder);
    const std::string folder = PathInFolder(base, key);
    // An empty path means the key was refused, and nothing may be created for it.
    if (folder.empty() || !ForceDirectories(folder) || !DirectoryExists(folder))
        return {{}, LangText(2455) + FolderLine(base + key + "/")};
    return {IncludeTrailingPathDelimiter(folder), {}};
}

std::string FreeMessageName(const std::string& driverFolder, double now) {
    const std::string folder = IncludeTrailingPathDelimiter(driverFolder);
    // Whole seconds, with a margin so the formatting never falls back into the second before.
    const double second = std::floor(now * 86400 + 1e-4);
    for (int step = 0;; ++step) {
        // If 12:00:00 is taken in either folder, the next name tried ends in 120001.
        const std::string name = FormatDateTime("yyyymmddhhnnss", (second + step + 0.01) / 86400) + ".zeqmsg";
        if (!FileExists(folder + name) && !FileExists(EntryNoCase(folder, "Read") + "/" + name))
            return name;
    }
}

bool WriteDriverMessageFile(const std::string& driverFolder, double now, const std::string& mime) {
    const std::string folder = IncludeTrailingPathDelimiter(driverFolder);
    TNewFileResult result = TNewFileResult::Failed;
    // Empty text skips the loop and returns false; only a taken name is tried again, three
    // attempts in all.
    for (int attempt = 0; !mime.empty() && attempt < 3; ++attempt) {
        result = WriteNewFileAtomic(folder + FreeMessageName(folder, now), mime);
        if (result != TNewFileResult::NameTaken)
            break;
    }
    return result == TNewFileResult::Written;
}

} // namespace qelm
