/*
 * Converts one comment between its fields and the key lines of the comment file.
 */
#include "archive/comment_data.h"

#include "archive/record_file.h"

namespace qelm {

bool TCommentData::SetValue(std::string_view key, std::string_view value) {
    // Keys must arrive in lower case. A null pointer here means the key is not numeric; a number
    // that does not read leaves its field unchanged.
    int* number = key == "cid" ? &Id : key == "adt" ? &Day : key == "amn" ? &Minute : nullptr;
    if (number) {
        const std::optional<int> read = TryStrToInt(value);
        if (!read)
            return false;
        *number = *read;
    } else if (key == "com") {
        Text = value;
    } else if (key == "eid") {
        EntryId = value;
    }
    return true;
}

void TCommentData::WriteLines(std::vector<std::string>& lines) const {
    // The reader starts a new comment at this line, so it must come before the values.
    lines.emplace_back("<ZEQCOM>");
    AddValue(lines, "cid", Id);
    AddOptional(lines, "com", Text);
    AddOptional(lines, "adt", Day);
    AddOptional(lines, "amn", Minute);
    AddOptional(lines, "eid", EntryId);
}

} // namespace qelm
