#pragma once
// The keyboard date entry of the date fields: typed in the date format or a
// short form, committed on Enter and on leaving, reported once per new date.
#include "controls/date_box.h"

namespace qelm {

class TZeq_DatEdit : public TDateBox {
public:
    explicit TZeq_DatEdit(QWidget* owner);

    void SetADate(double value) override;
    double LastReported() const { return FLastReported; }
    // What leaving the box does: commit with the exit rule, then OnExit.
    void ExitProcessing();

    std::function<void()> OnReturn;
    std::function<void(double)> OnDateChanged;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // On Enter an unparsable text stays as typed; on leaving the last date comes back.
    void Commit(bool enter);

    double FLastReported = 0;
};

} // namespace qelm
