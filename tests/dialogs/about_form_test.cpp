/*
 * Checks the about box in two layers: first the functions that compute its texts, label positions
 * and link targets, then the form that shows them. The form runs modally, so the tests queue their
 * checks on a zero timer before calling Execute, and the queued code must also close the box or
 * Execute would not return. Opening a link goes through a replaceable Opener, which lets the link
 * test record the targets and simulate a failure. The last fixture loads language libraries,
 * because the second link depends on a language text.
 */
#include "dialogs/about_form.h"

#include "controls/fovu_label.h"
#include "controls/zeq_bottom_panel.h"
#include "controls/zeq_label.h"
#include "controls/zeq_simple_title_panel.h"
#include "dialogs/about_texts.h"
#include "startup/languages.h"
#include "ui/xelt_message.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

namespace qelm {
namespace {

// The part in brackets pads the second and third numbers to two digits and the fourth to four, so
// 382 becomes 0382. Longer numbers are not cut: 12345 keeps its five digits.
TEST(AboutTexts, VersionLineAndBuildDay) {
    EXPECT_EQ(AboutVersionLine(VersionNumbersOf("3.0.0.382")), "Version 3.0 (Build 3.00.00.0382)");
    EXPECT_EQ(AboutVersionLine(VersionNumbersOf("3.12.4.12345")), "Version 3.12 (Build 3.12.04.12345)");
    // The argument counts seconds since the start of 1970 in UTC; this one is noon of the day. One
    // second more than the last value below would already be 1 January 2025.
    EXPECT_EQ(AboutBuildDate(1429099200), "15. April 2015");
    EXPECT_EQ(AboutBuildDate(0), "1. January 1970");
    EXPECT_EQ(AboutBuildDate(1735689599), "31. December 2024") << "the last second of a day";
}

// Lines are 13 pixels apart. The second link takes the place at 208 + 13 = 221, and the support
// texts and the height move by the same 13: 234 to 247 and 347 to 360.
TEST(AboutTexts, LabelsMoveDownForTheSecondLink) {
    const TAboutLayout one = ArrangeAboutLabels(false), two = ArrangeAboutLabels(true);
    EXPECT_EQ((std::vector<int>{one.Distributor, one.Company, one.Street, one.City, one.WebLink,
                                one.SupportCaption, one.SupportText, one.ClientHeight}),
              (std::vector<int>{156, 169, 182, 195, 208, 234, 247, 347}));
    EXPECT_EQ((std::vector<int>{two.SecondLink, two.SupportCaption, two.SupportText, two.ClientHeight}),
              (std::vector<int>{221, 247, 260, 360}));
}

TEST(AboutTexts, LinkTargets) {
    const struct {
        const char* Text;
        const char* Target;
        bool Mail;
    } cases[] = {
        {"www.qelm.example", "https://www.qelm.example", false},
        {"https://p.example/x", "https://p.example/x", false},
        {"Support@Qelm.Example", "support@qelm.example", true},
        {"mailto:Support@qelm.example", "support@qelm.example", true},
    };
    for (const auto& c : cases) {
        const TAboutLinkTarget t = AboutLinkTarget(c.Text);
        EXPECT_EQ(t.Target, c.Target) << c.Text;
        EXPECT_EQ(t.Mail, c.Mail) << c.Text;
    }
}

class AboutForm : public testing::Test {
protected:
    // The box over `owner` with `act` run once it is shown; closed afterwards unless `act` closed it.
    void Run(QWidget* owner, const std::function<void()>& act) {
        // Execute returns only once the box is closed, so the timer is set first and fires inside
        // its event loop. With the form as context object, the call is dropped if the form is
        // destroyed before.
        QTimer::singleShot(0, &FForm, [this, act] {
            act();
            if (FForm.isVisible())
                FForm.OKKnopfClick();
        });
        FForm.Execute(owner, VersionNumbersOf("3.0.0.382"), 1429099200);
    }
    // A test may call Run more than once, so this one form must be able to open again after it was
    // closed.
    TAboutForm FForm;
};

TEST_F(AboutForm, ShowsVersionAndBuildDayAtTheirPlaces) {
    Run(nullptr, [&] {
        EXPECT_EQ(FForm.width(), 494);
        EXPECT_EQ(FForm.height(), 347);
        EXPECT_EQ(FForm.VersionsLabel->Caption(), "Version 3.0 (Build 3.00.00.0382)");
        EXPECT_EQ(FForm.Label1->Caption(), "15. April 2015");
        EXPECT_EQ(FForm.SupportCaptionLabel->y(), 234);
        EXPECT_EQ(FForm.SupportText->y(), 247);
        EXPECT_EQ(FForm.WebLink->y(), 208);
        EXPECT_EQ(FForm.SecondLink, nullptr);
    });
}

// The first position is 100 + (800 - 494) / 2 = 253 and 100 + (600 - 347) / 2 = 226, the half
// pixel dropped. The second owner would put the box at negative coordinates, which are raised to
// 0.
TEST_F(AboutForm, CentresOverItsOwnerInsideTheScreen) {
    QWidget owner;
    owner.setGeometry(100, 100, 800, 600);
    Run(&owner, [&] { EXPECT_EQ(FForm.pos(), QPoint(253, 226)); });
    owner.setGeometry(-300, -200, 400, 300);
    Run(&owner, [&] { EXPECT_EQ(FForm.pos(), QPoint(0, 0)); });
}

TEST_F(AboutForm, LinksOpenTheirTargetsAndReportAFailure) {
    std::vector<std::string> opened;
    bool works = true;
    FForm.Opener = [&](const std::string& target, bool mail) {
        opened.push_back((mail ? "mail " : "web ") + target);
        // This nested call must be ignored: its address is missing from the list expected in
        // `opened`.
        FForm.OpenLink("www.again.example"); // a click while the first open runs
        return works;
    };
    std::vector<std::string> shown;
    QTimer boxes;
    // Notes the text of each failure box and closes it, because nobody is there to press its
    // button. The timer repeats, as the second part of the test brings up two such boxes.
    QObject::connect(&boxes, &QTimer::timeout, [&] {
        if (MsgBox.Form && MsgBox.Form->isVisible()) {
            shown.push_back(MsgBox.Form->Labels[0]->Caption());
            MsgBox.CloseCurrent();
        }
    });
    boxes.start(5);
    Run(nullptr, [&] {
        FForm.WebLink->LinkCallBack(FForm.WebLink);
        FForm.SupportText->LinkCallBack(FForm.SupportText);
        works = false;
        FForm.WebLink->LinkCallBack(FForm.WebLink);
        FForm.SupportText->LinkCallBack(FForm.SupportText);
        // A failed open must neither close the about box nor leave a wait cursor behind.
        EXPECT_TRUE(FForm.isVisible());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    });
    EXPECT_EQ(opened,
              (std::vector<std::string>{"web https://www.qelm.example", "mail support@qelm.example",
                                        "web https://www.qelm.example", "mail support@qelm.example"}));
    EXPECT_EQ(shown, (std::vector<std::string>{"No Web browser is installed!",
                                               "The default e-mail client could not be started."}));
}

// How many pixels of the widget as painted now have the colour.
int PixelsOf(QWidget& widget, QRgb colour) {
    // The comparison drops the top byte, so only red, green and blue have to match, and they must
    // match exactly: smoothed edge pixels of the text do not count.
    const QImage image = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return count;
}

TEST_F(AboutForm, BackgroundPanelAndLinkColours) {
    Run(nullptr, [&] {
        const QImage image = FForm.grab().toImage();
        // Left of the labels, between the top panel and the bottom one.
        for (const QPoint p : {QPoint(4, 120), QPoint(480, 300)})
            EXPECT_EQ(QColor(image.pixel(p)), QColor(240, 240, 248)) << p.x() << "," << p.y();
        EXPECT_EQ(QColor(image.pixel(20, 95)), QColor(Qt::white));

        const QRgb normal = qRgb(0, 72, 223), hot = qRgb(47, 146, 240);
        // An underline in the pure link colour runs along the text, so it should give more
        // matching pixels than half the label's width.
        EXPECT_GT(PixelsOf(*FForm.WebLink, normal), FForm.WebLink->width() / 2)
            << "no underline in the link colour";
        EXPECT_EQ(PixelsOf(*FForm.WebLink, hot), 0);
        const QPointF centre(FForm.WebLink->width() / 2.0, FForm.WebLink->height() / 2.0);
        // The event is sent straight to the label, so the test does not depend on where the real
        // pointer is.
        QMouseEvent move(QEvent::MouseMove, centre, FForm.WebLink->mapToGlobal(centre), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(FForm.WebLink, &move);
        EXPECT_GT(PixelsOf(*FForm.WebLink, hot), FForm.WebLink->width() / 2)
            << "the pointer does not light the link";
        // The whole link must change colour, text and underline together, with nothing left in the
        // normal one.
        EXPECT_EQ(PixelsOf(*FForm.WebLink, normal), 0);
    });
}

TEST_F(AboutForm, LabelTopsAndTheTitleBarsClose) {
    Run(nullptr, [&] {
        const std::pair<QWidget*, int> tops[] = {{FForm.HerausgeberCaptionLabel, 156},
                                                 {FForm.CompanyLabel, 169},
                                                 {FForm.StreetLabel, 182},
                                                 {FForm.CityLabel, 195},
                                                 {FForm.WebLink, 208},
                                                 {FForm.SupportCaptionLabel, 234},
                                                 {FForm.SupportText, 247}};
        for (const auto& [label, top] : tops)
            EXPECT_EQ(label->y(), top) << label->metaObject()->className() << " at " << top;
        // Calls the panel's handler directly. The box is then already hidden, so Run skips its own
        // closing.
        FForm.TitlePanel->OnCloseClicked();
        EXPECT_FALSE(FForm.isVisible()) << "the title bar's close leaves the box open";
    });
}

// Language libraries of the test that differ only in text 2785, the second link: a non-empty one
// adds the link below the web link and moves the support texts and the bottom down a line.
class AboutFormSecondLink : public testing::Test {
protected:
    void SetUp() override { Languages = std::make_unique<TLibLanguages>(QELM_ABOUT_LANGUAGES, 9); }
    // Languages outlives the test, so it is released here; otherwise the language chosen last
    // would stay in force for later tests.
    void TearDown() override { Languages.reset(); }
};

TEST_F(AboutFormSecondLink, ShowsOnlyForANonEmptyTextAndMovesTheSupportTextsDown) {
    // Far wider than the box, yet its case expects the same width and height as the short link:
    // the text must neither wrap nor widen the form.
    const std::string longLink =
        "www.a-second-address-long-enough-to-run-past-the-right-edge-of-the-box.example/path";
    const struct {
        int Language;
        std::string Link; // empty: no second link
        int Height, SupportCaption, SupportText;
    } cases[] = {
        {40, "", 347, 234, 247},
        {41, "www.second.example", 360, 247, 260},
        {42, longLink, 360, 247, 260},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Language);
        Languages->SelectLanguage(std::uint8_t(c.Language));
        ASSERT_EQ(Languages->LangID(), c.Language);
        // A new form for each language, made after the selection, so that no second link is left
        // over from the case before.
        TAboutForm form;
        QTimer::singleShot(0, &form, [&] {
            EXPECT_EQ(form.width(), 494);
            EXPECT_EQ(form.height(), c.Height);
            const std::pair<QWidget*, int> tops[] = {{form.HerausgeberCaptionLabel, 156},
                                                     {form.CompanyLabel, 169},
                                                     {form.StreetLabel, 182},
                                                     {form.CityLabel, 195},
                                                     {form.WebLink, 208},
                                                     {form.SupportCaptionLabel, c.SupportCaption},
                                                     {form.SupportText, c.SupportText}};
            for (const auto& [label, top] : tops)
                EXPECT_EQ(label->y(), top) << label->metaObject()->className() << " at " << top;
            // QRect::bottom() is the last row inside the rectangle, hence the 1 to reach the
            // form's height.
            EXPECT_EQ(form.ButtonPanel->geometry().bottom() + 1, c.Height) << "the buttons left behind";
            EXPECT_EQ(form.SecondLink != nullptr, !c.Link.empty());
            if (form.SecondLink) {
                EXPECT_EQ(form.SecondLink->y(), 221);
                EXPECT_EQ(form.SecondLink->x(), 16);
                EXPECT_TRUE(form.SecondLink->isVisible());
                EXPECT_EQ(form.SecondLink->Caption(), "<a>" + c.Link + "</a>");
            }
            form.OKKnopfClick();
        });
        form.Execute(nullptr, VersionNumbersOf("3.0.0.382"), 1429099200);
    }
}

TEST_F(AboutForm, EnterAndEscapeClose) {
    for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
        bool closed = false;
        Run(nullptr, [&] {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            // Keys go to the widget that has the focus, as they would for a user, and to the form
            // itself if none has it.
            QApplication::sendEvent(FForm.focusWidget() ? FForm.focusWidget() : &FForm, &press);
            // Must be read here: after this function Run closes a box that is still open, and the
            // check would then always succeed.
            closed = !FForm.isVisible();
        });
        EXPECT_TRUE(closed) << key;
    }
}

} // namespace
} // namespace qelm
