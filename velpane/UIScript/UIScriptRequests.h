// The script classes that send requests belonging to no window (natives only, no fields):
//
//   UPartyMatchAPI  party-matching rooms and the waiting list
//   UMiniMapAPI     the cursed-weapon list and locations shown on the minimap
//   UAudioAPI       UI sounds by name
//   UShortcutAPI    the hot bar's current page
//
// With the server request natives of UUIScript (UIScript.h) they are written in
// UIScriptRequests.cpp. Each reads its parameters and hands them, in the order the engine's
// network handler expects, to the handler the console window offers
// (ZConsoleServices::GetNetworkHandler); without a console or a handler nothing is sent.
#pragma once

#include "UnScript.h"
#include "Velpane.h"

class UPartyMatchAPI : public UObject {
    DECLARE_CLASS(UPartyMatchAPI, UObject, 0, Velpane)
public:
    UPartyMatchAPI() = default;
    ~UPartyMatchAPI() override;

    void execRequestPartyRoomList(FFrame& Stack, RESULT_DECL);                // (a, b, c)
    void execRequestJoinPartyRoom(FFrame& Stack, RESULT_DECL);                // (room)
    void execRequestJoinPartyRoomAuto(FFrame& Stack, RESULT_DECL);            // (a, b, c)
    void execRequestDismissPartyRoom(FFrame& Stack, RESULT_DECL);             // (a)
    void execRequestWithdrawPartyRoom(FFrame& Stack, RESULT_DECL);            // (a)
    void execRequestBanFromPartyRoom(FFrame& Stack, RESULT_DECL);             // (a)
    void execRequestPartyMatchWaitList(FFrame& Stack, RESULT_DECL);           // (a, b, c, d)
    void execRequestExitPartyMatchingWaitingRoom(FFrame& Stack, RESULT_DECL); // ()
    void execRequestAskJoinPartyRoom(FFrame& Stack, RESULT_DECL);             // (name)
    void execRequestManagePartyRoom(FFrame& Stack, RESULT_DECL);              // (a, b, min, max, title)
};

class UMiniMapAPI : public UObject {
    DECLARE_CLASS(UMiniMapAPI, UObject, 0, Velpane)
public:
    UMiniMapAPI() = default;
    ~UMiniMapAPI() override;

    void execRequestCursedWeaponList(FFrame& Stack, RESULT_DECL);
    void execRequestCursedWeaponLocation(FFrame& Stack, RESULT_DECL);
};

class UAudioAPI : public UObject {
    DECLARE_CLASS(UAudioAPI, UObject, 0, Velpane)
public:
    UAudioAPI() = default;
    ~UAudioAPI() override;

    void execPlaySound(FFrame& Stack, RESULT_DECL);  // (sound name)
};

class UShortcutAPI : public UObject {
    DECLARE_CLASS(UShortcutAPI, UObject, 0, Velpane)
public:
    UShortcutAPI() = default;
    ~UShortcutAPI() override;

    void execSetShortcutPage(FFrame& Stack, RESULT_DECL);  // (page 0-9; others change nothing)
};

// The party-room level limits the requests accept, and the title length they send.
constexpr INT PARTYROOM_MIN_LEVEL = 1;
constexpr INT PARTYROOM_MAX_LEVEL = 80;
constexpr INT PARTYROOM_TITLE_CHARS = 1023;  // a 1024-character buffer with its terminator
