// Entry of Qelm3: one instance per user, then the main window and its message loop.
#include "dialogs/calc_form.h"
#include "mainwindow/common/test_trace.h"
#include "mainwindow/frame/hobix_main_form_2934.h"
#include "platform/media/wave_player.h"
#include "platform/shell/desktop_opener.h"
#include "startup/entry/program_entry.h"
#include "startup/languages.h"
#include "startup/markup_literal.h"
#include "startup/tone_player.h"
#include "ui/opener_failures.h"
#include "ui/xelt_message.h"

#include <QApplication>

namespace {

// "The program must end because of an unexpected error. What was being done is not saved:"
constexpr int UnexpectedErrorText = 3793;

// The tones of the program go to the default audio output.
class TAudioOutput final : public qelm::TSoundSink {
public:
    void Play(std::span<const std::uint8_t> wave) override { qelm::PlayWaveFromMemory(wave); }
};

} // namespace

int main(int argc, char** argv) {
    TAudioOutput audio;
    qelm::SetSoundSink(&audio);
    qelm::ShowUnhandledError = [](const std::string& error) {
        qelm::MsgBox.ShowError(qelm::LangText(UnexpectedErrorText) + "|" + qelm::LabelLiteral(error),
                               nullptr);
    };
    qelm::ShowStartFailure = [](const std::string& text) { qelm::MsgBox.ShowError(text, nullptr); };
    return qelm::ProgramEntry(argc, argv, qelm::MainWindowClassName, [] {
        qelm::InstallWindowTrace();
        const auto opener = qelm::TellOpenerFailures();
        qelm::THobixMainForm_2934 mainForm;
        qelm::HobixMainForm = &mainForm;
        qelm::TCalcForm calculator;
        qelm::CalcForm = &calculator;
        mainForm.StartUp();
        // A halt before the loop runs has no loop to leave.
        if (!qelm::ProgramHalted)
            QApplication::exec();
    });
}
