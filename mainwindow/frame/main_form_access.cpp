// The window's accessors and its one-line delegations to its parts, kept out of its header.
#include "mainwindow/frame/main_form_parts.h"

namespace qelm {

// A flag of its own, not the FStartUpDone that BuildMainWindow sets as its last step; do not take
// one for the other.
bool THobixMainForm_2934::WindowReady() const {
    return FParts->FWindowReady;
}

// Hands on the loop's reference without copying, so a caller that needs the list to stay as it is
// while the loop runs should take a copy.
const std::vector<std::string>& THobixMainForm_2934::PendingImportFiles() const {
    return FParts->FLoop->PendingImportFiles();
}

std::int64_t THobixMainForm_2934::ImportDueTick() const {
    return FParts->FLoop->ImportDueTick();
}

// Like the other accessors here that return a reference through a pointer, this dereferences
// without a test. It may be called only once the part exists; a caller has no null result to check
// for.
TMainLoop& THobixMainForm_2934::Loop() {
    return *FParts->FLoop;
}

// The timer is a direct member of the parts, not a separately created object, so it is there as
// long as FParts is.
TTimer& THobixMainForm_2934::EventTimer() {
    return FParts->FEventTimer;
}

TDeviceController& THobixMainForm_2934::Devices() {
    return *FParts->FDevices;
}

// The method is const, but the pointer it returns is not to a const object: callers can change the
// control through it. The same holds for the other control pointers returned here.
TXeltMessageHeader* THobixMainForm_2934::MessageHeader() const {
    return FParts->FMessageHeader;
}

TKuvoTntMemo* THobixMainForm_2934::MessageMemo() const {
    return FParts->MsgMemo;
}

TMessageTab& THobixMainForm_2934::MessageTab() {
    return *FParts->FMessageTab;
}

bool THobixMainForm_2934::Closing() const {
    return FParts->FClosing;
}

bool THobixMainForm_2934::ShowCardDownloadReminder() {
    return FParts->FReminders->ShowCardDownloadReminder();
}

bool THobixMainForm_2934::ShowVehicleDownloadReminder() {
    return FParts->FReminders->ShowVehicleDownloadReminder();
}

void THobixMainForm_2934::ShowCardDownloadReminderNow() {
    FParts->FReminders->ShowCardDownloadReminderNow();
}

// BuildMainWindow stores this path with a closing slash, so a file name can be appended directly.
// Before that step has run, the value is not yet usable.
const std::string& THobixMainForm_2934::TempFolder() const {
    return FParts->FTempFolder;
}

TSendingController& THobixMainForm_2934::Sending() {
    return *FParts->FSending;
}

TImportController& THobixMainForm_2934::Imports() {
    return *FParts->FImports;
}

TMasterListsPage& THobixMainForm_2934::MasterLists() {
    return *FParts->FMasterLists;
}

void THobixMainForm_2934::DriverDataChanged(const std::string& key) {
    FParts->FDetails->DriverDataChanged(key);
}

void THobixMainForm_2934::VehicleDataChanged(const std::string& key) {
    FParts->FDetails->VehicleDataChanged(key);
}

int THobixMainForm_2934::NoDataKind() const {
    return FParts->FFloatingPanels.NoDataKind();
}

// Gives out the parts object itself under its controls type, so no copy is made and later changes
// to the controls show through the reference.
const TMainWindowControls& THobixMainForm_2934::Controls() const {
    return *FParts;
}

TZeqBluePanel* THobixMainForm_2934::InitPanel() const {
    return FParts->FInitPanel;
}

TZeqBluePanel* THobixMainForm_2934::NoDataPanel() const {
    return FParts->FNoDataPanel;
}

bool THobixMainForm_2934::AddDriverComment(TDriverEventData& entry) {
    return FParts->FComments->AddDriverComment(entry);
}

bool THobixMainForm_2934::EditDriverComment(TDriverEventData& entry) {
    return FParts->FComments->EditDriverComment(entry);
}

bool THobixMainForm_2934::DeleteDriverComment(TDriverEventData& entry) {
    return FParts->FComments->DeleteDriverComment(entry);
}

bool THobixMainForm_2934::AddVehicleComment(TVehicleEventData& entry) {
    return FParts->FComments->AddVehicleComment(entry);
}

// Returns nothing, unlike EditDriverComment, so the caller cannot learn from this call whether the
// entry was changed. DeleteVehicleComment is the same; only adding a vehicle comment reports a
// result.
void THobixMainForm_2934::EditVehicleComment(TVehicleEventData& entry) {
    FParts->FComments->EditVehicleComment(entry);
}

void THobixMainForm_2934::DeleteVehicleComment(TVehicleEventData& entry) {
    FParts->FComments->DeleteVehicleComment(entry);
}

// The pointer is passed on as it comes, null included; any test is left to the records part.
bool THobixMainForm_2934::EditDriver(TDriverData* driver) {
    return FParts->FRecords->EditDriver(driver);
}

// Drivers take a number of days besides the flag; DeactivateVehicles has no such argument, so the
// two calls are not interchangeable.
void THobixMainForm_2934::DeactivateDrivers(bool withoutData, int days) {
    FParts->FRecords->DeactivateDrivers(withoutData, days);
}

void THobixMainForm_2934::ReactivateDriver() {
    FParts->FRecords->ReactivateDriver();
}

void THobixMainForm_2934::DeleteDriver() {
    FParts->FRecords->DeleteDriver();
}

bool THobixMainForm_2934::EditVehicle(TVehicleData* vehicle) {
    return FParts->FRecords->EditVehicle(vehicle);
}

void THobixMainForm_2934::DeactivateVehicles(bool withoutData) {
    FParts->FRecords->DeactivateVehicles(withoutData);
}

void THobixMainForm_2934::ReactivateVehicle() {
    FParts->FRecords->ReactivateVehicle();
}

void THobixMainForm_2934::DeleteVehicle() {
    FParts->FRecords->DeleteVehicle();
}

TXeltStatusBar* THobixMainForm_2934::StatusBar() const {
    return FParts->FStatusBar;
}

TSignatureChecks& THobixMainForm_2934::Signatures() {
    return *FParts->FSignatures;
}

void THobixMainForm_2934::CheckDriverSignatures(bool all) {
    FParts->FSignatures->CheckDriverSignatures(all);
}

void THobixMainForm_2934::FindVehiclesOfSelectedDriver() {
    FParts->FDetails->FindVehiclesOfSelectedDriver();
}

void THobixMainForm_2934::FindDriversOfSelectedVehicle() {
    FParts->FDetails->FindDriversOfSelectedVehicle();
}

TBranchPage& THobixMainForm_2934::BranchPage() {
    return *FParts->FBranchPage;
}

// Handled by the records part, although the download reminders themselves belong to FReminders.
void THobixMainForm_2934::ResetDaysSinceDownload() {
    FParts->FRecords->ResetDaysSinceDownload();
}

TLicenceChecks& THobixMainForm_2934::LicenceChecks() {
    return *FParts->FLicenceChecks;
}

// Goes to the reminders part, not to the object that LicenceChecks returns. The boolean is that
// part's own answer, passed on unchanged; ShowLicenseCheckReminderNow gives none.
bool THobixMainForm_2934::RunLicenceCheckReminder() {
    return FParts->FReminders->RunLicenceCheckReminder();
}

void THobixMainForm_2934::ShowLicenseCheckReminderNow() {
    FParts->FReminders->ShowLicenseCheckReminderNow();
}

TRecordPhotos& THobixMainForm_2934::Photos() {
    return *FParts->FPhotos;
}

void THobixMainForm_2934::ShowEnlargedPhoto() {
    FParts->FPhotos->ShowEnlargedPhoto();
}

void THobixMainForm_2934::HideEnlargedPhoto() {
    FParts->FPhotos->HideEnlargedPhoto();
}

TXeltMasterDataList* THobixMainForm_2934::DriverMasterDataList() const {
    return FParts->FDriverMasterDataList;
}

TXeltMasterDataList* THobixMainForm_2934::VehicleMasterDataList() const {
    return FParts->FVehicleMasterDataList;
}

// This and the two methods below belong to the parts object, so other parts can reach the message
// tab without going through the form. The tab must already exist.
void THobixMainForm_2934::TParts::LoadDriverMessages(const std::string& key) {
    FMessageTab->LoadDriverMessages(key);
}

void THobixMainForm_2934::TParts::ClearMessageList() {
    FMessageTab->ClearMessageList();
}

void THobixMainForm_2934::TParts::RefreshDriverMessages() {
    FMessageTab->RefreshDriverMessages();
}

} // namespace qelm
