// The game events that hand their parameter stack on to the scripts as a numbered UI event,
// one row each (ZConsoleUIEventRelays.cpp defines them, ZConsoleWindow.h declares them):
//   CONSOLE_RELAY(Operation, UI event id): OnEvent with the event's stack
//   CONSOLE_RELAY_EMPTY(Operation, UI event id): the event without parameters (an empty
//     stack, then an empty text)
// Every relay goes through the XML UI manager and raises nothing without one; the result is
// the manager's.

// ---- Compass, raid record, screen message ----
CONSOLE_RELAY(OnExSetCompassZoneCode, 9)
CONSOLE_RELAY(OnExGetBossRecord, 10)
CONSOLE_RELAY(OnExShowScreenMessage, 12)

// ---- PC-cafe coupon (the scripts open their coupon window) ----
CONSOLE_RELAY_EMPTY(OnShowPCCafeCouponShowUI, 39)

// ---- Party matching ----
CONSOLE_RELAY_EMPTY(PartyMatchEvent44, 44)
CONSOLE_RELAY(PartyMatchEvent45, 45)
CONSOLE_RELAY(PartyMatchEvent46, 46)
CONSOLE_RELAY(OnListPartyWating, 47)
CONSOLE_RELAY(PartyMatchEvent48, 48)
CONSOLE_RELAY(PartyMatchEvent49, 49)
CONSOLE_RELAY(OnExListPartyMatchingWaitingRoomStart, 51)
CONSOLE_RELAY(OnExListPartyMatchingWaitingRoom, 52)

// ---- Clan (the clan window's scripts read the engine's stack as it came) ----
CONSOLE_RELAY(ReceivePledgeInfo, 17)
CONSOLE_RELAY(ReceivePledgePowerGradeList, 20)
CONSOLE_RELAY(RaiseClanEvent23, 23)
CONSOLE_RELAY(ReceiveSetAcademyMaster, 24)
CONSOLE_RELAY(AddPledgeMemberMultiple, 26)
CONSOLE_RELAY(RaiseClanEvent28, 28)
CONSOLE_RELAY(UpdatePledgeMember, 29)
CONSOLE_RELAY(RaiseClanEvent33, 33)
CONSOLE_RELAY(ReceivePledgeSkillList, 34)
CONSOLE_RELAY(ReceivePledgeSkillList2, 35)
