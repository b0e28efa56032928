// Licence tokens: a token laid on a contactless reader records a check of its driver, or, while
// the token window is open, is prepared for the driver that window names.
#include "acquisition/device_events.h"
#include "acquisition/pcsc.h"
#include "acquisition/pcsc_card.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "chrome/kuvo_list_view.h"
#include "driverviews/zeq_notebook.h"
#include "mainwindow/device_controller.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/licence_checks.h"
#include "mainwindow/main_form_parts.h"
#include "platform/rtl/date_time.h"
#include "reportforms/create_token_form.h"
#include "startup/languages.h"
#include "startup/settings.h"
#include "startup/tone_player.h"
#include "ui/xelt_message.h"
#include <chrono>
#include <cmath>
#include <thread>

namespace qelm {

namespace {

bool BeginTransaction(TPCSCReader* reader) {
    for (int attempt = 0; reader && attempt < 3; ++attempt) {
        if (reader->BeginTransaction())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    return false;
}

} // namespace

TDriverData* THobixMainForm_2934::TParts::TokenTargetDriver() const {
    if (!DriversTable)
        return nullptr;
    std::string key;
    if (const_cast<TParts*>(this)->MainPage() == 0 && !FMasterLists->InactiveDriversShown())
        key = Masters().ActiveDrivers->SelectedKey();
    else if (const_cast<TParts*>(this)->MainPage() == 2)
        key = FLists.BranchDrivers->SelectedKey();
    return key.empty() ? nullptr : DriversTable->Find(key);
}

void THobixMainForm_2934::CreateToken() {
    TDriverData* driver = FParts->TokenTargetDriver();
    if (!driver || FParts->FTokenForm)
        return;
    if (!driver->LicenceTokenId.empty() &&
        !AskYesNo(LangText(2967) + "|" + LangText(2968) + "||<b>" + LangText(2969), true))
        return;
    if (!FParts->FDevices->TokenReader().empty() && FParts->FDevices->EventList())
        FParts->FDevices->EventList()->AddCardInsert(this, FParts->FDevices->TokenReader(),
                                                     FParts->FDevices->TokenAtr());
    RunCreateTokenWindow(this, *driver, FParts->ReaderNames(), FParts->FTokenForm);
}

std::vector<std::string> THobixMainForm_2934::TParts::ReaderNames() const {
    std::vector<std::string> readers;
    if (FDevices && FDevices->PCSC())
        FDevices->PCSC()->ListReaderNames(readers);
    return readers;
}

void THobixMainForm_2934::TParts::TokenReadersChanged() {
    if (FTokenForm)
        FTokenForm->CheckReaders(ReaderNames());
}

void THobixMainForm_2934::TParts::TokenCardFailed() {
    if (FTokenForm)
        FTokenForm->ShowTokenState(8);
}

void THobixMainForm_2934::TParts::HandleTokenCard(const std::string& reader, TPCSCCard& card) {
    if (FTokenForm && !TCreateTokenForm::IsTokenReader(reader))
        return FTokenForm->ShowTokenState(1);
    if (FTokenForm)
        FTokenForm->ShowTokenState(2);
    TPCSC* pcsc = FDevices->PCSC();
    TPCSCReader* device = pcsc ? pcsc->FindReader(reader) : nullptr;
    const bool inTransaction = BeginTransaction(device);
    try {
        ReadToken(card);
    } catch (const std::exception&) {
        // The transaction ends below all the same.
    }
    if (inTransaction && (device = pcsc->FindReader(reader)))
        device->EndTransaction();
}

void THobixMainForm_2934::TParts::ReadToken(TPCSCCard& card) {
    const bool messages = Settings->ShowLicenseTokenMessages;
    std::string uid;
    card.GetUid(uid);
    if (!card.IsGenuineToken()) {
        if (FTokenForm)
            FTokenForm->ShowTokenState(6);
        else if (!messages)
            BeepSingle();
        return;
    }
    if (FTokenForm)
        FTokenForm->ShowTokenState(3);
    std::string key;
    const bool hasKey = card.ReadTokenDriver(key) && !key.empty();
    if (!FTokenForm) {
        // A known driver's key: its check, or the box that &Form token was replaced.
        if (hasKey && DriversTable && DriversTable->Find(key))
            FLicenceChecks->RecordTokenLicenseCheck(key, uid);
        else if (messages)
            MsgBox.ShowError(LangText(2977), &Form);
        else
            BeepSingle();
        return;
    }
    if (hasKey && Form.IsDriversToken(key, uid)) {
        FTokenForm->ShowTokenState(4, key);
        if (!FTokenForm->ConfirmReassign(key))
            return;
    }
    WriteToken(card, uid, hasKey);
}

void THobixMainForm_2934::TParts::WriteToken(TPCSCCard& card, const std::string& uid, bool hasKey) {
    const std::string target = FTokenForm ? FTokenForm->GetDriverId() : std::string();
    if (target.empty())
        return;
    if (!hasKey)
        FTokenForm->ShowTokenState(5);
    const bool written = hasKey ? card.WriteTokenDriver(target) : card.InitializeToken(target);
    if (FTokenForm)
        FTokenForm->ShowTokenState(written && Form.AssignTokenToDriver(target, uid) ? 9 : 10);
}

bool THobixMainForm_2934::IsDriversToken(const std::string& driverKey, const std::string& uid) const {
    const TDriverData* driver =
        driverKey.empty() || uid.empty() || !DriversTable ? nullptr : DriversTable->Find(driverKey);
    return driver && driver->LicenceTokenId == uid;
}

bool THobixMainForm_2934::AssignTokenToDriver(const std::string& driverKey, const std::string& uid) {
    TDriverData* driver =
        driverKey.empty() || uid.empty() || !DriversTable ? nullptr : DriversTable->Find(driverKey);
    if (!driver)
        return false;
    // One token names one driver: a previous holder loses the tag, or two check files would name it.
    std::vector<TDriverData*> previous;
    auto saved = std::exchange(DriversTable->OnEnumerate, [&](TDriverData& other) {
        if (&other != driver && other.LicenceTokenId == uid)
            previous.push_back(&other);
    });
    DriversTable->ForEachActive();
    DriversTable->OnEnumerate = std::move(saved);
    for (TDriverData* other : previous) {
        other->LicenceTokenId.clear();
        other->Modified = true;
        other->Save();
        WriteDriverCheckFiles(other->Key);
    }
    driver->LicenceTokenId = uid;
    driver->Modified = true; // saved even when built from a card only
    driver->AddLicenceCheck(int(std::floor(Date())));
    WriteDriverCheckFiles(driverKey);
    FParts->FLicenceChecks->RefreshLicenceCheckViews(*driver);
    return true;
}

} // namespace qelm
