/*
 * Builds the About box once in the constructor and fills it on each Execute: the version line and
 * build time are set, ArrangeLabels positions the labels and calls ApplyTexts, then the box runs
 * modally. Links carry the number of a language text, and a click passes that text through
 * AboutLinkTarget to the replaceable Opener. The OK button, the title bar's close button and the
 * keys all end in OKKnopfClick.
 */
#include "dialogs/about_form.h"

#include "controls/fovu_label.h"
#include "controls/zeq_bottom_panel.h"
#include "controls/zeq_button.h"
#include "controls/zeq_label.h"
#include "controls/zeq_panel.h"
#include "controls/zeq_simple_title_panel.h"
#include "dialogs/about_texts.h"
#include "platform/shell/shell_open.h"
#include "platform/ui/open_dialogs.h"
#include "startup/languages.h"
#include "ui/xelt_message.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <memory>

namespace qelm {

namespace {

constexpr int FormWidth = 494;
// The bytes of a TColor run blue, green, red, as the values beside these two show.
constexpr TColor LinkColor = 0xDF4800;    // RGB 0, 72, 223
constexpr TColor LinkHotColor = 0xF0922F; // RGB 47, 146, 240

// The program's picture and the publisher's logo, drawn rather than shipped as files.
class TAboutPicture : public QWidget {
public:
    TAboutPicture(QWidget* owner, bool logo) : QWidget(owner), FLogo(logo) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        // The one flag chooses the colour here and the font size and text below.
        p.setBrush(QColor(FLogo ? 0x2F : 0x1E, FLogo ? 0x92 : 0x50, FLogo ? 0xF0 : 0xB4));
        p.drawRoundedRect(rect().adjusted(1, 1, -1, -1), 8, 8);
        p.setPen(Qt::white);
        QFont font("Tahoma", FLogo ? 14 : 18, QFont::Bold);
        p.setFont(font);
        p.drawText(rect(), Qt::AlignCenter, FLogo ? "Qelm" : "Q3");
    }

private:
    bool FLogo;
};

TZeqLabel* BoldLabel(QWidget* parent, int left, int top) {
    TZeqLabel* label = new TZeqLabel(parent);
    label->move(left, top);
    // The font is copied, changed and set back, so the label's family and size are kept.
    TFont font = label->Font();
    font.Style = fsBold;
    label->SetFont(font);
    return label;
}

} // namespace

TAboutForm::TAboutForm() {
    SetKeyPreview(true);
    // 347 is the client height of the layout without a second link; ArrangeLabels sets the final
    // one.
    SetClientSize(FormWidth, 347);
    TitlePanel = new TZeqSimpleTitlePanel(this);
    TitlePanel->setGeometry(0, 0, FormWidth, 25);
    TitlePanel->OnCloseClicked = [this] { OKKnopfClick(); };
    TopPanel = new TZeqPanel(this);
    TopPanel->setGeometry(8, 33, 478, 68);
    (new TAboutPicture(TopPanel, false))->setGeometry(10, 10, 71, 48);
    (new TAboutPicture(TopPanel, true))->setGeometry(359, 8, 110, 48);
    NameLabel = BoldLabel(TopPanel, 95, 8);
    VersionsLabel = NewPlainLabel(TopPanel, 95, 34);
    Label1 = NewPlainLabel(TopPanel, 95, 47);
    // The zero tops from here on are provisional, as ArrangeLabels moves these labels before the
    // box is shown.
    HerausgeberCaptionLabel = BoldLabel(this, 16, 0);
    CompanyLabel = NewPlainLabel(this, 16, 0);
    StreetLabel = NewPlainLabel(this, 16, 0);
    CityLabel = NewPlainLabel(this, 16, 0);
    WebLink = NewLink(2784);
    // An empty text, or one that is just its own number, counts as no second link. SecondLink then
    // stays null, which ArrangeLabels and ApplyTexts check.
    if (!LangText(2785).empty() && LangText(2785) != "2785")
        SecondLink = NewLink(2785);
    SupportCaptionLabel = BoldLabel(this, 16, 0);
    // This link opens text 1045 but displays text 1028, unlike the web links, which display the
    // text they open.
    SupportText = NewLink(1045);
    SupportText->SetAutoSize(false);
    SupportText->SetWordWrap(true);
    // With automatic sizing off the height is fixed; 40 must match SupportTextHeight, from which
    // the client height is worked out.
    SupportText->resize(463, 40);
    ButtonPanel = new TZeqBottomPanel(this);
    OKKnopf = new TZeqButton(ButtonPanel);
    OKKnopf->setGeometry(373, 11, 107, OKKnopf->height());
    OKKnopf->OnClick = [this] { OKKnopfClick(); };
    Opener = [](const std::string& target, bool mail) {
        // The namespace is needed because a plain OpenLink would find the member function of the
        // same name.
        return mail ? OpenMailAddress(target) : qelm::OpenLink(target);
    };
}

TAboutForm::~TAboutForm() = default;

// Creates the link at top 0 without a caption; ArrangeLabels and ApplyTexts supply both.
TFovuLabel* TAboutForm::NewLink(int number) {
    auto* link = new TFovuLabel(this);
    link->move(16, 0);
    link->SetTransparent(true);
    link->SetLinkNormalColor(LinkColor);
    link->SetLinkActiveColor(LinkHotColor);
    link->SetLinkNormalStyle(fsUnderline);
    link->SetLinkActiveStyle(fsUnderline);
    link->SetLinkStyle(fsUnderline);
    // The text is fetched at the click and not stored, so the link follows a change of language.
    link->LinkCallBack = [this, number](QObject*) { OpenLink(LangText(number)); };
    return link;
}

// Does nothing while the box is already showing. FBuildTime has to be set before ArrangeLabels,
// since ApplyTexts turns it into the date caption.
void TAboutForm::Execute(QWidget* owner, const TFileVersion& version, std::int64_t buildTime) {
    if (isVisible())
        return;
    FLinkRunning = false;
    FBuildTime = buildTime;
    VersionsLabel->SetCaption(AboutVersionLine(version));
    ArrangeLabels();
    PlaceOver(owner);
    ShowModal();
}

void TAboutForm::ArrangeLabels() {
    // Without a second link the client height is 347 and the button panel's top 302; with one they
    // are 360 and 315.
    const TAboutLayout l = ArrangeAboutLabels(SecondLink != nullptr);
    HerausgeberCaptionLabel->move(16, l.Distributor);
    CompanyLabel->move(16, l.Company);
    StreetLabel->move(16, l.Street);
    CityLabel->move(16, l.City);
    WebLink->move(16, l.WebLink);
    if (SecondLink)
        SecondLink->move(16, l.SecondLink);
    SupportCaptionLabel->move(16, l.SupportCaption);
    SupportText->move(16, l.SupportText);
    ApplyTexts();
    SetClientSize(FormWidth, l.ClientHeight);
    ButtonPanel->setGeometry(0, l.ClientHeight - 45, FormWidth, 45);
}

void TAboutForm::ApplyTexts() {
    ApplyLanguageCharset();
    setWindowTitle("Qelm 3");
    TitlePanel->SetCaption("Info");
    NameLabel->SetCaption("Qelm 3");
    OKKnopf->SetCaption(LangText(1004));
    HerausgeberCaptionLabel->SetCaption(LangText(3257));
    CompanyLabel->SetCaption("Qelm Software");
    StreetLabel->SetCaption("1 Example Street");
    CityLabel->SetCaption("12345 Example Town");
    // The tags mark the caption as link text for TFovuLabel; the support text is passed on without
    // added tags.
    WebLink->SetCaption("<a>" + LangText(2784) + "</a>");
    if (SecondLink)
        SecondLink->SetCaption("<a>" + LangText(2785) + "</a>");
    SupportCaptionLabel->SetCaption(LangText(1027));
    SupportText->SetCaption(LangText(1028));
    Label1->SetCaption(AboutBuildDate(FBuildTime));
}

// Ignores a click while an earlier link is still being opened.
void TAboutForm::OpenLink(const std::string& text) {
    if (FLinkRunning)
        return;
    FLinkRunning = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const TAboutLinkTarget link = AboutLinkTarget(text);
    bool opened = false;
    // An exception counts as a failure, as does an empty Opener. Catching it here makes sure the
    // cursor is restored and FLinkRunning cleared; otherwise no link would work until the next
    // Execute.
    try {
        opened = Opener && Opener(link.Target, link.Mail);
    } catch (...) {
        opened = false;
    }
    // Each override cursor is stacked by Qt and needs exactly one restore, done here before a
    // message can appear.
    QApplication::restoreOverrideCursor();
    // FLinkRunning is still set while the error shows, so further link clicks are ignored until it
    // returns.
    if (!opened)
        MsgBox.ShowError(LangText(link.Mail ? 1406 : 1025), nullptr);
    FLinkRunning = false;
}

// The result is mrOk however the box is closed, Escape included, so callers cannot tell the ways
// apart.
void TAboutForm::OKKnopfClick() {
    SetModalResult(mrOk);
}

// Returning true marks the key as handled; other keys are left to their usual handling.
bool TAboutForm::FormShortCut(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        OKKnopfClick();
        return true;
    default:
        return false;
    }
}

// The callbacks create the form, close it the way its OK button does and run it with this call's
// arguments.
void ExecuteAboutForm(QWidget* owner, const TFileVersion& version, std::int64_t buildTime) {
    RunDialogOnce<TAboutForm>(
        AboutFormClass, owner, [] { return std::make_unique<TAboutForm>(); },
        [](TAboutForm& form) { form.OKKnopfClick(); },
        [&](TAboutForm& form) { form.Execute(owner, version, buildTime); });
}

} // namespace qelm
