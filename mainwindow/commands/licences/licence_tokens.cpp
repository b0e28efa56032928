/*
 * Handles a token laid on a reader in one of two ways, chosen by FTokenForm. TokenCardInserted
 * wraps ReadToken in a reader transaction. Without a token window, ReadToken passes the key and
 * tag on as a check; with one, it goes on to WriteToken, and after a successful write
 * AssignTokenToDriver moves the tag to the chosen driver. The window can go away while a box is
 * open, which is why FTokenForm is tested again along the way.
 */
#include "mainwindow/commands/licences/licence_tokens.h"

#include "acquisition/pcsc.h"
#include "acquisition/pcsc_card.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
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

// Makes up to three tries with a pause of 500 ms after each failure, so a busy reader holds the
// caller for at least 1.5 seconds before false. A null reader gives false at once.
bool BeginTransaction(TPCSCReader* reader) {
    for (int attempt = 0; reader && attempt < 3; ++attempt) {
        if (reader->BeginTransaction())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    return false;
}

// The empty tag must be refused: a driver without a token has an empty LicenceTokenId, and
// IsDriversToken would otherwise report a match.
TDriverData* TokenDriver(const std::string& driverKey, const std::string& uid) {
    return driverKey.empty() || uid.empty() || !DriversTable ? nullptr : DriversTable->Find(driverKey);
}

} // namespace

void TLicenceTokens::CreateToken() {
    TDriverData* driver = FUi.TokenTargetDriver();
    if (!driver || FTokenForm)
        return;
    if (!driver->LicenceTokenId.empty() &&
        !FUi.AskYesNo(LangText(2967) + "|" + LangText(2968) + "||<b>" + LangText(2969), true))
        return;
    FUi.RepostLyingToken();
    // FTokenForm is handed over to be set while the window runs; that is what switches ReadToken
    // from checking to preparing.
    RunCreateTokenWindow(FUi.Owner(), *driver, FUi.ReaderNames(), FTokenForm);
}

void TLicenceTokens::ReadersChanged() {
    if (FTokenForm)
        FTokenForm->CheckReaders(FUi.ReaderNames());
}

void TLicenceTokens::CardFailed() {
    if (FTokenForm)
        FTokenForm->ShowTokenState(8);
}

void TLicenceTokens::TokenCardInserted(const std::string& reader, TPCSCCard& card) {
    // The kind of reader matters only while the window is open; a plain check accepts a token from
    // whichever reader reported it.
    if (FTokenForm && !TCreateTokenForm::IsTokenReader(reader))
        return FTokenForm->ShowTokenState(1);
    if (FTokenForm)
        FTokenForm->ShowTokenState(2);
    TPCSCReader* device = FUi.FindReader(reader);
    // The card is read even when no transaction was obtained; the flag only decides whether one
    // has to be ended.
    const bool inTransaction = BeginTransaction(device);
    try {
        ReadToken(card);
    } catch (const std::exception&) {
        // The transaction ends below all the same.
    }
    // The reader may have gone while a box was open.
    if (inTransaction && (device = FUi.FindReader(reader)))
        device->EndTransaction();
}

void TLicenceTokens::ReadToken(TPCSCCard& card) {
    const bool messages = Settings->ShowLicenseTokenMessages;
    std::string uid;
    card.GetUid(uid);
    // With no window open and messages switched on, a card that is no token passes without box or
    // tone.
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
    // An empty key counts as none, so WriteToken will initialize such a token instead of rewriting
    // its driver.
    const bool hasKey = card.ReadTokenDriver(key) && !key.empty();
    if (!FTokenForm) {
        // A known driver's key: its check, or the box that the token was replaced.
        if (hasKey && DriversTable && DriversTable->Find(key))
            FUi.RecordTokenCheck(key, uid);
        else if (messages)
            MsgBox.ShowError(LangText(2977), FUi.Owner());
        else
            BeepSingle();
        return;
    }
    // The question comes only if the named driver still holds this tag. A token whose driver has
    // since received another one is reassigned without asking.
    if (hasKey && IsDriversToken(key, uid)) {
        FTokenForm->ShowTokenState(4, key);
        if (!FTokenForm->ConfirmReassign(key))
            return;
    }
    WriteToken(card, uid, hasKey);
}

void TLicenceTokens::WriteToken(TPCSCCard& card, const std::string& uid, bool hasKey) {
    // The window may have closed during the question. The target is then empty and nothing is
    // written.
    const std::string target = FTokenForm ? FTokenForm->GetDriverId() : std::string();
    if (target.empty())
        return;
    if (!hasKey)
        FTokenForm->ShowTokenState(5);
    const bool written = hasKey ? card.WriteTokenDriver(target) : card.InitializeToken(target);
    // The assignment runs only after a successful write, so a failed one leaves the drivers' tags
    // as they were.
    if (FTokenForm)
        FTokenForm->ShowTokenState(written && AssignTokenToDriver(target, uid) ? 9 : 10);
}

bool TLicenceTokens::IsDriversToken(const std::string& driverKey, const std::string& uid) const {
    const TDriverData* driver = TokenDriver(driverKey, uid);
    return driver && driver->LicenceTokenId == uid;
}

bool TLicenceTokens::AssignTokenToDriver(const std::string& driverKey, const std::string& uid) {
    TDriverData* driver = TokenDriver(driverKey, uid);
    if (!driver)
        return false;
    // One token names one driver: a previous holder loses the tag, or two check files would name it.
    // Inactive holders too, so that a driver reactivated later never shares the token.
    std::vector<TDriverData*> previous;
    // Holders are collected first and changed afterwards, so that saving and writing files does
    // not happen inside the walk over the table.
    DriversTable->ForEach([&](TDriverData& other) {
        if (&other != driver && other.LicenceTokenId == uid)
            previous.push_back(&other);
    });
    for (TDriverData* other : previous) {
        other->LicenceTokenId.clear();
        other->Modified = true;
        other->Save();
        // The tag is cleared by now, so the former holder's new check file no longer names this
        // token.
        FUi.WriteDriverCheckFiles(other->Key);
    }
    driver->LicenceTokenId = uid;
    driver->Modified = true; // saved even when built from a card only
    driver->AddLicenceCheck(int(std::floor(Date())));
    // Comes after the tag is set, because the check file tells the terminal which token is the
    // driver's.
    FUi.WriteDriverCheckFiles(driverKey);
    FUi.RefreshLicenceCheckViews(*driver);
    return true;
}

} // namespace qelm
