#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qelm {

// One comment on a point of a driver's or a vehicle's activity log.
struct TCommentData {
    // One value of the comment file; false for an id, day or minute that is no decimal integer.
    // Other keys are ignored.
    bool SetValue(std::string_view key, std::string_view value);
    // Appends the comment's block, its "<ZEQCOM>" line first.
    void WriteLines(std::vector<std::string>& lines) const;
    void Clear() { *this = TCommentData(); }

    int Id = 0; // unique within the owner's list, 1 and up
    std::string Text;
    int Day = 0; // day number
    int Minute = 0;
    std::string EntryId; // key of the log entry the comment is attached to
};

} // namespace qelm
