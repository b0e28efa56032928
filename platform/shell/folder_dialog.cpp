/*
 * Asks for a folder through the hook or through Qt's own dialog, whose labels are replaced by the
 * caller's captions before it is shown. In the dialog path the result is written only after a
 * confirmation with a selection.
 */
#include "platform/shell/folder_dialog.h"
#include <QFileDialog>
#include <QToolButton>

namespace qelm {

std::function<bool(const std::string& start, std::string& chosen)> FolderDialogHook;

namespace {

QString Plain(const std::string& caption) {
    return QString::fromStdString(caption);
}

// QFileDialog has no setter for the new-folder button's text; it carries a tool tip only.
void CaptionNewFolderButton(QFileDialog& dialog, const QString& caption) {
    // The button is found by the object name it has inside Qt's dialog. When there is no such
    // child, nothing is changed.
    if (auto* button = dialog.findChild<QToolButton*>("newFolderButton")) {
        button->setToolTip(caption);
        button->setText(caption);
    }
}

} // namespace

bool ExecuteFolderDialog(QWidget* owner, const std::string& start, const TFolderDialogCaptions& captions,
                         std::string& chosen) {
    if (FolderDialogHook)
        return FolderDialogHook(start, chosen);
    QFileDialog dialog(owner, Plain(captions.Title), Plain(start));
    // This has to come before the button is looked up: newFolderButton is a widget of Qt's own
    // dialog, which a native one does not have.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::ShowDirsOnly);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setLabelText(QFileDialog::Accept, Plain(captions.Ok));
    dialog.setLabelText(QFileDialog::Reject, Plain(captions.Cancel));
    dialog.setLabelText(QFileDialog::LookIn, Plain(captions.FolderLabel));
    CaptionNewFolderButton(dialog, Plain(captions.NewFolder));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    chosen = dialog.selectedFiles().first().toStdString();
    return true;
}

} // namespace qelm
