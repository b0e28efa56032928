// The export wizard's workbook pages run through the wizard: the vehicle activities' options, the
// loading panel with Cancel between subjects, the no-data panel, a failed save, the period edits'
// limits and sorting, the overwrite question and the wrapped explanation of page 10.
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "chrome/list_view_types.h"
#include "controls/calendar_form_base.h"
#include "controls/jaqo_edit.h"
#include "controls/xelt_question.h"
#include "controls/zeq_button.h"
#include "controls/zeq_check_box.h"
#include "controls/zeq_date_edit.h"
#include "controls/zeq_label.h"
#include "controls/zeq_progress_bar.h"
#include "evaluation/driver_day.h"
#include "evaluation/driver_day_list.h"
#include "evaluation/driver_details.h"
#include "evaluation/vehicle_day.h"
#include "evaluation/vehicle_details.h"
#include "evaluation/vehicle_event.h"
#include "export/export_form.h"
#include "export/export_kinds.h"
#include "platform/shell/save_file_dialog.h"
#include "platform/system/special_folders.h"
#include "platform/ui/font.h"
#include "platform/ui/image.h"
#include "reportforms/kind_list.h"
#include "reportforms/loading_page.h"
#include "reportforms/selection_list_page.h"
#include "startup/languages.h"
#include "startup/settings.h"
#include "tests/archive/archive_sandbox.h"
#include "tests/evaluation/vehicle_file_folder.h"
#include "tests/export/workbook_fixture.h"
#include "tests/export/xlsx_reader.h"
#include "tests/support/modal_steps.h"
#include "tests/support/temp_dir.h"
#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>

namespace qelm {
namespace {

namespace fs = std::filesystem;

using test::Date;
const int Today = Date(2024, 5, 15);
// The one day that carries data in these tests; the period is narrowed to it from both ends.
const int April2 = Date(2024, 4, 2);

// A click as the user gives it: posted, and handled once the window processes its events.
void PostClick(QWidget* button) {
    // Qt owns posted events and deletes them after delivery, so they must come from new. The
    // release names the left button as the cause but no button as still held, which is the state
    // after a real click.
    const QPointF local = QRectF(button->rect()).center();
    const QPointF global = button->mapToGlobal(local);
    QApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonPress, local, global, Qt::LeftButton,
                                                    Qt::LeftButton, Qt::NoModifier));
    QApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonRelease, local, global, Qt::LeftButton,
                                                    Qt::NoButton, Qt::NoModifier));
}

// The wizard with its loaders replaced: details come from objects that the tests fill in memory,
// so no card or vehicle file has to be read to get a workbook. The workbook itself is really
// written below FRoot and read back.
class WizardWorkbooks : public testing::Test {
protected:
    void SetUp() override {
        test::TArchiveSandbox::CreateTables();
        Settings->EnsureDataFolders();
        fs::create_directories(DocumentsFolder());
        FForm.OnGetToday = [] { return Today; };
        FForm.OnShowMessage = [this](const std::string& text) { FMessages.push_back(text); };
        // The period arguments are ignored. A driver for whom a test added no day gets empty
        // details, not null, and so counts as a subject without data. The vehicle loader returns
        // the same details for any key, which suits the single vehicle V1.
        FForm.LoadDriver = [this](const std::string& key, int, int) { return &Driver(key); };
        FForm.LoadVehicle = [this](const std::string&, int, int) { return &FVehicleDetails; };
    }

    void AddDriver(const std::string& key, const std::string& surname) {
        auto driver = std::make_unique<TDriverData>(key);
        driver->Loading = true;
        driver->Surname = surname;
        driver->FirstNames = "Ann";
        // Just the entry for a card file dated 2 April; the file itself is not written here.
        driver->CardFiles.push_back({"C_" + key + ".DDD", April2});
        driver->Loading = false;
        DriversTable->Add(std::move(driver));
    }
    // Details are made on first use, by the test or by the loader, whichever asks first. They are
    // held by pointer, so a reference stays good when further drivers are added.
    TDriverDetailsData& Driver(const std::string& key) {
        auto& details = FDrivers[key];
        if (!details)
            details = std::make_unique<TDriverDetailsData>(key);
        return *details;
    }
    void DrivesOnApril2(const std::string& key) {
        // A single day with 60 driving minutes is enough to give the driver a row in the workbook.
        Driver(key).Days.Replace(std::make_unique<TDriverDay>(April2, false, false))->DrivingMinutes = 60;
    }
    void AddVehicle() {
        auto vehicle = std::make_unique<TVehicleData>("V1");
        vehicle->Registration = "AB 123";
        vehicle->VehicleUnitFiles.push_back({"M_V1.DDD", April2});
        VehiclesTable->Add(std::move(vehicle));
    }
    TVehicleEventData& AddEvent(int kind, int minute) {
        auto entry = std::make_unique<TVehicleEventData>();
        entry->SetKind(std::uint8_t(kind));
        entry->StartMinute = minute;
        // Relies on the order of the kinds: those up to vekUnknown count as activities, those
        // after it are events that need an option ticked.
        entry->IsActivity = kind <= vekUnknown;
        TVehicleEventList& list = FVehicleDetails.DayOf(April2)->DriverEvents;
        // Keys run 10000, 10001 and so on. Their equal length keeps the order as text the same as
        // the order in which the events were added.
        list.push_back({std::to_string(10000 + list.size()), std::move(entry)});
        // The event lives behind its own pointer, so callers can fill in the result even though
        // the list may move its entries when it grows.
        return *list.back().Event;
    }

    void Next() { FForm.WeiterKnopf->OnClick(); }
    // From the kind page through the list, every row chosen, to the period of 2 April.
    void ToIntervalPage(const std::string& kind) { ToIntervalPage(FForm, kind); }
    // Expects the form on its start page. The kind decides which list is shown next, and the rows
    // have to be selected there before the second step. Both ends are then set to 2 April, which
    // makes a period of one day, and the workbook path is filled in ahead of the page that needs
    // it.
    void ToIntervalPage(TExportForm& form, const std::string& kind) {
        const auto& items = ExportKindItems();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i] == "1" + kind)
                form.FExportList->SetSelectedIndex(int(i));
        form.WeiterKnopf->OnClick();
        (IsVehicleWorkbookKind(kind) || kind == "AutVeh" ? form.VehiclePage : form.DriverPage)
            ->SelectAll(false);
        form.WeiterKnopf->OnClick();
        form.IntervalVonEdit->SetADate(April2);
        form.IntervalBisEdit->SetADate(April2);
        form.ExcelFileEdit->SetTextUTF8(FileName());
    }
    std::string FileName() const { return (FRoot / "export.xlsx").string(); }

    void Run(const std::function<void()>& steps) {
        // Queued before Execute, so the steps run when the form is shown. A failed ASSERT leaves
        // just the steps, and Cancel then closes the form so that Execute returns.
        QTimer::singleShot(0, &FForm, [&] {
            steps();
            if (FForm.isVisible())
                FForm.AbbruchKnopfClick();
        });
        FForm.Execute(nullptr, {}, {});
    }

    // Built from top to bottom: the sandbox needs FRoot, and the vehicle details need FFolder. The
    // form stands last, so it is destroyed while the details its loaders hand out still exist.
    test::TTempDir FRoot;
    test::TArchiveSandbox FArchive{FRoot.Path()};
    std::map<std::string, std::unique_ptr<TDriverDetailsData>> FDrivers;
    test::TVehicleFileFolder FFolder;
    TVehicleDetailsData FVehicleDetails{"V1", FFolder, TTimeZone{60, true}};
    std::vector<std::string> FMessages;
    TExportForm FForm;
};

TEST_F(WizardWorkbooks, EachVehicleOptionWritesItsRowsBesideTheActivities) {
    AddVehicle();
    // The events lie at rising minutes, and the expected rows follow that order. Each option has
    // at least one event that it alone brings into the sheet.
    AddEvent(vekDriving, 0).DurationSeconds = 600;
    AddEvent(vekOdometer, 10).Odometer = 123456;
    AddEvent(vekDistance, 15).Distance = 80;
    AddEvent(vekFerryTrain, 20);
    AddEvent(vekCardIn, 30);
    AddEvent(vekCardOut, 35);
    AddEvent(vekEventBegin, 40).EventType = 7;
    AddEvent(vekFaultEnd, 45);
    struct TCase {
        // A name from the map of boxes below. The empty one matches no box and leaves just the
        // activities.
        const char* Ticked;
        std::vector<std::string> Rows; // column D from the first data row on
    };
    const TCase cases[] = {
        {"", {"Driving"}},
        {"odometer", {"Driving", "Odometer value", "Distance"}},
        {"ferry", {"Driving", "Event"}},
        {"cards", {"Driving", "Card inserted", "Card removed"}},
        {"faults", {"Driving", "Event begin", "Fault end"}},
    };
    for (const TCase& c : cases) {
        // A new form for each case, so no tick is carried over from the case before. SetUp wired
        // the hooks of FForm alone, so the two needed here are passed on.
        TExportForm form;
        form.OnGetToday = FForm.OnGetToday;
        form.LoadVehicle = FForm.LoadVehicle;
        std::vector<bool> shown;
        QTimer::singleShot(0, &form, [&] {
            ToIntervalPage(form, "XlsVehAct");
            form.WeiterKnopf->OnClick();
            ASSERT_EQ(form.PageIndex(), ExportOptionsPage);
            const std::map<std::string, TZeqCheckBox*> boxes = {{"odometer", form.XlsOptOdometerCB},
                                                                {"ferry", form.XlsOptFerryTrainCB},
                                                                {"cards", form.XlsOptCardEventsCB},
                                                                {"faults", form.XlsOptFaultsCB}};
            for (const auto& [name, box] : boxes) {
                // isVisibleTo asks whether the box would show along with the form, so the answer
                // depends on the box and its page and not on the form being on screen.
                shown.push_back(box->isVisibleTo(&form));
                box->SetChecked(name == c.Ticked);
            }
            // The activities cannot be unticked, which is why "Driving" leads the expected rows in
            // each case.
            EXPECT_FALSE(form.XlsOptActivitiesCB->isEnabled());
            form.WeiterKnopf->OnClick();
            EXPECT_EQ(form.PageIndex(), VehicleWorkbookPage);
            // This last step finishes the wizard and closes the form, so that Execute returns and
            // the file can be read.
            form.WeiterKnopf->OnClick();
        });
        form.Execute(nullptr, {}, {});
        EXPECT_EQ(shown, std::vector<bool>(4, true));
        const std::vector<test::TReadSheet> sheets = test::ReadWorkbook(FileName());
        ASSERT_EQ(sheets.size(), 1u) << c.Ticked;
        std::vector<std::string> rows;
        // Data starts in row 7, and the first row without a cell in column D ends the loop. With
        // "odometer" ticked, D7 to D9 are read and D10 is missing.
        for (int row = 7; sheets[0].Cell("D" + std::to_string(row)); ++row)
            rows.push_back(sheets[0].Cell("D" + std::to_string(row))->Text);
        EXPECT_EQ(rows, c.Rows) << c.Ticked;
    }
}

TEST_F(WizardWorkbooks, DriverActivitiesOfferOnlyTheActivities) {
    AddDriver("D1", "Doe");
    Run([&] {
        ToIntervalPage("XlsDrvAct");
        Next();
        // The same options page as for the vehicle activities, so what differs is which boxes it
        // shows.
        ASSERT_EQ(FForm.PageIndex(), ExportOptionsPage);
        EXPECT_TRUE(FForm.XlsOptActivitiesCB->isVisibleTo(&FForm));
        EXPECT_FALSE(FForm.XlsOptOdometerCB->isVisibleTo(&FForm));
    });
}

TEST_F(WizardWorkbooks, CancelBetweenTwoDriversKeepsTheSheetsWritten) {
    for (const char* key : {"D1", "D2", "D3"}) {
        // The digit of the key ends the surname, D1 becoming Roe1, so the names shown while
        // loading tell the drivers apart.
        AddDriver(key, std::string("Roe") + key[1]);
        DrivesOnApril2(key);
    }
    TLoadingPage* page = FForm.DriversLoadingPage;
    std::vector<std::string> shownNames;
    bool panelShown = false, totalShown = false;
    // The loader runs in the middle of the wizard's work, the one moment at which the loading
    // panel can be observed. The two flags are overwritten on each call and end with the state
    // seen at the last driver.
    FForm.LoadDriver = [&](const std::string& key, int, int) {
        shownNames.push_back(page->NameLabel->Caption());
        panelShown = page->LoadPanel->isVisible() && page->ProgressBar->isVisible();
        totalShown = page->TotalProgressBar->isVisible();
        // The click is only posted here and takes effect when the wizard next handles its events,
        // not inside this call.
        if (key == "D2")
            PostClick(FForm.AbbruchKnopf);
        return &Driver(key);
    };
    Run([&] {
        ToIntervalPage("XlsDrvSum");
        Next();
    });
    EXPECT_FALSE(FForm.isVisible()) << "the stop closes the wizard";
    EXPECT_FALSE(FForm.Finished);
    // The third driver is still loaded after the click, but none of its rows are written. That is
    // why three names are seen while the third sheet below has its name and no cells.
    EXPECT_EQ(shownNames, (std::vector<std::string>{"Ann Roe1", "Ann Roe2", "Ann Roe3"}));
    EXPECT_TRUE(panelShown);
    EXPECT_TRUE(totalShown);
    EXPECT_FALSE(FForm.LoadingDrivers);
    // One message in all: it reports the stop and names the file that was kept.
    ASSERT_EQ(FMessages.size(), 1u);
    EXPECT_EQ(FMessages[0], "<b>Procedd cancelled.|Path: " + FileName());
    const std::vector<test::TReadSheet> sheets = test::ReadWorkbook(FileName());
    ASSERT_EQ(sheets.size(), 3u);
    // A7 is the date column of the first data row, held as a day number and so comparable with
    // April2.
    EXPECT_EQ(sheets[0].Cell("A7")->Number, April2);
    EXPECT_EQ(sheets[1].Cell("A7")->Number, April2) << "the sheet of the subject loading at the click";
    EXPECT_EQ(sheets[2].Name, "Roe3, Ann");
    EXPECT_TRUE(sheets[2].Cells.empty());
}

TEST_F(WizardWorkbooks, APeriodWithoutDataShowsTheNoDataPanel) {
    AddDriver("D1", "Doe");
    AddDriver("D2", "Roe");
    TLoadingPage* page = FForm.DriversLoadingPage;
    Run([&] {
        ToIntervalPage("XlsDrvSum");
        Next();
        ASSERT_EQ(FForm.PageIndex(), DriverWorkbookPage);
        EXPECT_TRUE(page->NoDataPanel->isVisibleTo(&FForm));
        EXPECT_FALSE(page->LoadPanel->isVisibleTo(&FForm));
        EXPECT_FALSE(page->ProgressBar->isVisibleTo(&FForm));
        EXPECT_FALSE(FForm.WorkbookPanel[0].Panel->isVisibleTo(&FForm));
        EXPECT_TRUE(FForm.ZurueckKnopf->isVisible());
        EXPECT_FALSE(FForm.WeiterKnopf->isVisible());
        // With data the finished panel takes its place.
        DrivesOnApril2("D2");
        // The data was added while the result page was still shown. Back and Next run the loaders
        // again, and the new run finds the day. One driver with data is enough, since D1 still has
        // none.
        FForm.ZurueckKnopf->OnClick();
        Next();
        EXPECT_FALSE(page->NoDataPanel->isVisibleTo(&FForm));
        EXPECT_TRUE(FForm.WorkbookPanel[0].Panel->isVisibleTo(&FForm));
        EXPECT_EQ(FForm.WeiterKnopf->Caption(), "&Finish");
    });
    std::vector<std::string> texts;
    // The form is a member of the fixture, so its labels can still be read after the wizard has
    // closed.
    for (const TZeqLabel* label : page->NoDataPanel->findChildren<TZeqLabel*>())
        texts.push_back(label->Caption());
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "No data is available for the selected drivers in the selected interval.",
                         "Please, click on \"Back\" to change your selection."}));
}

// The file turns into a folder after the run's first save: the save error is all the page tells.
TEST_F(WizardWorkbooks, ASaveFailingInTheRunShowsItsErrorAndNoNoDataPanel) {
    AddDriver("D1", "Doe");
    DrivesOnApril2("D1");
    TLoadingPage* page = FForm.DriversLoadingPage;
    FForm.LoadDriver = [&](const std::string& key, int, int) {
        // The file from the first save must go before a folder can take its name. The subfolder
        // keeps that folder from being empty, so it cannot simply be replaced. D1 is the only
        // driver, which matters because a second call would throw in fs::remove on the filled
        // folder.
        fs::remove(FileName());
        fs::create_directories(fs::path(FileName()) / "taken");
        return &Driver(key);
    };
    Run([&] {
        ToIntervalPage("XlsDrvSum");
        Next();
        ASSERT_EQ(FForm.PageIndex(), DriverWorkbookPage);
        EXPECT_FALSE(page->NoDataPanel->isVisibleTo(&FForm));
        EXPECT_FALSE(FForm.WorkbookPanel[0].Panel->isVisibleTo(&FForm));
        EXPECT_TRUE(FForm.ZurueckKnopf->isVisible());
        EXPECT_FALSE(FForm.WeiterKnopf->isVisible());
    });
    EXPECT_EQ(FMessages, std::vector<std::string>{"The export file could not be saved!"});
}

TEST_F(WizardWorkbooks, PeriodEditsRefuseDaysPastTheirLimit) {
    AddDriver("D1", "Doe");
    struct TCase {
        // A pointer to member, so the table can name an edit without a form; the steps apply it to
        // FForm.
        TZeqDateEdit* TExportForm::*Edit;
        const char* Typed;
        int Expected;
    };
    // The edits of chosen drivers and vehicles accept days up to 31 December of the current year,
    // the common period edits up to today. A later day becomes the limit: 16.05.2024 turns into
    // 15.05.2024. Each limit is also typed itself, to show that it is still accepted.
    const TCase cases[] = {
        {&TExportForm::DrvBisEdit, "31.12.2024", Date(2024, 12, 31)},
        {&TExportForm::DrvBisEdit, "01.01.2025", Date(2024, 12, 31)},
        {&TExportForm::VehVonEdit, "15.06.2025", Date(2024, 12, 31)},
        {&TExportForm::IntervalBisEdit, "15.05.2024", Today},
        {&TExportForm::IntervalBisEdit, "16.05.2024", Today},
        {&TExportForm::IntervalVonEdit, "01.01.2025", Today},
    };
    Run([&] {
        for (const TCase& c : cases) {
            TZeqDateEdit* edit = FForm.*c.Edit;
            edit->Edit()->setText(c.Typed);
            // Stands in for leaving the field, after which the typed text has become the date.
            edit->Edit()->ExitProcessing();
            EXPECT_EQ(edit->ADate(), c.Expected) << c.Typed;
        }
    });
}

TEST_F(WizardWorkbooks, ChosenDriversSortByTheDayOfTheirPeriod) {
    AddDriver("D1", "Able");
    AddDriver("D2", "Baker");
    Run([&] {
        Next();
        FForm.DriverPage->SelectAll(false);
        Next();
        TKuvoListView* list = FForm.SelDriverPage->ListView;
        auto order = [list] {
            std::vector<std::string> keys;
            for (int i = 0; i < list->GetItemCount(); ++i)
                keys.push_back(list->GetItem(i)->Key);
            return keys;
        };
        // Selects exactly the named row, since the edit changes the selected drivers, and then
        // types the start as a user would.
        auto setFrom = [&](const std::string& key, const char* typed) {
            for (int i = 0; i < list->GetItemCount(); ++i)
                list->GetItem(i)->SetSelected(list->GetItem(i)->Key == key);
            FForm.DrvVonEdit->Edit()->setText(typed);
            FForm.DrvVonEdit->Edit()->ExitProcessing();
        };
        // As text "02.04.2024" comes before "10.03.2024".
        setFrom("D1", "02.04.2024");
        setFrom("D2", "10.03.2024");
        // Sorted by date, D2 with 10 March comes before D1 with 2 April. Moving D2 to 5 April then
        // has to reverse the rows without a second call of SetSort.
        list->SetSort((1 << 8) | soUp);
        EXPECT_EQ(order(), (std::vector<std::string>{"D2", "D1"}));
        setFrom("D2", "05.04.2024");
        EXPECT_EQ(order(), (std::vector<std::string>{"D1", "D2"})) << "sorted again after the change";
    });
}

TEST_F(WizardWorkbooks, OverwriteQuestionWarnsWithNoFocused) {
    AddDriver("D1", "Doe");
    std::ofstream(FileName()) << "old";
    SaveFileDialogHook = [&](const TSaveFileRequest&, std::string& typed) {
        typed = FileName();
        return true;
    };
    // Each flag starts at the opposite of what is expected, so the test also fails if the question
    // does not appear.
    bool warning = false, information = true, noFocused = false;
    Run([&] {
        ToIntervalPage("XlsDrvSum");
        // Emptied because ToIntervalPage has filled it in; otherwise the check after No could not
        // tell a kept name from an accepted one.
        FForm.ExcelFileEdit->SetTextUTF8("");
        // Has to be set up before the click on Browse, because that call does not return until the
        // question has been answered.
        test::WhenReady([] { return QuestionBox.Form && QuestionBox.Form->isVisible(); },
                        [&] {
                            warning = QuestionBox.Form->Images[0]->isVisible();
                            information = QuestionBox.Form->Images[1]->isVisible();
                            noFocused = QuestionBox.Form->focusWidget() == QuestionBox.Form->NeinKnopf;
                            QuestionBox.Form->NeinKnopf->OnClick();
                        });
        FForm.BrowseExcelButton->OnClick();
        EXPECT_TRUE(FForm.ExcelFileEdit->Text().isEmpty()) << "No keeps the dialog open";
    });
    // The hook is global and refers to this test's locals, so it must not outlast them.
    SaveFileDialogHook = nullptr;
    EXPECT_TRUE(warning);
    EXPECT_FALSE(information);
    EXPECT_TRUE(noFocused);
}

class WizardLanguages : public WizardWorkbooks {
protected:
    // The test replaces the global language object; resetting it keeps the last language from
    // reaching later tests.
    void TearDown() override { Languages.reset(); }
};

TEST_F(WizardLanguages, RelatedDriversExplanationShowsWholeInEveryLanguage) {
    AddVehicle();
    for (int language : {9, 7, 24}) {
        // Selected before the form is made, so that the form is built with the texts of this
        // language. A new form is needed for each one.
        Languages = std::make_unique<TLibLanguages>(QELM_BIN_DIR, language);
        Languages->SelectLanguage(language);
        TExportForm form;
        form.OnGetToday = FForm.OnGetToday;
        QTimer::singleShot(0, &form, [&] {
            ToIntervalPage(form, "AutVeh");
            ASSERT_EQ(form.PageIndex(), IntervalPage);
            const TZeqLabel* label = form.ExportOptionsLabel;
            const QString text = QString::fromStdString(label->Caption());
            EXPECT_EQ(label->Caption(), LangText(2312)) << language;
            EXPECT_TRUE(label->WordWrap());
            // Measures the text wrapped at the label's real width, in a rectangle so tall that
            // height sets no limit. If the wrapped text needs more height than the label has, its
            // last lines would be cut off.
            const QRect needed =
                QFontMetrics(label->Font().ToQFont())
                    .boundingRect(QRect(0, 0, label->width(), 10000), Qt::TextWordWrap, text);
            EXPECT_LE(needed.height(), label->height()) << language;
            EXPECT_LE(label->geometry().right(), form.Page(IntervalPage)->width()) << language;
            // Just the layout is of interest, so the wizard is cancelled on this page and no
            // vehicle data is loaded.
            form.AbbruchKnopfClick();
        });
        form.Execute(nullptr, {}, {});
    }
}

} // namespace
} // namespace qelm
