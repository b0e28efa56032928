#pragma once
// Comments on single entries of the driver and the vehicle log: asked for in the comment dialog,
// kept in the owner's comment file and shown in the day model at once. The commands answer the
// logs' comment events; the window refills the logs through TCommentCommandsUi.

#include <string>

class QWidget;

namespace qelm {

class TDriverData;
class TDriverEventData;
class TDrvLogList;
class TVehicleData;
class TVehicleEventData;
class TVehLogList;

// What the commands need of the window they are on.
class TCommentCommandsUi {
public:
    virtual ~TCommentCommandsUi() = default;
    virtual QWidget* Owner() = 0;
    // Yes/No with No focused when `defaultNo`; true for Yes.
    virtual bool AskYesNo(const std::string& text, bool defaultNo) = 0;
    virtual void RefreshDriverLogList(TDriverData& driver) = 0;
    virtual void RefreshVehicleLogList(TVehicleData& vehicle) = 0;
};

class TCommentCommands {
public:
    // Takes over the logs' comment events.
    TCommentCommands(TCommentCommandsUi& ui, TDrvLogList& driverLog, TVehLogList& vehicleLog);

    // True when the driver's comment file changed.
    bool AddDriverComment(TDriverEventData& entry);
    bool EditDriverComment(TDriverEventData& entry);
    bool DeleteDriverComment(TDriverEventData& entry);
    bool AddVehicleComment(TVehicleEventData& entry);
    void EditVehicleComment(TVehicleEventData& entry);
    void DeleteVehicleComment(TVehicleEventData& entry);

private:
    TDriverData* LoggedDriver() const;
    TVehicleData* LoggedVehicle() const;

    TCommentCommandsUi& FUi;
    TDrvLogList& FDriverLog;
    TVehLogList& FVehicleLog;
};

} // namespace qelm
