/*
 * Asks for a file name to save under and lets the caller judge it while the dialog is still open.
 * TSaveDialog overrides accept, so a confirmation first passes the name to the caller's check, and
 * only a name that passes is stored in Chosen and closes the dialog. ExecuteSaveFileDialog then
 * copies Chosen out. With the hook set no dialog is built, and the check runs on the hook's name.
 */
#include "platform/shell/save_file_dialog.h"
#include "platform/shell/open_file_dialog.h"
#include <QFileDialog>

namespace qelm {

std::function<bool(const TSaveFileRequest& request, std::string& typed)> SaveFileDialogHook;

namespace {

// The file dialog that asks the caller before it closes.
class TSaveDialog : public QFileDialog {
public:
    TSaveDialog(QWidget* owner, const TSaveFileRequest& request,
                const std::function<bool(std::string&)>& canClose)
        : QFileDialog(owner, QString::fromStdString(request.Title),
                      QString::fromStdString(request.StartFolder)),
          FCanClose(canClose) {
        setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
        setAcceptMode(QFileDialog::AcceptSave);
        setFileMode(QFileDialog::AnyFile);
        setDefaultSuffix(QString::fromStdString(request.DefaultExtension));
        SetProgramFilters(*this, request.Filter);
        selectFile(QString::fromStdString(request.FileName));
        Label(QFileDialog::Accept, request.SaveCaption);
        Label(QFileDialog::Reject, request.CancelCaption);
        Label(QFileDialog::FileType, request.TypeLabel);
        Label(QFileDialog::FileName, request.NameLabel);
        Label(QFileDialog::LookIn, request.FolderLabel);
    }

    // Set in accept just before the dialog closes, so it is meaningful only after exec has
    // returned Accepted.
    std::string Chosen;

protected:
    void accept() override {
        const QStringList files = selectedFiles();
        if (files.isEmpty())
            return;
        std::string name = files.front().toStdString();
        // The check works on a copy and may rewrite it. That is why the copy is kept in Chosen:
        // selectedFiles would still give the name as typed.
        if (FCanClose && !FCanClose(name))
            return;
        Chosen = name;
        QFileDialog::accept();
    }

private:
    // An empty caption leaves Qt's own label in place.
    void Label(QFileDialog::DialogLabel label, const std::string& text) {
        if (!text.empty())
            setLabelText(label, QString::fromStdString(text));
    }

    std::function<bool(std::string&)> FCanClose;
};

} // namespace

bool ExecuteSaveFileDialog(QWidget* owner, const TSaveFileRequest& request,
                           const std::function<bool(std::string& fileName)>& canClose, std::string& chosen) {
    if (SaveFileDialogHook) {
        std::string typed;
        // A refusal ends the call here, as the hook is asked only once.
        if (!SaveFileDialogHook(request, typed) || (canClose && !canClose(typed)))
            return false;
        chosen = typed;
        return true;
    }
    TSaveDialog dialog(owner, request, canClose);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    chosen = dialog.Chosen;
    return true;
}

} // namespace qelm
