/*
 * Drives the options dialog from test code. SetUp prepares the data folders, stored settings and
 * reloaded lists before the first form is built, and Run queues a callback that acts on the form
 * while Execute is running. The form's message callbacks append to vectors owned by the fixture.
 * NewForm does not clear these, so messages from several dialogs add up unless a test clears them.
 */
#include "tests/dialogs/options_fixture.h"
#include "archive/company_table.h"
#include "archive/profiles_list.h"
#include "startup/settings.h"

namespace qelm::test {

void TOptionsFixture::SetUp() {
    TArchiveFolder::SetUp();
    Settings->EnsureDataFolders();
    Settings->Save();
    ProfilesList->Reload();
    CompanyTable->Reload();
    NewForm();
}

void TOptionsFixture::TearDown() {
    // The form is destroyed before the base class tears down what it set up first, the reverse of
    // the order of creation.
    Form.reset();
    TArchiveFolder::TearDown();
}

void TOptionsFixture::NewForm() {
    // Without this, make_unique would build the new form while the old one still exists.
    Form.reset();
    Form = std::make_unique<TOptionenForm>();
    Form->User = {[this](const std::string& text) { Errors.push_back(text); },
                  [this](const std::string& text) { Warnings.push_back(text); },
                  [this](const std::string& text) { Infos.push_back(text); },
                  [this](const std::string& text, bool) {
                      Questions.push_back(text);
                      // Answers are taken from the front, one per question: {false, true} refuses
                      // the first and accepts the second.
                      if (Answers.empty())
                          return true;
                      const bool answer = Answers.front();
                      Answers.pop_front();
                      return answer;
                  },
                  [this](const std::string& topic) { HelpTopics.push_back(topic); }};
}

bool TOptionsFixture::Run(std::uint8_t category, const std::function<void()>& whileOpen) {
    TOptionenForm* form = Form.get();
    // Queued before Execute because that call blocks; the timer fires from the event loop inside
    // it. Passing the form as context drops the callback if the form is destroyed first.
    QTimer::singleShot(0, form, [form, whileOpen] {
        if (whileOpen)
            whileOpen();
        if (form->isVisible())
            form->AbbruchKnopfClick();
    });
    return Form->Execute(nullptr, category, Changes);
}

bool TOptionsFixture::RunOk(std::uint8_t category, const std::function<void()>& whileOpen) {
    // A failed check can leave the dialog open after OK. Run's callback then cancels it, so the
    // test ends instead of hanging.
    return Run(category, [this, whileOpen] {
        if (whileOpen)
            whileOpen();
        if (Form->isVisible())
            Form->OKKnopfClick();
    });
}

void TOptionsFixture::Type(QWidget* widget, const QString& text) {
    widget->setFocus();
    for (QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &press);
    }
}

void TOptionsFixture::Press(QWidget* widget, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

void TOptionsFixture::MoveOver(QWidget* widget) {
    const QPoint local(widget->width() / 2, widget->height() / 2);
    QMouseEvent move(QEvent::MouseMove, local, widget->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

void TOptionsFixture::ClickAt(QWidget* widget, QPoint p) {
    // As in real Qt input, the press reports the left button as held and the release reports no
    // button held.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, p, widget->mapToGlobal(p), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
}

} // namespace qelm::test
