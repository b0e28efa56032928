#pragma once

// How the use lists colour their bars by whose they are (the vehicle of a driver's activity, the
// driver of a vehicle's): each key's colour asked once a refresh, a run of segments of one key
// asking not at all.

#include "platform/ui/color.h"

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>

namespace qelm {

struct TKeyColour {
    bool Shown = false;
    TColor Color = 0;
};

class TSegmentColours {
public:
    using TAsk = std::function<void(const std::string& key, bool& shown, TColor& color)>;

    // Without anyone to ask no key shows.
    explicit TSegmentColours(TAsk ask) : FAsk(std::move(ask)) {}

    // A new day's run of keys; with emptyFirstKeyShown a day that starts without a key shows its
    // segments uncoloured until a key comes.
    void StartDay(bool emptyFirstKeyShown);
    // The colour of the next segment's key; a key not shown has colour 0.
    TKeyColour Next(const std::string& key);

private:
    TAsk FAsk;
    std::unordered_map<std::string, TKeyColour> FAnswers;
    bool FInRun = false;
    std::string FRunKey;
    TKeyColour FRun;
};

// Colours one day's segments: every segment hidden first, one that lasts shown in its key's colour
// when its key and its kind are shown.
template <class TNodes, class TIsSegment, class TKeyOf, class TKindShown>
void ColourDaySegments(TSegmentColours& colours, const TNodes& nodes, TIsSegment isSegment, TKeyOf keyOf,
                       TKindShown kindShown) {
    for (const auto& node : nodes) {
        const auto& e = *node->Entry;
        if (!isSegment(e))
            continue;
        node->Visible = false;
        node->Tag = 0;
        if (e.DurationSeconds <= 0)
            continue;
        const TKeyColour answer = colours.Next(keyOf(*node));
        node->Visible = answer.Shown && kindShown(e.Kind);
        node->Tag = static_cast<std::int32_t>(answer.Color);
    }
}

} // namespace qelm
