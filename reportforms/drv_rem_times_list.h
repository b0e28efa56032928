#pragma once
// The remaining-times list of the driver page's "Current Status" tab. Until its rows are built it
// is an empty paint box: loading, the legend and the print info change nothing, the printout
// draws nothing and no event fires.
#include <QWidget>
#include <functional>
#include <string>

namespace qelm {

class TDriverData;
class TDriverDetailsData;
class TPrintPreview;
class TScrollBox;

class TDrvRemTimesList : public QWidget {
public:
    explicit TDrvRemTimesList(QWidget* owner);

    void Clear() {}
    void LoadTimes(const TDriverData&, TDriverDetailsData&, bool /*atLastActivity*/) {}
    void SetShowLegend(bool) {}
    void SetPrintInfo(const std::string& /*firstNames*/, const std::string& /*surname*/,
                      const std::string& /*branchName*/) {}
    void BuildPages(TPrintPreview&) {}

    TScrollBox* ParentScrollBox = nullptr;

    std::function<void(const std::string& code, std::string& text)> OnGetCodeText;
    // yBelow: the hovered row's top plus 98 in view coordinates; yAbove: the mouse position.
    std::function<void(QWidget* scrollBox, int x, int yBelow, int yAbove, const std::string& text)>
        OnShowHint;
    std::function<void(QObject* sender)> OnHideHint;
    std::function<void(int day)> OnDayClick;
};

} // namespace qelm
