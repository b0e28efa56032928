#pragma once
// A dialog of this folder that the user sizes and maximises: a title panel with the maximise
// button, a button strip at the bottom with the size grip, and its size kept in the registry.
#include "chrome/dialog_form.h"
#include <string>

namespace qelm {

class TXeltSizeGrip;
class TZeqBottomPanel;
class TZeqSimpleTitlePanel;

class TSizableDialog : public TDialogForm {
public:
    void Maximize();
    void Restore();
    bool IsMaximized() const { return FMaximized; }
    // A stored column width: negative gives 75; the first column is cut to 1000, a later one
    // above 500 falls back to 75.
    static int ReadColumnWidth(const std::string& value, int current, bool firstColumn);

    TZeqSimpleTitlePanel* TitlePanel;
    TZeqBottomPanel* BottomPanel;
    TXeltSizeGrip* SizeGrip;

protected:
    TSizableDialog(int minWidth, int minHeight);
    // A double click on the title panel switches between maximised and restored.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Reads the size from two registry values; each is raised to the minimum and cut to `maxWidth`
    // or `maxHeight`.
    void LoadSize(const std::string& widthValue, const std::string& heightValue, int defaultWidth,
                  int defaultHeight, int maxWidth, int maxHeight);
    void SaveSize(const std::string& widthValue, const std::string& heightValue) const;

private:
    int FMinWidth, FMinHeight;
    bool FMaximized = false;
    QRect FRestoreBounds;
};

} // namespace qelm
