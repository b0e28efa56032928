/*
 * Builds the fixed-size window the wizards share and routes its buttons and keys to the virtual
 * methods of the derived wizard. The title panel, page stack and button strip are stacked from top
 * to bottom, and the page stack gets the height the other two leave. A page change, by
 * SetPageIndex or by the stack itself, ends in PageChanged, where the wizard can set captions and
 * buttons for the new page.
 */
#include "reportforms/wizard_frame.h"
#include "controls/zeq_bottom_panel.h"
#include "controls/zeq_button.h"
#include "controls/zeq_label.h"
#include "controls/zeq_simple_title_panel.h"
#include "startup/languages.h"
#include <QKeyEvent>
#include <QStackedWidget>

namespace qelm {

namespace {

TZeqLabel* NewTitleLabel(QWidget* parent, int top, bool bold) {
    auto* label = new TZeqLabel(parent);
    label->SetTransparent(true);
    label->move(16, top);
    if (bold) {
        TFont font = label->Font();
        font.Style = fsBold;
        label->SetFont(font);
    }
    return label;
}

TZeqButton* NewButton(QWidget* parent, int left, std::function<void()> click) {
    auto* button = new TZeqButton(parent);
    button->setGeometry(left, 11, 90, 25);
    button->OnClick = std::move(click);
    return button;
}

} // namespace

TWizardFrame::TWizardFrame(QWidget* owner, int pageCount) : TDialogForm(owner) {
    SetKeyPreview(true);
    SetClientSize(ClientWidth, ClientHeight);
    TitlePanel = new TZeqSimpleTitlePanel(this);
    TitlePanel->setGeometry(0, 0, ClientWidth, TitleHeight);
    TitlePanel->SetWhiteBackGround(true);
    TitlePanel->OnCloseClicked = [this] { AbbruchKnopfClick(); };
    CapLabel = NewTitleLabel(TitlePanel, 34, true);
    SubCapLabel = NewTitleLabel(TitlePanel, 52, false);

    Notebook = new QStackedWidget(this);
    Notebook->setGeometry(0, TitleHeight, ClientWidth, ClientHeight - TitleHeight - StripHeight);
    for (int i = 0; i < pageCount; ++i) {
        // Sized at once, so that the pages' own children can be laid out on them when built.
        auto* page = new QWidget(Notebook);
        page->resize(Notebook->size());
        Notebook->addWidget(page);
    }

    ButtonPanel = new TZeqBottomPanel(this);
    ButtonPanel->setGeometry(0, ClientHeight - StripHeight, ClientWidth, StripHeight);
    // The buttons are 90 wide: Back spans 374 to 464, Next 469 to 559 and Cancel 588 to 678, which
    // leaves 16 at the right edge.
    ZurueckKnopf = NewButton(ButtonPanel, ClientWidth - 320, [this] { ZurueckKnopfClick(); });
    WeiterKnopf = NewButton(ButtonPanel, ClientWidth - 225, [this] { WeiterKnopfClick(); });
    AbbruchKnopf = NewButton(ButtonPanel, ClientWidth - 106, [this] { AbbruchKnopfClick(); });
    ZurueckKnopf->setObjectName("ZurueckKnopf");
    WeiterKnopf->setObjectName("WeiterKnopf");
    AbbruchKnopf->setObjectName("AbbruchKnopf");
    // Connected only after the pages are in: adding the first page makes it current and emits this
    // signal, and PageChanged is pure virtual while this constructor runs.
    connect(Notebook, &QStackedWidget::currentChanged, this, [this](int index) { PageChanged(index); });
}

QWidget* TWizardFrame::Page(int index) const {
    return Notebook->widget(index);
}

int TWizardFrame::PageIndex() const {
    return Notebook->currentIndex();
}

void TWizardFrame::SetPageIndex(int index) {
    // The stack emits nothing when the index stays the same, so PageChanged is called directly.
    // This matters for page 0, which is already current when the wizard first opens it.
    if (index == Notebook->currentIndex())
        PageChanged(index);
    else
        Notebook->setCurrentIndex(index);
}

void TWizardFrame::SetCaptions(const std::string& caption, const std::string& subCaption) {
    CapLabel->SetCaption(caption);
    SubCapLabel->SetCaption(subCaption);
}

void TWizardFrame::SetButtons(bool back, bool next, const std::string& nextCaption) {
    ZurueckKnopf->setEnabled(back);
    WeiterKnopf->setEnabled(next);
    WeiterKnopf->SetCaption(nextCaption);
}

void TWizardFrame::ApplyFrameLanguage(const std::string& title) {
    ApplyLanguageCharset();
    setWindowTitle(QString::fromStdString(title));
    TitlePanel->SetCaption(title);
    AbbruchKnopf->SetCaption(LangText(1003));
    ZurueckKnopf->SetCaption(LangText(1662));
    // Overwrites a caption given through SetButtons, so a page with its own text for Next must set
    // it again after a language change.
    WeiterKnopf->SetCaption(LangText(1663));
}

bool TWizardFrame::FormShortCut(QKeyEvent* event) {
    const bool control = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter presses Next only when Next has the focus; otherwise the page decides.
        if (WeiterKnopf->isEnabled() && WeiterKnopf->hasFocus()) {
            WeiterKnopfClick();
            return true;
        }
        return PageEnter();
    case Qt::Key_Escape:
        if (AbbruchKnopf->isEnabled())
            AbbruchKnopfClick();
        // Escape counts as handled even while Cancel is disabled, so it goes no further.
        return true;
    case Qt::Key_F1:
        if (OnShowHelp)
            OnShowHelp(HelpTopic());
        return true;
    case Qt::Key_A:
    case Qt::Key_I:
        return control && SelectAllRows(event->key() == Qt::Key_I);
    default:
        return false;
    }
}

} // namespace qelm
