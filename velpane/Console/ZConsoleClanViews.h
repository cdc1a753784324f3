// What the console's clan events hand on to the clan windows of the Community area. The
// windows implement these; the console finds them by their rows and drops the values when
// a window is missing.
//   ZConsolePledgeView       the game master's clan view, held by the GM action window
//                            (row CWND_GMAction): clan record and member list
//   ZConsolePledgePowerView  the clan privilege window (row CWND_Empower): the server's
//                            answer to a privilege question
#pragma once

#include "ZConsoleRecords.h"
#include "ZConsoleServices.h"

// The privilege block of a clan member, as the server sends and takes it.
enum { PLEDGE_POWER_BLOCK_SIZE = 32 };

class ZConsolePledgeView {
public:
    virtual ~ZConsolePledgeView() = default;
    virtual void SetPledgeInfo(const ZPledgeInfo& Info) = 0;
    virtual void DeleteAllPledgeMember() = 0;
    virtual void AddPledgeMember(const ZPledgeMemberInfo& Member) = 0;
};

class ZConsolePledgePowerView {
public:
    virtual ~ZConsolePledgePowerView() = default;
    // The privileges of the member with that object id, as the server answered.
    virtual void ReceivePledgePower(INT ObjectID, const BYTE (&Block)[PLEDGE_POWER_BLOCK_SIZE]) = 0;
};
