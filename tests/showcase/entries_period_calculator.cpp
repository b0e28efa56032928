// The period dialog on a from-month with its to-month, and the time calculator after 8 × 5 with
// minus 1:30:00 in its memory.
#include "dialogs/calc_form.h"
#include "dialogs/interval_form.h"
#include "platform/rtl/date_time.h"
#include "tests/showcase/showcase.h"

namespace qelm::showcase {
namespace {

QImage RenderIntervalForm() {
    return GrabModal([] {
        TIntervalChoice choice;
        choice.Kind = 2;
        choice.FromDate = EncodeDate(2026, 3, 1);
        choice.ToDate = EncodeDate(2026, 9, 30);
        choice.HasToDate = true;
        choice.Year = 2026;
        TIntervalForm form;
        form.Execute(nullptr, choice, EncodeDate(2026, 12, 15));
    });
}

QImage RenderTimeCalculator() {
    TCalcForm form;
    TTimeCalculator& calc = form.Calculator();
    for (const char key : std::string("1:30M-C8*5"))
        calc.PressKey(key);
    form.ButtonCommand(9999 - CalcKeyEquals);
    return GrabWidget(form);
}

QELM_SHOWCASE_ENTRY("interval-form", RenderIntervalForm);
QELM_SHOWCASE_ENTRY("time-calculator", RenderTimeCalculator);

} // namespace
} // namespace qelm::showcase
