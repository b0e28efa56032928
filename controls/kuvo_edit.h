#pragma once
// The framed single-line edit, optionally with cut corners.
#include "controls/framed_edit_panel.h"
#include <QPoint>
#include <QString>
#include <functional>

class QLineEdit;

namespace qelm {

class TKuvoEdit : public TFramedEditPanel {
public:
    explicit TKuvoEdit(QWidget* owner);

    QLineEdit* EditControl() const { return FEdit; }
    QString Text() const;
    void SetText(const QString& text);
    // Not 0: the text is shown masked.
    void SetPasswordChar(char16_t value);
    char16_t PasswordChar() const { return FPasswordChar; }
    void SetMaxLength(int value);
    void SetReadOnly(bool value);
    // The corners are cut out of the window shape.
    void SetRounded(bool value);
    bool Rounded() const { return FRounded; }

    std::function<void(QObject* sender)> OnChange;
    // Mouse moves over the inner edit, in the edit's coordinates, with the panel as sender.
    std::function<void(QObject* sender, QPoint position)> OnMouseMove;

protected:
    void PaintFrame(TCanvas& canvas) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateRegion();

    QLineEdit* FEdit;
    char16_t FPasswordChar = 0;
    bool FRounded = false;
};

} // namespace qelm
