#pragma once
// The options dialog over an archive in a temporary folder, its settings in a registry sandbox
// and its messages recorded instead of shown.
#include "dialogs/optionen_form.h"
#include "tests/archive/archive_folder.h"
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qelm::test {

class TOptionsFixture : public TArchiveFolder {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new dialog with the recorders in place.
    void NewForm();
    // Execute with `whileOpen` run once the dialog shows; the dialog is cancelled afterwards
    // unless `whileOpen` closed it.
    bool Run(std::uint8_t category, const std::function<void()>& whileOpen = {});
    // Opens on a category and presses OK at once.
    bool RunOk(std::uint8_t category, const std::function<void()>& whileOpen = {});

    static void Type(QWidget* widget, const QString& text);
    static void Press(QWidget* widget, int key);
    static void MoveOver(QWidget* widget);
    static void ClickAt(QWidget* widget, QPoint p);

    std::unique_ptr<TOptionenForm> Form;
    TOptionsChanges Changes;
    std::vector<std::string> Errors, Warnings, Infos, Questions, HelpTopics;
    std::deque<bool> Answers; // Yes when empty
};

} // namespace qelm::test
