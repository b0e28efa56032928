#pragma once
// The head above each of the main window's record lists: the list's name, how
// many rows show of how many, and a search box that reports its text at once.
#include "platform/ui/font.h"
#include <QWidget>
#include <functional>
#include <string>

namespace qelm {

class TJaqoEdit;

class TDataListCaptionBar : public QWidget {
    Q_OBJECT
public:
    explicit TDataListCaptionBar(QWidget* owner);

    // 0 drivers, 1 vehicles, anything else branches.
    void SetListKind(int kind);
    int ListKind() const { return FListKind; }
    void ApplyLanguage();
    void SetShownCount(int value);
    void SetTotalCount(int value);
    // The search text, UTF-8; putting it in the box reports nothing.
    void SetSearchText(const std::string& value);
    const std::string& SearchText() const { return FSearchText; }
    void Clear();
    // Hands the focus to the search box.
    void SetFocus();
    const std::string& Title() const { return FTitle; }
    // The count line as drawn.
    std::string CountLine() const;
    TJaqoEdit& SearchEdit() { return *FSearchEdit; }

    std::function<void(const std::string& searchText)> OnSearchChanged;

    TFont Font{"Tahoma", 10, 0, clWhite};

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SearchEditChange();
    void SearchEditEnter();
    void SearchEditExit();
    void SetEditFontColor(TColor color);

    int FShownCount = 0;
    int FTotalCount = 0;
    TJaqoEdit* FSearchEdit;
    QString FLastText;
    std::string FTitle;
    std::string FCountFormat = "%d of %d displayed";
    std::string FSearchText;
    int FListKind = 0;
    bool FHintShown = false;
};

} // namespace qelm
