// The statistics wizard on its kind page and on its loading page with the page warning, an
// infringement page of each rule set, a driver's weekly working hours and a branch grid.
#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "controls/zeq_button.h"
#include "evaluation/driver_details.h"
#include "evaluation/driver_event.h"
#include "export/stat_data.h"
#include "export/stat_list.h"
#include "export/statistics_form.h"
#include "platform/print/print_preview.h"
#include "platform/rtl/date_time.h"
#include "reportforms/selection_list_page.h"
#include "tests/showcase/demo_archive.h"
#include "tests/showcase/showcase.h"
#include <QApplication>
#include <QTimer>
#include <map>

namespace qelm::showcase {
namespace {

// Pictures the statistics wizard and printed statistics over generated driver days of 2024.
// GrabWizard clicks through the form from a queued callback, while TPageSetup does without the
// form: it fills a TStatData itself, has the figures collected and renders page one. Both take
// their days from TShowcaseModels, which makes a driver's year on first request and keeps it.
// Dates are fixed and the day figures come from plain arithmetic, so the pictures can be repeated.
int Day(int year, int month, int day) {
    return static_cast<int>(EncodeDate(year, month, day));
}

// Day models with a week of work and a few infringements every week of 2024, one per driver.
class TShowcaseModels : public TStatDayModels {
public:
    bool Available() const override { return true; }
    TDriverDetailsData* GetForReport(const std::string& key) override { return &Model(key); }
    void SetProgress(std::function<void(int)>) override {}

    TDriverDetailsData& Model(const std::string& key) {
        auto& slot = FModels[key];
        if (!slot) {
            slot = std::make_unique<TDriverDetailsData>(key);
            // FModels[key] has already inserted the slot, so the first driver gets seed 1 and the
            // next one 2. The figures thus depend on the order in which drivers are first asked
            // for, not on their keys.
            Fill(*slot, int(FModels.size()));
        }
        return *slot;
    }

private:
    // 1 January 2024 is a Monday, so weekday 0 to 4 is Monday to Friday. Those days get 420 to 569
    // minutes of driving and 60 to 149 of work, weekends none. With seed 1, 1 January is day 45292
    // and gets 420 + (45292 * 37 + 11) % 150 = 435 of driving and 60 + 45293 % 90 = 83 of work.
    static void Fill(TDriverDetailsData& details, int seed) {
        const int first = Day(2024, 1, 1), last = Day(2024, 12, 31);
        for (int d = first; d <= last; ++d) {
            TDriverDay& day = *details.GetOrCreateDay(d);
            const int weekday = (d - first) % 7;
            day.DrivingMinutes = weekday < 5 ? 420 + (d * 37 + seed * 11) % 150 : 0;
            day.WorkMinutes = weekday < 5 ? 60 + (d + seed) % 90 : 0;
            // Every ninth day, weekends included, gets an infringement of type 1 to 33 and
            // severity 1 to 3. With seed 1 the first falls on 5 January, with type 9 and severity
            // 2.
            if ((d + seed) % 9 == 0)
                Infringement(day, 1 + (d * 7) % 33, 1 + (d / 9) % 3);
        }
        // Card days are stored as offsets from FirstDayNumber, unlike the day numbers used in the
        // loop.
        details.FirstCardDay = first - FirstDayNumber;
        details.LastCardDay = last - FirstDayNumber;
    }
    static void Infringement(TDriverDay& day, int type, int severity) {
        auto entry = std::make_unique<TDriverEventData>();
        entry->Kind = 29;
        entry->Moment = day.DayNumber + 0.5;
        entry->InfringementType = std::uint8_t(type);
        entry->InfringementSeverity = std::uint8_t(severity);
        std::string key = MomentKey(entry->Moment) + std::to_string(1000 + day.Events.size());
        day.AddEntry(std::move(key), std::move(entry), false);
    }
    std::map<std::string, std::unique_ptr<TDriverDetailsData>> FModels;
};

// The queued callback fires inside Execute, which blocks until the form is cancelled. The extra
// drivers go in before the form is built, and the large base number keeps their keys equally long.
QImage GrabWizard(const std::function<void(TStatisticsForm&)>& steps, int extraDrivers = 0) {
    TDemoArchive archive;
    for (int i = 0; i < extraDrivers; ++i)
        TDemoArchive::AddDriver("012_D2" + std::to_string(100000000000000 + i), "Alex",
                                "Driver " + std::to_string(i));
    TShowcaseModels models;
    TStatisticsForm form;
    form.DayModels = &models;
    form.OnGetToday = [] { return Day(2024, 12, 15); };
    TStatData stat;
    QImage picture;
    QTimer::singleShot(0, &form, [&] {
        steps(form);
        QApplication::processEvents();
        picture = GrabShown(form);
        form.AbbruchKnopfClick();
    });
    form.Execute(nullptr, stat, TDemoArchive::DriverWithPhoto, {});
    return picture;
}

QImage RenderKindPage() {
    return GrabWizard([](TStatisticsForm& form) { form.FStatList->SetSelectedIndex(3); });
}

QImage RenderLoadingPage() {
    return GrabWizard(
        [](TStatisticsForm& form) {
            // The three clicks lead from the kinds to the drivers, on to the period and then to
            // the loading page; the drivers are selected before their page is left.
            form.WeiterKnopf->OnClick();
            form.DriverPage->SelectAll(false);
            form.WeiterKnopf->OnClick();
            form.WeiterKnopf->OnClick();
        },
        115);
}

// Three drivers of two branches with the models above, and a request for the key over November.
class TPageSetup {
public:
    TPageSetup() {
        Branch("FM000011", "Spedition Lindner", "Passau");
        Branch("FM000012", "Depot Nord", "Rostock");
        Driver("D1", "Lindqvist", "Maja Sofie", "FM000011");
        Driver("D2", "Okafor", "Daniel", "FM000011");
        Driver("D3", "Brandt", "Jonas", "FM000012");
        Stat.OnGetNow = [] { return Day(2024, 12, 2) + 0.4; };
        Stat.OnGetDriverDetails = [this](const std::string& key) { return &Models.Model(key); };
    }
    // Drivers and Branches are appended to, so a second call on the same object would still carry
    // those of the first; the entries below build a new TPageSetup for each picture. The figures
    // must be collected before BuildPages lays them out.
    QImage Render(const std::string& key, const std::vector<std::string>& drivers) {
        Stat.StatisticKey = key;
        Stat.FromDay = Day(2024, 11, 1);
        // 1 December 2024 is a Sunday, so the period for this key ends with a full week; for other
        // keys it ends with November.
        Stat.ToDay = key == "AvgWrkZwg" ? Day(2024, 12, 1) : Day(2024, 11, 30);
        for (const std::string& d : drivers)
            Stat.Drivers.AddObject(d, DriversTable->Find(d));
        Stat.Branches.Add("FM000011");
        TLoadObserver observer;
        CollectStatData(Stat, {true, 2, {}}, Models, observer);
        Stat.Orientation = key == "AvgWrkDrv" ? 0 : 1;
        TPrintPreview preview;
        preview.Orientation = Stat.Orientation;
        preview.BeginDoc();
        Stat.BuildPages(preview);
        preview.EndDoc();
        return preview.PageImage(1, Stat.Orientation ? 1754 : 1240);
    }

private:
    static void Branch(const std::string& id, const std::string& name, const std::string& city) {
        auto branch = std::make_unique<TCompanyData>(id);
        branch->Name = name;
        branch->City = city;
        CompanyTable->Add(std::move(branch));
    }
    static void Driver(const std::string& key, const std::string& surname, const std::string& first,
                       const std::string& branch) {
        auto driver = std::make_unique<TDriverData>(key);
        driver->SetSurname(surname);
        driver->SetFirstNames(first);
        driver->SetBirthDate(EncodeDate(1981, 7, 23));
        driver->SetCompany(branch);
        DriversTable->Add(std::move(driver));
    }

    // Declared first, so the archive exists before the constructor body adds to the global tables
    // and is destroyed last, after Stat, which is given pointers to the drivers.
    TDemoArchive FArchive;
    TShowcaseModels Models;
    TStatData Stat;
};

QELM_SHOWCASE_ENTRY("statistics-wizard-kinds", RenderKindPage);
QELM_SHOWCASE_ENTRY("statistics-wizard-loading", RenderLoadingPage);
QELM_SHOWCASE_ENTRY("statistics-infringements-561", [] { return TPageSetup().Render("Inf561Drv", {"D1"}); });
QELM_SHOWCASE_ENTRY("statistics-infringements-all", [] {
    return TPageSetup().Render("InfAllZwg", {"D1", "D2"});
});
QELM_SHOWCASE_ENTRY("statistics-working-hours-driver",
                    [] { return TPageSetup().Render("AvgWrkDrv", {"D2"}); });
QELM_SHOWCASE_ENTRY("statistics-branch-grid", [] { return TPageSetup().Render("AvgWrkZwg", {"D1", "D2"}); });

} // namespace
} // namespace qelm::showcase
