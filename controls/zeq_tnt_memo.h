#pragma once
// The framed Unicode memo of the editors' remark fields; TextUTF8 stores its
// lines as one line with backslash-n between them.
#include "controls/framed_edit_panel.h"
#include <QString>
#include <functional>
#include <string>

class QPlainTextEdit;

namespace qelm {

class TZeqTntMemo : public TFramedEditPanel {
public:
    explicit TZeqTntMemo(QWidget* owner);

    QPlainTextEdit* EditControl() const { return FMemo; }
    QString Text() const;
    void SetText(const QString& text);
    // Each line break becomes backslash + "n"; every other byte below 32 is dropped.
    std::string GetTextUTF8() const;
    // Each backslash + "n" becomes a line break.
    void SetTextUTF8(const std::string& text);
    void SetReadOnly(bool value);
    bool ReadOnly() const;

    std::function<void(QObject* sender)> OnChange;

private:
    QPlainTextEdit* FMemo;
};

} // namespace qelm
