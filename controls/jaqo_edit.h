/*
 * Holds one line of text in FText, and the caret, selection and view together in one TEditState,
 * so that NoteState can hand the history a whole snapshot instead of loose fields. Keys, mouse and
 * input methods come in through the Qt overrides, while the private helpers work on the text and
 * that state. Text is placed in pixels between XL and XR and can be measured outside a paint,
 * because the box keeps a canvas for it. Selection positions are counted from 0 in the public
 * SelStart but from 1 inside, so check the base before mixing them.
 */
#pragma once
// The text box of the whole program: one self-drawn line of Unicode text with
// its own caret, selection, horizontal scrolling, undo, clipboard, empty-text
// hint, unit text, magnifier, password character and character filter.
// Positions count UTF-16 units, but no step ever splits a surrogate pair.
#include "controls/edit_undo.h"
#include "platform/ui/align.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/font.h"
#include <QTimer>
#include <QWidget>
#include <bitset>
#include <functional>
#include <initializer_list>
#include <string>

namespace qelm {

class TCanvas;

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

inline constexpr TColor clWindow = clWhite;
inline constexpr TColor clWindowText = clBlack;

// A set of 8-bit character codes; empty lets every character through.
using TCharSet = std::bitset<256>;
TCharSet CharRange(unsigned char first, unsigned char last);

// There is no Q_OBJECT here, so the box reports through std::function members, and signals or
// slots added to the class would need that macro first.
class TJaqoEdit : public QWidget {
public:
    explicit TJaqoEdit(QWidget* owner);
    // Declared here and defined where TCanvas is complete: FMeasure is a unique_ptr to a type that
    // this header only forward-declares, and deleting it needs the full type.
    ~TJaqoEdit() override;

    QString Text() const { return FText; }
    void SetText(const QString& text);
    std::string TextUTF8() const;
    void SetTextUTF8(const std::string& text);

    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int value);
    bool ReadOnly() const { return FReadOnly; }
    // Just stores the flag: no repaint and no change to the text or the selection.
    void SetReadOnly(bool value) { FReadOnly = value; }
    bool AutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool value) { FAutoSelect = value; }
    bool TabOnEnter() const { return FTabOnEnter; }
    void SetTabOnEnter(bool value) { FTabOnEnter = value; }
    TEditCharCase CharCase() const { return FCharCase; }
    void SetCharCase(TEditCharCase value);
    bool HideSelection() const { return FHideSelection; }
    void SetHideSelection(bool value);
    QChar PasswordChar() const { return FPasswordChar; }
    void SetPasswordChar(QChar value);
    QString EmptyText() const { return FEmptyText; }
    void SetEmptyText(const QString& value);
    QString UnitText() const { return FUnitText; }
    void SetUnitText(const QString& value);
    // FInnerLeft already contains the room for the search image, so it is taken off again here.
    // With the image on and FInnerLeft at 19, the caller gets 19 - 15 = 4.
    int LeftIndent() const { return FShowSerchImage ? FInnerLeft - SearchIndent : FInnerLeft; }
    void SetLeftIndent(int value);
    int RightIndent() const { return FRightIndent; }
    void SetRightIndent(int value);
    bool ShowSerchImage() const { return FShowSerchImage; }
    void SetShowSerchImage(bool value);
    TAlignment TextAlignment() const { return FTextAlignment; }
    void SetTextAlignment(TAlignment value);
    // Text already in the box is not filtered again when the set changes.
    void SetValidChars(const TCharSet& chars) { FValidChars = chars; }
    const TCharSet& ValidChars() const { return FValidChars; }

    // The order must match the initialiser of FColors, since the value is used directly as the
    // array index.
    enum TColorIndex {
        ciNormal,
        ciFocused,
        ciDisabled,
        ciSelection,
        ciNormalBorder,
        ciFocusedBorder,
        ciDisabledBorder,
        ciSelectionFont
    };
    TColor ColorByIndex(TColorIndex index) const { return FColors[index]; }
    void SetColorByIndex(TColorIndex index, TColor value);
    // Indexes FFonts in the same way, so a new font needs an entry in both places.
    enum TFontIndex { fiFont, fiDisabled, fiEmpty };
    const TFont& FontByIndex(TFontIndex index) const { return FFonts[index]; }
    void SetFontByIndex(TFontIndex index, const TFont& font);

    // Caret and view, as the history records them.
    const TEditState& State() const { return FState; }
    int CaretIndex() const { return FState.CaretIndex; }
    int CaretX() const { return FState.CaretX; }
    int CaretY() const { return FCaretY; }
    int CaretHeight() const { return FCaretHeight; }
    bool CaretShown() const { return FCaretShown; }
    // The 0-based start and the length of the selection; 0, 0 without one.
    int SelStart() const;
    int SelLength() const;
    // Puts the caret at index, clamped to the text, clears the selection and scrolls the caret into view.
    void SetCaretIndex(int index);
    // XL and XR bound the text area. With the default indents, no unit text and a width of 100
    // they are 5 and 95, which leaves Available at 90. In a very narrow box XR falls below XL and
    // Available turns negative.
    int XL() const { return FInnerLeft + 1; }
    int XR() const { return width() - FRightIndent - FUnitWidth - 1; }
    // The tooltip: the text, or the empty text, in UTF-8; empty when no tooltip may show.
    std::string HintText() const;

    void Copy();
    void Cut();
    void Paste();
    void SelectAll();
    void Undo();
    void Redo();

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    // These callbacks start out empty, and calling an empty std::function throws, so test one
    // before calling it.
    std::function<void()> OnChange;
    std::function<void()> OnReturnPressed;
    std::function<void(int selStart, int selLength)> OnSelectionChanged;
    // Screen coordinates.
    std::function<void(int x, int y)> OnContextMenu;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    static constexpr int SearchIndent = 15;

    bool HandleKey(int key, Qt::KeyboardModifiers modifiers);
    bool HandlesShortcut(const QKeyEvent* event) const;
    void TypeText(const QString& text);
    void TypeChar(const QString& c);

    // Boundaries lie between UTF-16 units. With a surrogate pair in units 0 and 1, boundary 1 is
    // no valid stop, and a step from 0 has to land on 2.
    int Next(int boundary) const;
    int Prev(int boundary) const;
    QString Shown(const QString& s) const;
    int WidthOf(const QString& s) const;
    // Width of the units from from up to but not including to. Keep from <= to, because
    // QString::mid reads a length of -1 as the whole rest of the text.
    int Span(int from, int to) const { return WidthOf(FText.mid(from, to - from)); }
    int Available() const { return XR() - XL(); }
    int W30() const;
    int W70() const;
    // 1-based index of the first character from which the rest of the text fits.
    int FirstFitting() const;
    // The number of units of the largest run 1..n that fits.
    int LastFitting() const;
    int CollectBefore(int limit);
    int CollectAfter(int limit);
    bool IsWordBoundaryStop(int boundary) const;

    void MoveLeft(bool shift, bool ctrl, bool noMargin);
    void MoveRight(bool shift, bool ctrl, bool noMargin);
    void MoveHome(bool shift);
    void MoveEnd(bool shift);
    void ExtendSelection(bool shift, int oldIndex);
    void ClearSelection();
    void FireSelection();
    // Needs both a length and an anchor; an anchor of 0 means no selection, whatever SelLength
    // holds.
    bool HasSelection() const { return FState.SelLength != 0 && FState.SelAnchor > 0; }
    int SelLow() const; // 1-based
    QString SelectedText() const;
    void PlaceCaretAt(int x);
    void CaretIntoView();
    void RightAlignedCaretIntoView();
    void ShowCaret();
    void NoteState() { FHistory.Note(FState); }

    void DeleteBefore();
    void DeleteAfter();
    void RemoveAfterCaret();
    void ReplaceSelection(const QString& s);
    void InsertAtCaret(const QString& s);
    QString Filtered(const QString& s) const;
    QString Cased(const QString& s) const;
    QString CutToFit(const QString& s, int room) const;
    // Takes the inserted text before the removed one, whereas ApplyStep takes the text to remove
    // first. Both are QStrings, so swapped arguments still compile.
    void RecordStep(int start, const QString& inserted, const QString& removed);
    void ApplyStep(int start, const QString& remove, const QString& insert, const TEditState& state);

    // Depends on isEnabled(), so the font in use can change without a call to SetFontByIndex, and
    // widths measured before such a change no longer hold.
    const TFont& FontInUse() const { return isEnabled() ? FFonts[fiFont] : FFonts[fiDisabled]; }
    void MeasureCaretHeight();
    void PaintText(TCanvas& canvas);
    void PaintCharacters(TCanvas& canvas);

    QString FText;
    QString FEmptyText;
    QString FUnitText;
    int FMaxLength = 0;
    bool FReadOnly = false;
    bool FAutoSelect = false;
    bool FTabOnEnter = true;
    bool FHideSelection = true;
    bool FShowSerchImage = false;
    TEditCharCase FCharCase = ecNormal;
    TAlignment FTextAlignment = taLeftJustify;
    QChar FPasswordChar;
    TCharSet FValidChars;
    int FInnerLeft = 4;
    int FRightIndent = 4;
    int FUnitWidth = 0;
    // In TColorIndex order. Normal and focused share one background by default, so in these
    // colours focus differs by its border: clBlue instead of clBlack.
    TColor FColors[8] = {clWindow, clWindow, 0xE9E9E9, 0xB55A55, clBlack, clBlue, clGray, clWhite};
    TFont FFonts[3] = {TFont("Tahoma", 8, 0, clWindowText), TFont("Tahoma", 8, 0, 0x606060),
                       TFont("Tahoma", 8, 0, clGray)};

    TEditState FState;
    TUndoHistory FHistory;
    int FCaretHeight = 0;
    int FCaretY = 0;
    bool FCaretShown = false;
    bool FBlinkOn = true;
    QTimer FBlink;
    TBitmap FSearchBitmap;
    TColor FSearchBackground = 0xFFFFFFFF;
    bool FSearchDisabled = false;
    QImage FMeasureImage{1, 1, QImage::Format_RGB32};
    // Declared after FMeasureImage and therefore destroyed before it; keep this order so that a
    // canvas working on the image cannot outlive it.
    std::unique_ptr<TCanvas> FMeasure;
};

} // namespace qelm
