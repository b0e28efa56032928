/*
 * Keeps an owner's comments in memory and in step with their file. Load splits the file into
 * comments and lets CloseComment judge each one when its block ends. Add, Change and Delete alter
 * the list, set Modified and call Save, which rewrites the whole file and, with double saving on,
 * a second one. After a damaged load, Save must first put copies aside before it may overwrite
 * anything.
 */
#include "archive/comments.h"

#include "archive/record_file.h"
#include "archive/save_failures.h"
#include "platform/rtl/strings.h"
#include "startup/damaged_files.h"
#include "startup/file_tools.h"
#include "startup/settings.h"
#include "startup/text_tools.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>

namespace qelm {

namespace {

// Must equal the first line TCommentData::WriteLines puts out, as Load compares whole lines.
constexpr std::string_view Header = "<ZEQCOM>";

std::string FileNameOf(const std::string& ownerKey) {
    return SafeFileName(ownerKey) + ".zqcom";
}

// Replaces the owner's file in one folder: the lines when there are any, else no file at all.
bool ReplaceFile(const std::string& folder, const std::string& name, const std::vector<std::string>& lines) {
    if (!ForceDirectories(folder))
        return false;
    if (!lines.empty())
        return WriteArchiveFile(IncludeTrailingPathDelimiter(folder), name, JoinCrLf(lines));
    const std::string path = IncludeTrailingPathDelimiter(folder) + name;
    std::error_code error;
    // A read-only file could otherwise refuse deletion. Removing a file that does not exist sets
    // no error, so that counts as success.
    ClearReadOnly(path);
    std::filesystem::remove(path, error);
    return !error;
}

} // namespace

// LastId is not reset, so numbering continues above the ids this list has already given out.
bool TCommentList::Load() {
    FComments.clear();
    FLoadedDamaged = false;
    if (!Settings)
        return true;
    std::vector<std::string> lines;
    const std::string path = IncludeTrailingPathDelimiter(Settings->CommentsPath()) + FileNameOf(OwnerKey);
    std::error_code error;
    if (!std::filesystem::exists(path, error) || !ReadFileLines(path, lines))
        return true;
    bool open = false;
    bool broken = false;
    for (const std::string& line : lines) {
        // A three-letter key and its colon fill four characters, so a line this short holds no
        // value.
        if (line.size() <= 4)
            continue;
        if (line == Header) {
            // A new header also ends the comment before it.
            if (open)
                CloseComment(broken);
            FComments.push_back(std::make_unique<TCommentData>());
            open = true;
            broken = false;
        } else if (open && line[3] == ':') {
            // "COM: late start" gives the key "com" and the value "late start". Lines before the
            // first header are ignored.
            const std::string value = Trim(std::string_view(line).substr(4));
            if (!value.empty() && !FComments.back()->SetValue(LowerCase(line.substr(0, 3)), value))
                broken = true;
        }
    }
    // No header follows the last comment, so it is closed here.
    if (open)
        CloseComment(broken);
    if (FLoadedDamaged) {
        // The file stays as it is until the next change, which keeps a copy of it first.
        Modified = false;
        ReportDamagedFile(path, TDamagedFileKind::ReadInPart);
        return false;
    }
    // Writes only if Modified is set, for instance because CloseComment dropped or numbered a
    // comment.
    Save();
    return true;
}

// The broken test comes first, so a comment with an unreadable day counts as damage and not as one
// without a day, which would be dropped and the file rewritten.
void TCommentList::CloseComment(bool broken) {
    TCommentData& comment = *FComments.back();
    if (broken) {
        FComments.pop_back();
        FLoadedDamaged = true;
    } else if (comment.Day == 0 || comment.Text.empty()) {
        FComments.pop_back();
        Modified = true;
    } else if (comment.Id == 0) {
        comment.Id = NextId();
        Modified = true;
    } else {
        // Starting from 0, read ids 3 and 7 leave LastId at 7, and the next comment gets 8.
        LastId = std::max(LastId, comment.Id);
    }
}

void TCommentList::Save() {
    if (!Modified || !Settings)
        return;
    std::vector<std::string> lines;
    for (const auto& comment : FComments)
        comment->WriteLines(lines);
    const std::string name = FileNameOf(OwnerKey);
    // The mirror is overwritten below too, so its copy is kept as well. On failure Modified stays
    // set and a later Save tries again.
    if (FLoadedDamaged) {
        const std::string mirror = Settings->DoubleSave ? Settings->CommentsPath2() : std::string();
        if (!KeepDamagedCopies({IncludeTrailingPathDelimiter(Settings->CommentsPath()) + name,
                                mirror.empty() ? mirror : IncludeTrailingPathDelimiter(mirror) + name})) {
            ReportSaveFailure(Settings->CommentsPath(), name, errno);
            return;
        }
        FLoadedDamaged = false;
    }
    // The main folder alone decides whether the change counts as saved.
    if (ReplaceFile(Settings->CommentsPath(), name, lines))
        Modified = false;
    if (Settings->DoubleSave)
        ReplaceFile(Settings->CommentsPath2(), name, lines);
}

TCommentData* TCommentList::Add(const std::string& entryId, int day, int minute, const std::string& text) {
    auto comment = std::make_unique<TCommentData>();
    comment->Id = NextId();
    comment->Day = day;
    comment->Minute = minute;
    comment->Text = text;
    comment->EntryId = entryId;
    // The list owns the comment; the pointer holds until that comment is deleted or the list is
    // loaded again.
    TCommentData* added = comment.get();
    FComments.push_back(std::move(comment));
    Modified = true;
    Save();
    return added;
}

std::vector<std::unique_ptr<TCommentData>>::iterator TCommentList::FindComment(int day, int minute, int id) {
    return std::ranges::find_if(FComments, [&](const auto& comment) {
        return comment->Day == day && comment->Minute == minute && comment->Id == id;
    });
}

// True means the comment was found, not that the file was written. An emptied text stays in the
// list, but the next Load drops that comment.
bool TCommentList::Change(int day, int minute, int id, const std::string& text) {
    const auto found = FindComment(day, minute, id);
    if (found == FComments.end())
        return false;
    (*found)->Text = text;
    Modified = true;
    Save();
    return true;
}

bool TCommentList::Delete(int day, int minute, int id) {
    const auto found = FindComment(day, minute, id);
    if (found == FComments.end())
        return false;
    FComments.erase(found);
    Modified = true;
    // When the last comment goes, Save removes the file.
    Save();
    return true;
}

} // namespace qelm
