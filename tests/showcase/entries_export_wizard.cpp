// The export wizard on its kind page, the chosen drivers' periods, the data-verification page with
// files found for only part of the period, the target page with its trim options, the ZIP page
// after the archive was written, the vehicle activities' options, the workbook page while the second
// of two drivers loads and once written, and page 1 of the export report; the files come from a
// small folder of made-up downloads.
#include "acquisition/file_records.h"
#include "archive/driver_data.h"
#include "archive/vehicle_data.h"
#include "controls/jaqo_edit.h"
#include "controls/zeq_button.h"
#include "controls/zeq_check_box.h"
#include "controls/zeq_progress_bar.h"
#include "controls/zeq_radio_button.h"
#include "evaluation/driver_day.h"
#include "evaluation/driver_details.h"
#include "export/export_form.h"
#include "export/export_kinds.h"
#include "export/export_writers.h"
#include "platform/print/print_preview.h"
#include "platform/rtl/date_time.h"
#include "reportforms/kind_list.h"
#include "reportforms/loading_page.h"
#include "reportforms/selection_list_page.h"
#include "tests/showcase/demo_archive.h"
#include "tests/showcase/showcase.h"
#include "tests/support/temp_dir.h"
#include <QApplication>
#include <QTimer>
#include <fstream>
#include <map>

namespace qelm::showcase {
namespace {

// Drives the export form through its pages and returns a picture of the state reached, for one
// showcase entry per page. GrabWizard sets up a demo archive, the files of TExportFiles and the
// form, then runs the form with a queued callback that performs the entry's steps, takes the
// picture and cancels. The form reaches files, drivers and vehicles only through the callbacks
// that Sources returns, so those objects must live as long as the form. RenderExportReport goes
// without the form: it fills a TExportInfo by hand and prints it. Dates are whole day numbers from
// Day, with a time of day added as a fraction.
int Day(int year, int month, int day) {
    return static_cast<int>(EncodeDate(year, month, day));
}

// Two card files of the demo driver for April 2024 with a gap, one vehicle unit file of the lorry.
class TExportFiles {
public:
    TExportFiles() : FDriver(TDemoArchive::DriverWithPhoto), FVehicle(TDemoArchive::LorryWithPhoto) {
        Card("C_NOVAK_1.DDD", Day(2024, 3, 20), Day(2024, 4, 12));
        // The first card ends on 12 April and this one starts on 16 April, so 13 to 15 April are
        // covered by neither.
        Card("C_NOVAK_2.DDD", Day(2024, 4, 16), Day(2024, 5, 2));
        TMFileData& unit = FUnits["M_BR-TR100.DDD"];
        unit = {};
        unit.FileName = "M_BR-TR100.DDD";
        unit.FileSize = 412345;
        unit.FirstRecord = Day(2024, 4, 1);
        unit.LastRecord = Day(2024, 4, 30);
        FVehicle.VehicleUnitFiles.push_back({unit.FileName, Day(2024, 4, 30)});
        // The file on disk holds just its own name as text; size and dates come from the record
        // filled in above, not from the contents.
        std::ofstream(FDir / unit.FileName) << unit.FileName;
        // Ties the driver to the lorry on 3 April. The fractions are parts of a day: 0.3 is 07:12
        // and 0.7 is 16:48.
        FDriver.VehicleUses.Insert(1, std::make_unique<TCFileVehicleUseData>(TDemoArchive::LorryWithPhoto, 0,
                                                                             0, Day(2024, 4, 3) + 0.3,
                                                                             Day(2024, 4, 3) + 0.7));
    }

    // The callbacks capture this and hand out pointers into the members, so the object must
    // neither move nor go away while a form holds the sources.
    TExportSources Sources() {
        TExportSources sources;
        // The contains check comes first because operator[] on the map would add an empty record
        // for an unknown name; such a name yields null instead.
        sources.FindCFile = [this](const std::string& name) -> const TCFileData* {
            return FCards.contains(name) ? &FCards[name] : nullptr;
        };
        sources.FindMFile = [this](const std::string& name) -> const TMFileData* {
            return FUnits.contains(name) ? &FUnits[name] : nullptr;
        };
        sources.CFilePath = [this](const std::string& name) { return (FDir / name).string(); };
        // Card and unit files lie in the same folder, so one path function serves both. It joins
        // folder and name without checking that the file exists.
        sources.MFilePath = sources.CFilePath;
        sources.FindDriver = [this](const std::string& key) {
            return key == FDriver.Key ? &FDriver : nullptr;
        };
        sources.FindVehicle = [this](const std::string& key) {
            return key == FVehicle.Key ? &FVehicle : nullptr;
        };
        return sources;
    }

    std::string ZipPath() const { return (FDir / "Export_2024-05-15.zip").string(); }

private:
    // Registers a card in three places that have to agree on the name: the record that FindCFile
    // returns, the driver's own file list, dated with the last activity, and a file in the folder.
    void Card(const std::string& name, int first, int last) {
        TCFileData& card = FCards[name];
        card.FileName = name;
        card.FileSize = 25678;
        card.FirstActivity = first;
        card.LastActivity = last;
        FDriver.CardFiles.push_back({name, last});
        std::ofstream(FDir / name) << name;
    }

    // Declared first and therefore destroyed last, after the records that name files in this
    // folder.
    test::TTempDir FDir;
    std::map<std::string, TCFileData> FCards;
    std::map<std::string, TMFileData> FUnits;
    TDriverData FDriver;
    TVehicleData FVehicle;
};

// Finds the kind by its item text, which is the code with a "1" in front: "AutDrv" selects the
// item "1AutDrv". If no item matches, the selection stays as it was and no error is raised.
void ChooseKind(TExportForm& form, const std::string& code) {
    const auto& items = ExportKindItems();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == "1" + code)
            form.FExportList->SetSelectedIndex(int(i));
}

void Next(TExportForm& form, int times = 1) {
    for (int i = 0; i < times; ++i)
        form.WeiterKnopf->OnClick();
}

// The order of the locals matters: the form is destroyed first, then the files its callbacks point
// into, then the archive.
QImage GrabWizard(const std::function<void(TExportForm&, TExportFiles&)>& steps) {
    TDemoArchive archive;
    TExportFiles files;
    TExportForm form;
    form.Collection = TExportCollection(files.Sources());
    // A fixed day keeps the form's idea of today the same on every run.
    form.OnGetToday = [] { return Day(2024, 5, 15); };
    // Swallows the request to open a folder, so rendering starts no file manager.
    form.OnOpenFolder = [](const std::string&) {};
    QImage picture;
    // Queued before Execute because Execute returns only once the form is closed; the callback
    // runs from the event loop inside it. Capturing locals by reference works for the same reason.
    QTimer::singleShot(0, &form, [&] {
        steps(form, files);
        // Lets pending layout and paint events from the steps finish before the picture is taken.
        QApplication::processEvents();
        picture = GrabShown(form);
        // Ends Execute; without it the function would never return.
        form.AbbruchKnopfClick();
    });
    form.Execute(nullptr, TDemoArchive::DriverWithPhoto, {});
    return picture;
}

QImage RenderKindPage() {
    return GrabWizard([](TExportForm& form, TExportFiles&) { ChooseKind(form, "AutDrv"); });
}

// Chooses no kind, so the two steps run with whatever kind the form starts with.
QImage RenderDriverPeriods() {
    return GrabWizard([](TExportForm& form, TExportFiles&) { Next(form, 2); });
}

QImage RenderFilesFound() {
    return GrabWizard([](TExportForm& form, TExportFiles&) {
        ChooseKind(form, "AutDrv");
        Next(form, 3);
    });
}

// One step further than RenderFilesFound, with the same kind.
QImage RenderTarget() {
    return GrabWizard([](TExportForm& form, TExportFiles&) {
        ChooseKind(form, "AutDrv");
        Next(form, 4);
    });
}

// Four steps lead to the target page; the fifth, taken after the ZIP target and its path are set,
// writes the archive. The path lies in the temporary folder of TExportFiles, so the archive goes
// away with it.
QImage RenderZipCreated() {
    return GrabWizard([](TExportForm& form, TExportFiles& files) {
        ChooseKind(form, "AutDrv");
        Next(form, 4);
        form.rbZip->SetChecked(true);
        form.ZipEdit->SetTextUTF8(files.ZipPath());
        Next(form);
    });
}

// The demo driver drove on 3 April.
QImage RenderWorkbookWritten() {
    test::TTempDir dir;
    TDriverDetailsData details(TDemoArchive::DriverWithPhoto);
    // One day with 300 minutes, that is 5 hours, of driving is all the workbook has to sum up.
    details.Days.Replace(std::make_unique<TDriverDay>(Day(2024, 4, 3), false, false))->DrivingMinutes = 300;
    return GrabWizard([&](TExportForm& form, TExportFiles&) {
        // Returns the same details whatever driver and period are asked for. They live outside
        // GrabWizard and so outlast the form.
        form.LoadDriver = [&](const std::string&, int, int) { return &details; };
        ChooseKind(form, "XlsDrvSum");
        Next(form, 2);
        form.ExcelFileEdit->SetTextUTF8((dir / "Drivers.xlsx").string());
        Next(form);
    });
}

QImage RenderVehicleOptions() {
    test::TTempDir dir;
    return GrabWizard([&](TExportForm& form, TExportFiles&) {
        ChooseKind(form, "XlsVehAct");
        Next(form);
        form.VehiclePage->SelectAll(false);
        Next(form);
        form.ExcelFileEdit->SetTextUTF8((dir / "Vehicles.xlsx").string());
        Next(form);
        // No further Next follows, so the picture shows the page with these two boxes ticked.
        form.XlsOptOdometerCB->SetChecked(true);
        form.XlsOptFaultsCB->SetChecked(true);
    });
}

// Both demo drivers chosen; the picture is taken while the second one loads, its model 60 % read.
QImage RenderWorkbookLoading() {
    test::TTempDir dir;
    TDriverDetailsData details(TDemoArchive::DriverWithPhoto);
    QImage midRun;
    // The picture GrabWizard returns is dropped; the one wanted is taken earlier, from inside
    // LoadDriver.
    GrabWizard([&](TExportForm& form, TExportFiles&) {
        int loads = 0;
        form.LoadDriver = [&](const std::string&, int, int) {
            // Reached during the last Next below, when the second driver is requested. The bar is
            // set to 60 by hand, and its repaint is processed before the grab.
            if (++loads == 2) {
                form.DriversLoadingPage->ProgressBar->SetPosition(60);
                QApplication::processEvents();
                midRun = GrabShown(form);
            }
            return &details;
        };
        ChooseKind(form, "XlsDrvSum");
        Next(form);
        // Must leave at least two drivers chosen: with one, LoadDriver runs once and midRun stays
        // an empty image.
        form.DriverPage->SelectAll(false);
        Next(form);
        form.ExcelFileEdit->SetTextUTF8((dir / "Drivers.xlsx").string());
        Next(form);
        // LoadDriver refers to the local counter loads, which ends with this callback, so it is
        // removed before the form can call it again.
        form.LoadDriver = nullptr;
    });
    return midRun;
}

// The demo driver's two card files leave a gap in April; the lorry's unit file was cut to the period.
QImage RenderExportReport() {
    TDemoArchive archive;
    // The report data keeps raw pointers to these records. Holding each by unique_ptr keeps its
    // address fixed while the vector grows, and declaring the vector before info makes it outlive
    // them.
    std::vector<std::unique_ptr<TExportFileInfo>> files;
    // The first field becomes 1 for a name starting with C and 0 otherwise, so "M_BR-TR100.DDD"
    // gets 0. The last day also serves as the file's date, and all files share one size.
    auto file = [&](const std::string& name, int first, int last, bool ok) {
        files.push_back(std::make_unique<TExportFileInfo>());
        *files.back() = {std::uint8_t(name[0] == 'C'), name, 25678, double(last), first, last, ok};
        return files.back().get();
    };
    TExportInfo info;
    info.Init(1, Day(2024, 4, 1), Day(2024, 4, 30));
    TDriverInfo& driver = info.AddDriver(TDemoArchive::DriverWithPhoto);
    info.AddCFile(driver.Key, *file("C_NOVAK_1.DDD", Day(2024, 3, 20), Day(2024, 4, 12), true));
    info.AddCFile(driver.Key, *file("C_NOVAK_2.DDD", Day(2024, 4, 16), Day(2024, 5, 2), false));
    const TExportFileInfo* unit = file("M_BR-TR100.DDD", Day(2024, 4, 1), Day(2024, 4, 30), true);
    driver.AddVehicle(TDemoArchive::LorryWithPhoto).Files.push_back(unit);
    info.RegisterVehicleKey(TDemoArchive::LorryWithPhoto);
    // The map key is the file name in lower case, while the record keeps the original spelling.
    info.MFiles["m_br-tr100.ddd"] = unit;
    // A second driver without files or vehicles. It is added after the last use of the driver
    // reference above.
    info.AddDriver(TDemoArchive::DriverWithoutPhoto);
    TPrintPreview preview;
    preview.BeginDoc();
    BuildExportReportPages(preview, info, {unit});
    preview.EndDoc();
    return preview.PageImage(1, 1240);
}

QELM_SHOWCASE_ENTRY("export-wizard-kinds", RenderKindPage);
QELM_SHOWCASE_ENTRY("export-wizard-periods", RenderDriverPeriods);
QELM_SHOWCASE_ENTRY("export-wizard-files", RenderFilesFound);
QELM_SHOWCASE_ENTRY("export-wizard-target", RenderTarget);
QELM_SHOWCASE_ENTRY("export-wizard-zip", RenderZipCreated);
QELM_SHOWCASE_ENTRY("export-wizard-vehicle-options", RenderVehicleOptions);
QELM_SHOWCASE_ENTRY("export-wizard-workbook-loading", RenderWorkbookLoading);
QELM_SHOWCASE_ENTRY("export-wizard-workbook", RenderWorkbookWritten);
QELM_SHOWCASE_ENTRY("export-report", RenderExportReport);

} // namespace
} // namespace qelm::showcase
