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
    // At most that many characters (0: no limit); typing beyond is refused, a paste cut to the room left.
    void SetMaxLength(int value) { FMaxLength = value; }
    int MaxLength() const { return FMaxLength; }

    std::function<void(QObject* sender)> OnChange;

private:
    void CutToMaxLength(int position, int added);

    QPlainTextEdit* FMemo;
    int FMaxLength = 0;
};

} // namespace qelm
