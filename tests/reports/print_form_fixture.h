#pragma once
// A print form under test: settings in a sandbox, the window driven from the event loop while it
// runs modally, keys sent as the user types them.
#include "controls/zeq_label.h"
#include "platform/print/print_preview.h"
#include "platform/registry/registry.h"
#include "reports/print_form.h"
#include "tests/platform/print/test_pages.h"
#include "tests/support/temp_dir.h"
#include "ui/xelt_message.h"
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace qelm::test {

class TPrintFormFixture : public testing::Test {
protected:
    void SetUp() override {
        SetRegistryFolder(TRegScope::CurrentUser, (FDir / "config").string());
        SetRegistryFolder(TRegScope::LocalMachine, (FDir / "etc").string());
    }
    void TearDown() override {
        SetRegistryFolder(TRegScope::CurrentUser, "");
        SetRegistryFolder(TRegScope::LocalMachine, "");
    }

    // Execute, with `whileOpen` run once the pages are built; the form is cancelled afterwards
    // unless `whileOpen` closed it.
    bool RunExecute(TPrintForm& form, int orientation, const std::function<void()>& whileOpen) {
        auto* poll = new QTimer(&form);
        poll->setInterval(5);
        QObject::connect(poll, &QTimer::timeout, &form, [&form, poll, whileOpen] {
            if (!form.isVisible() || form.PrintPreview->State() != psReady ||
                form.PrintPreview->TotalPages() == 0)
                return;
            poll->stop();
            whileOpen();
            if (form.isVisible())
                form.SetModalResult(mrCancel);
        });
        poll->start();
        return form.Execute(nullptr, std::uint8_t(orientation));
    }

    // Closes the message box as soon as it shows; its lines go into `lines`.
    void CloseMessageBoxWhenShown(std::vector<std::string>& lines) {
        auto* poll = new QTimer(qApp);
        poll->setInterval(5);
        QObject::connect(poll, &QTimer::timeout, qApp, [poll, &lines] {
            if (!MsgBox.Form || !MsgBox.Form->isVisible())
                return;
            for (TZeqLabel* label : MsgBox.Form->Labels)
                if (label && label->isVisible())
                    lines.push_back(label->Caption());
            poll->deleteLater();
            MsgBox.CloseCurrent();
        });
        poll->start();
    }

    static void Type(QWidget* widget, const QString& text) {
        widget->setFocus();
        for (QChar ch : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(widget, &press);
        }
    }
    static void Press(QWidget* widget, Qt::Key key) {
        widget->setFocus();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(widget, &press);
    }

    TTempDir FDir;
};

} // namespace qelm::test
