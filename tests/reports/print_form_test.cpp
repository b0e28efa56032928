/*
 * Drives the print form with no print server to reach, so what is left is the preview, its
 * controls and the PDF file target. Tests either build pages with PrintDirect, which returns false
 * here but leaves a finished preview, or open the form modally through RunExecute, whose callback
 * runs once the pages are ready. Results are read back from the widgets, from the sandboxed
 * settings or from PDFs written to the temporary folder. The save dialog hook, the language object
 * and the server variable are global, so whoever sets one has to reset it before the next test.
 */
#include "chrome/xelt_size_grip.h"
#include "controls/speed_button.h"
#include "controls/xelt_question.h"
#include "controls/zeq_blue_panel.h"
#include "controls/zeq_bottom_panel.h"
#include "controls/zeq_button.h"
#include "controls/zeq_radio_button.h"
#include "controls/zeq_simple_title_panel.h"
#include "platform/rtl/date_time.h"
#include "platform/shell/save_file_dialog.h"
#include "startup/languages.h"
#include "startup/registry_store.h"
#include "tests/controls/render.h"
#include "tests/platform/print/pdf_tools.h"
#include "tests/reports/print_form_fixture.h"
#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>
#include <fstream>

namespace qelm {
namespace {

// No print server answers here: the form works without printers.
class PrintFormWithoutPrinters : public test::TPrintFormFixture {
protected:
    // The variable names a socket that does not exist, so the CUPS client finds no server even on
    // a machine that has printers. It is set before the test body creates its form.
    void SetUp() override {
        TPrintFormFixture::SetUp();
        setenv("CUPS_SERVER", (FDir / "missing" / "cups.sock").c_str(), 1);
    }
    // The environment belongs to the whole process; a value left behind would also hide the
    // printers from later tests.
    void TearDown() override {
        unsetenv("CUPS_SERVER");
        TPrintFormFixture::TearDown();
    }

    // The pages a direct print builds, written to a PDF.
    std::filesystem::path BuildPdf(TPrintForm& form, int orientation) {
        // Printing fails for want of a printer, but the pages have been built by then, and the
        // preview can still write them to a file.
        EXPECT_FALSE(form.PrintDirect(nullptr, "Nowhere", std::uint8_t(orientation)));
        const auto file = FDir / "footer.pdf";
        EXPECT_TRUE(form.PrintPreview->SaveToPdf(QString::fromStdString(file.string()), 1,
                                                 form.PrintPreview->TotalPages()));
        return file;
    }
};

// A rectangle that stays null means that this part of the footer was not on the page.
struct TFooter {
    QRectF Number, Date, Caption;
};

// Sorts the words by their look, not by their place: a colon marks the time and two dashes inside
// a word mark a date such as 2015-03-09. Uniting a null rectangle with a box gives that box, so
// the first match needs no special case.
TFooter FindFooter(const std::vector<test::TPdfWord>& words) {
    TFooter f;
    for (const auto& w : words) {
        // The footer starts at 2870 in portrait and at 2000 in landscape, so a limit of 1900 keeps
        // both and drops what stands higher up.
        if (w.Box.top() < 1900)
            continue;
        if (w.Text == "-") // the two dashes span the page number
            f.Number |= w.Box;
        else if (w.Text.contains(':') || w.Text.count('-') == 2)
            f.Date |= w.Box;
        else if (w.Text == "Qelm")
            f.Caption |= w.Box;
    }
    return f;
}

TEST_F(PrintFormWithoutPrinters, FooterSitsWhereThePaperAsksInBothOrientations) {
    // Positions are in 0.1 mm. The centre is half the paper width, 2100 / 2 = 1050 or 2970 / 2 =
    // 1485. The text starts 10 units below the rule, and caption and date line up with the rule's
    // left and right ends.
    const struct {
        int Orientation;
        double Centre, Top, DateRight, CaptionLeft, RuleY, RuleLeft, RuleRight;
    } cases[] = {
        {0, 1050, 2870, 2000, 250, 2860, 250, 2000},
        {1, 1485, 2000, 2820, 150, 1990, 150, 2820},
    };
    for (const auto& c : cases) {
        TPrintForm form;
        // A fixed date makes the text predictable; the added 0.5 is half a day, that is noon.
        form.OnGetPrintDate = [] { return EncodeDate(2015, 3, 9) + 0.5; };
        const auto file = BuildPdf(form, c.Orientation);
        const auto words = test::PdfWords(file, 1);
        const TFooter f = FindFooter(words);
        EXPECT_NEAR(f.Number.center().x(), c.Centre, 5) << c.Orientation;
        EXPECT_NEAR(f.Number.top(), c.Top, 5) << c.Orientation;
        EXPECT_NEAR(f.Date.right(), c.DateRight, 5) << c.Orientation;
        EXPECT_NEAR(f.Caption.left(), c.CaptionLeft, 5) << c.Orientation;
        // An image as many pixels wide as the paper has units maps one unit to one pixel, so the
        // rule can be compared with the table directly. The search covers only the 11 rows around
        // the expected one, which keeps the footer's text out.
        const QImage page = form.PrintPreview->PageImage(1, form.PrintPreview->PaperWidth());
        const QRect rule = test::BoundsOf(page, clBlack, QRect(0, int(c.RuleY) - 5, page.width(), 11));
        EXPECT_NEAR(rule.top(), c.RuleY, 1) << c.Orientation;
        EXPECT_NEAR(rule.left(), c.RuleLeft, 1) << c.Orientation;
        // QRect::right() is the last column inside the rectangle, one less than the edge that the
        // table gives.
        EXPECT_NEAR(rule.right() + 1, c.RuleRight, 1) << c.Orientation;
        bool dated = false;
        for (const auto& w : words)
            dated = dated || w.Text == "2015-03-09";
        EXPECT_TRUE(dated);
    }
}

// A date of 0 stands for no date. Number and caption are checked too, so a footer missing as a
// whole would not pass.
TEST_F(PrintFormWithoutPrinters, PrintDateOfZeroLeavesTheDateOut) {
    TPrintForm form;
    form.OnGetPrintDate = [] { return 0.0; };
    const TFooter f = FindFooter(test::PdfWords(BuildPdf(form, 0), 1));
    EXPECT_TRUE(f.Date.isNull());
    EXPECT_FALSE(f.Number.isNull());
    EXPECT_FALSE(f.Caption.isNull());
}

TEST_F(PrintFormWithoutPrinters, EveryPageGetsItsNumberAndTheCallbackItsCanvasClean) {
    TPrintForm form;
    form.OnBuildPages = [](TPrintPreview& preview) {
        // Read before the callback draws anything, so a pen width left over from setting up the
        // page would show here.
        EXPECT_EQ(preview.Canvas().Pen.Width, 1);
        test::DrawSquarePages(preview, 3);
    };
    const auto file = BuildPdf(form, 0);
    ASSERT_EQ(test::PdfPageCount(file), 3);
    for (int page = 1; page <= 3; ++page) {
        const auto words = test::PdfWords(file, page);
        const bool numbered = std::any_of(words.begin(), words.end(), [&](const auto& w) {
            // The limit of 2800 accepts the number in the footer only, not the same digit
            // elsewhere on the page.
            return w.Text == QString::number(page) && w.Box.top() > 2800;
        });
        EXPECT_TRUE(numbered) << page;
    }
}

TEST_F(PrintFormWithoutPrinters, WithoutCallbackOnePageWithTheFooterOnly) {
    TPrintForm form;
    EXPECT_FALSE(form.PrintDirect(nullptr, "", 0));
    EXPECT_EQ(form.PrintPreview->TotalPages(), 1);
    EXPECT_EQ(form.PrintPreview->State(), psReady);
}

TEST_F(PrintFormWithoutPrinters, ThrowingCallbackShowsOutOfMemoryAndEndsUnprinted) {
    std::vector<std::string> lines;
    // The message box is modal and holds up Execute, so the timer that closes it has to be running
    // before the form starts.
    CloseMessageBoxWhenShown(lines);
    TPrintForm form;
    form.OnBuildPages = [](TPrintPreview&) { throw std::runtime_error("any failure"); };
    EXPECT_FALSE(form.Execute(nullptr, 0));
    EXPECT_FALSE(form.Printed());
    const std::vector<std::string> expected{
        "<b>Out of memory.</b>", "The print preview can not be created because of insufficient memory.",
        "Try to print less than 100 pages at once by selecting less drivers or "
        "vehicles at once",
        "or by reducing the report interval."};
    EXPECT_EQ(lines, expected);

    // The first timer is gone once it has closed its box, so the second form needs a new one. This
    // callback throws an int, which shows that the form catches more than std::exception.
    std::vector<std::string> direct;
    CloseMessageBoxWhenShown(direct);
    TPrintForm second;
    second.OnBuildPages = [](TPrintPreview&) { throw 42; };
    EXPECT_FALSE(second.PrintDirect(nullptr, "", 0));
    EXPECT_EQ(direct.size(), 4u);
    EXPECT_NE(second.PrintPreview->State(), psReady);
}

// The state during building can be seen only from inside the callback, so it is stored there and
// compared after the form has closed.
TEST_F(PrintFormWithoutPrinters, CaptionTellsOfThePagesWhileTheyAreBuilt) {
    TPrintForm form;
    std::string during;
    bool disabled = false;
    form.OnBuildPages = [&](TPrintPreview& preview) {
        during = form.windowTitle().toStdString();
        disabled = !form.isEnabled();
        test::DrawSquarePages(preview, 4);
    };
    RunExecute(form, 0, [&] {
        EXPECT_EQ(form.windowTitle(), "Qelm 3");
        EXPECT_EQ(form.PageVonLabel->Caption(), "of 4");
        EXPECT_TRUE(form.isEnabled());
        EXPECT_FALSE(form.WaitPanel->isVisible());
        EXPECT_EQ(form.ToCombo->currentText(), "4");
        EXPECT_EQ(form.FromCombo->currentText(), "1");
    });
    EXPECT_EQ(during, "Qelm 3 - Creating pages...");
    EXPECT_TRUE(disabled);
}

// Typed text is reduced to its digits and then held between 10 and 300: "12a3" gives 123, "999"
// gives 300, and both "5" and an empty box give 10. The box then shows the zoom that was really
// set.
TEST_F(PrintFormWithoutPrinters, ZoomBoxTakesTypedPercentagesWithinBounds) {
    TPrintForm form;
    RunExecute(form, 0, [&] {
        QWidget* box = form.ZoomComboBox;
        const struct {
            const char* Typed;
            int Zoom;
            const char* Shown;
        } cases[] = {{"175%", 175, "175%"},
                     {"999", 300, "300%"},
                     {"5", 10, "10%"},
                     {"", 10, "10%"},
                     {"12a3", 123, "123%"}};
        for (const auto& c : cases) {
            // Without clearing, the typed characters would join the text left by the previous
            // case.
            form.ZoomComboBox->lineEdit()->clear();
            Type(box, c.Typed);
            Press(box, Qt::Key_Return);
            EXPECT_EQ(form.PrintPreview->Zoom(), c.Zoom) << c.Typed;
            EXPECT_EQ(form.ZoomComboBox->currentText(), c.Shown) << c.Typed;
        }
        // The last case left 123 %, which is not an entry of the list, so no index is selected.
        // 150 % is one, and setting it on the preview selects it in the box.
        EXPECT_EQ(form.ZoomComboBox->currentIndex(), -1);
        form.PrintPreview->SetZoom(150);
        EXPECT_EQ(form.ZoomComboBox->currentText(), "150%");
        EXPECT_EQ(form.ZoomComboBox->currentIndex(), 3);
    });
}

TEST_F(PrintFormWithoutPrinters, PageBoxGoesToValidPagesOnlyAndCopiesNeverDropBelowOne) {
    TPrintForm form;
    form.OnBuildPages = [](TPrintPreview& preview) { test::DrawSquarePages(preview, 4); };
    RunExecute(form, 0, [&] {
        // The order matters: "3" moves to page 3, and then "7", beyond the four pages, and the
        // empty text must both fall back to that page.
        for (const char* typed : {"3", "7", ""}) {
            form.PageEdit->SetText("");
            Type(form.PageEdit, typed);
            Press(form.PageEdit, Qt::Key_Return);
            EXPECT_EQ(form.PageEdit->Text(), "3") << typed;
        }
        EXPECT_EQ(form.PrintPreview->CurrentPage(), 3);
        // From page 3 the first click reaches page 4, the last one, and the second must stay
        // there.
        form.PNextButton->click();
        form.PNextButton->click();
        EXPECT_EQ(form.PrintPreview->CurrentPage(), 4);
        EXPECT_EQ(form.PageEdit->Text(), "4");
        for (const char* typed : {"", "0", "00"}) {
            form.AnzahlEdit->SetText(typed);
            // Called directly in place of the focus leaving the box, which is when the text is
            // corrected.
            form.AnzahlEditExit();
            EXPECT_EQ(form.AnzahlEdit->Text(), "1") << typed;
        }
    });
}

TEST_F(PrintFormWithoutPrinters, EscapeAndTheCloseButtonReturnUnprinted) {
    TPrintForm escaped;
    EXPECT_FALSE(RunExecute(escaped, 0, [&] { Press(escaped.CancelButton, Qt::Key_Escape); }));
    EXPECT_FALSE(escaped.isVisible());
    TPrintForm closed;
    EXPECT_FALSE(RunExecute(closed, 0, [&] { closed.TitlePanel->OnCloseClicked(); }));
    EXPECT_FALSE(closed.isVisible());
}

TEST_F(PrintFormWithoutPrinters, GeometryIsRestoredWithinLimitsAndSavedAfterwards) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    {
        TPrintForm form;
        RunExecute(form, 0, [&] {
            EXPECT_EQ(form.width(), 945);
            // The height is 600, less on a lower screen, but at least 570 even if that is more
            // than the screen has.
            EXPECT_EQ(form.height(), std::max(570, std::min(600, screen.height())));
            EXPECT_EQ(form.x(), (screen.width() - 945) / 2);
        });
    }
    EXPECT_EQ(RegReadInteger("PrintWidth", 0), 945);
    // Positions left of or above the screen are raised to 0. The width of 1000 is cut to the
    // screen but not below 945, so a screen 800 wide still gives 945.
    RegWriteInteger("PrintLeft", -5);
    RegWriteInteger("PrintTop", -5);
    RegWriteInteger("PrintWidth", 1000);
    TPrintForm form;
    RunExecute(form, 0, [&] {
        EXPECT_EQ(form.x(), 0);
        EXPECT_EQ(form.y(), 0);
        EXPECT_EQ(form.width(), std::max(945, std::min(1000, screen.width())));
        // Moves the form to a place that is neither the stored nor the corrected one, so the
        // values read below can only come from saving at the end.
        form.move(12, 34);
    });
    EXPECT_EQ(RegReadInteger("PrintLeft", 0), 12);
    EXPECT_EQ(RegReadInteger("PrintTop", 0), 34);
}

TEST_F(PrintFormWithoutPrinters, TitleBarDoubleClickMaximisesAndRestores) {
    TPrintForm form;
    RunExecute(form, 0, [&] {
        const QRect normal = form.geometry();
        auto doubleClick = [&] {
            QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(100, 10), QPointF(100, 10), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(form.TitlePanel, &click);
        };
        doubleClick();
        // The offscreen screen is smaller than the form's minimum size.
        EXPECT_TRUE(form.geometry().contains(QGuiApplication::primaryScreen()->availableGeometry()));
        EXPECT_EQ(form.pos(), QGuiApplication::primaryScreen()->availableGeometry().topLeft());
        EXPECT_TRUE(form.TitlePanel->Maximized());
        // While maximised the form must not be sized by hand, so the grip has an empty rectangle;
        // restoring brings back its 15 pixels.
        EXPECT_EQ(form.SizeGrip->GripRect(), TRect{});
        doubleClick();
        EXPECT_EQ(form.geometry(), normal);
        EXPECT_FALSE(form.TitlePanel->Maximized());
        EXPECT_EQ(form.SizeGrip->GripRect().Width(), 15);
    });
}

TEST_F(PrintFormWithoutPrinters, BottomRightCornerOfTheButtonStripSizesTheForm) {
    TPrintForm form;
    RunExecute(form, 0, [&] {
        const QSize before = form.size();
        QWidget* strip = form.ButtonPanel;
        // Five pixels inside the corner, within the area that the grip reacts to.
        const QPoint corner(strip->width() - 5, strip->height() - 5);
        test::SendMouse(strip, QEvent::MouseButtonPress, corner);
        // A drag reports the held button in the set of buttons and none as the cause of the event.
        // The global position is worked out before the form changes its size, while the strip
        // still lies where the press hit it.
        QMouseEvent move(QEvent::MouseMove, QPointF(corner + QPoint(30, 20)),
                         QPointF(strip->mapToGlobal(corner + QPoint(30, 20))), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(strip, &move);
        test::SendMouse(strip, QEvent::MouseButtonRelease, corner + QPoint(30, 20));
        EXPECT_EQ(form.size(), before + QSize(30, 20));
    });
}

TEST_F(PrintFormWithoutPrinters, WithoutAQueueThePdfFileTargetIsListedAndPrintEnabled) {
    TPrintForm form;
    RunExecute(form, 0, [&] {
        ASSERT_EQ(form.PrinterComboBox->count(), 1);
        EXPECT_EQ(form.PrinterComboBox->currentText(), "Print to file (PDF)");
        EXPECT_TRUE(form.PrintButton->isEnabled());
        EXPECT_FALSE(form.PropertiesButton->isEnabled()) << "a file has no printer settings";
        EXPECT_EQ(form.PTypLabel->Caption(), "PDF");
        EXPECT_TRUE(form.CancelButton->isEnabled());
        form.CancelButton->OnClick();
    });
    EXPECT_FALSE(form.Printed());
}

// The file target and the title of its save dialog are named in the user's language.
TEST_F(PrintFormWithoutPrinters, FileTargetIsNamedInTheUsersLanguage) {
    Languages = std::make_unique<TLibLanguages>(QELM_BIN_DIR, 7);
    Languages->SelectLanguage(7);
    std::vector<std::string> titles;
    // Returning false from the hook acts as a cancelled dialog, so only the title is recorded and
    // nothing is written.
    SaveFileDialogHook = [&](const TSaveFileRequest& request, std::string&) {
        titles.push_back(request.Title);
        return false;
    };
    TPrintForm form;
    RunExecute(form, 0, [&] {
        EXPECT_EQ(form.PrinterComboBox->currentText(), "In Datei drucken (PDF)");
        form.PrintButton->OnClick();
    });
    // The hook refers to the local list of titles and must be gone before the function returns.
    // The language object is global and would turn the texts of later tests German.
    SaveFileDialogHook = nullptr;
    Languages.reset();
    EXPECT_EQ(titles, std::vector<std::string>{"In Datei drucken (PDF)"});
}

// The file target takes the Part's page ranges and copies; the save dialog names the file, and a
// cancelled dialog prints nothing.
TEST_F(PrintFormWithoutPrinters, ThePdfFileTargetWritesTheChosenPagesAndCopiesIntoTheNamedFile) {
    const struct Case {
        const char* what;
        int range; // 0 all, 1 current page, 2 from..to
        int current, from, to, copies;
        bool cancel;
        std::vector<int> pages;
    } cases[] = {
        {"all pages twice", 0, 1, 1, 1, 2, false, {1, 2, 3, 4, 1, 2, 3, 4}},
        {"current page", 1, 3, 1, 1, 1, false, {3}},
        {"reversed range", 2, 1, 4, 2, 1, false, {2, 3, 4}},
        {"cancelled dialog", 0, 1, 1, 1, 1, true, {}},
    };
    for (const Case& c : cases) {
        const auto file = FDir / (std::string(c.what) + ".pdf");
        std::vector<std::string> titles;
        // The hook supplies the name without an extension, while the file looked for above ends in
        // ".pdf".
        SaveFileDialogHook = [&](const TSaveFileRequest& request, std::string& typed) {
            titles.push_back(request.Title);
            typed = (FDir / c.what).string();
            return !c.cancel;
        };
        TPrintForm form;
        form.OnBuildPages = [](TPrintPreview& preview) { test::DrawSquarePages(preview, 4); };
        RunExecute(form, 0, [&] {
            form.PrintPreview->SetCurrentPage(c.current);
            (c.range == 0   ? form.AllPagesRB
             : c.range == 1 ? form.CurrentPageRB
                            : form.PageFromRB)
                ->SetChecked(true);
            // The lists count from 0 and the pages from 1. For the reversed range, 4 to 2 become
            // the indices 3 and 1, and the file holds pages 2, 3 and 4.
            form.FromCombo->setCurrentIndex(c.from - 1);
            form.ToCombo->setCurrentIndex(c.to - 1);
            form.AnzahlEdit->SetText(QString::number(c.copies));
            form.PrintButton->OnClick();
        });
        SaveFileDialogHook = nullptr;
        // Exactly one title means one question for the whole print, also with two copies. These go
        // into the same file one after the other, 1 2 3 4 1 2 3 4, unlike on a queue, where each
        // copy is a job.
        EXPECT_EQ(titles, std::vector<std::string>{"Print to file (PDF)"}) << c.what;
        EXPECT_EQ(form.Printed(), !c.cancel) << c.what;
        EXPECT_EQ(std::filesystem::exists(file), !c.cancel) << c.what;
        if (c.cancel)
            continue;
        ASSERT_EQ(test::PdfPageCount(file), int(c.pages.size())) << c.what;
        for (std::size_t i = 0; i < c.pages.size(); ++i) {
            // The column in which the square starts tells which page was drawn, so this checks the
            // order of the pages and not just their number.
            const QImage image = test::PdfPageImage(file, int(i) + 1, 30);
            const int row = int((test::SquareTop + test::SquareSize / 2) * 30 / 254.0);
            EXPECT_EQ(test::PageOfSquare(test::FirstDarkColumn(image, row - 2, row + 2), 30), c.pages[i])
                << c.what << " page " << i + 1;
        }
    }
}

// The typed name is kept and ".pdf" added unless it ends in it; the overwrite question names the
// file that is written.
TEST_F(PrintFormWithoutPrinters, ThePdfFileTargetAddsItsExtensionToTheTypedName) {
    // If ".06" were taken for an extension and replaced, "Tour 2024.06" would end up in this file.
    // Its old content is checked at the end.
    std::ofstream(FDir / "Tour 2024.pdf") << "old";
    std::vector<std::string> questions;
    QTimer answers;
    // The overwrite question is modal and blocks the print, so this timer runs through the whole
    // test, notes the text of each box and answers yes.
    QObject::connect(&answers, &QTimer::timeout, [&] {
        if (TXELTQuestionForm* box = QuestionBox.Form; box && box->isVisible()) {
            std::string lines;
            for (const TZeqLabel* line : box->LineLabels)
                if (line && line->isVisible())
                    lines += line->Caption() + "|";
            questions.push_back(lines);
            box->JaKnopf->OnClick();
        }
    });
    answers.start(5);
    const struct Case {
        const char* typed;
        const char* written;
        bool asked;
    } cases[] = {
        {"Tour 2024.06", "Tour 2024.06.pdf", false},
        {"Tour.PDF", "Tour.PDF", false},
        {"Tour", "Tour.pdf", false},
        {"Tour 2024.06", "Tour 2024.06.pdf", true},
    };
    for (const Case& c : cases) {
        questions.clear();
        SaveFileDialogHook = [&](const TSaveFileRequest&, std::string& typed) {
            typed = (FDir / c.typed).string();
            return true;
        };
        TPrintForm form;
        form.OnBuildPages = [](TPrintPreview& preview) { test::DrawSquarePages(preview, 1); };
        RunExecute(form, 0, [&] { form.PrintButton->OnClick(); });
        SaveFileDialogHook = nullptr;
        EXPECT_TRUE(form.Printed()) << c.typed;
        EXPECT_EQ(test::PdfPageCount(FDir / c.written), 1) << c.typed;
        ASSERT_EQ(questions.size(), c.asked ? 1u : 0u) << c.typed;
        if (c.asked) {
            EXPECT_NE(questions[0].find((FDir / c.written).string()), std::string::npos) << questions[0];
        }
    }
    std::ifstream old(FDir / "Tour 2024.pdf");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old), {}), "old");
}

// A direct print without a queue writes no file behind the user's back.
TEST_F(PrintFormWithoutPrinters, ADirectPrintWithoutAQueueAsksForNoFile) {
    int asked = 0;
    // Counts the call and, through the comma operator, returns false as a cancelled dialog would.
    SaveFileDialogHook = [&](const TSaveFileRequest&, std::string&) { return ++asked, false; };
    TPrintForm form;
    EXPECT_FALSE(form.PrintDirect(nullptr, "Nowhere", 0));
    SaveFileDialogHook = nullptr;
    EXPECT_EQ(asked, 0);
}

TEST_F(PrintFormWithoutPrinters, OnlyOneFormAtATime) {
    int builds = 0;
    // The inner request is started from the callback of the outer one, while PrintForm is still
    // set, and must be refused. Both calls return false, so the counter decides: 1 means that the
    // inner callback never ran. Afterwards PrintForm is null again and a new form could start.
    TPrintRequest inner{[&](TPrintPreview&) { ++builds; }, {}, 0, "Direct"};
    TPrintRequest outer{[&](TPrintPreview&) {
                            ++builds;
                            EXPECT_NE(PrintForm, nullptr);
                            EXPECT_FALSE(RunPrintForm(nullptr, inner));
                        },
                        {},
                        0,
                        "Direct"};
    EXPECT_FALSE(RunPrintForm(nullptr, outer));
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(PrintForm, nullptr);
}

} // namespace
} // namespace qelm
