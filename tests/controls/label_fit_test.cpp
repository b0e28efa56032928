#include "controls/label_fit.h"
#include "controls/zeq_label.h"
#include <gtest/gtest.h>

namespace qelm {
namespace {

// A row of a form: a label at x 10 before an edit at x 100.
struct TFormRow {
    TFormRow() {
        Row.resize(300, 60);
        Edit.setGeometry(100, 10, 120, 21);
        Label.move(10, 13);
    }
    QWidget Row;
    TZeqLabel Label{&Row};
    QWidget Edit{&Row};
};

// The row with a field further right, which the label never reaches.
TEST(LabelFit, ALabelTooLongForItsRowWrapsBeforeTheControlAndComesBackOnOneLine) {
    TFormRow form;
    TZeqLabel& label = form.Label;
    QWidget& edit = form.Edit;
    QWidget beyond(&form.Row);
    beyond.setGeometry(240, 10, 40, 21);
    label.SetCaption("Name:");
    FitLabelToRow(label, 13);
    const int lineHeight = label.height();
    const struct {
        const char* Caption;
        bool Wrapped;
    } cases[] = {{"Day of the next inspection:", true}, {"Name:", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Caption);
        label.SetCaption(c.Caption);
        FitLabelToRow(label, 13);
        EXPECT_LE(label.x() + label.width(), edit.x() - 4) << "runs under the edit";
        EXPECT_EQ(label.WordWrap(), c.Wrapped);
        if (c.Wrapped) {
            EXPECT_EQ(label.height(), 2 * lineHeight) << "two lines";
            EXPECT_NEAR(label.y() + label.height() / 2, edit.y() + edit.height() / 2, 1)
                << "centred on the edit";
        } else {
            EXPECT_EQ(label.y(), 13);
            EXPECT_EQ(label.height(), lineHeight);
        }
    }
}

// A word longer than the room moves the edit's left edge right, keeping its right edge; the next
// language puts the edit back.
TEST(LabelFit, AWordLongerThanTheRoomMovesTheControlUntilTheLanguageChanges) {
    TFormRow form;
    TZeqLabel& label = form.Label;
    QWidget& edit = form.Edit;
    label.SetCaption("Qualificationcertificatenumber:");
    FitLabelToRow(label, 13);
    EXPECT_LE(label.x() + label.width(), edit.x() - 4);
    EXPECT_GT(edit.x(), 100);
    EXPECT_EQ(edit.x() + edit.width(), 220);
    label.SetCaption("Number:");
    FitLabelToRow(label, 13);
    EXPECT_EQ(edit.geometry(), QRect(100, 10, 120, 21));
}

// A window that lines its edits up anew after the language changed keeps them where it put them:
// the place the edit had before an earlier language moved it is no longer its own.
TEST(LabelFit, AnEditLaidOutAgainByItsWindowStaysInLine) {
    TFormRow form;
    TZeqLabel& label = form.Label;
    QWidget& edit = form.Edit;
    label.SetCaption("Qualificationcertificatenumber:");
    FitLabelToRow(label, 13);
    ASSERT_GT(edit.x(), 100);
    edit.setGeometry(130, 10, 90, 21); // the window's column for the new language
    label.SetCaption("Number:");
    FitLabelToRow(label, 13);
    EXPECT_EQ(edit.geometry(), QRect(130, 10, 90, 21));
    FitLabelToRow(label, 13);
    EXPECT_EQ(edit.geometry(), QRect(130, 10, 90, 21)) << "and again on the next fit";
}

} // namespace
} // namespace qelm
