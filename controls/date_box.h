#pragma once
// What the keyboard date entry and the interval box share: a frameless one-line
// box holding a whole-day date within its limits, shown in one of four formats.
#include "controls/date_text.h"
#include "platform/ui/color.h"
#include <QLineEdit>
#include <functional>
#include <string>

namespace qelm {

class TDateBox : public QLineEdit {
public:
    explicit TDateBox(QWidget* owner);

    double ADate() const { return FADate; }
    // Truncated to a whole day; 0 clears the box. Reports nothing.
    virtual void SetADate(double value) = 0;
    double MinDate() const { return FMinDate; }
    double MaxDate() const { return FMaxDate; }
    void SetMinDate(double value);
    void SetMaxDate(double value);
    int MaxYear() const { return FMaxYear; }
    // The box holds no date: its trimmed text is empty or "0".
    bool Empty() const { return FEmpty; }
    TDateOrder Order() const { return FFormat.Order; }
    const std::string& DateFormat() const { return FFormat.Format; }
    // Takes one of the four formats for the program's date format and shows the date in it.
    void SetDateText(const std::string& programFormat);
    void Clear();

    void SetColor(TColor color);
    void SetFontColor(TColor color);

    std::function<void()> OnEnter;
    std::function<void()> OnExit;

protected:
    // value within the limits.
    double Limited(double value) const;
    // Stores the date and shows text for it; an empty text for 0.
    void Show(double date, const std::string& text);
    void focusInEvent(QFocusEvent* event) override;

private:
    void SetPaletteColor(QPalette::ColorRole role, TColor color);

    double FADate = 0;
    double FMinDate;
    double FMaxDate;
    int FMaxYear = 9999;
    bool FEmpty = true;
    TDateFormat FFormat;
};

} // namespace qelm
