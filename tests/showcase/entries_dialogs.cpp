// The message box and the question dialog.
#include "controls/xelt_question.h"
#include "tests/showcase/showcase.h"
#include "ui/xelt_message.h"

namespace qelm::showcase {
namespace {

// Grabs the message box and the question dialog while they are open: each is started inside the
// callback given to GrabModal, because the call that shows it is the one to be pictured.
QImage RenderMessage() {
    return GrabModal([] {
        MsgBox.ShowInfo("The card file was archived.|It holds 365 days of activities.|Signatures: valid",
                        nullptr, true);
    });
}

QImage RenderQuestion() {
    return GrabModal([] {
        // The captions are passed by address, so the vector lives in the callback and lasts as
        // long as the Ask call. The fourth text belongs to no button; it is the line for not
        // asking again.
        const std::vector<std::string> captions{"&Yes", "&No", "&Cancel", "Don't ask this question again"};
        QuestionBox.Ask("Do you want to archive the card of|<b>Jana Novak</b> now?||The card was last "
                        "downloaded 28 days ago.",
                        3, nullptr, 0, 7, &captions, true);
    });
}

QELM_SHOWCASE_ENTRY("message", RenderMessage);
QELM_SHOWCASE_ENTRY("question", RenderQuestion);

} // namespace
} // namespace qelm::showcase
