// The script-facing classes that the window framework raises events on:
//   UUIEventManager  engine class "UIEventManager", registered parent UInteractions,
//                    class flags 0x400000;
//   UUIScript        engine class "UIScript", parent UUIEventManager, flags 0x400000.
// Every frame window's script class (package "Interface") extends UIScript and overrides
// the events it wants; the 35 events are declared on UIScript itself (by the Velpane
// package's loader, see UIEvents.cpp), so the checked look-up of an event always finds at
// least the empty declaration.
//
// The raising operations (eventOnClickButton ...) are plain methods: each builds the
// event's parameter block as a C++ struct (UIEvents.h), looks the script function up by the
// event's name global (FindFunctionChecked) and runs it with ProcessEvent. Nothing is
// cached and nothing is caught: a script error passes through to the raiser's guard.
#pragma once

#include "UIScriptStructs.h"
#include "Velpane.h"
#include "UnInteractions.h"

class UParamStack;
class User;

class UUIEventManager : public UInteractions {
    DECLARE_CLASS(UUIEventManager, UInteractions, 0x400000, Velpane)
public:
    UUIEventManager() = default;
    ~UUIEventManager() override;

    // ---- The 14 natives (UIScript/UIEventManagerNatives.cpp, where each is declared) ----
    // Numbered UI events: register the calling script, raise an event.
    void execRegisterEvent(FFrame& Stack, RESULT_DECL);
    void execExecuteEvent(FFrame& Stack, RESULT_DECL);
    void execExecuteEventWithParam(FFrame& Stack, RESULT_DECL);
    // Parameter strings (ZCParam): read a value by key, append a pair.
    void execParseString(FFrame& Stack, RESULT_DECL);
    void execParseInt(FFrame& Stack, RESULT_DECL);
    void execParseInt64(FFrame& Stack, RESULT_DECL);
    void execParseFloat(FFrame& Stack, RESULT_DECL);
    void execParamAdd(FFrame& Stack, RESULT_DECL);
    void execParamAddInt64(FFrame& Stack, RESULT_DECL);
    // UI states, reaching the console window's state manager.
    void execRegisterState(FFrame& Stack, RESULT_DECL);
    void execSetUIState(FFrame& Stack, RESULT_DECL);
    void execGetUIState(FFrame& Stack, RESULT_DECL);
    // The console's notice dialog: a script's text, or a system message's.
    void execMessageBox(FFrame& Stack, RESULT_DECL);
    void execSMessageBox(FFrame& Stack, RESULT_DECL);
};

class UUIScript : public UUIEventManager {
    DECLARE_CLASS(UUIScript, UUIEventManager, 0x400000, Velpane)
public:
    UUIScript() = default;
    ~UUIScript() override;

    // Fills the 35 event-name globals (VELPANE_OnLoad ...). A frame window calls it right
    // after it creates its script object; later calls store the same names again.
    void Initialize();

    // A character record as the scripts read it; the word FUserInfo::Unused stays 0. A
    // null record leaves Out as it was.
    static void User2FUserInfo(const User* Src, FUserInfo& Out);

    // ---- Options, constants and volumes (UIScript/UIScriptOptionNatives.cpp) ----
    // Options go through the console's option manager (file value first, then the engine's);
    // constants through its constant manager; volumes straight to the engine's audio.
    void execSetOptionBool(FFrame& Stack, RESULT_DECL);
    void execSetOptionInt(FFrame& Stack, RESULT_DECL);
    void execSetOptionFloat(FFrame& Stack, RESULT_DECL);
    void execSetOptionString(FFrame& Stack, RESULT_DECL);
    void execGetOptionBool(FFrame& Stack, RESULT_DECL);
    void execGetOptionInt(FFrame& Stack, RESULT_DECL);
    void execGetOptionFloat(FFrame& Stack, RESULT_DECL);
    void execGetOptionString(FFrame& Stack, RESULT_DECL);
    void execGetConstantInt(FFrame& Stack, RESULT_DECL);
    void execGetConstantString(FFrame& Stack, RESULT_DECL);
    void execGetConstantBool(FFrame& Stack, RESULT_DECL);
    void execGetConstantFloat(FFrame& Stack, RESULT_DECL);
    void execSetSoundVolume(FFrame& Stack, RESULT_DECL);
    void execSetMusicVolume(FFrame& Stack, RESULT_DECL);
    void execSetWavVoiceVolume(FFrame& Stack, RESULT_DECL);
    void execSetOggVoiceVolume(FFrame& Stack, RESULT_DECL);

    // ---- Graphics settings, display modes, capabilities (UIScript/UIScriptDisplayNatives.cpp) ----
    void execSetTextureDetail(FFrame& Stack, RESULT_DECL);
    void execSetModelingDetail(FFrame& Stack, RESULT_DECL);
    void execSetMotionDetail(FFrame& Stack, RESULT_DECL);
    void execSetShadow(FFrame& Stack, RESULT_DECL);
    void execSetBackgroundEffect(FFrame& Stack, RESULT_DECL);
    void execSetReflectionEffect(FFrame& Stack, RESULT_DECL);
    void execSetHDR(FFrame& Stack, RESULT_DECL);
    void execSetWeatherEffect(FFrame& Stack, RESULT_DECL);
    void execSetTerrainClippingRange(FFrame& Stack, RESULT_DECL);
    void execSetPawnClippingRange(FFrame& Stack, RESULT_DECL);
    void execGetMultiSample(FFrame& Stack, RESULT_DECL);
    void execCanUseHDR(FFrame& Stack, RESULT_DECL);
    void execGetShaderVersion(FFrame& Stack, RESULT_DECL);
    void execCanUseAudio(FFrame& Stack, RESULT_DECL);
    void execCanUseJoystick(FFrame& Stack, RESULT_DECL);
    void execIsEnableEngSelection(FFrame& Stack, RESULT_DECL);
    void execGetResolutionIndex(FFrame& Stack, RESULT_DECL);
    void execGetResolutionList(FFrame& Stack, RESULT_DECL);
    void execGetRefreshRateList(FFrame& Stack, RESULT_DECL);
    void execSetResolution(FFrame& Stack, RESULT_DECL);
    void execGetLanguage(FFrame& Stack, RESULT_DECL);

    // ---- Queries (UIScript/UIScriptQueryNatives.cpp, where each is declared) ----
    // Character records; false (and the out struct untouched) when the record is missing.
    void execGetPlayerInfo(FFrame& Stack, RESULT_DECL);
    void execGetTargetInfo(FFrame& Stack, RESULT_DECL);
    void execGetUserInfo(FFrame& Stack, RESULT_DECL);
    // The player pawn's location (zeros without one) and the marks of the player's clan.
    void execGetPlayerPosition(FFrame& Stack, RESULT_DECL);
    void execHasClanCrest(FFrame& Stack, RESULT_DECL);
    void execHasClanEmblem(FFrame& Stack, RESULT_DECL);
    // The network handler's party map, in map order.
    void execGetPartyMemberCount(FFrame& Stack, RESULT_DECL);
    void execGetPartyMemberLocation(FFrame& Stack, RESULT_DECL);
    // Names and game-data texts; "" for a number nothing answers to.
    void execGetCastleName(FFrame& Stack, RESULT_DECL);
    void execGetZoneNameWithZoneID(FFrame& Stack, RESULT_DECL);
    void execGetLootingMethodName(FFrame& Stack, RESULT_DECL);
    void execGetClassIconName(FFrame& Stack, RESULT_DECL);
    void execGetSystemString(FFrame& Stack, RESULT_DECL);
    void execGetSystemMessage(FFrame& Stack, RESULT_DECL);
    void execMakeFullSystemMsg(FFrame& Stack, RESULT_DECL);
    // The clock and the keyboard.
    void execGetTimeString(FFrame& Stack, RESULT_DECL);
    void execIsKeyDown(FFrame& Stack, RESULT_DECL);

    // ---- Commands and debugging (UIScript/UIScriptCommandNatives.cpp) ----
    // The main window's pages: status, skills, actions, quests.
    void execSetTabStatusWnd(FFrame& Stack, RESULT_DECL);
    void execSetTabSkillWnd(FFrame& Stack, RESULT_DECL);
    void execSetTabActionWnd(FFrame& Stack, RESULT_DECL);
    void execSetTabQuestWnd(FFrame& Stack, RESULT_DECL);
    // The radar window fades to the colour over the seconds (UIScript/UIAPIMinimap.cpp).
    void execSetRadarColor(FFrame& Stack, RESULT_DECL);
    void execSetChatMessage(FFrame& Stack, RESULT_DECL);
    void execExecuteCommand(FFrame& Stack, RESULT_DECL);
    void execExecuteCommandFromAction(FFrame& Stack, RESULT_DECL);
    void execOpenBBS(FFrame& Stack, RESULT_DECL);
    // The in-game windows' default layout; an action id run as the player chose it.
    void execSetDefaultPosition(FFrame& Stack, RESULT_DECL);
    void execDoAction(FFrame& Stack, RESULT_DECL);
    void execGetScript(FFrame& Stack, RESULT_DECL);
    void execDebug(FFrame& Stack, RESULT_DECL);

    // ---- The 35 events, in the order of their name globals ----
    void eventOnLoad();                                                       // 1
    void eventOnTick();                                                       // 2
    void eventOnShow();                                                       // 3
    void eventOnHide();                                                       // 4
    void eventOnEvent(INT Id, UParamStack* Stack);                            // 5 (id as a byte)
    void eventOnEventWithStr(INT Id, const FString& Param);                   // 6 (id as a byte)
    void eventOnTimer(INT TimerId);                                           // 7
    void eventOnMinimize();                                                   // 8
    void eventOnEnterState(const FString& StateName);                         // 9
    void eventOnExitState(const FString& StateName);                          // 10
    void eventOnHideWindowWithPacket();                                       // 11
    void eventOnFrameExpandClick(DWORD Value);                                // 12 (never raised)
    void eventOnDefaultPosition();                                            // 13
    void eventOnKeyDown(BYTE Key);                                            // 14
    void eventOnKeyUp(BYTE Key);                                              // 15
    void eventOnLButtonDown(INT X, INT Y);                                    // 16
    void eventOnLButtonUp(INT X, INT Y);                                      // 17
    void eventOnLButtonDblClick(INT X, INT Y);                                // 18
    void eventOnRButtonDown(INT X, INT Y);                                    // 19
    void eventOnRButtonUp(INT X, INT Y);                                      // 20
    void eventOnRButtonDblClick(INT X, INT Y);                                // 21
    void eventOnDropItem(const FString& WindowName, const FItemInfo& Item, INT X, INT Y);  // 22
    void eventOnClickButton(const FString& Name);                             // 23
    void eventOnButtonTimer(DWORD Value);                                     // 24
    void eventOnCompleteEditBox(const FString& Name);                         // 25
    void eventOnChangeEditBox(const FString& Name);                           // 26
    void eventOnChatMarkedEditBox(const FString& Name);                       // 27
    void eventOnClickListCtrlRecord(const FString& Name);                     // 28
    void eventOnDBClickListCtrlRecord(const FString& Name);                   // 29
    void eventOnClickCheckBox(const FString& Name);                           // 30
    void eventOnClickItem(const FString& Name, INT Index);                    // 31
    void eventOnDBClickItem(const FString& Name, INT Index);                  // 32
    void eventOnRClickItem(const FString& Name, INT Index);                   // 33
    void eventOnRDBClickItem(const FString& Name, INT Index);                 // 34
    void eventOnComboBoxItemSelected(const FString& Name, INT Index);         // 35

    // ---- Server request natives (UIScriptRequests.cpp) ----
    void execRequestSkillList(FFrame& Stack, RESULT_DECL);
    void execRequestAuthCardKeyLogin(FFrame& Stack, RESULT_DECL);
    void execRequestExit(FFrame& Stack, RESULT_DECL);
    void execRequestRaidRecord(FFrame& Stack, RESULT_DECL);
    void execRequestSelfTarget(FFrame& Stack, RESULT_DECL);
    void execUseSkill(FFrame& Stack, RESULT_DECL);
    void execRequestInviteParty(FFrame& Stack, RESULT_DECL);
    void execProcessPartyMatchChatMessage(FFrame& Stack, RESULT_DECL);
    void execRequestPCCafeCouponUse(FFrame& Stack, RESULT_DECL);
    void execRequestClanMemberInfo(FFrame& Stack, RESULT_DECL);
    void execRequestClanMemberAuth(FFrame& Stack, RESULT_DECL);
    void execRequestClanGradeList(FFrame& Stack, RESULT_DECL);
    void execRequestClanChangeGrade(FFrame& Stack, RESULT_DECL);
    void execRequestClanAssignPupil(FFrame& Stack, RESULT_DECL);
    void execRequestClanDeletePupil(FFrame& Stack, RESULT_DECL);
    void execRequestClanWarList(FFrame& Stack, RESULT_DECL);
    void execRequestClanReorganizeMember(FFrame& Stack, RESULT_DECL);
    void execRequestClanAskJoin(FFrame& Stack, RESULT_DECL);
    void execRequestClanDeclareWarWidhClanName(FFrame& Stack, RESULT_DECL);
    void execRequestClanWithdrawWarWithClanName(FFrame& Stack, RESULT_DECL);
    void execRequestClanDeclareWarWithUserID(FFrame& Stack, RESULT_DECL);
    void execRequestClanChangeNickName(FFrame& Stack, RESULT_DECL);
    void execRequestClanAuth(FFrame& Stack, RESULT_DECL);
    void execRequestEditClanAuth(FFrame& Stack, RESULT_DECL);
    // Clan questions: each opens a confirmation dialog whose OK sends the request.
    void execRequestClanExpelMember(FFrame& Stack, RESULT_DECL);
    void execRequestClanLeave(FFrame& Stack, RESULT_DECL);
    void execRequestClanDeclareWar(FFrame& Stack, RESULT_DECL);
    void execRequestClanWithdrawWar(FFrame& Stack, RESULT_DECL);
    void execRequestClanRegisterCrest(FFrame& Stack, RESULT_DECL);
    void execRequestClanRegisterEmblem(FFrame& Stack, RESULT_DECL);
    void execRequestClanUnregisterCrest(FFrame& Stack, RESULT_DECL);
    void execRequestClanUnregisterEmblem(FFrame& Stack, RESULT_DECL);
};
