/*
 * Fills the time, activity and comment fields shared by both kinds of day entry, keeping minutes
 * and seconds in step.
 */
#include "evaluation/event_entry.h"

#include "acquisition/file_records.h"
#include "archive/comment_data.h"

namespace qelm {

void TEventEntry::SetDuration(int seconds) {
    DurationSeconds = seconds;
    // Whole minutes: 119 seconds give 1.
    DurationMinutes = seconds / 60;
}

void TEventEntry::SetActivityChange(const TChangeData& change) {
    StartMinute = change.Minute;
    StartSecond = change.Minute * 60;
    SetDuration(change.Duration * 60);
    IsActivity = true;
    CoDriverSlot = change.CoDriverSlot ? 1 : 0;
    CardNotInserted = change.CardNotInserted;
    CrewOrKnown = change.CrewOrKnown;
    ManualEntry = change.CardNotInserted && change.CrewOrKnown;
}

void TEventEntry::SetComment(const TCommentData& comment) {
    // Days with the time as a fraction: minute 720 adds 0.5.
    Moment = comment.Day + comment.Minute / 1440.0;
    StartMinute = comment.Minute;
    StartSecond = comment.Minute * 60;
    CommentText = comment.Text;
    CommentId = comment.Id;
}

} // namespace qelm
