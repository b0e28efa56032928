#pragma once

// What the driver and the vehicle editor share: the borderless frame with its title bar, the
// header group with the photo box, four pages under tabs, the hint line, OK and Cancel with their
// keys, the field colours, the date fields and the photo kept until OK.

#include "archive/photo_bitmap.h"
#include "controls/jaqo_edit.h"
#include "platform/ui/color.h"
#include "platform/ui/form.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

class QStackedWidget;

namespace qelm {

class TZeqBottomPanel;
class TZeqButton;
class TZeqComboBox;
class TZeqDateEdit;
class TZeqGroupBox;
class TZeqLabel;
class TZeqPageControl;
class TZeqSimpleTitlePanel;
class TZeqVButton;

bool EditorOpen(const char* className);
// WM_ACTIVATE (active) to the owner, when there is one.
void PostActivate(QWidget* owner);

// The printable ASCII characters without the blank, 33 to 127.
TCharSet PrintableAscii();
TCharSet DigitsOnly();
// An edit's normal and focused colour, a list's colour and disabled colour.
void SetFieldColor(TJaqoEdit* edit, TColor color);
void SetListColor(TZeqComboBox* list, TColor color);
// The integer of a number field, `empty` when it holds no digits.
int NumberOf(const TJaqoEdit* edit, int empty);
// Trimmed, as UTF-8.
std::string TrimmedText(const TJaqoEdit* edit);

// The keys of the master-data editors: Enter on the focused, enabled OK confirms, Escape cancels
// while Cancel is enabled, F1 asks for the help page. True for these three keys.
struct TEditorKeys {
    QWidget* Focus;
    const QWidget* Ok;
    const QWidget* Cancel;
    std::function<void()> Confirm, Abort, Help;
};
bool HandleEditorKey(int key, const TEditorKeys& keys);

// The picture of a record, drawn stretched to its box.
class TPhotoBox : public QWidget {
public:
    using QWidget::QWidget;
    TPhotoBitmap Picture;

protected:
    void paintEvent(QPaintEvent*) override;
};

class TMasterDataEditor : public TForm {
public:
    TMasterDataEditor(int clientWidth, int clientHeight, int photoWidth, const char* className,
                      const char* helpTopic);
    ~TMasterDataEditor() override;

    void AbbruchKnopfClick();
    virtual void OKKnopfClick() = 0;
    // Runs the picture dialog; a later cancelled one keeps an earlier change.
    void ChangePhotoButtonClick();
    // The page and its tab.
    void ShowPage(int index);

    // Opens a help page; the program's help unless replaced.
    std::function<void(QWidget* owner, const std::string& topic)> OnShowHelp;
    // The picture dialog over the editor; true when it changed the picture.
    std::function<bool(QWidget* owner, TPhotoBitmap& picture)> OnSelectPicture;

    TZeqSimpleTitlePanel* TitleBar;
    TZeqGroupBox* HeaderGroup;
    TPhotoBox* FotoImage;
    TZeqVButton* ChangePhotoButton;
    TZeqPageControl* PageControl;
    QStackedWidget* Notebook;
    TZeqLabel* HintLabel;
    TZeqBottomPanel* ButtonPanel;
    TZeqButton *OKKnopf, *AbbruchKnopf;

    bool Accepted = false;
    int EditMode = 0;
    bool PhotoChanged = false;

protected:
    QWidget* Page(int index) const;
    TZeqLabel* NewLabel(QWidget* parent, int left, int top);
    // A label showing the text of the number and the suffix once the language is applied.
    TZeqLabel* AddLabel(QWidget* parent, int left, int top, int text, const std::string& suffix = ":");
    TJaqoEdit* NewEdit(QWidget* parent, int left, int top, int width, int maxLength);
    TJaqoEdit* NewNumberEdit(QWidget* parent, int left, int top, int width, int maxLength);
    TZeqComboBox* NewList(QWidget* parent, int left, int top, int width);
    // Range and names of a date field; a today button when asked.
    TZeqDateEdit* NewDateEdit(QWidget* parent, int left, int top, bool todayButton);

    // Frame captions, tab captions and the hint line.
    void ApplyFrameLanguage(const std::vector<int>& tabs, int hint, int group);
    // The date format and today caption on every date field.
    void ApplyDateFormat();
    // Empties the field and sets its range.
    void ResetDate(TZeqDateEdit* field, double minDate, double maxDate);
    // Shows a stored date; the field clamps it to its range.
    void LoadDate(TZeqDateEdit* field, double stored);
    // The date to store: the loaded value while the field still shows it, else what it shows.
    double StoredDate(TZeqDateEdit* field) const;
    bool DateTouched(TZeqDateEdit* field) const;

    void LoadPhoto(const std::string& key);
    void SavePhoto(const std::string& key);
    // Placement, first activation and the modal run; false when an editor of the class is open.
    bool RunModal(QWidget* owner);
    void Refuse(int text, QWidget* control);
    virtual void FocusFirstField() = 0;

    bool FormShortCut(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent*) override;

private:
    struct TTextLabel {
        TZeqLabel* Label;
        int Text;
        std::string Suffix;
        int Top;
    };
    struct TLoadedDate {
        double Stored = 0;
        double Shown = 0;
    };
    const char* FClassName;
    const char* FHelpTopic;
    std::vector<TTextLabel> FLabels;
    std::vector<TZeqDateEdit*> FDateFields;
    std::map<const TZeqDateEdit*, TLoadedDate> FLoadedDates;
    bool FFirstActivation = false;
    bool FPictureOpen = false;
};

// One editor for one call: false at once while one of its class is open; a confirmed new record is
// handed back in `created`. WM_ACTIVATE is posted to the owner once the editor is gone.
template <class TEditor, class TRecord, class TBranch>
bool RunEditorOnce(QWidget* owner, TRecord* record, const TBranch* branch, std::unique_ptr<TRecord>& created,
                   std::unique_ptr<TRecord> TEditor::*newRecord) {
    if (EditorOpen(TEditor::ClassName))
        return false;
    bool confirmed = false;
    {
        TEditor form;
        confirmed = form.Execute(owner, record, branch);
        created = std::move(form.*newRecord);
    }
    PostActivate(owner);
    return confirmed;
}

} // namespace qelm
