/*
 * Draws and edits a single line of text. FState holds the caret, the view and the selection in
 * UTF-16 units; keys, mouse and input methods change it, and NoteState follows once the caret has
 * its final place. CaretIndex is a boundary counted from 0, while FirstVisible and SelAnchor count
 * from 1, and an anchor of 0 means no selection. Right-justified text hangs on LastVisible at the
 * right edge, other text on FirstVisible at the left. User edits go through RecordStep, undo and
 * redo through ApplyStep, and both fire OnChange.
 */
#include "controls/jaqo_edit.h"
#include "controls/search_picture.h"
#include "platform/shell/wide_clipboard.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QTextDocument>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <vector>

namespace qelm {

namespace {

// Masks out flags such as Qt::KeypadModifier, which would spoil the exact comparisons with Ctrl or
// Shift alone.
constexpr Qt::KeyboardModifiers ModifierKeys = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;

// Only ASCII letters, digits and the underscore count, so an accented letter ends a word for
// Ctrl+Left and Ctrl+Right. An empty string, as found at either end of the text, and a surrogate
// pair are not word characters either.
bool IsWordChar(const QString& c) {
    if (c.size() != 1)
        return false;
    char16_t u = c[0].unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_';
}

} // namespace

TCharSet CharRange(unsigned char first, unsigned char last) {
    TCharSet set;
    // The counter is an int because an unsigned char would wrap from 255 to 0, and a range that
    // ends at 255 would never finish.
    for (int c = first; c <= last; ++c)
        set.set(c);
    return set;
}

TJaqoEdit::TJaqoEdit(QWidget* owner)
    : QWidget(owner), FState{0, FInnerLeft + 1, 1, 1, 0, 0}, FHistory(FState) {
    resize(200, 19);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::IBeamCursor);
    // paintEvent fills the whole widget, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_InputMethodEnabled);
    setMouseTracking(true);
    // A canvas on an image of its own lets text be measured outside paint events.
    FMeasure = std::make_unique<TCanvas>(&FMeasureImage);
    FBlink.callOnTimeout([this] {
        FBlinkOn = !FBlinkOn;
        update();
    });
}

// Defaulted here, where TCanvas is a complete type, as the unique_ptr in FMeasure needs to delete
// it.
TJaqoEdit::~TJaqoEdit() = default;

// Text and properties

void TJaqoEdit::SetText(const QString& text) {
    // Setting the text from code does not fire OnChange; that comes from RecordStep and ApplyStep.
    QString s = Filtered(text);
    if (FMaxLength > 0)
        s = CutToFit(s, FMaxLength);
    if (s == FText)
        return;
    FText = s;
    FState.LastVisible = int(FText.size());
    FState.SelAnchor = 0;
    FState.SelLength = 0;
    if (FState.CaretIndex != 0) {
        FState.CaretIndex = 0;
        CaretIntoView();
    }
    // The caret must stand where typing goes, also when the view is anchored at the right.
    if (FTextAlignment == taRightJustify)
        RightAlignedCaretIntoView();
    // Steps recorded against the old text would reach outside the new one.
    FHistory.Clear(FState);
    update();
}

std::string TJaqoEdit::TextUTF8() const {
    return FromQString(FText);
}

void TJaqoEdit::SetTextUTF8(const std::string& text) {
    SetText(ToQString(text));
}

void TJaqoEdit::SetMaxLength(int value) {
    if (value == FMaxLength)
        return;
    FMaxLength = value;
    // Sends the present text through SetText to shorten it. If it comes out unchanged, SetText
    // returns early and the caret and the undo steps stay as they are.
    SetText(FText);
}

void TJaqoEdit::SetCharCase(TEditCharCase value) {
    if (value == FCharCase)
        return;
    FCharCase = value;
    if (value != ecNormal) {
        FText = Cased(FText);
        update();
    }
}

void TJaqoEdit::SetHideSelection(bool value) {
    FHideSelection = value;
    if (!hasFocus())
        update();
}

void TJaqoEdit::SetPasswordChar(QChar value) {
    if (value == FPasswordChar)
        return;
    FPasswordChar = value;
    update();
}

void TJaqoEdit::SetEmptyText(const QString& value) {
    if (value == FEmptyText)
        return;
    FEmptyText = value;
    update();
}

void TJaqoEdit::SetUnitText(const QString& value) {
    if (value == FUnitText)
        return;
    FUnitText = value;
    FMeasure->Font = FFonts[fiFont];
    FUnitWidth = FMeasure->TextWidth(value);
    update();
}

void TJaqoEdit::SetLeftIndent(int value) {
    // FInnerLeft includes SearchIndent while the picture is on. SetShowSerchImage adds or takes
    // off the same amount, and its early return keeps that from happening twice.
    FInnerLeft = FShowSerchImage ? value + SearchIndent : value;
    update();
}

void TJaqoEdit::SetRightIndent(int value) {
    if (value == FRightIndent)
        return;
    FRightIndent = value;
    update();
}

void TJaqoEdit::SetShowSerchImage(bool value) {
    if (value == FShowSerchImage)
        return;
    FShowSerchImage = value;
    FInnerLeft += value ? SearchIndent : -SearchIndent;
    update();
}

void TJaqoEdit::SetTextAlignment(TAlignment value) {
    if (value == FTextAlignment)
        return;
    FTextAlignment = value;
    // The two alignments keep their view in different fields, so the view is rebuilt from the end
    // of the text. The undo steps go too, because their saved states hold caret positions and
    // views of the old alignment.
    MoveEnd(false);
    FHistory.Clear(FState);
}

void TJaqoEdit::SetColorByIndex(TColorIndex index, TColor value) {
    if (FColors[index] == value)
        return;
    FColors[index] = value;
    update();
}

void TJaqoEdit::SetFontByIndex(TFontIndex index, const TFont& font) {
    FFonts[index] = font;
    // The addresses are compared, so the caret is measured again only when the font now in use was
    // replaced.
    if (&FFonts[index] == &FontInUse()) {
        MeasureCaretHeight();
        ShowCaret();
    }
    if (index == fiFont && !FUnitText.isEmpty()) {
        FMeasure->Font = font;
        FUnitWidth = FMeasure->TextWidth(FUnitText);
    }
    update();
}

// Turns the 1-based SelLow() into a 0-based index. Without a selection the result is 0, wherever
// the caret stands.
int TJaqoEdit::SelStart() const {
    return HasSelection() ? SelLow() - 1 : 0;
}

int TJaqoEdit::SelLength() const {
    return HasSelection() ? std::abs(FState.SelLength) : 0;
}

void TJaqoEdit::SetCaretIndex(int index) {
    index = std::clamp(index, 0, int(FText.size()));
    // An index between the halves of a surrogate pair moves to the front of the pair.
    if (index > 0 && index < FText.size() && FText[index].isLowSurrogate() &&
        FText[index - 1].isHighSurrogate())
        --index;
    FState.CaretIndex = index;
    ClearSelection();
    if (FTextAlignment == taRightJustify)
        RightAlignedCaretIntoView();
    else
        CaretIntoView();
    NoteState();
    update();
}

std::string TJaqoEdit::HintText() const {
    // A tip must not reveal what the password character hides.
    if (!FPasswordChar.isNull())
        return {};
    return FromQString(FText.isEmpty() ? FEmptyText : FText);
}

// Measuring

int TJaqoEdit::Next(int b) const {
    if (b >= FText.size())
        return b;
    // A surrogate pair is stepped over as one character: in a text of one plain character, a pair
    // and another plain character, the boundaries are 0, 1, 3 and 4.
    bool pair = FText[b].isHighSurrogate() && b + 1 < FText.size() && FText[b + 1].isLowSurrogate();
    return b + (pair ? 2 : 1);
}

int TJaqoEdit::Prev(int b) const {
    if (b <= 0)
        return 0;
    bool pair = b >= 2 && FText[b - 1].isLowSurrogate() && FText[b - 2].isHighSurrogate();
    return b - (pair ? 2 : 1);
}

QString TJaqoEdit::Shown(const QString& s) const {
    if (FPasswordChar.isNull())
        return s;
    // One password character stands for each code point, so a surrogate pair shows as one and not
    // two.
    return QString(int(s.toUcs4().size()), FPasswordChar);
}

int TJaqoEdit::WidthOf(const QString& s) const {
    // The canvas is shared, and MeasureCaretHeight may have left another font on it, so the font
    // is set before each measurement.
    FMeasure->Font = FFonts[fiFont];
    TRect r{0, 0, 0, 0};
    FMeasure->DrawText(Shown(s), r, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    return r.Width();
}

// In an edit 200 pixels wide this gives 60, and W70 gives 140.
int TJaqoEdit::W30() const {
    return int(std::nearbyint(0.3 * width()));
}

int TJaqoEdit::W70() const {
    return int(std::nearbyint(0.7 * width()));
}

// Finds the leftmost start from which the rest of the text fits, as a 1-based value for
// FirstVisible. The search works because the remaining width shrinks as the start moves right.
// With five characters of 10 pixels and 35 available, the widths are 50, 40 and 30, so boundary 2
// is found and 3 returned.
int TJaqoEdit::FirstFitting() const {
    int len = int(FText.size());
    std::vector<int> bounds{0};
    while (bounds.back() < len)
        bounds.push_back(Next(bounds.back()));
    auto it =
        std::partition_point(bounds.begin(), bounds.end(), [&](int b) { return Span(b, len) > Available(); });
    return (it == bounds.end() ? len : *it) + 1;
}

// The counterpart from the start of the text: with the same five characters and 35 pixels it
// returns 3, a boundary that LastVisible takes without adding 1.
int TJaqoEdit::LastFitting() const {
    int n = 0;
    while (n < FText.size() && Span(0, Next(n)) <= Available())
        n = Next(n);
    return n;
}

// Widens the view to the left of FirstVisible until limit pixels came in or the start is reached.
int TJaqoEdit::CollectBefore(int limit) {
    // Whole characters come in, so the result can exceed the limit. With FirstVisible 6, 10-pixel
    // characters and a limit of 25, three characters enter, FirstVisible becomes 3 and 30 is
    // returned. At the start of the text the result can fall short.
    int origin = FState.FirstVisible - 1, first = origin, total = 0;
    while (total < limit && first > 0) {
        first = Prev(first);
        total = Span(first, origin);
    }
    FState.FirstVisible = first + 1;
    return total;
}

// Widens the view to the right of LastVisible until limit pixels came in or the end is reached.
int TJaqoEdit::CollectAfter(int limit) {
    int origin = FState.LastVisible, last = origin, total = 0;
    while (total < limit && last < FText.size()) {
        last = Next(last);
        total = Span(origin, last);
    }
    FState.LastVisible = last;
    return total;
}

// Word steps stop where a word begins. In "ab cd" the boundary 3 qualifies, so Ctrl+Right from 0
// and Ctrl+Left from 5 both end there. The ends of the text need no match, since the loops in
// MoveLeft and MoveRight stop at them.
bool TJaqoEdit::IsWordBoundaryStop(int b) const {
    QString before = FText.mid(Prev(b), b - Prev(b));
    QString after = FText.mid(b, Next(b) - b);
    return !IsWordChar(before) && IsWordChar(after);
}

// Moving and selecting

void TJaqoEdit::MoveLeft(bool shift, bool ctrl, bool noMargin) {
    int old = FState.CaretIndex, oldX = FState.CaretX;
    if (old == 0)
        return;
    auto step = [this] {
        int p = Prev(FState.CaretIndex);
        // CaretX may run past the edge during a word step; the code after ExtendSelection scrolls
        // the view and brings it back.
        FState.CaretX -= Span(p, FState.CaretIndex);
        FState.CaretIndex = p;
    };
    step();
    while (ctrl && FState.CaretIndex > 0 && !IsWordBoundaryStop(FState.CaretIndex))
        step();
    ExtendSelection(shift, old);
    if (FState.CaretX <= XL()) {
        if (FTextAlignment != taRightJustify) {
            // From the caret, also when a word step left the view by more than one character.
            FState.FirstVisible = FState.CaretIndex + 1;
            // The caret lands as far from the left edge as text came in before it: with 10-pixel
            // characters and a limit of 60, six characters enter and it stands at XL() + 60.
            FState.CaretX = XL() + CollectBefore(W30());
        } else {
            // Dropping characters at the right end pushes the rest, and the caret with it, to the
            // right. This goes on until the margin is reached, the remaining text fits or the view
            // ends at the caret.
            int margin = noMargin ? 0 : W30();
            do {
                int p = Prev(FState.LastVisible);
                FState.CaretX += Span(p, FState.LastVisible);
                FState.LastVisible = p;
            } while (FState.CaretX < XL() + margin && Span(0, FState.LastVisible) > Available() &&
                     FState.LastVisible > FState.CaretIndex);
        }
    }
    if (FState.CaretX != oldX)
        ShowCaret();
    NoteState();
}

void TJaqoEdit::MoveRight(bool shift, bool ctrl, bool noMargin) {
    int old = FState.CaretIndex, oldX = FState.CaretX, len = int(FText.size());
    if (old >= len)
        return;
    auto step = [this] {
        int n = Next(FState.CaretIndex);
        FState.CaretX += Span(FState.CaretIndex, n);
        FState.CaretIndex = n;
    };
    step();
    while (ctrl && FState.CaretIndex < len && !IsWordBoundaryStop(FState.CaretIndex))
        step();
    ExtendSelection(shift, old);
    if (FState.CaretX >= XR()) {
        if (FTextAlignment != taRightJustify) {
            // Characters leave at the left until the caret is clear of the right margin. The loop
            // also stops at fit, from where the rest of the text fits and further scrolling would
            // only leave a gap, and at the caret itself. TypeChar asks for no margin when it
            // appends, so the view then scrolls no further than needed.
            int margin = noMargin ? 0 : W30(), fit = FirstFitting();
            do {
                int first = FState.FirstVisible - 1;
                FState.CaretX -= Span(first, Next(first));
                FState.FirstVisible = Next(first) + 1;
            } while (FState.CaretX > XR() - margin && FState.FirstVisible < fit &&
                     FState.FirstVisible - 1 < FState.CaretIndex);
        } else if (FState.LastVisible >= len) {
            FState.CaretX = XR();
        } else {
            // A word step may have carried the caret past the view, so the view must reach the
            // caret before more text is collected behind it.
            FState.LastVisible = std::max(FState.LastVisible, FState.CaretIndex);
            FState.CaretX = XR() - CollectAfter(W30());
        }
    }
    if (FState.CaretX != oldX)
        ShowCaret();
    NoteState();
}

void TJaqoEdit::MoveHome(bool shift) {
    int oldX = FState.CaretX;
    if (shift) {
        if (FState.SelAnchor == 0)
            FState.SelAnchor = FState.CaretIndex + 1;
        // The length is the new caret position plus 1 minus the anchor. From caret 3 the anchor is
        // 4 and the length -3; the minus sign says that the caret stands left of the anchor.
        FState.SelLength = 1 - FState.SelAnchor;
        FireSelection();
    } else {
        ClearSelection();
    }
    FState.CaretIndex = 0;
    if (FTextAlignment != taRightJustify) {
        FState.FirstVisible = 1;
        FState.CaretX = XL();
    } else {
        FState.LastVisible = LastFitting();
        FState.CaretX = XR() - Span(0, FState.LastVisible);
    }
    if (FState.CaretX != oldX)
        ShowCaret();
    NoteState();
    update();
}

void TJaqoEdit::MoveEnd(bool shift) {
    int oldX = FState.CaretX, len = int(FText.size());
    if (shift) {
        if (FState.SelAnchor == 0)
            FState.SelAnchor = FState.CaretIndex + 1;
        // With five characters and the caret at 3, the anchor is 4 and the length 5 - 4 + 1 = 2.
        FState.SelLength = len - FState.SelAnchor + 1;
        FireSelection();
    } else {
        ClearSelection();
    }
    FState.CaretIndex = len;
    if (FTextAlignment == taRightJustify) {
        FState.LastVisible = len;
        FState.CaretX = XR();
    } else {
        FState.FirstVisible = FirstFitting();
        FState.CaretX = XL() + Span(FState.FirstVisible - 1, len);
    }
    if (FState.CaretX != oldX)
        ShowCaret();
    NoteState();
    update();
}

// The anchor stays fixed while the signed length follows the caret. Two steps right from 2 give
// anchor 3 and length 2; three steps back left give length -1, and SelLow() is then 2. A move
// without Shift drops the selection.
void TJaqoEdit::ExtendSelection(bool shift, int oldIndex) {
    if (!shift) {
        ClearSelection();
        return;
    }
    if (FState.SelAnchor == 0)
        FState.SelAnchor = oldIndex + 1;
    FState.SelLength += FState.CaretIndex - oldIndex;
    FireSelection();
}

void TJaqoEdit::ClearSelection() {
    FState.SelAnchor = 0;
    FState.SelLength = 0;
    NoteState();
    FireSelection();
}

void TJaqoEdit::FireSelection() {
    if (!OnSelectionChanged)
        return;
    // Listeners get the 1-based low end and the signed length, or two zeros when there is no
    // anchor.
    if (FState.SelAnchor == 0)
        OnSelectionChanged(0, 0);
    else
        OnSelectionChanged(FState.SelLength > 0 ? FState.SelAnchor : FState.SelAnchor + FState.SelLength,
                           FState.SelLength);
}

int TJaqoEdit::SelLow() const {
    return FState.SelLength > 0 ? FState.SelAnchor : FState.SelAnchor + FState.SelLength;
}

QString TJaqoEdit::SelectedText() const {
    return HasSelection() ? FText.mid(SelLow() - 1, std::abs(FState.SelLength)) : QString();
}

// Walks from the anchored edge of the view and puts the caret at the nearer side of the character
// under x. For left-anchored text and a character 10 pixels wide that starts at 20, x = 24 stays
// before it and x = 25 goes behind it. CaretX is set to the boundary reached, not to x.
void TJaqoEdit::PlaceCaretAt(int x) {
    x = std::clamp(x, XL(), XR());
    int index;
    if (FTextAlignment != taRightJustify) {
        index = FState.FirstVisible - 1;
        int b = XL();
        while (b < x && index < FText.size()) {
            int w = Span(index, Next(index));
            if (b + w > x && x - b < w / 2)
                break;
            b += w;
            index = Next(index);
        }
        FState.CaretX = b;
    } else {
        index = FState.LastVisible;
        int c = XR();
        while (c > x && index > 0) {
            int w = Span(Prev(index), index);
            if (c - w < x && c - x <= w / 2)
                break;
            c -= w;
            index = Prev(index);
        }
        FState.CaretX = c;
    }
    FState.CaretIndex = index;
    ShowCaret();
}

// Scrolls only if the caret is out of view. A caret left of the view gets about 30 percent of the
// width as text before it, one beyond the right edge about 70 percent, and one at the end of the
// text as much as fits. For right-justified text this only shows the caret;
// RightAlignedCaretIntoView sets that view.
void TJaqoEdit::CaretIntoView() {
    int index = FState.CaretIndex;
    if (FTextAlignment != taRightJustify) {
        if (index < FState.FirstVisible - 1) {
            FState.FirstVisible = index + 1;
            FState.CaretX = XL() + CollectBefore(W30());
        } else if (int x = XL() + Span(FState.FirstVisible - 1, index); x < XR()) {
            FState.CaretX = x;
        } else if (index == FText.size()) {
            FState.FirstVisible = FirstFitting();
            FState.CaretX = XL() + Span(FState.FirstVisible - 1, index);
        } else {
            FState.FirstVisible = index + 1;
            FState.CaretX = XL() + CollectBefore(W70());
        }
    }
    ShowCaret();
}

// Pulls LastVisible back until the text from the caret to it fits. With 10-pixel characters, 100
// pixels available, the caret at 2 and LastVisible 20, it ends at 12 and the caret stands 100
// pixels left of XR().
void TJaqoEdit::RightAlignedCaretIntoView() {
    int index = FState.CaretIndex;
    FState.LastVisible = std::max(FState.LastVisible, index);
    while (FState.LastVisible > index && Span(index, FState.LastVisible) > Available())
        FState.LastVisible = Prev(FState.LastVisible);
    FState.CaretX = XR() - Span(index, FState.LastVisible);
    ShowCaret();
}

void TJaqoEdit::ShowCaret() {
    FCaretY = (height() - FCaretHeight) / 2;
    if (!hasFocus())
        return;
    FCaretShown = true;
    // Each move restarts the blink in its visible phase, so the caret can be seen while it
    // travels. The flash time covers a full on and off cycle, hence the half; at 0 or less the
    // timer is not started.
    FBlinkOn = true;
    int flash = QApplication::cursorFlashTime();
    if (flash > 0)
        FBlink.start(flash / 2);
    update();
}

// Editing

void TJaqoEdit::TypeText(const QString& text) {
    for (int i = 0; i < text.size();) {
        int n = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        TypeChar(text.mid(i, n));
        i += n;
    }
}

void TJaqoEdit::TypeChar(const QString& c) {
    if (FReadOnly || c[0].unicode() < 32)
        return;
    int len = int(FText.size());
    if (FMaxLength > 0 && len >= FMaxLength && !HasSelection())
        return;
    QString typed = Cased(c);
    // Case is applied before the check, so a lower-case letter passes if only its upper-case form
    // is valid and the edit is set to upper case.
    if (Filtered(typed) != typed)
        return;
    if (HasSelection()) {
        ReplaceSelection(typed);
    } else {
        // A pair never goes in half.
        if (FMaxLength > 0 && len + typed.size() > FMaxLength)
            return;
        int index = FState.CaretIndex;
        // The character must be in FText before MoveRight runs, which steps over it and measures
        // it.
        FText.insert(index, typed);
        RecordStep(index + 1, typed, {});
        if (FTextAlignment == taRightJustify) {
            // The caret and the view's end advance together, so CaretX stays right without a new
            // measurement: the text between them is the same as before.
            FState.CaretIndex += int(typed.size());
            FState.LastVisible += int(typed.size());
        } else {
            MoveRight(false, false, index == len);
        }
    }
    NoteState();
    update();
}

void TJaqoEdit::DeleteBefore() {
    if (FTextAlignment != taRightJustify) {
        MoveLeft(false, false, true);
    } else {
        // The caret stays in place on screen and the text before it closes up from the left, so
        // only the two indexes go back.
        int p = Prev(FState.CaretIndex);
        FState.LastVisible -= FState.CaretIndex - p;
        FState.CaretIndex = p;
    }
    RemoveAfterCaret();
}

void TJaqoEdit::DeleteAfter() {
    if (FTextAlignment == taRightJustify) {
        // Text after the caret hangs on the right edge, so the caret has to move right on screen
        // by the width of the deleted character. MoveRight does that; then the indexes go back,
        // and RemoveAfterCaret finds the character behind the caret again.
        MoveRight(false, false, true);
        int p = Prev(FState.CaretIndex);
        FState.LastVisible -= FState.CaretIndex - p;
        FState.CaretIndex = p;
    }
    RemoveAfterCaret();
}

void TJaqoEdit::RemoveAfterCaret() {
    int index = FState.CaretIndex;
    QString removed = FText.mid(index, Next(index) - index);
    FText.remove(index, removed.size());
    RecordStep(index + 1, {}, removed);
    NoteState();
    update();
}

void TJaqoEdit::ReplaceSelection(const QString& s) {
    if (FReadOnly)
        return;
    int len = int(FText.size());
    int start = std::clamp(SelLow(), 1, len + 1);
    // The count is clipped to the text, and the units it frees count as room. With a limit of 10,
    // a full text and 3 units selected, the room is 10 - (10 - 3) = 3, so a paste of 5 units is
    // cut to 3.
    int count = std::min(std::abs(FState.SelLength), len - start + 1);
    // The new text is cut, not the text after it, so nothing the user typed is lost.
    QString inserted = FMaxLength > 0 ? CutToFit(s, FMaxLength - (len - count)) : s;
    QString removed = FText.mid(start - 1, count);
    FText.replace(start - 1, count, inserted);
    RecordStep(start, inserted, removed);
    int old = FState.CaretIndex;
    FState.CaretIndex = start - 1 + int(inserted.size());
    if (FState.LastVisible >= old)
        FState.LastVisible += FState.CaretIndex - old;
    FState.LastVisible = std::clamp(FState.LastVisible, 0, int(FText.size()));
    CaretIntoView();
    ClearSelection();
}

void TJaqoEdit::InsertAtCaret(const QString& s) {
    QString inserted = FMaxLength > 0 ? CutToFit(s, FMaxLength - int(FText.size())) : s;
    if (inserted.isEmpty())
        return;
    int old = FState.CaretIndex;
    FText.insert(old, inserted);
    RecordStep(old + 1, inserted, {});
    FState.CaretIndex += int(inserted.size());
    if (FState.LastVisible >= old)
        FState.LastVisible += int(inserted.size());
    CaretIntoView();
}

// Maps each code point to exactly one other, so the number of characters stays the same; a German
// sharp s, for one, is not turned into two letters.
QString TJaqoEdit::Cased(const QString& s) const {
    if (FCharCase == ecNormal)
        return s;
    QString result;
    for (char32_t u : s.toUcs4()) {
        char32_t v = FCharCase == ecUpperCase ? QChar::toUpper(u) : QChar::toLower(u);
        result += QString::fromUcs4(&v, 1);
    }
    return result;
}

// An empty FValidChars lets everything through. Otherwise characters above 255 are dropped, as the
// set has no place for them.
QString TJaqoEdit::Filtered(const QString& s) const {
    QString result = Cased(s);
    if (FValidChars.none())
        return result;
    result.removeIf([this](QChar c) { return c.unicode() > 255 || !FValidChars.test(c.unicode()); });
    return result;
}

QString TJaqoEdit::CutToFit(const QString& s, int room) const {
    if (room <= 0)
        return {};
    if (s.size() <= room)
        return s;
    QString cut = s.left(room);
    // A cut through a surrogate pair gives up the whole pair, so the result may be one unit
    // shorter than the room.
    if (cut.back().isHighSurrogate())
        cut.chop(1);
    return cut;
}

void TJaqoEdit::RecordStep(int start, const QString& inserted, const QString& removed) {
    FHistory.Record(start, inserted, removed, FState);
    if (OnChange)
        OnChange();
}

// Serves both directions: Undo passes the inserted text as the part to remove, and Redo passes it
// as the part to insert. If "b" was typed at caret 1 in "ac", the step starts at 2, so undo
// removes one unit at index 1 and "ac" is back.
void TJaqoEdit::ApplyStep(int start, const QString& remove, const QString& insert, const TEditState& state) {
    int at = std::clamp(start - 1, 0, int(FText.size()));
    FText.remove(at, remove.size());
    FText.insert(at, insert);
    int len = int(FText.size());
    FState = state;
    FState.CaretIndex = std::clamp(FState.CaretIndex, 0, len);
    FState.LastVisible = std::clamp(FState.LastVisible, 0, len);
    // A selection that does not lie within the new text is dropped. With five units, anchor 4 and
    // length 3 would end at 7, past the limit of 6.
    if (FState.SelAnchor > len + 1 || SelLow() < 1 || SelLow() + std::abs(FState.SelLength) > len + 1)
        FState.SelAnchor = FState.SelLength = 0;
    NoteState();
    ShowCaret();
    update();
    if (OnChange)
        OnChange();
}

void TJaqoEdit::Copy() {
    if (FPasswordChar.isNull() && HasSelection())
        WideClipboard.SetAsWideText(SelectedText());
}

void TJaqoEdit::Cut() {
    if (!FPasswordChar.isNull() || !HasSelection())
        return;
    Copy();
    // In a read-only edit the cut still copies but leaves the text alone.
    if (FReadOnly)
        return;
    ReplaceSelection({});
    update();
}

void TJaqoEdit::Paste() {
    if (FReadOnly)
        return;
    QString s = Filtered(WideClipboard.GetAsWideText());
    if (HasSelection())
        ReplaceSelection(s);
    else
        InsertAtCaret(s);
    NoteState();
    update();
}

void TJaqoEdit::SelectAll() {
    // The caret has to be at the end, because elsewhere the selection length is worked out as the
    // caret minus the anchor plus 1; with anchor 1 that gives the text length.
    MoveEnd(false);
    FState.SelAnchor = 1;
    FState.SelLength = int(FText.size());
    NoteState();
    if (OnSelectionChanged)
        OnSelectionChanged(1, int(FText.size()));
    update();
}

void TJaqoEdit::Undo() {
    if (FReadOnly)
        return;
    if (const TUndo* step = FHistory.StepBack())
        ApplyStep(step->StartIndex, step->Inserted, step->Removed, step->Before);
}

void TJaqoEdit::Redo() {
    if (FReadOnly)
        return;
    if (const TUndo* step = FHistory.StepForward())
        ApplyStep(step->StartIndex, step->Removed, step->Inserted, step->After);
}

// Keys

bool TJaqoEdit::HandleKey(int key, Qt::KeyboardModifiers modifiers) {
    Qt::KeyboardModifiers m = modifiers & ModifierKeys;
    bool shift = (m & Qt::ShiftModifier) != 0, ctrlHeld = (m & Qt::ControlModifier) != 0;
    // ctrl means Ctrl and no other modifier. Ctrl+Alt, which is how AltGr arrives on Windows, thus
    // passes the letter commands by, returns false and lets keyPressEvent type the character. Word
    // steps use ctrlHeld, so that they also work with Shift.
    bool ctrl = m == Qt::ControlModifier, shiftOnly = m == Qt::ShiftModifier;
    switch (key) {
    case Qt::Key_Left:
        MoveLeft(shift, ctrlHeld, false);
        update();
        return true;
    case Qt::Key_Right:
        MoveRight(shift, ctrlHeld, false);
        update();
        return true;
    case Qt::Key_Home:
        MoveHome(shift);
        return true;
    case Qt::Key_End:
        MoveEnd(shift);
        return true;
    case Qt::Key_Backspace:
        // Alt+Backspace is swallowed.
        if (!FReadOnly && !(m & Qt::AltModifier)) {
            if (HasSelection())
                ReplaceSelection({});
            else if (FState.CaretIndex > 0)
                DeleteBefore();
            update();
        }
        return true;
    case Qt::Key_Delete:
        if (!FReadOnly) {
            if (shiftOnly && HasSelection())
                Cut();
            else if (HasSelection())
                ReplaceSelection({});
            else if (FState.CaretIndex < FText.size())
                DeleteAfter();
            update();
        }
        return true;
    case Qt::Key_Insert:
        if (shiftOnly)
            Paste();
        else if (ctrl)
            Copy();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (OnReturnPressed)
            OnReturnPressed();
        return true;
    case Qt::Key_Menu:
        if (OnContextMenu) {
            QPoint p = mapToGlobal(QPoint(width() / 2, height() / 2));
            OnContextMenu(p.x(), p.y());
        }
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        return true;
    default:
        break;
    }
    if (!ctrl)
        return false;
    switch (key) {
    case Qt::Key_A:
        SelectAll();
        return true;
    case Qt::Key_C:
        Copy();
        return true;
    case Qt::Key_V:
        Paste();
        return true;
    case Qt::Key_X:
        Cut();
        return true;
    case Qt::Key_Z:
        Undo();
        return true;
    case Qt::Key_Y:
        Redo();
        return true;
    default:
        return false;
    }
}

// Keys the edit takes before any shortcut of its window.
bool TJaqoEdit::HandlesShortcut(const QKeyEvent* event) const {
    Qt::KeyboardModifiers m = event->modifiers() & ModifierKeys;
    if (m & Qt::AltModifier)
        return false;
    static constexpr int editKeys[] = {Qt::Key_Left,   Qt::Key_Right,  Qt::Key_Home,     Qt::Key_End,
                                       Qt::Key_Delete, Qt::Key_Insert, Qt::Key_Backspace};
    if (std::find(std::begin(editKeys), std::end(editKeys), event->key()) != std::end(editKeys))
        return true;
    if (m == Qt::ControlModifier) {
        static constexpr int ctrlKeys[] = {Qt::Key_A, Qt::Key_C, Qt::Key_V, Qt::Key_X, Qt::Key_Z, Qt::Key_Y};
        return std::find(std::begin(ctrlKeys), std::end(ctrlKeys), event->key()) != std::end(ctrlKeys);
    }
    // Printable keys are claimed too, so a window shortcut on a plain letter does not stop that
    // letter from being typed.
    return !event->text().isEmpty() && event->text()[0].unicode() >= 32;
}

void TJaqoEdit::keyPressEvent(QKeyEvent* event) {
    int key = event->key();
    // Esc and Tab belong to the form.
    if (key == Qt::Key_Escape || key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        event->ignore();
        return;
    }
    if (!HandleKey(key, event->modifiers()))
        TypeText(event->text());
    event->accept();
}

void TJaqoEdit::inputMethodEvent(QInputMethodEvent* event) {
    // Committed text takes the same way as typed keys, so the character filter, the case and the
    // length limit hold here as well.
    TypeText(event->commitString());
    event->accept();
}

QVariant TJaqoEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
    bool hidden = !FPasswordChar.isNull();
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImHints:
        return hidden ? int(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText)
                      : int(Qt::ImhNone);
    case Qt::ImSurroundingText:
        // The input method learns neither the hidden text nor, through the caret position,
        // anything about its length.
        return hidden ? QString() : FText;
    case Qt::ImCursorPosition:
    case Qt::ImAnchorPosition:
        return hidden ? 0 : FState.CaretIndex;
    case Qt::ImCursorRectangle:
        return QRect(FState.CaretX, FCaretY, 1, FCaretHeight);
    default:
        return QWidget::inputMethodQuery(query);
    }
}

// Mouse, focus and state

void TJaqoEdit::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    // Must come before PlaceCaretAt, so that a Shift+click extends the selection from where the
    // caret stood.
    if (FState.SelAnchor == 0)
        FState.SelAnchor = FState.CaretIndex + 1;
    PlaceCaretAt(int(event->position().x()));
    if (event->modifiers() & Qt::ShiftModifier) {
        FState.SelLength = FState.CaretIndex - FState.SelAnchor + 1;
        FireSelection();
    } else {
        ClearSelection();
        // ClearSelection has just reported that nothing is selected; the new anchor with length 0
        // is the starting point for a drag.
        FState.SelAnchor = FState.CaretIndex + 1;
    }
    NoteState();
    update();
}

void TJaqoEdit::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton))
        return;
    int x = int(event->position().x());
    // Beyond either edge the text scrolls by one character with each mouse move, and the selection
    // grows with it.
    if (x > XL() && x < XR())
        PlaceCaretAt(x);
    else if (x > XR() + 1)
        MoveRight(true, false, false);
    else if (x < XL() - 1)
        MoveLeft(true, false, false);
    if (FState.SelAnchor != 0) {
        FState.SelLength = FState.CaretIndex - FState.SelAnchor + 1;
        FireSelection();
    }
    NoteState();
    ShowCaret();
    update();
}

void TJaqoEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        if (OnContextMenu) {
            QPoint p = event->globalPosition().toPoint();
            OnContextMenu(p.x(), p.y());
        }
        return;
    }
    // A press without a drag leaves an anchor with length 0, which must go, or the next
    // Shift+arrow would extend from it.
    if (FState.SelLength == 0)
        ClearSelection();
    update();
}

// The edit answers the right button itself.
void TJaqoEdit::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
}

void TJaqoEdit::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    MeasureCaretHeight();
    ShowCaret();
    Qt::FocusReason reason = event->reason();
    // After a mouse click the press places the caret, and after a popup closes the old selection
    // should still be there. Other ways in, such as Tab, select all or go to the end.
    if (reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason) {
        if (FAutoSelect)
            SelectAll();
        else
            MoveEnd(false);
    }
    update();
}

void TJaqoEdit::focusOutEvent(QFocusEvent* event) {
    FBlink.stop();
    FCaretShown = false;
    QWidget::focusOutEvent(event);
    update();
}

void TJaqoEdit::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        MeasureCaretHeight();
        update();
    }
    QWidget::changeEvent(event);
}

void TJaqoEdit::resizeEvent(QResizeEvent*) {
    update();
}

bool TJaqoEdit::event(QEvent* event) {
    // Accepting the override makes Qt send the key on as a normal key press instead of triggering
    // a shortcut.
    if (event->type() == QEvent::ShortcutOverride && HandlesShortcut(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    if (event->type() == QEvent::ToolTip) {
        std::string hint = HintText();
        if (hint.empty())
            QToolTip::hideText();
        else // as typed: a tip that looks like rich text would be read as such
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                               Qt::convertFromPlainText(ToQString(hint), Qt::WhiteSpacePre), this);
        return true;
    }
    return QWidget::event(event);
}

void TJaqoEdit::MeasureCaretHeight() {
    FMeasure->Font = FontInUse();
    TRect r{0, 0, 0, 0};
    // DT_CALCRECT measures without drawing; ShowCaret centres the caret by this height.
    FMeasure->DrawText("pFX", r, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    FCaretHeight = r.Height();
}

// Painting

void TJaqoEdit::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TCanvas c(painter);
    TColorIndex fill = !isEnabled() ? ciDisabled : hasFocus() ? ciFocused : ciNormal;
    TColor background = FColors[fill];
    // This sum relies on TColorIndex listing the border colours in the same order as the fill
    // colours.
    c.Pen.Color = FColors[fill + ciNormalBorder];
    c.Brush.Color = background;
    c.Rectangle(0, 0, width(), height());
    if (FShowSerchImage) {
        // The picture is kept between paints and rendered again only when the background or the
        // enabled state has changed. The two flags are opposites, so equal values mean a change.
        if (background != FSearchBackground || isEnabled() == FSearchDisabled) {
            RenderSearchPicture(FSearchBitmap, background, !isEnabled());
            FSearchBackground = background;
            FSearchDisabled = !isEnabled();
        }
        c.Draw(2, (height() - SearchPictureSize) / 2, FSearchBitmap);
    }
    c.Brush.Style = bsClear;
    c.Font = FontInUse();
    const unsigned line = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
    TRect unitRect{width() - FRightIndent - FUnitWidth, 0, width() - 1, height()};
    c.DrawText(FUnitText, unitRect, line);
    PaintText(c);
    if (FCaretShown && FBlinkOn)
        painter.fillRect(FState.CaretX, FCaretY, 1, FCaretHeight, ToQColor(FontInUse().Color));
}

void TJaqoEdit::PaintText(TCanvas& c) {
    const unsigned line = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
    TRect area{XL(), 0, XR(), height()};
    if (FText.isEmpty()) {
        c.Font = FFonts[fiEmpty];
        c.DrawText(FEmptyText, area, line);
    } else if (!isEnabled() && FTextAlignment == taRightJustify) {
        c.DrawText(Shown(FText.left(FState.LastVisible)), area, line | DT_RIGHT);
    } else if (!isEnabled()) {
        c.DrawText(Shown(FText.mid(FState.FirstVisible - 1)), area, line);
    } else {
        PaintCharacters(c);
    }
}

void TJaqoEdit::PaintCharacters(TCanvas& c) {
    const unsigned line = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
    const TFont font = c.Font;
    bool showSelection = HasSelection() && (hasFocus() || !FHideSelection);
    int low = SelLow(), high = low + std::abs(FState.SelLength);
    // Each character on its own, so that its look follows the selection.
    auto draw = [&](int from, int to, TRect r, unsigned align) {
        // from counts from 0 and low from 1, hence the + 1. With low 2 and high 4, the characters
        // at 1 and 2 are drawn as selected.
        bool selected = showSelection && from + 1 >= low && from + 1 < high;
        c.Brush.Style = selected ? bsSolid : bsClear;
        c.Brush.Color = FColors[ciSelection];
        c.Font.Color = selected ? FColors[ciSelectionFont] : font.Color;
        c.DrawText(Shown(FText.mid(from, to - from)), r, line | align);
        return Span(from, to);
    };
    int len = int(FText.size());
    if (FTextAlignment != taRightJustify) {
        // Each character advances by its Span, the same measure that places the caret, so caret
        // and text stay in step.
        for (int b = FState.FirstVisible - 1, left = XL(); b < len && left < XR(); b = Next(b))
            left += draw(b, Next(b), {left, 0, XR(), height()}, DT_LEFT);
    } else {
        for (int b = FState.LastVisible, right = XR(); b > 0 && right > XL(); b = Prev(b))
            right -= draw(Prev(b), b, {XL(), 0, right, height()}, DT_RIGHT);
    }
    c.Brush.Style = bsClear;
    c.Font = font;
}

} // namespace qelm
