/*
 * Checks the two pickers that offer drivers or vehicles for assignment: which records they list,
 * how the selection governs OK, what they keep in the registry and how the window reacts to title
 * bar and wheel. The tests fill the tables first, since the list is built for Execute, and queue
 * their actions on a zero timer before calling it. Execute blocks until one of those actions
 * closes the form, then the returned keys and stored values are compared. Keys, clicks and wheel
 * turns are synthetic Qt events delivered at once, so their effect can be checked on the next
 * line.
 */
#include "masterdata/assign_picker_form.h"

#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "chrome/kuvo_list_scroll_box.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "chrome/list_view_list.h"
#include "chrome/xelt_size_grip.h"
#include "controls/zeq_button.h"
#include "controls/zeq_check_box.h"
#include "controls/zeq_label.h"
#include "controls/zeq_simple_title_panel.h"
#include "platform/ui/form.h"
#include "startup/languages.h"
#include "startup/registry_store.h"
#include "startup/settings.h"
#include "tests/archive/archive_sandbox.h"
#include "tests/support/temp_dir.h"
#include "ui/xelt_message.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>

namespace qelm {
namespace {

class AssignDriverForm : public testing::Test {
protected:
    void SetUp() override {
        test::TArchiveSandbox::CreateTables();
        Settings->EnsureDataFolders();
        // The only branch there is. A driver with this key counts as assigned, while one with
        // FM000099 points to a branch that does not exist.
        CompanyTable->Add(std::make_unique<TCompanyData>("FM000001"));
    }

    void AddDriver(const std::string& key, const char* surname, std::uint8_t active, std::uint8_t manual,
                   const char* company, double birthDate) {
        auto driver = std::make_unique<TDriverData>(key);
        driver->Loading = true;
        driver->Surname = surname;
        driver->Manual = manual;
        driver->SetActive(active);
        driver->SetCompany(company);
        // Zero stands for no date: the setter is then skipped and the record keeps its unset
        // state.
        if (birthDate > 0)
            driver->SetBirthDate(birthDate);
        driver->Loading = false;
        DriversTable->Add(std::move(driver));
    }

    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        // A real key press would reach the widget with the focus; the form itself takes it when no
        // child has the focus.
        QWidget* focus = FForm.focusWidget();
        QApplication::sendEvent(focus ? focus : static_cast<QWidget*>(&FForm), &press);
    }

    test::TTempDir FRoot;
    test::TArchiveSandbox FSandbox{FRoot.Path()};
    TAssignDriverForm FForm;
};

TEST_F(AssignDriverForm, OffersActiveCardDriversWithoutAnExistingBranch) {
    // Only D1 and D2 may be listed. D2 names a branch missing from the table and so counts as
    // free; D3 has an existing one, D4 is manual and D5 is not active.
    AddDriver("D1", "Free", 1, 0, "", 30000);
    AddDriver("D2", "Deleted branch", 1, 0, "FM000099", 0);
    AddDriver("D3", "Assigned", 1, 0, "FM000001", 0);
    AddDriver("D4", "Manual", 1, 1, "", 0);
    AddDriver("D5", "Inactive", 0, 0, "", 0);
    // Narrower than the form allows: it opens at 700, and that corrected width is what gets stored
    // when it closes.
    RegWriteInteger("WAssignDriverWidth", 600);
    std::vector<std::string> keys;
    QTimer::singleShot(0, &FForm, [&] {
        EXPECT_EQ(FForm.ListView->GetItemCount(), 2);
        EXPECT_EQ(FForm.width(), 700);
        EXPECT_FALSE(FForm.OKKnopf->isEnabled());
        // Ctrl+A selects all rows and Ctrl+U clears them; OK is enabled only while something is
        // selected.
        Key(Qt::Key_A, Qt::ControlModifier);
        EXPECT_TRUE(FForm.OKKnopf->isEnabled());
        Key(Qt::Key_U, Qt::ControlModifier);
        EXPECT_FALSE(FForm.OKKnopf->isEnabled());
        Key(Qt::Key_A, Qt::ControlModifier);
        FForm.OKKnopfClick();
    });
    ASSERT_TRUE(FForm.Execute(nullptr, keys));
    // The expected order is read from the list instead of being assumed, since the keys have to
    // come back in row order. The rows are still there after Execute has returned.
    std::vector<std::string> inListOrder;
    for (int i = 0; i < FForm.ListView->GetItemCount(); ++i)
        inListOrder.push_back(FForm.ListView->GetItem(i)->Key);
    EXPECT_EQ(keys, inListOrder);
    EXPECT_EQ(keys.size(), 2u);
    EXPECT_EQ(RegReadInteger("WAssignDriverWidth", 0), 700);
}

TEST_F(AssignDriverForm, BirthDateColumnShowsNotSetWithSortNumberZero) {
    AddDriver("D1", "Dated", 1, 0, "", 30000);
    AddDriver("D2", "Undated", 1, 0, "", 0);
    std::vector<std::string> keys;
    QTimer::singleShot(0, &FForm, [&] {
        for (int i = 0; i < FForm.ListView->GetItemCount(); ++i) {
            const TListViewItem* item = FForm.ListView->GetItem(i);
            // The rows are told apart by key, so the test does not depend on how the list sorts
            // them.
            const bool dated = item->Key == "D1";
            // The number kept beside the text of column 2. D1 carries its date, 30000, and D2
            // carries 0 while its text says that no date is set.
            EXPECT_EQ(item->Texts().Objects(2), dated ? 30000 : 0);
            if (!dated) {
                EXPECT_EQ(item->Texts()[2], LangText(2276));
            }
        }
        FForm.AbbruchKnopfClick();
    });
    EXPECT_FALSE(FForm.Execute(nullptr, keys));
    EXPECT_TRUE(keys.empty());
}

TEST_F(AssignDriverForm, EmptyListIsNotShownAndStoresNoSize) {
    AddDriver("D3", "Assigned", 1, 0, "FM000001", 0);
    // Filled beforehand to show that Execute empties the vector even when it has nothing to offer.
    std::vector<std::string> keys{"stale"};
    // With no driver to list, a message box comes up in place of the form and blocks Execute; this
    // timer closes it from within the box's event loop.
    QTimer::singleShot(0, [] { MsgBox.CloseCurrent(); });
    EXPECT_FALSE(FForm.Execute(nullptr, keys));
    EXPECT_TRUE(keys.empty());
    // The default of -1 comes back only if no width was written.
    EXPECT_EQ(RegReadInteger("WAssignDriverWidth", -1), -1);
}

TEST_F(AssignDriverForm, TitleBarDoubleClickMaximisesAndTheWheelOverTheListScrollsIt) {
    // Sixty rows, so that the list has something left to scroll even in the maximised window.
    for (int i = 0; i < 60; ++i)
        AddDriver("D" + std::to_string(i), "Driver", 1, 0, "", 0);
    // Sends the wheel event to the form, not to the widget under the pointer, so the form has to
    // pass it on by position. The position is the middle of the given widget; -120 is one notch
    // downwards. Answers whether the event was accepted.
    const auto wheelAt = [&](QWidget& over) {
        const QPointF global = over.mapToGlobal(QPointF(over.width() / 2, over.height() / 2));
        QWheelEvent wheel(FForm.mapFromGlobal(global), global, {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&FForm, &wheel);
        return wheel.isAccepted();
    };
    const auto doubleClickTitle = [&] {
        QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(200, 10),
                          FForm.TitlePanel->mapToGlobal(QPointF(200, 10)), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(FForm.TitlePanel, &click);
    };
    std::vector<std::string> keys;
    QTimer::singleShot(0, &FForm, [&] {
        // Taken before maximising, as the second double click has to bring this size back.
        const QRect normal = FForm.geometry();
        doubleClickTitle();
        EXPECT_EQ(FForm.geometry(), MaximizedBounds(FForm));
        EXPECT_FALSE(FForm.SizeGrip->Visible());
        EXPECT_FALSE(FForm.SizeGrip->Enabled());
        // Over the title bar the event is refused and the list stays at 0; the same notch over the
        // list is accepted and moves it.
        EXPECT_FALSE(wheelAt(*FForm.TitlePanel));
        EXPECT_EQ(FForm.ListView->ScrollBox()->VertPosition(), 0);
        EXPECT_TRUE(wheelAt(*FForm.ListView));
        EXPECT_GT(FForm.ListView->ScrollBox()->VertPosition(), 0);
        doubleClickTitle();
        EXPECT_EQ(FForm.geometry().size(), normal.size());
        EXPECT_TRUE(FForm.SizeGrip->Visible());
        FForm.AbbruchKnopfClick();
    });
    EXPECT_FALSE(FForm.Execute(nullptr, keys));
}

// Each picker shows its picture box beside the hint, takes it from its value, shows the pictures
// exactly while it is ticked and stores it also after Cancel.
TEST_F(AssignDriverForm, ThePictureBoxIsReadShownAndStored) {
    // Each picker needs at least one record to offer, because an empty list is not shown at all.
    // Hence one free driver here and one active vehicle below.
    AddDriver("D1", "Free", 1, 0, "", 30000);
    auto vehicle = std::make_unique<TVehicleData>("013_B-XY123");
    vehicle->Loading = true;
    vehicle->SetActive(1);
    vehicle->Loading = false;
    VehiclesTable->Add(std::move(vehicle));
    TAssignVehicleForm vehicles;
    // Both pickers are driven through their common base; they differ in the registry value and in
    // the caption of the box.
    struct TCase {
        TAssignPickerForm& Form;
        const char* Value;
        int Text;
    } cases[] = {{FForm, "WAssignShowPictures", 2682}, {vehicles, "WAssignShowVPictures", 2683}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Value);
        // The box starts ticked, so one Toggle leads to false, and Cancel must still store that.
        RegWriteBool(c.Value, true);
        std::vector<std::string> keys;
        QTimer::singleShot(0, &c.Form, [&] {
            TZeqCheckBox& box = *c.Form.ShowPicturesCheckBox;
            EXPECT_TRUE(box.isVisible());
            EXPECT_EQ(box.Caption(), LangText(c.Text));
            const QRect hint = c.Form.HintLabel->geometry();
            EXPECT_FALSE(box.geometry().intersects(hint)) << "the box covers the hint";
            EXPECT_LE(box.geometry().right(), c.Form.OKKnopf->x()) << "the box reaches under OK";
            EXPECT_TRUE(box.GetChecked());
            // The row height tells whether the pictures are shown: 61 with them, 17 as soon as the
            // box is unticked.
            EXPECT_EQ(c.Form.ListView->Rows()->RowHeight(), 61);
            box.Toggle();
            EXPECT_EQ(c.Form.ListView->Rows()->RowHeight(), 17);
            c.Form.AbbruchKnopfClick();
        });
        EXPECT_FALSE(c.Form.Execute(nullptr, keys));
        // Read with the default true, so false can only come from a stored value.
        EXPECT_FALSE(RegReadBool(c.Value, true));
    }
}

TEST(AssignVehicleForm, NamesTheVehicleTypes) {
    EXPECT_EQ(TAssignVehicleForm::VehicleTypeText(6), LangText(3188));
    EXPECT_EQ(TAssignVehicleForm::VehicleTypeText(1), LangText(2633));
    // Numbers without a name, here 0 and 8, give an empty text instead of failing.
    EXPECT_EQ(TAssignVehicleForm::VehicleTypeText(0), "");
    EXPECT_EQ(TAssignVehicleForm::VehicleTypeText(8), "");
}

} // namespace
} // namespace qelm
