/*
 * Exercises the bar above a data list, with its title, its count line and its search edit. The
 * fixture sends focus and key events straight to the edit and collects what OnSearchChanged
 * reports. The central rule is that the grey hint shown in an empty, unfocused edit is never taken
 * for search text, neither in SearchText nor in a report.
 */
#include "chrome/data_list_caption_bar.h"
#include "controls/jaqo_edit.h"
#include "controls/skin_colors.h"
#include "tests/controls/render.h"
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace qelm {
namespace {

using test::PixelAt;
using test::Render;

struct DataListCaptionBarTest : testing::Test {
    void SetUp() override {
        parent.resize(300, 70);
        bar = new TDataListCaptionBar(&parent);
        bar->OnSearchChanged = [this](const std::string& text) { reported.push_back(text); };
    }
    // The window is never shown, so real focus changes cannot be relied on; sendEvent delivers the
    // event at once and leaves ownership of the stack object here.
    void Focus(QEvent::Type type) {
        QFocusEvent e(type, Qt::OtherFocusReason);
        QApplication::sendEvent(&bar->SearchEdit(), &e);
    }
    // Sends one key press per QChar, with the character in the event text and no key code. A
    // character outside the basic plane would arrive as two halves.
    void Type(const QString& text) {
        for (QChar ch : text) {
            QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(&bar->SearchEdit(), &e);
        }
    }
    void Backspace() {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(&bar->SearchEdit(), &e);
    }
    QWidget parent;
    TDataListCaptionBar* bar = nullptr;
    std::vector<std::string> reported;
};

TEST_F(DataListCaptionBarTest, BandTitleAndCountsByKind) {
    EXPECT_EQ(bar->CountLine(), "0 of 0 displayed");
    EXPECT_EQ(bar->Title(), "");
    bar->SetListKind(0);
    EXPECT_EQ(bar->Title(), "") << "the kind it already has loads no texts";
    bar->SetListKind(1);
    bar->SetShownCount(3);
    bar->SetTotalCount(12);
    EXPECT_EQ(bar->Title(), "Vehicles");
    EXPECT_EQ(bar->CountLine(), "3 of 12 vehicles displayed");
    bar->SetListKind(7);
    EXPECT_EQ(bar->Title(), "Branches");
    const QImage image = Render(*bar);
    // Skin colour at y 0 and 21 and background at y 22 make the title band 22 pixels high.
    EXPECT_EQ(PixelAt(image, 250, 0), SkinColor);
    EXPECT_EQ(PixelAt(image, 250, 21), SkinColor);
    EXPECT_EQ(PixelAt(image, 250, 22), SkinBackColor);
    EXPECT_EQ(bar->SearchEdit().geometry(), QRect(10, 42, 280, 19));
    bar->resize(400, 70);
    // Qt holds back the resize event of a widget that is not shown, so the edit's width is read
    // only after a render. Its margins stay 10 on both sides: 400 - 20 = 380.
    Render(*bar);
    EXPECT_EQ(bar->SearchEdit().width(), 380);
}

TEST_F(DataListCaptionBarTest, TypingReportsEveryChangeButNeverTheHint) {
    EXPECT_EQ(bar->SearchEdit().Text(), "(Enter search text)");
    EXPECT_EQ(bar->SearchEdit().FontByIndex(TJaqoEdit::fiFont).Color, 0x808080u);
    Focus(QEvent::FocusIn);
    EXPECT_EQ(bar->SearchEdit().Text(), "");
    EXPECT_EQ(bar->SearchEdit().FontByIndex(TJaqoEdit::fiFont).Color, clBlack);
    Type("a");
    Backspace();
    EXPECT_EQ(reported, (std::vector<std::string>{"a", ""}));
    Focus(QEvent::FocusOut);
    EXPECT_EQ(bar->SearchEdit().Text(), "(Enter search text)");
    EXPECT_EQ(bar->SearchText(), "");
    // A second loss of focus meets an edit that already shows the hint. The hint must not be kept
    // as typed text, or the next focus would leave it standing; the report count stays at the two
    // from typing.
    Focus(QEvent::FocusOut);
    Focus(QEvent::FocusIn);
    EXPECT_EQ(bar->SearchEdit().Text(), "");
    EXPECT_EQ(reported.size(), 2u);
}

TEST_F(DataListCaptionBarTest, LongInputIsCutTo150) {
    Focus(QEvent::FocusIn);
    Type(QString(200, 'x'));
    EXPECT_EQ(bar->SearchEdit().Text().size(), 150);
    EXPECT_EQ(reported.back().size(), 150u);
}

TEST_F(DataListCaptionBarTest, SearchTextInAnyScriptSurvivesLeavingAndEntering) {
    bar->SetSearchText("Иван");
    // Text set by code is not reported; only typing is.
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(bar->SearchEdit().TextUTF8(), "Иван");
    Focus(QEvent::FocusIn);
    Focus(QEvent::FocusOut);
    Focus(QEvent::FocusIn);
    EXPECT_EQ(bar->SearchEdit().TextUTF8(), "Иван");
    EXPECT_EQ(bar->SearchText(), "Иван");
    bar->Clear();
    EXPECT_EQ(bar->SearchText(), "");
    EXPECT_EQ(bar->CountLine(), "0 of 0 displayed");
}

} // namespace
} // namespace qelm
