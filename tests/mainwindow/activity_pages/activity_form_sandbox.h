#pragma once
// A configured main window over a data folder holding one generated driver card
// download and one vehicle unit download (both of March 2021), with its master
// lists loaded and every period set to all available data.

#include "controls/menu_item.h"
#include "controls/zeq_label.h"
#include "startup/languages.h"
#include "startup/registry_store.h"
#include "tests/fixtures/card_image_builder.h"
#include "tests/fixtures/vu_image_builder.h"
#include "tests/mainwindow/frame/main_form_sandbox.h"
#include "ui/xelt_message.h"

#include <QTimer>
#include <filesystem>
#include <fstream>

namespace qelm::test {

class TActivityFormSandbox : public TMainFormSandbox {
protected:
    static constexpr const char* CardDriverKey = "013_DF000001234560";

    void SetUp() override {
        TMainFormSandbox::SetUp();
        RegWriteBool("Configured", true);
        WriteFile("C_Files/CARD_0001.DDD", TCardImageBuilder{TCardImageBuilder::TypicalContents()}.Build());
        TVuImageBuilder vu;
        vu.Contents = TVuImageBuilder::TypicalContents();
        WriteFile("M_Files/VU_0001.DDD", vu.Build());
    }
    void TearDown() override {
        MsgBox.CloseCurrent();
        FForm.reset();
        Languages.reset();
        TMainFormSandbox::TearDown();
    }
    void WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
        const std::filesystem::path file = std::filesystem::path(Settings->DataFolder1) / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // The window on screen size with its lists filled by the main loop.
    THobixMainForm_2934& Loaded() {
        THobixMainForm_2934& form = Form();
        form.resize(1280, 800);
        form.show();
        TMainLoopState& state = form.Loop().StateForTests();
        state.FirstRunConfigPending = state.FirstBranchPending = state.SmartCardCheckPending = false;
        for (int tick = 0; tick < 4; ++tick)
            form.Loop().Tick();
        form.DriverInterval() = TIntervalChoice{};
        form.VehicleInterval() = TIntervalChoice{};
        return form;
    }
    template <class T> T& Child(const char* name) {
        T* child = Form().findChild<T*>(name);
        if (!child)
            throw std::runtime_error(std::string("no child ") + name);
        return *child;
    }
    // Runs the command and gives the text of the message box it shows, lines
    // joined by "|"; empty when none showed.
    static std::string ShownMessage(const std::function<void()>& command) {
        std::string shown;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!MsgBox.Form)
                return;
            for (const TZeqLabel* label : MsgBox.Form->Labels)
                if (label && !label->Caption().empty())
                    shown += (shown.empty() ? "" : "|") + label->Caption();
            MsgBox.CloseCurrent();
        });
        poll.start(10);
        command();
        return shown;
    }
    // Runs the command and, once its message box shows, hands the box to `answer` and closes it.
    static void AnswerMessage(const std::function<void()>& command, const std::function<void()>& answer) {
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!MsgBox.Form)
                return;
            answer();
            MsgBox.CloseCurrent();
        });
        poll.start(10);
        command();
    }
    bool Ticked(const char* item) { return test::MenuItem(Form(), item)->Checked; }
};

} // namespace qelm::test
