#pragma once
// The remaining-times list of the driver page's "Current Status" tab: remaining driving, rest and
// working times as bars, the 16-week working-hours chart and the 8-week infringement chart. The
// rows live in TRemTimesRows; this widget paints them and forwards the mouse.
#include "reportforms/rem_times_rows.h"

#include <QWidget>
#include <functional>
#include <string>

namespace qelm {

class TCanvas;
class TDriverData;
class TDriverDetailsData;
class TPrintPreview;
class TScrollBox;

class TDrvRemTimesList : public QWidget {
    Q_OBJECT
public:
    explicit TDrvRemTimesList(QWidget* owner);

    void Clear();
    void LoadTimes(const TDriverData& driver, TDriverDetailsData& details, bool atLastActivity);
    // The rest-time figures themselves, as LoadTimes takes them from the details.
    void LoadRestTimes(const TRestTimesData& rest, bool atLastActivity);
    void SetShowLegend(bool show);
    void SetPrintInfo(const std::string& firstNames, const std::string& surname,
                      const std::string& branchName);
    void BuildPages(TPrintPreview& preview);

    const TRemTimesRows& Rows() const { return FRows; }
    const std::string& LastHint() const { return FLastHint; }

    TScrollBox* ParentScrollBox = nullptr;

    std::function<void(const std::string& code, std::string& text)> OnGetCodeText;
    // yBelow: the hovered row's top plus 98 in view coordinates; yAbove: the mouse position.
    std::function<void(QWidget* scrollBox, int x, int yBelow, int yAbove, const std::string& text)>
        OnShowHint;
    std::function<void(QObject* sender)> OnHideHint;
    std::function<void(int day)> OnDayClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    std::string Caption(const TRemRow& row) const;
    void UpdateSize();
    void HideHint();
    void PaintRow(TCanvas& c, int index, int top);
    void PaintInfo(TCanvas& c, int top);
    void PaintHeading(TCanvas& c, const TRemRow& row, int top, int offset);
    void PaintBar(TCanvas& c, const TRemRow& row, int top);
    void PaintWorkChart(TCanvas& c, const TRemListEntry& e, int top);
    void PaintCountChart(TCanvas& c, const TRemListEntry& e, int top);

    TRemTimesRows FRows;
    std::string FLastHint;
    const TDriverEventData* FHoveredInfringement = nullptr;
    std::string FPrintFirstNames, FPrintSurname, FPrintBranch;
};

} // namespace qelm
