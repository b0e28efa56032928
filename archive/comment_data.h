#pragma once

#include <string>

namespace qelm {

// One comment on a point of a driver's or a vehicle's activity log.
struct TCommentData {
    int Id = 0; // unique within the owner's list, 1 and up
    std::string Text;
    int Day = 0; // day number
    int Minute = 0;
    std::string EntryId; // key of the log entry the comment is attached to
};

} // namespace qelm
