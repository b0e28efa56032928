/*
 * Turns an activity into display texts and lays them out as one row of labels. ActivityDetail
 * leaves the last text, Whose, empty. Show uses every label unchecked, so Complete must hold
 * before it is called, while Clear accepts missing labels.
 */
#include "activityviews/use_detail_strip.h"

#include "controls/jaqo_label.h"
#include "controls/zeq_label.h"
#include "platform/rtl/date_time.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include "startup/tacho_time.h"

#include <initializer_list>

namespace qelm {
namespace {

std::string ActivityName(int kind, int minutes) {
    switch (kind) {
    case 3:
        return LangText(1095);
    case 2:
        return LangText(1097);
    case 1:
        return LangText(1098);
    case 0:
        // A break of 59 minutes takes text 1096, one of 60 or more text 1458.
        return LangText(minutes < 60 ? 1096 : 1458);
    default:
        return LangText(1405);
    }
}

} // namespace

TUseDetail ActivityDetail(int kind, int startMinute, int minutes) {
    // The end is not wrapped at midnight: a start at 1400 lasting 100 minutes passes 1500 on.
    return {ActivityName(kind, minutes), LangText(1100) + ": " + MinutesToHourText(minutes, 4),
            LangText(1693) + ": " + MinutesToHourText(startMinute, 4),
            LangText(1694) + ": " + MinutesToHourText(startMinute + minutes, 4), {}};
}

bool TUseDetailStrip::Complete() const {
    return DateTime && Activity && Duration && Begin && End && Whose;
}

void TUseDetailStrip::Show(double moment, const TUseDetail& detail) const {
    DateTime->SetCaption(FormatDateTime(DateFormatText, moment) + " - " + FormatDateTime(TimeFormatText, moment));
    Activity->SetCaption(detail.Activity);
    Duration->SetCaption(detail.Duration);
    Begin->SetCaption(detail.Begin);
    End->SetCaption(detail.End);
    Whose->SetCaptionUTF8(detail.Whose);
    const TZeqLabelBase* previous = DateTime;
    for (TZeqLabelBase* next : {Activity, Duration, Begin, End}) {
        // An empty label takes a position but no room, and the next one lands on the same x. With
        // Activity at 100 and 50 wide, an empty Duration goes to 166 and so does Begin.
        next->move(previous->Caption().empty() ? previous->x() : previous->x() + previous->width() + 16, next->y());
        previous = next;
    }
    Whose->move(previous->Caption().empty() ? previous->x() : previous->x() + previous->width() + 16, Whose->y());
}

void TUseDetailStrip::Clear(bool anyRow, bool anySelected) const {
    if (DateTime) {
        std::string text;
        if (anyRow) {
            text = LangText(3024);
            // The second half is added only while rows exist and nothing is selected.
            if (!anySelected)
                text += " " + LangText(3025);
        }
        DateTime->SetCaption(text);
    }
    for (TZeqLabelBase* label : {Activity, Duration, Begin, End})
        if (label) {
            label->SetCaption(std::string());
            // Blank labels wait at the left edge; the next Show places them again, starting from
            // DateTime, which is never moved.
            label->move(0, label->y());
        }
    if (Whose) {
        Whose->SetCaptionUTF8({});
        Whose->move(0, Whose->y());
    }
}

} // namespace qelm
