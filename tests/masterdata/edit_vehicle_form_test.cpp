/*
 * Drives the vehicle editor through its real modal loop and checks what OK leaves in the vehicle
 * record. The fixture queues an action on a timer, opens the form, and lets the action type, press
 * OK or inspect fields while Execute blocks. Records live in the global VehiclesTable, and their
 * kind (new, manual, or with vehicle-unit files) decides which fields may be changed. Several
 * tests run the same form repeatedly, so each run also shows that it reloads its fields from the
 * vehicle given.
 */
#include "masterdata/edit_vehicle_form.h"

#include "archive/company_table.h"
#include "archive/photo_codecs.h"
#include "archive/photos.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "controls/calendar_form_base.h"
#include "controls/zeq_combo_box.h"
#include "controls/zeq_date_edit.h"
#include "controls/zeq_label.h"
#include "masterdata/select_picture_form.h"
#include "platform/rtl/date_time.h"
#include "startup/languages.h"
#include "startup/settings.h"
#include "tests/archive/archive_sandbox.h"
#include "tests/masterdata/editor_run.h"
#include "tests/masterdata/nation_box_check.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <fstream>

namespace qelm {
namespace {

using test::PressOk;
using test::TypeInto;
using test::WhenShown;

// Looks at the lines the record would be written as, which shows whether a value is written at all
// and not just how it reads in memory. The match is by prefix, so "byo:" finds the line whatever
// value follows.
bool HasLinePrefix(const TVehicleData& vehicle, const std::string& prefix) {
    const auto lines = vehicle.FileLines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.starts_with(prefix); });
}

class EditVehicleForm : public testing::Test {
protected:
    void SetUp() override {
        test::TArchiveSandbox::CreateTables();
        Settings->EnsureDataFolders();
    }

    // The action must be queued before Execute, because Execute returns only after the dialog has
    // closed. True means OK was accepted. If the action leaves the form open, WhenShown cancels it
    // and the result is false. A null vehicle opens the form for a new one.
    bool Run(TVehicleData* vehicle, const std::function<void()>& act) {
        WhenShown(FForm, act);
        return FForm.Execute(nullptr, vehicle, nullptr);
    }

    // A vehicle in the table; with a catalogued vehicle-unit file unless manual.
    TVehicleData& AddVehicle(const std::string& key, bool manual) {
        auto record = std::make_unique<TVehicleData>(key);
        record->Nation = 13;
        // Drops the three nation digits and the underscore: "013_VU1" gives "VU1". Keys passed
        // here therefore need a prefix of exactly four characters.
        record->Registration = key.substr(4);
        record->Manual = manual ? 1 : 0;
        if (!manual)
            record->VehicleUnitFiles.push_back({});
        // The table owns the record from here on, and the reference points into it. Use a fresh
        // key for each vehicle in a test, since the result is dereferenced unchecked.
        return *VehiclesTable->Add(std::move(record));
    }

    // A new vehicle typed in and confirmed; the refusal text, or empty.
    std::string CreateVehicle(const char* registration, int nation) {
        std::string message;
        // The result is not needed: a refused OK leaves the form open, WhenShown then cancels it,
        // and the refusal text is already in message.
        Run(nullptr, [&] {
            FForm.KennzeichenEdit->SetTextUTF8(registration);
            FForm.CountryCombo->SetItemIndex(nation);
            message = PressOk(FForm);
        });
        if (FForm.NewVehicle) {
            // The form hands over the new record without filing it. Filing it here is what lets a
            // later call in the same test run into a duplicate.
            TVehicleData* added = VehiclesTable->Add(std::move(FForm.NewVehicle));
            EXPECT_NE(added, nullptr);
        }
        return message;
    }

    // Declaration order matters: the sandbox needs the folder's path when it is constructed, and
    // destruction runs backwards, so the form goes first and the folder last.
    test::TTempDir FRoot;
    test::TArchiveSandbox FSandbox{FRoot.Path()};
    TEditVehicleForm FForm;
};

TEST_F(EditVehicleForm, FrameAndHintOfEachKind) {
    std::string topic;
    FForm.OnShowHelp = [&](QWidget*, const std::string& t) { topic = t; };
    TVehicleData& manual = AddVehicle("013_MAN1", true);
    TVehicleData& unit = AddVehicle("013_VU1", false);
    const struct {
        TVehicleData* Vehicle;
        int Hint;
    } cases[] = {{nullptr, 2604}, {&manual, 2689}, {&unit, 2603}};
    for (const auto& c : cases) {
        EXPECT_FALSE(Run(c.Vehicle, [&] {
            EXPECT_EQ(FForm.width(), 623);
            EXPECT_EQ(FForm.height(), 535);
            EXPECT_EQ(FForm.HintLabel->Caption(), LangText(c.Hint));
            test::SendKey(FForm.focusWidget(), Qt::Key_F1);
            test::SendKey(FForm.focusWidget(), Qt::Key_Escape);
            // Checked inside the action, so it is Escape that closed the form and not the cancel
            // WhenShown would do afterwards.
            EXPECT_FALSE(FForm.isVisible());
        }));
        EXPECT_EQ(topic, "62_usage_vehicles.htm");
    }
}

// Every country name shows whole in the box's face, in German too ("(Tschechische Republik)").
TEST_F(EditVehicleForm, CountryBoxHoldsEveryNameInEachLanguage) {
    for (const int language : {9, 7, 24}) {
        SCOPED_TRACE(language);
        test::SelectBuiltLanguage(language);
        // A form of its own, since the fixture's FForm was built before the language was switched.
        TEditVehicleForm form;
        WhenShown(form, [&] {
            test::ExpectEveryNationShows(*form.CountryCombo);
            EXPECT_LE(form.CountryCombo->geometry().right(), form.MarkeEdit->geometry().right());
        });
        form.Execute(nullptr, &AddVehicle("013_CZ" + std::to_string(language), false), nullptr);
    }
    // Languages is global, so the library loaded here would otherwise stay current for the tests
    // that follow.
    Languages.reset();
}

TEST_F(EditVehicleForm, NewVehiclesAreNormalisedAndChecked) {
    // The rows build on each other, as accepted vehicles stay in the table. Nation 13 stores "m ab
    // 123" as "MAB123", while nation 1 keeps the blanks and drops them just in the key. "MÄX 1"
    // then collides with "mäx 1". " AB " has two characters left after trimming and is refused,
    // while "ABC" with three passes once a nation other than 0 is chosen.
    const struct {
        const char* Typed;
        int Nation;
        int Refusal;
        const char* Key;
        const char* Stored;
    } cases[] = {
        {"m ab 123", 13, 0, "013_MAB123", "MAB123"},
        {"m ab 123", 1, 0, "001_MAB123", "M AB 123"},
        {"mäx 1", 13, 0, "013_MÄX1", "MÄX1"},
        {"MÄX 1", 13, 2642, "", ""},
        {"m ab 123", 13, 2642, "", ""},
        {" AB ", 13, 2605, "", ""},
        {"ABC", 0, 2606, "", ""},
        {"ABC", 13, 0, "013_ABC", "ABC"},
    };
    for (const auto& c : cases) {
        const std::string message = CreateVehicle(c.Typed, c.Nation);
        EXPECT_EQ(message, c.Refusal ? LangText(c.Refusal) : "") << c.Typed;
        if (c.Refusal)
            continue;
        const TVehicleData* v = VehiclesTable->Find(c.Key);
        ASSERT_NE(v, nullptr) << c.Key;
        EXPECT_EQ(v->Registration, c.Stored);
        EXPECT_EQ(v->Nation, c.Nation);
        EXPECT_EQ(v->Manual, 1);
    }
}

TEST_F(EditVehicleForm, ExistingVehicleKeepsItsIdentity) {
    TVehicleData& v = AddVehicle("013_VU1", false);
    ASSERT_TRUE(Run(&v, [&] {
        EXPECT_TRUE(FForm.KennzeichenEdit->ReadOnly());
        EXPECT_FALSE(FForm.CountryCombo->isEnabled());
        // Index 2 is a third entry, shown for a vehicle with vehicle-unit files; manual vehicles
        // get a box of two.
        EXPECT_EQ(FForm.TachoCombo->ItemIndex(), 2);
        EXPECT_FALSE(FForm.TachoCombo->isEnabled());
        EXPECT_EQ(PressOk(FForm), "");
    }));
    EXPECT_EQ(v.Registration, "VU1");
}

TEST_F(EditVehicleForm, VehicleUnitValuesAreNotStoredAsManualOnes) {
    TVehicleData& v = AddVehicle("013_VU1", false);
    ASSERT_TRUE(Run(&v, [&] {
        FForm.ChassisEdit->SetTextUTF8("WDB123");
        FForm.TyresFrontEdit->SetTextUTF8("315/70");
        FForm.MaxSpeedEdit->SetTextUTF8("90");
        FForm.NextCalEdit->SetADate(EncodeDate(2030, 1, 1));
        PressOk(FForm);
    }));
    // The typed values are dropped although OK succeeded, because this vehicle has a vehicle-unit
    // file. The manual vehicle below keeps the same input.
    EXPECT_EQ(v.ManualChassisNumber, "");
    EXPECT_EQ(v.ManualTyreSizeFront, "");
    EXPECT_EQ(v.ManualMaxSpeed, 0);
    EXPECT_EQ(v.ManualNextCalibration(), 0);

    TVehicleData& manual = AddVehicle("013_MAN1", true);
    ASSERT_TRUE(Run(&manual, [&] {
        FForm.ChassisEdit->SetTextUTF8("WDB123");
        FForm.NextCalEdit->SetADate(EncodeDate(2030, 1, 1));
        PressOk(FForm);
    }));
    EXPECT_EQ(manual.ManualChassisNumber, "WDB123");
    EXPECT_EQ(manual.ManualNextCalibration(), EncodeDate(2030, 1, 1));
}

TEST_F(EditVehicleForm, NumberFieldsStoreEmptyAsNoValue) {
    TVehicleData& v = AddVehicle("013_MAN1", true);
    v.PurchaseOdometer = 1200;
    v.Length = 1360;
    ASSERT_TRUE(Run(&v, [&] {
        EXPECT_EQ(FForm.OdometerEdit->TextUTF8(), "1200");
        FForm.OdometerEdit->SetTextUTF8("");
        FForm.LengthEdit->SetTextUTF8("");
        PressOk(FForm);
    }));
    // An empty odometer becomes -1 and its line is left out, because 0 is a valid reading. Length
    // has no such distinction: empty is stored as 0, and 0 is shown as empty again.
    EXPECT_EQ(v.PurchaseOdometer, -1);
    EXPECT_FALSE(HasLinePrefix(v, "byo:"));
    EXPECT_EQ(v.Length, 0);
    ASSERT_TRUE(Run(&v, [&] {
        EXPECT_EQ(FForm.LengthEdit->TextUTF8(), "");
        FForm.OdometerEdit->SetTextUTF8("0");
        PressOk(FForm);
    }));
    EXPECT_EQ(v.PurchaseOdometer, 0);
    EXPECT_TRUE(HasLinePrefix(v, "byo:0"));
    Run(&v, [&] {
        EXPECT_EQ(FForm.OdometerEdit->TextUTF8(), "0");
        for (TJaqoEdit* edit : {FForm.OdometerEdit, FForm.LengthEdit, FForm.WeightEdit, FForm.PalettenEdit}) {
            edit->SetTextUTF8("");
            edit->setFocus();
            // The "x" must be rejected on entry: "1x2" leaves "12", and Backspace makes it "1".
            // Had the letter been taken, "1x" would remain.
            TypeInto(edit, "1x2");
            test::SendKey(edit, Qt::Key_Backspace);
            EXPECT_EQ(edit->TextUTF8(), "1");
        }
    });
}

TEST_F(EditVehicleForm, TachographChoiceOfManualVehicles) {
    TVehicleData& manual = AddVehicle("013_MAN1", true);
    manual.AnalogueTachograph = 1;
    TVehicleData& withFiles = AddVehicle("013_MAN2", true);
    // Still flagged manual but now holding a vehicle-unit file. The box then has no selection
    // (-1), and OK must leave the stored choice of 1 alone instead of writing the -1 back.
    withFiles.VehicleUnitFiles.push_back({});
    withFiles.AnalogueTachograph = 1;
    Run(nullptr, [&] { EXPECT_EQ(FForm.TachoCombo->count(), 2); });
    ASSERT_TRUE(Run(&manual, [&] {
        EXPECT_EQ(FForm.TachoCombo->count(), 2);
        EXPECT_EQ(FForm.TachoCombo->ItemIndex(), 1);
        FForm.TachoCombo->SetItemIndex(0);
        PressOk(FForm);
    }));
    EXPECT_EQ(manual.AnalogueTachograph, 0);
    ASSERT_TRUE(Run(&withFiles, [&] {
        EXPECT_EQ(FForm.TachoCombo->ItemIndex(), -1);
        PressOk(FForm);
    }));
    EXPECT_EQ(withFiles.AnalogueTachograph, 1);
}

TEST_F(EditVehicleForm, DatesBeyondTheRangeAreKeptUntilChanged) {
    TVehicleData& v = AddVehicle("013_MAN1", true);
    v.SetNextInspection(EncodeDate(2105, 5, 1));
    ASSERT_TRUE(Run(&v, [&] {
        // The field shows the last day it can hold, 2099-12-31, yet an untouched field must not
        // write that clamped date back. 74997 is the day number of 2105-05-01, counted from
        // 1899-12-30 as day 0.
        EXPECT_EQ(FForm.NextHUEdit->ADate(), EncodeDate(2099, 12, 31));
        PressOk(FForm);
    }));
    EXPECT_TRUE(HasLinePrefix(v, "ntv:74997"));
    ASSERT_TRUE(Run(&v, [&] {
        FForm.NextHUEdit->SetADate(EncodeDate(2031, 2, 3));
        PressOk(FForm);
    }));
    EXPECT_EQ(v.NextInspection(), EncodeDate(2031, 2, 3));
}

// The vehicle editor with its real picture dialog: the crop is stored landscape.
TEST_F(EditVehicleForm, APictureFromThePictureDialogIsStoredLandscapeOnOk) {
    TVehicleData& v = AddVehicle("013_VU1", false);
    test::TTempDir folder;
    TPhotoBitmap blue;
    blue.Width = 800;
    blue.Height = 600;
    for (int i = 0; i < 800 * 600; ++i)
        blue.Pixels.insert(blue.Pixels.end(), {0, 0, 255});
    const std::string file = (folder / "blue.bmp").string();
    std::ofstream(file, std::ios::binary) << EncodeBmp(blue);
    ASSERT_TRUE(Run(&v, [&] {
        // Queued before the button click, which blocks while the picture dialog is open. The timer
        // fires inside that nested loop, where the active modal widget is the picture dialog and
        // no longer the vehicle editor.
        QTimer::singleShot(0, [&] {
            auto* dialog = dynamic_cast<TSelectPictureForm*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr) << "the picture dialog did not show";
            EXPECT_TRUE(dialog->LoadPicture(file));
            dialog->OKButtonClick();
        });
        FForm.ChangePhotoButtonClick();
        PressOk(FForm);
    }));
    TPhotoBitmap stored;
    ASSERT_TRUE(LoadPhotoImage(v.Key, true, stored));
    EXPECT_EQ(stored.Width, 400);
    EXPECT_EQ(stored.Height, 300);
    // Samples the centre pixel: row 150, column 200 of a 400-pixel-wide image, three bytes each,
    // offset 2 being the byte filled with 255 above. The tolerance of 8 allows for slight colour
    // changes on the way through storage.
    EXPECT_NEAR(stored.Pixels[(150 * 400 + 200) * 3 + 2], 255, 8);
}

} // namespace
} // namespace qelm
