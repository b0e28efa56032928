#pragma once
// Licence tokens: a token laid on a contactless reader records a check of its driver, or, while
// the token window is open, is prepared for the driver that window names. The window around the
// tokens chooses the driver, answers questions and keeps the check files and views through
// TLicenceTokensUi.

#include <string>
#include <vector>

class QWidget;

namespace qelm {

class TCreateTokenForm;
class TDriverData;
class TPCSCCard;
class TPCSCReader;

class TLicenceTokensUi {
public:
    virtual ~TLicenceTokensUi() = default;
    virtual QWidget* Owner() = 0;
    // The driver a new token is for: the one selected on the page shown; null without one.
    virtual TDriverData* TokenTargetDriver() = 0;
    virtual bool AskYesNo(const std::string& text, bool defaultNo) = 0;
    virtual std::vector<std::string> ReaderNames() = 0;
    virtual TPCSCReader* FindReader(const std::string& reader) = 0;
    // A token lying on a reader already comes again as an insert, for the window about to open.
    virtual void RepostLyingToken() = 0;
    // The token's check of today for that driver, with its box or tone.
    virtual void RecordTokenCheck(const std::string& driverKey, const std::string& uid) = 0;
    virtual void WriteDriverCheckFiles(const std::string& driverKey) = 0;
    // The rows and the caption bar that show the driver take its new state.
    virtual void RefreshLicenceCheckViews(TDriverData& driver) = 0;
};

class TLicenceTokens {
public:
    explicit TLicenceTokens(TLicenceTokensUi& ui) : FUi(ui) {}

    // The token window for the selected driver, asking first when the driver has a token already;
    // one window at a time.
    void CreateToken();
    // A token on that reader, connected: the check of its driver, or, in the token window, its
    // preparation.
    void TokenCardInserted(const std::string& reader, TPCSCCard& card);
    // The open token window follows the readers and shows a card error.
    void ReadersChanged();
    void CardFailed();
    bool IsDriversToken(const std::string& driverKey, const std::string& uid) const;
    // The token's tag becomes the driver's (and no other driver's), with today's check.
    bool AssignTokenToDriver(const std::string& driverKey, const std::string& uid);

private:
    void ReadToken(TPCSCCard& card);
    void WriteToken(TPCSCCard& card, const std::string& uid, bool hasKey);

    TLicenceTokensUi& FUi;
    TCreateTokenForm* FTokenForm = nullptr; // while the token window runs
};

} // namespace qelm
