/*
 * Answers a segment's key from the current run, then from the cached answers, and calls the asker
 * only for a key not met before; StartDay resets the run but keeps the cache.
 */
#include "activityviews/segment_colours.h"

namespace qelm {

void TSegmentColours::StartDay(bool emptyFirstKeyShown) {
    // With true the run opens on the empty key, shown in colour 0, so leading keyless segments do
    // not reach the asker.
    FInRun = emptyFirstKeyShown;
    FRunKey.clear();
    FRun = {emptyFirstKeyShown, 0};
}

TKeyColour TSegmentColours::Next(const std::string& key) {
    if (FInRun && key == FRunKey)
        return FRun;
    TKeyColour answer;
    if (const auto found = FAnswers.find(key); found != FAnswers.end()) {
        answer = found->second;
    } else if (FAsk) {
        FAsk(key, answer.Shown, answer.Color);
        if (!answer.Shown)
            answer.Color = 0;
        FAnswers.emplace(key, answer);
    }
    FInRun = true;
    FRunKey = key;
    FRun = answer;
    return answer;
}

} // namespace qelm
