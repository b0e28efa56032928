#pragma once

// The detail strip under a use list: the moment under the mouse, then the activity there with its
// duration, begin, end and whose it is, each label placed after the last one that holds a text.

#include <string>

namespace qelm {

class TJaqoLabel;
class TZeqLabelBase;

// The texts after the moment; empty ones leave their labels blank.
struct TUseDetail {
    std::string Activity;
    std::string Duration;
    std::string Begin;
    std::string End;
    std::string Whose;
};

// The name of an activity kind (break, availability, work, driving, unknown) of so many minutes
// with its duration, begin and end.
TUseDetail ActivityDetail(int kind, int startMinute, int minutes);

struct TUseDetailStrip {
    TZeqLabelBase* DateTime = nullptr;
    TZeqLabelBase* Activity = nullptr;
    TZeqLabelBase* Duration = nullptr;
    TZeqLabelBase* Begin = nullptr;
    TZeqLabelBase* End = nullptr;
    TJaqoLabel* Whose = nullptr;

    // The strip works only when all its labels are there.
    bool Complete() const;
    // The moment as date and time, then the detail.
    void Show(double moment, const TUseDetail& detail) const;
    // The strip's invitation, less its second half while something is selected; nothing without rows.
    void Clear(bool anyRow, bool anySelected) const;
};

} // namespace qelm
