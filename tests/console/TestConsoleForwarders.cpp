// The console window's request forwarders against the recording network handler: every
// forwarder, called with distinct values, must reach its handler operation with those values
// in the same order (plus the fixed values a few of them add), and give back the handler's
// result. The rows were generated from the forwarder list with the naming rule (Request X
// calls Net X) and the named exceptions, then read through.
#include <functional>
#include <iterator>
#include <set>
#include <string>

#include "TestConsoleSupport.h"
#include "UnNetwork.h"
#include "UnParamStack.h"
#include "ZItem.h"
#include "ZOptionManager.h"

namespace {

// Shared inputs that every row's lambda reads. One instance serves all rows of a test, so a
// forwarder must not leave it changed for the next row. The first test checks this on the stack's
// read position.
struct FFwdCall {
    // Stays null until SetUp points it at the fixture's console; a row run before that would
    // dereference null.
    ZConsoleWnd* C = nullptr;
    // SetUp pushes 7, "s" and 2.5 in that order. Every stack-taking row expects exactly "7, \"s\",
    // 2.5", so changing the pushes or their order breaks all of those rows at once.
    Q5ParamStack Stack{10};
    // The null-stack test sets this pointer to null while Stack stays filled. This is why the
    // lambdas pass StackArg and never &Stack.
    Q5ParamStack* StackArg = &Stack;  // what stack forwarders are given
    // SetUp sets its twelve fields to 1 through 12. The RequestAddTradeItem row expects them in
    // the order ItemType, ServerID, ClassID, Count, Value1, Value2, BodyPart, ItemValue17,
    // Equipped, Enchant, ItemValue12, Value3, which pins the order in which that forwarder hands
    // the fields on.
    ZCItemRequestInfo Item;
};

// One table row: a forwarder name, a lambda that calls it with fixed distinct values, and the
// single request description it must produce when run alone after ClearRequests.
struct FFwdCase {
    // Serves as the failure message for every expectation about the row, and as the key that the
    // listing test requires to be unique.
    const char* Op;
    // Returns the forwarder's own result. Depending on the test, this is compared with 37 (the
    // handler's DefaultResult), with 0 (no handler installed) or with 0 or 1 (null stack).
    std::function<INT(FFwdCall&)> Call;
    // The null-stack test searches this text for "7, \"s\", 2.5" to tell stack rows from the rest.
    // A row that takes no stack must never contain that substring, or it would be miscounted.
    const char* Expected;  // the recorded request, described
};

// Arguments are distinct values (101, 102, 103, "t1", "t2", the 1..12 item, the 7/"s"/2.5 stack),
// so swapped or dropped arguments change the description. The exceptions to the name rule are
// visible in the rows. RequestForceAttack goes to NetAttack with a trailing 0. The delete rows for
// ally crest, pledge crest and pledge emblem go to the matching upload with 0 and no bytes. The
// six GMView rows share NetGMView and differ only in the kind value 1 through 6. The listing test
// pins the row count at 161, and the null-stack test pins the stack rows at 74.
const FFwdCase GFwdCases[] = {
    {"RequestItemList", [](FFwdCall& F) { return F.C->RequestItemList(); }, "NetItemList()"},
    {"RequestEnchantItem", [](FFwdCall& F) { return F.C->RequestEnchantItem(101); }, "NetEnchantItem(101)"},
    {"RequestTrade", [](FFwdCall& F) { return F.C->RequestTrade(101); }, "NetTrade(101)"},
    {"RequestAddTradeItem", [](FFwdCall& F) { return F.C->RequestAddTradeItem(F.Item); }, "NetAddTradeItem(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12)"},
    {"RequestTradeDone", [](FFwdCall& F) { return F.C->RequestTradeDone(101); }, "NetTradeDone(101)"},
    {"RequestPetUseItem", [](FFwdCall& F) { return F.C->RequestPetUseItem(101); }, "NetPetUseItem(101)"},
    {"RequestPrivateStoreManage", [](FFwdCall& F) { return F.C->RequestPrivateStoreManage(); }, "NetPrivateStoreManage()"},
    {"RequestPrivateStoreCancel", [](FFwdCall& F) { return F.C->RequestPrivateStoreCancel(); }, "NetPrivateStoreCancel()"},
    {"RequestPrivateStoreQuit", [](FFwdCall& F) { return F.C->RequestPrivateStoreQuit(); }, "NetPrivateStoreQuit()"},
    {"RequestPrivateStoreBuyManage", [](FFwdCall& F) { return F.C->RequestPrivateStoreBuyManage(); }, "NetPrivateStoreBuyManage()"},
    {"RequestPrivateStoreBuyCancel", [](FFwdCall& F) { return F.C->RequestPrivateStoreBuyCancel(); }, "NetPrivateStoreBuyCancel()"},
    {"RequestPrivateStoreBuyQuit", [](FFwdCall& F) { return F.C->RequestPrivateStoreBuyQuit(); }, "NetPrivateStoreBuyQuit()"},
    {"RequestSocialAction", [](FFwdCall& F) { return F.C->RequestSocialAction(101); }, "NetSocialAction(101)"},
    {"RequestForceAttack", [](FFwdCall& F) { return F.C->RequestForceAttack(101, 1.5f, 2.5f, 3.5f); }, "NetAttack(101, 1.5, 2.5, 3.5, 0)"},
    {"RequestSwitch65", [](FFwdCall& F) { return F.C->RequestSwitch65(101); }, "NetSwitch65(101)"},
    {"RequestSwitch66", [](FFwdCall& F) { return F.C->RequestSwitch66(101); }, "NetSwitch66(101)"},
    {"RequestRecipeMakeInfo", [](FFwdCall& F) { return F.C->RequestRecipeMakeInfo(101); }, "NetRecipeMakeInfo(101)"},
    {"RequestRecipeItemMakeSelf", [](FFwdCall& F) { return F.C->RequestRecipeItemMakeSelf(101); }, "NetRecipeItemMakeSelf(101)"},
    {"RequestRecipeShopManageQuit", [](FFwdCall& F) { return F.C->RequestRecipeShopManageQuit(); }, "NetRecipeShopManageQuit()"},
    {"RequestRecipeShopManageCancel", [](FFwdCall& F) { return F.C->RequestRecipeShopManageCancel(); }, "NetRecipeShopManageCancel()"},
    {"RequestRecipeShopPrev", [](FFwdCall& F) { return F.C->RequestRecipeShopPrev(101); }, "NetRecipeShopPrev(101)"},
    {"RequestRecipeShopMakeInfo", [](FFwdCall& F) { return F.C->RequestRecipeShopMakeInfo(101, 102); }, "NetRecipeShopMakeInfo(101, 102)"},
    {"RequestRecipeShopMakeItem", [](FFwdCall& F) { return F.C->RequestRecipeShopMakeItem(101, 102, 103); }, "NetRecipeShopMakeItem(101, 102, 103)"},
    {"RequestHennaItemInfo", [](FFwdCall& F) { return F.C->RequestHennaItemInfo(101); }, "NetHennaItemInfo(101)"},
    {"RequestHennaUnequipInfo", [](FFwdCall& F) { return F.C->RequestHennaUnequipInfo(101); }, "NetHennaUnequipInfo(101)"},
    {"RequestHennaEquip", [](FFwdCall& F) { return F.C->RequestHennaEquip(101); }, "NetHennaEquip(101)"},
    {"RequestHennaUnequip", [](FFwdCall& F) { return F.C->RequestHennaUnequip(101); }, "NetHennaUnequip(101)"},
    {"RequestClanSetPupil", [](FFwdCall& F) { return F.C->RequestClanSetPupil(101, TEXT("t1"), TEXT("t2")); }, "NetClanSetPupil(101, \"t1\", \"t2\")"},
    {"RequestClanGradeList", [](FFwdCall& F) { return F.C->RequestClanGradeList(); }, "NetClanGradeList()"},
    {"RequestClanMemberAuth", [](FFwdCall& F) { return F.C->RequestClanMemberAuth(101, TEXT("t1")); }, "NetClanMemberAuth(101, \"t1\")"},
    {"RequestClanMemberInfo", [](FFwdCall& F) { return F.C->RequestClanMemberInfo(101, TEXT("t1")); }, "NetClanMemberInfo(101, \"t1\")"},
    {"RequestClanChangeGrade", [](FFwdCall& F) { return F.C->RequestClanChangeGrade(TEXT("t1"), 101); }, "NetClanChangeGrade(\"t1\", 101)"},
    {"RequestClanWarList", [](FFwdCall& F) { return F.C->RequestClanWarList(101, 102); }, "NetClanWarList(101, 102)"},
    {"RequestDeleteAllyCrest", [](FFwdCall& F) { return F.C->RequestDeleteAllyCrest(); }, "NetUploadAllyCrest(0, <bytes 0>)"},
    {"RequestChatCommand3", [](FFwdCall& F) { return F.C->RequestChatCommand3(); }, "NetChatCommand3()"},
    {"RequestChatCommand35", [](FFwdCall& F) { return F.C->RequestChatCommand35(); }, "NetChatCommand35()"},
    {"RequestChatCommand37", [](FFwdCall& F) { return F.C->RequestChatCommand37(); }, "NetChatCommand37()"},
    {"RequestChatCommand53", [](FFwdCall& F) { return F.C->RequestChatCommand53(); }, "NetChatCommand53()"},
    {"RequestPCCafeCouponUse", [](FFwdCall& F) { return F.C->RequestPCCafeCouponUse(FString(TEXT("t1"))); }, "NetPCCafeCouponUse(\"t1\")"},
    {"RequestTutorialQuestionMark", [](FFwdCall& F) { return F.C->RequestTutorialQuestionMark(101); }, "NetTutorialQuestionMark(101)"},
    {"RequestPetition", [](FFwdCall& F) { return F.C->RequestPetition(TEXT("t1"), 101); }, "NetPetition(\"t1\", 101)"},
    {"RequestPetitionCancel", [](FFwdCall& F) { return F.C->RequestPetitionCancel(); }, "NetPetitionCancel()"},
    {"RequestGMViewDetailStatus", [](FFwdCall& F) { return F.C->RequestGMViewDetailStatus(TEXT("t1")); }, "NetGMView(\"t1\", 1)"},
    {"RequestGMViewAction", [](FFwdCall& F) { return F.C->RequestGMViewAction(TEXT("t1")); }, "NetGMView(\"t1\", 2)"},
    {"RequestGMViewMagicSkill", [](FFwdCall& F) { return F.C->RequestGMViewMagicSkill(TEXT("t1")); }, "NetGMView(\"t1\", 3)"},
    {"RequestGMViewQuest", [](FFwdCall& F) { return F.C->RequestGMViewQuest(TEXT("t1")); }, "NetGMView(\"t1\", 4)"},
    {"RequestGMViewInventory", [](FFwdCall& F) { return F.C->RequestGMViewInventory(TEXT("t1")); }, "NetGMView(\"t1\", 5)"},
    {"RequestGMViewStore", [](FFwdCall& F) { return F.C->RequestGMViewStore(TEXT("t1")); }, "NetGMView(\"t1\", 6)"},
    {"RequestSnoopQuit", [](FFwdCall& F) { return F.C->RequestSnoopQuit(101); }, "NetSnoopQuit(101)"},
    {"RequestPassThrough1", [](FFwdCall& F) { return F.C->RequestPassThrough1(); }, "NetPassThrough1()"},
    {"RequestPassThrough2", [](FFwdCall& F) { return F.C->RequestPassThrough2(); }, "NetPassThrough2()"},
    {"RequestPassThrough3", [](FFwdCall& F) { return F.C->RequestPassThrough3(); }, "NetPassThrough3()"},
    {"RequestPassThrough4", [](FFwdCall& F) { return F.C->RequestPassThrough4(); }, "NetPassThrough4()"},
    {"RequestPassThrough5", [](FFwdCall& F) { return F.C->RequestPassThrough5(); }, "NetPassThrough5()"},
    {"RequestPassThrough6", [](FFwdCall& F) { return F.C->RequestPassThrough6(); }, "NetPassThrough6()"},
    {"RequestPassThrough7", [](FFwdCall& F) { return F.C->RequestPassThrough7(); }, "NetPassThrough7()"},
    {"RequestPassThrough8", [](FFwdCall& F) { return F.C->RequestPassThrough8(); }, "NetPassThrough8()"},
    {"RequestPassThrough9", [](FFwdCall& F) { return F.C->RequestPassThrough9(); }, "NetPassThrough9()"},
    {"RequestPassThrough10", [](FFwdCall& F) { return F.C->RequestPassThrough10(); }, "NetPassThrough10()"},
    {"RequestPassThrough11", [](FFwdCall& F) { return F.C->RequestPassThrough11(); }, "NetPassThrough11()"},
    {"RequestPassThrough12", [](FFwdCall& F) { return F.C->RequestPassThrough12(); }, "NetPassThrough12()"},
    {"RequestPassThrough13", [](FFwdCall& F) { return F.C->RequestPassThrough13(); }, "NetPassThrough13()"},
    {"RequestPassThrough14", [](FFwdCall& F) { return F.C->RequestPassThrough14(); }, "NetPassThrough14()"},
    {"RequestPassThrough15", [](FFwdCall& F) { return F.C->RequestPassThrough15(); }, "NetPassThrough15()"},
    {"RequestPassThrough16", [](FFwdCall& F) { return F.C->RequestPassThrough16(); }, "NetPassThrough16()"},
    {"RequestPassThrough17", [](FFwdCall& F) { return F.C->RequestPassThrough17(); }, "NetPassThrough17()"},
    {"RequestPassThrough18", [](FFwdCall& F) { return F.C->RequestPassThrough18(); }, "NetPassThrough18()"},
    {"RequestPassThrough19", [](FFwdCall& F) { return F.C->RequestPassThrough19(); }, "NetPassThrough19()"},
    {"RequestPassThrough20", [](FFwdCall& F) { return F.C->RequestPassThrough20(); }, "NetPassThrough20()"},
    {"RequestPassThrough21", [](FFwdCall& F) { return F.C->RequestPassThrough21(); }, "NetPassThrough21()"},
    {"RequestPassThrough22", [](FFwdCall& F) { return F.C->RequestPassThrough22(); }, "NetPassThrough22()"},
    {"RequestPassThrough23", [](FFwdCall& F) { return F.C->RequestPassThrough23(); }, "NetPassThrough23()"},
    {"RequestPassThrough24", [](FFwdCall& F) { return F.C->RequestPassThrough24(); }, "NetPassThrough24()"},
    {"RequestUnequipItem", [](FFwdCall& F) { return F.C->RequestUnequipItem(F.StackArg); }, "NetUnequipItem(7, \"s\", 2.5)"},
    {"RequestBuyItem", [](FFwdCall& F) { return F.C->RequestBuyItem(F.StackArg); }, "NetBuyItem(7, \"s\", 2.5)"},
    {"RequestSellItem", [](FFwdCall& F) { return F.C->RequestSellItem(F.StackArg); }, "NetSellItem(7, \"s\", 2.5)"},
    {"RequestPreviewItem", [](FFwdCall& F) { return F.C->RequestPreviewItem(F.StackArg); }, "NetPreviewItem(7, \"s\", 2.5)"},
    {"RequestBuySeed", [](FFwdCall& F) { return F.C->RequestBuySeed(F.StackArg); }, "NetBuySeed(7, \"s\", 2.5)"},
    {"RequestProcureCrop", [](FFwdCall& F) { return F.C->RequestProcureCrop(F.StackArg); }, "NetProcureCrop(7, \"s\", 2.5)"},
    {"RequestWarehouseDeposit", [](FFwdCall& F) { return F.C->RequestWarehouseDeposit(F.StackArg); }, "NetWarehouseDeposit(7, \"s\", 2.5)"},
    {"RequestWarehouseWithdraw", [](FFwdCall& F) { return F.C->RequestWarehouseWithdraw(F.StackArg); }, "NetWarehouseWithdraw(7, \"s\", 2.5)"},
    {"RequestFreightTarget", [](FFwdCall& F) { return F.C->RequestFreightTarget(F.StackArg); }, "NetFreightTarget(7, \"s\", 2.5)"},
    {"RequestFreightSend", [](FFwdCall& F) { return F.C->RequestFreightSend(F.StackArg); }, "NetFreightSend(7, \"s\", 2.5)"},
    {"RequestPrivateSellStoreMode1", [](FFwdCall& F) { return F.C->RequestPrivateSellStoreMode1(F.StackArg); }, "NetPrivateSellStoreMode1(7, \"s\", 2.5)"},
    {"RequestPrivateSellStoreMode0", [](FFwdCall& F) { return F.C->RequestPrivateSellStoreMode0(F.StackArg); }, "NetPrivateSellStoreMode0(7, \"s\", 2.5)"},
    {"RequestPrivateBuyStoreMode1", [](FFwdCall& F) { return F.C->RequestPrivateBuyStoreMode1(F.StackArg); }, "NetPrivateBuyStoreMode1(7, \"s\", 2.5)"},
    {"RequestPrivateBuyStoreMode0", [](FFwdCall& F) { return F.C->RequestPrivateBuyStoreMode0(F.StackArg); }, "NetPrivateBuyStoreMode0(7, \"s\", 2.5)"},
    {"RequestUseSkill", [](FFwdCall& F) { return F.C->RequestUseSkill(F.StackArg); }, "NetUseSkill(7, \"s\", 2.5)"},
    {"RequestSkillList", [](FFwdCall& F) { return F.C->RequestSkillList(F.StackArg); }, "NetSkillList(7, \"s\", 2.5)"},
    {"RequestAcquireSkillInfo", [](FFwdCall& F) { return F.C->RequestAcquireSkillInfo(F.StackArg); }, "NetAcquireSkillInfo(7, \"s\", 2.5)"},
    {"RequestAcquireSkill", [](FFwdCall& F) { return F.C->RequestAcquireSkill(F.StackArg); }, "NetAcquireSkill(7, \"s\", 2.5)"},
    {"RequestEnchantSkillInfo", [](FFwdCall& F) { return F.C->RequestEnchantSkillInfo(F.StackArg); }, "NetEnchantSkillInfo(7, \"s\", 2.5)"},
    {"RequestEnchantSkill", [](FFwdCall& F) { return F.C->RequestEnchantSkill(F.StackArg); }, "NetEnchantSkill(7, \"s\", 2.5)"},
    {"RequestFishing", [](FFwdCall& F) { return F.C->RequestFishing(); }, "NetFishing()"},
    {"RequestTargetCancel", [](FFwdCall& F) { return F.C->RequestTargetCancel(F.StackArg); }, "NetTargetCancel(7, \"s\", 2.5)"},
    {"RequestOpenMinimap", [](FFwdCall& F) { return F.C->RequestOpenMinimap(F.StackArg); }, "NetOpenMinimap(7, \"s\", 2.5)"},
    {"RequestMakeMacro", [](FFwdCall& F) { return F.C->RequestMakeMacro(F.StackArg); }, "NetMakeMacro(7, \"s\", 2.5)"},
    {"RequestDeleteMacro", [](FFwdCall& F) { return F.C->RequestDeleteMacro(F.StackArg); }, "NetDeleteMacro(7, \"s\", 2.5)"},
    {"RequestRecipeBookOpen", [](FFwdCall& F) { return F.C->RequestRecipeBookOpen(F.StackArg); }, "NetRecipeBookOpen(7, \"s\", 2.5)"},
    {"RequestRecipeShopListSet", [](FFwdCall& F) { return F.C->RequestRecipeShopListSet(F.StackArg); }, "NetRecipeShopListSet(7, \"s\", 2.5)"},
    {"RequestAskJoinPledge", [](FFwdCall& F) { return F.C->RequestAskJoinPledge(F.StackArg); }, "NetAskJoinPledge(7, \"s\", 2.5)"},
    {"RequestClanReorganizeMember", [](FFwdCall& F) { return F.C->RequestClanReorganizeMember(F.StackArg); }, "NetClanReorganizeMember(7, \"s\", 2.5)"},
    {"RequestAllyInfo", [](FFwdCall& F) { return F.C->RequestAllyInfo(F.StackArg); }, "NetAllyInfo(7, \"s\", 2.5)"},
    {"RequestChatCommand36", [](FFwdCall& F) { return F.C->RequestChatCommand36(F.StackArg); }, "NetChatCommand36(7, \"s\", 2.5)"},
    {"RequestChatCommand38", [](FFwdCall& F) { return F.C->RequestChatCommand38(F.StackArg); }, "NetChatCommand38(7, \"s\", 2.5)"},
    {"RequestChatCommandWithKind", [](FFwdCall& F) { return F.C->RequestChatCommandWithKind(F.StackArg); }, "NetChatCommandWithKind(7, \"s\", 2.5)"},
    {"RequestUserCommand", [](FFwdCall& F) { return F.C->RequestUserCommand(F.StackArg); }, "NetUserCommand(7, \"s\", 2.5)"},
    {"RequestInviteParty", [](FFwdCall& F) { return F.C->RequestInviteParty(F.StackArg); }, "NetInviteParty(7, \"s\", 2.5)"},
    {"RequestWithdrawParty", [](FFwdCall& F) { return F.C->RequestWithdrawParty(F.StackArg); }, "NetWithdrawParty(7, \"s\", 2.5)"},
    {"RequestOustPartyMember", [](FFwdCall& F) { return F.C->RequestOustPartyMember(F.StackArg); }, "NetOustPartyMember(7, \"s\", 2.5)"},
    {"RequestExAskJoinMPCC", [](FFwdCall& F) { return F.C->RequestExAskJoinMPCC(F.StackArg); }, "NetExAskJoinMPCC(7, \"s\", 2.5)"},
    {"RequestExOustFromMPCC", [](FFwdCall& F) { return F.C->RequestExOustFromMPCC(F.StackArg); }, "NetExOustFromMPCC(7, \"s\", 2.5)"},
    {"RequestBypassToServer", [](FFwdCall& F) { return F.C->RequestBypassToServer(F.StackArg); }, "NetBypassToServer(7, \"s\", 2.5)"},
    {"RequestBoardBypass", [](FFwdCall& F) { return F.C->RequestBoardBypass(F.StackArg); }, "NetBoardBypass(7, \"s\", 2.5)"},
    {"RequestLinkHtml", [](FFwdCall& F) { return F.C->RequestLinkHtml(F.StackArg); }, "NetLinkHtml(7, \"s\", 2.5)"},
    {"RequestTutorialLink", [](FFwdCall& F) { return F.C->RequestTutorialLink(F.StackArg); }, "NetTutorialLink(7, \"s\", 2.5)"},
    {"RequestTutorialBypass", [](FFwdCall& F) { return F.C->RequestTutorialBypass(F.StackArg); }, "NetTutorialBypass(7, \"s\", 2.5)"},
    {"RequestBoardWrite", [](FFwdCall& F) { return F.C->RequestBoardWrite(F.StackArg); }, "NetBoardWrite(7, \"s\", 2.5)"},
    {"RequestShowBoard", [](FFwdCall& F) { return F.C->RequestShowBoard(F.StackArg); }, "NetShowBoard(7, \"s\", 2.5)"},
    {"RequestBuilderCommand", [](FFwdCall& F) { return F.C->RequestBuilderCommand(F.StackArg); }, "NetBuilderCommand(7, \"s\", 2.5)"},
    {"RequestDialog6Item", [](FFwdCall& F) { return F.C->RequestDialog6Item(101, 102); }, "NetDialog6Item(101, 102)"},
    {"RequestDestroyQuest", [](FFwdCall& F) { return F.C->RequestDestroyQuest(101); }, "NetDestroyQuest(101)"},
    {"RequestRecipeItemDelete", [](FFwdCall& F) { return F.C->RequestRecipeItemDelete(101); }, "NetRecipeItemDelete(101)"},
    {"RequestRecipeShopMessageSet", [](FFwdCall& F) { return F.C->RequestRecipeShopMessageSet(TEXT("t1")); }, "NetRecipeShopMessageSet(\"t1\")"},
    {"RequestPrivateStoreMsgSet", [](FFwdCall& F) { return F.C->RequestPrivateStoreMsgSet(TEXT("t1")); }, "NetPrivateStoreMsgSet(\"t1\")"},
    {"RequestPrivateStoreBuyMsgSet", [](FFwdCall& F) { return F.C->RequestPrivateStoreBuyMsgSet(TEXT("t1")); }, "NetPrivateStoreBuyMsgSet(\"t1\")"},
    {"RequestChangePetName", [](FFwdCall& F) { return F.C->RequestChangePetName(TEXT("t1")); }, "NetChangePetName(\"t1\")"},
    {"RequestDialog12Confirm", [](FFwdCall& F) { return F.C->RequestDialog12Confirm(); }, "NetDialog12Confirm()"},
    {"RequestWithdrawalPledge", [](FFwdCall& F) { return F.C->RequestWithdrawalPledge(); }, "NetWithdrawalPledge()"},
    {"RequestDestroyAlly", [](FFwdCall& F) { return F.C->RequestDestroyAlly(); }, "NetDestroyAlly()"},
    {"RequestWithdrawAlly", [](FFwdCall& F) { return F.C->RequestWithdrawAlly(); }, "NetWithdrawAlly()"},
    {"RequestDeletePledgeCrest", [](FFwdCall& F) { return F.C->RequestDeletePledgeCrest(); }, "NetUploadPledgeCrest(0, <bytes 0>)"},
    {"RequestDeletePledgeEmblem", [](FFwdCall& F) { return F.C->RequestDeletePledgeEmblem(); }, "NetUploadPledgeEmblem(0, <bytes 0>)"},
    {"RequestDialog7Answer", [](FFwdCall& F) { return F.C->RequestDialog7Answer(F.StackArg); }, "NetDialog7Answer(7, \"s\", 2.5)"},
    {"RequestAnswerJoinParty", [](FFwdCall& F) { return F.C->RequestAnswerJoinParty(F.StackArg); }, "NetAnswerJoinParty(7, \"s\", 2.5)"},
    {"RequestDialog11Text", [](FFwdCall& F) { return F.C->RequestDialog11Text(F.StackArg); }, "NetDialog11Text(7, \"s\", 2.5)"},
    {"RequestAnswerJoinPledge", [](FFwdCall& F) { return F.C->RequestAnswerJoinPledge(F.StackArg); }, "NetAnswerJoinPledge(7, \"s\", 2.5)"},
    {"RequestStartPledgeWar", [](FFwdCall& F) { return F.C->RequestStartPledgeWar(F.StackArg); }, "NetStartPledgeWar(7, \"s\", 2.5)"},
    {"RequestReplyStartPledgeWar", [](FFwdCall& F) { return F.C->RequestReplyStartPledgeWar(F.StackArg); }, "NetReplyStartPledgeWar(7, \"s\", 2.5)"},
    {"RequestStopPledgeWar", [](FFwdCall& F) { return F.C->RequestStopPledgeWar(F.StackArg); }, "NetStopPledgeWar(7, \"s\", 2.5)"},
    {"RequestReplyStopPledgeWar", [](FFwdCall& F) { return F.C->RequestReplyStopPledgeWar(F.StackArg); }, "NetReplyStopPledgeWar(7, \"s\", 2.5)"},
    {"RequestOustPledgeMember", [](FFwdCall& F) { return F.C->RequestOustPledgeMember(F.StackArg); }, "NetOustPledgeMember(7, \"s\", 2.5)"},
    {"RequestGiveNickName", [](FFwdCall& F) { return F.C->RequestGiveNickName(F.StackArg); }, "NetGiveNickName(7, \"s\", 2.5)"},
    {"RequestAnswerJoinAlly", [](FFwdCall& F) { return F.C->RequestAnswerJoinAlly(F.StackArg); }, "NetAnswerJoinAlly(7, \"s\", 2.5)"},
    {"RequestDismissAlly", [](FFwdCall& F) { return F.C->RequestDismissAlly(F.StackArg); }, "NetDismissAlly(7, \"s\", 2.5)"},
    {"RequestDialog52Answer", [](FFwdCall& F) { return F.C->RequestDialog52Answer(F.StackArg); }, "NetDialog52Answer(7, \"s\", 2.5)"},
    {"RequestDialog53Answer", [](FFwdCall& F) { return F.C->RequestDialog53Answer(F.StackArg); }, "NetDialog53Answer(7, \"s\", 2.5)"},
    {"RequestGiveItemToPet", [](FFwdCall& F) { return F.C->RequestGiveItemToPet(F.StackArg); }, "NetGiveItemToPet(7, \"s\", 2.5)"},
    {"RequestGetItemFromPet", [](FFwdCall& F) { return F.C->RequestGetItemFromPet(F.StackArg); }, "NetGetItemFromPet(7, \"s\", 2.5)"},
    {"RequestActionUse", [](FFwdCall& F) { return F.C->RequestActionUse(F.StackArg); }, "NetActionUse(7, \"s\", 2.5)"},
    {"RequestDialog59Answer", [](FFwdCall& F) { return F.C->RequestDialog59Answer(F.StackArg); }, "NetDialog59Answer(7, \"s\", 2.5)"},
    {"RequestDialog62Answer", [](FFwdCall& F) { return F.C->RequestDialog62Answer(F.StackArg); }, "NetDialog62Answer(7, \"s\", 2.5)"},
    {"RequestDialog66Answer", [](FFwdCall& F) { return F.C->RequestDialog66Answer(F.StackArg); }, "NetDialog66Answer(7, \"s\", 2.5)"},
    {"RequestDialog76Text", [](FFwdCall& F) { return F.C->RequestDialog76Text(F.StackArg); }, "NetDialog76Text(7, \"s\", 2.5)"},
    {"RequestDialog78Text", [](FFwdCall& F) { return F.C->RequestDialog78Text(F.StackArg); }, "NetDialog78Text(7, \"s\", 2.5)"},
    {"RequestDialog79Text", [](FFwdCall& F) { return F.C->RequestDialog79Text(F.StackArg); }, "NetDialog79Text(7, \"s\", 2.5)"},
    {"RequestDialog81Answer", [](FFwdCall& F) { return F.C->RequestDialog81Answer(F.StackArg); }, "NetDialog81Answer(7, \"s\", 2.5)"},
    {"RequestExAcceptJoinMPCC", [](FFwdCall& F) { return F.C->RequestExAcceptJoinMPCC(F.StackArg); }, "NetExAcceptJoinMPCC(7, \"s\", 2.5)"},
    {"AnswerJoinPartyRoom", [](FFwdCall& F) { return F.C->AnswerJoinPartyRoom(F.StackArg); }, "NetAnswerJoinPartyRoom(7, \"s\", 2.5)"},
    {"SendConfirmDlg", [](FFwdCall& F) { return F.C->SendConfirmDlg(F.StackArg); }, "NetSendConfirmDlg(7, \"s\", 2.5)"},
    {"SendCommandText", [](FFwdCall& F) { return F.C->SendCommandText(F.StackArg); }, "NetSendCommandText(7, \"s\", 2.5)"},
};

// Runs every test against a freshly constructed recording handler installed in the engine, so each
// test starts with no recorded requests and with the handler's default settings.
class FConsoleForwarderTest : public FConsoleTest {
protected:
    // The base SetUp must run first because Engine and Console come from it. The handler is
    // installed before any forwarder is called.
    void SetUp() override {
        FConsoleTest::SetUp();
        Net = ConstructObject<UQ5NetworkHandler>();
        // Only requests recorded in the handler are inspected here, through Sent() and Requests.
        Net->bLogRequests = 0;
        // The forwarders reach the handler only through this engine field. The no-handler test
        // clears it and expects every forwarder to return 0.
        Engine->NetworkHandler = Net;
        Call.C = Console;
        // These three pushes make up the only content of the shared stack; no test pushes more
        // onto it.
        Call.Stack.PushBack(7);
        Call.Stack.PushBack(TEXT("s"));
        Call.Stack.PushBack(2.5f);
        // Fills the trade item so that each field holds its own position in the expected
        // NetAddTradeItem description, for example ServerID = 2 appears second.
        ZCItemRequestInfo& I = Call.Item;
        // The comma operator chains the assignments; the first seven fields get 1 through 7.
        I.ItemType = 1, I.ServerID = 2, I.ClassID = 3, I.Count = 4, I.Value1 = 5, I.Value2 = 6, I.BodyPart = 7;
        // The remaining five fields get 8 through 12, completing the sequence "1, 2, ..., 12"
        // expected by the RequestAddTradeItem row.
        I.ItemValue17 = 8, I.Equipped = 9, I.Enchant = 10, I.ItemValue12 = 11, I.Value3 = 12;
    }
    // Runs in reverse order to SetUp. The handler is unhooked from the engine before it is
    // destroyed, so the engine never points at a destroyed object. The null checks cover a SetUp
    // that stopped partway.
    void TearDown() override {
        if (Engine) Engine->NetworkHandler = nullptr;
        if (Net) Net->ConditionalDestroy();
        Net = nullptr;
        // The base TearDown runs last, after the handler it did not create has been released.
        FConsoleTest::TearDown();
    }
    // The recorded requests, described and joined by blanks.
    std::string Sent() const {
        // Reads the handler's record directly, so it works even while the engine has no handler
        // installed.
        return DescribeRequests(Net);
    }
    // Created in SetUp and destroyed in TearDown; tests may change its DefaultResult,
    // NearestObjectID and record, since a new one is made for each test.
    UQ5NetworkHandler* Net = nullptr;
    // Single shared call context passed by reference to every row's lambda.
    FFwdCall Call;
};

// Uses 37 as the handler's result, a value apart from 0 and 1, so a forwarder that returned a
// constant of its own instead of the handler's result would fail here.
TEST_F(FConsoleForwarderTest, EveryForwarderSendsItsValuesInOrderAndReturnsTheResult) {
    Net->DefaultResult = 37;
    for (const FFwdCase& Case : GFwdCases) {
        // Clearing before each row makes Sent() show only that row's requests. Without it the
        // descriptions would accumulate across rows and every row after the first would mismatch.
        Net->ClearRequests();
        // The row name is streamed into the failure message so a mismatch names the forwarder.
        EXPECT_EQ(Case.Call(Call), 37) << Case.Op;
        // Checks both the operation reached and the order of the arguments, since the expected
        // text lists them in order.
        EXPECT_EQ(Sent(), Case.Expected) << Case.Op;
    }
    // The caller's stack is read from a copy: its read position is where it was.
    EXPECT_EQ(Call.Stack.GetReadIndex(), 0);
    // Confirms the shared stack was not put into an error state by any of the 161 calls.
    EXPECT_FALSE(Call.Stack.IsError());
}

// Guards the table itself: set::insert returns false as its second member for a name already
// present, which flags a duplicate row.
TEST_F(FConsoleForwarderTest, EveryForwarderIsListedOnce) {
    std::set<std::string> Ops;
    for (const FFwdCase& Case : GFwdCases) EXPECT_TRUE(Ops.insert(Case.Op).second) << Case.Op;
    // Equal sizes hold only when no insert was rejected.
    EXPECT_EQ(Ops.size(), std::size(GFwdCases));
    // Adding or removing a forwarder row requires changing this number as well.
    EXPECT_EQ(std::size(GFwdCases), 161u);
}

// With no handler installed, every forwarder must return 0 without recording anything.
TEST_F(FConsoleForwarderTest, WithoutAHandlerNothingIsSentAndTheResultIsZero) {
    // Only the engine's pointer is cleared; Net itself stays alive and keeps recording anything
    // that reaches it.
    Engine->NetworkHandler = nullptr;
    for (const FFwdCase& Case : GFwdCases) EXPECT_EQ(Case.Call(Call), 0) << Case.Op;
    // Reinstalls the handler before the check, so the fixture is back in its normal state for
    // TearDown.
    Engine->NetworkHandler = Net;
    // An empty description shows that none of the 161 calls reached the still-existing handler.
    EXPECT_EQ(Sent(), "");
}

TEST_F(FConsoleForwarderTest, NullStacksAndTextsAreNeverHandedOn) {
    // A null stack sends nothing; the forwarders without a stack are not affected.
    Call.StackArg = nullptr;
    // Counts the rows classified as taking a stack, to confirm the substring test found all 74.
    INT StackForwarders = 0;
    for (const FFwdCase& Case : GFwdCases) {
        Net->ClearRequests();
        // Classifies a row by its expected text alone; see the rule on FFwdCase::Expected.
        const bool bTakesStack = std::string(Case.Expected).find("7, \"s\", 2.5") != std::string::npos;
        // The bool adds 1 for a stack row and 0 otherwise.
        StackForwarders += bTakesStack;
        // Stack rows must return 0. Other rows still reach the handler and return 1, the result
        // seen here with DefaultResult left as constructed.
        EXPECT_EQ(Case.Call(Call), bTakesStack ? 0 : 1) << Case.Op;
        // Each non-stack row records exactly one request, including the delete rows that turn into
        // uploads.
        EXPECT_EQ(Net->Requests.Num(), bTakesStack ? 0 : 1) << Case.Op;
    }
    // 74 of the 161 rows take a stack.
    EXPECT_EQ(StackForwarders, 74);
    // RequestShortCutDel is not in the table; it is checked separately here with a null stack and
    // must return 0.
    EXPECT_EQ(Console->RequestShortCutDel(nullptr), 0);
    // Clears the record so Sent() below shows only the three null-text calls.
    Net->ClearRequests();
    // A null text is sent as an empty one.
    EXPECT_EQ(Console->RequestPetition(nullptr, 3), 1);
    // Only the null second argument becomes empty; the first text "b" still comes through in its
    // place.
    EXPECT_EQ(Console->RequestClanSetPupil(1, nullptr, TEXT("b")), 1);
    // Store is GMView kind 6, matching the table row.
    EXPECT_EQ(Console->RequestGMViewStore(nullptr), 1);
    // The three requests are joined by single blanks in call order.
    EXPECT_EQ(Sent(), "NetPetition(\"\", 3) NetClanSetPupil(1, \"\", \"b\") NetGMView(\"\", 6)");
}

// The second argument of NetUseItem carries the console's PK mode at the time of the call: 0
// before EnablePKMode and 1 after. No clearing is needed because the fixture's handler starts
// empty.
TEST_F(FConsoleForwarderTest, UseItemSendsTheItemAndThePKMode) {
    Console->RequestUseItem(501);
    Console->EnablePKMode();
    Console->RequestUseItem(502);
    EXPECT_EQ(Sent(), "NetUseItem(501, 0) NetUseItem(502, 1)");
}

TEST_F(FConsoleForwarderTest, ShortcutDeletionWaitsForAnUnlockedHotBar) {
    // ASSERT stops the test before the option manager is dereferenced if it is missing.
    ASSERT_NE(Console->m_pOptionManager, nullptr);
    // The slot number 14 reaches the handler through this stack.
    Q5ParamStack Slot(10);
    Slot.PushBack(14);
    // While the option Game/IsLockShortcutWnd is set, deletion returns 0 and sends nothing.
    Console->m_pOptionManager->SetOptionBool(TEXT("Game"), TEXT("IsLockShortcutWnd"), 1);
    EXPECT_EQ(Console->RequestShortCutDel(&Slot), 0);
    EXPECT_EQ(Sent(), "");
    // After the lock is cleared, the same stack yields NetShortCutDel(14) and a result of 1.
    Console->m_pOptionManager->SetOptionBool(TEXT("Game"), TEXT("IsLockShortcutWnd"), 0);
    EXPECT_EQ(Console->RequestShortCutDel(&Slot), 1);
    EXPECT_EQ(Sent(), "NetShortCutDel(14)");
}

// The forwarder always asks the handler for the nearest object, passing its two arguments
// unchanged. It sends NetPickUp only when the answer names an object.
TEST_F(FConsoleForwarderTest, PickingUpTheNearestItemSendsNothingWhenNoneIsInRange) {
    // With NearestObjectID left as constructed, only the query is recorded and the result is 0.
    EXPECT_EQ(Console->RequestPickUpNearestItem(300, 1), 0);
    EXPECT_EQ(Sent(), "NetFindNearestObject(300, 1)");
    Net->ClearRequests();
    // Once an object id is set, the query is followed by a pickup of exactly that id, and the
    // result becomes 1.
    Net->NearestObjectID = 4711;
    EXPECT_EQ(Console->RequestPickUpNearestItem(250, 0), 1);
    EXPECT_EQ(Sent(), "NetFindNearestObject(250, 0) NetPickUp(4711)");
}

// The typed command text is wrapped in a stack before it is sent: the recorded request is flagged
// bStack and its description shows the whole text as one quoted string.
TEST_F(FConsoleForwarderTest, TypedBuilderCommandsGoOutOnAStack) {
    EXPECT_EQ(Console->SendBypassBuildCmd(TEXT("teleport 1 2 3")), 1);
    // ASSERT prevents indexing Requests[0] when nothing was recorded.
    ASSERT_EQ(Net->Requests.Num(), 1);
    EXPECT_TRUE(Net->Requests[0].bStack);
    EXPECT_EQ(Sent(), "NetBuilderCommand(\"teleport 1 2 3\")");
}

TEST_F(FConsoleForwarderTest, TutorialEventsAreAcknowledgedOnceEachWhilePending) {
    // The mask comes as an engine console event.
    static_cast<UQ5ConsoleWnd*>(Console)->SetTutorialEventMask(0x5);
    // One step: the bit to acknowledge, the expected result, the mask expected afterwards, and the
    // reason shown on failure.
    struct {
        DWORD Bit;
        INT Result;
        DWORD MaskAfter;
        const char* Why;
    } Cases[] = {
        {0x4, 1, 0x1, "pending: sent and cleared"},
        {0x4, 0, 0x1, "the same bit again: already acknowledged"},
        {0x2, 0, 0x1, "never pending"},
        {0x0, 0, 0x1, "no bit"},
        {0x3, 0, 0x1, "two bits at once name no single event"},
        {0x80000000u, 0, 0x1, "the top bit, not pending"},
        {0x1, 1, 0x0, "the last pending one"},
    };
    // The steps run in table order and share the console's mask. For example, the first step
    // clears 0x4 and leaves 0x1, so the second attempt on 0x4 returns 0.
    for (const auto& C : Cases) {
        // Only a single pending bit returns 1; 0, two bits at once and a bit not pending all
        // return 0 and leave the mask unchanged.
        EXPECT_EQ(Console->AckTutorialEvent(C.Bit), C.Result) << C.Why;
        EXPECT_EQ(Console->GetTutorialEventMask(), C.MaskAfter) << C.Why;
    }
    // Exactly two acknowledgements reach the handler, each carrying the acknowledged bit itself,
    // in the order the steps ran.
    EXPECT_EQ(Sent(), "NetAckTutorialEvent(4) NetAckTutorialEvent(1)");
}

}  // namespace
