// The console window's request operations: each hands its values, unchanged and in order,
// to one operation of the engine's network handler and returns that operation's result.
#include "Engine.h"
#include "UnNetwork.h"
#include "UnParamStack.h"
#include "ZConsoleWindow.h"
#include "ZItem.h"

UQ5NetworkHandler* ZConsoleWnd::GetNetworkHandler() const { return m_Engine ? m_Engine->NetworkHandler : nullptr; }

#define CONSOLE_REQUEST(Op, NetOp, Params, Args)      \
    INT ZConsoleWnd::Op Params {                      \
        UQ5NetworkHandler* Net = GetNetworkHandler(); \
        return Net ? Net->NetOp Args : 0;             \
    }

CONSOLE_REQUEST(RequestDialog6Item, NetDialog6Item, (INT ItemServerID, INT Count), (ItemServerID, Count))
CONSOLE_REQUEST(RequestDestroyQuest, NetDestroyQuest, (INT QuestID), (QuestID))
CONSOLE_REQUEST(RequestRecipeItemDelete, NetRecipeItemDelete, (INT RecipeID), (RecipeID))
CONSOLE_REQUEST(RequestRecipeShopMessageSet, NetRecipeShopMessageSet, (const TCHAR* Text), (Text))
CONSOLE_REQUEST(RequestPrivateStoreMsgSet, NetPrivateStoreMsgSet, (const TCHAR* Text), (Text))
CONSOLE_REQUEST(RequestPrivateStoreBuyMsgSet, NetPrivateStoreBuyMsgSet, (const TCHAR* Text), (Text))
CONSOLE_REQUEST(RequestChangePetName, NetChangePetName, (const TCHAR* Name), (Name))
CONSOLE_REQUEST(RequestDialog12Confirm, NetDialog12Confirm, (), ())
CONSOLE_REQUEST(RequestWithdrawalPledge, NetWithdrawalPledge, (), ())
CONSOLE_REQUEST(RequestDestroyAlly, NetDestroyAlly, (), ())
CONSOLE_REQUEST(RequestWithdrawAlly, NetWithdrawAlly, (), ())
CONSOLE_REQUEST(RequestDeletePledgeCrest, NetUploadPledgeCrest, (), (0, nullptr))
CONSOLE_REQUEST(RequestDeletePledgeEmblem, NetUploadPledgeEmblem, (), (0, nullptr))
CONSOLE_REQUEST(SendDialogText, NetSendDialogText, (const TCHAR* Text), (Text ? Text : TEXT("")))

// A null stack sends nothing: the handler reads every stack it is given.
#define CONSOLE_STACK_REQUEST(Op, NetOp)              \
    INT ZConsoleWnd::Op(Q5ParamStack* Stack) {        \
        UQ5NetworkHandler* Net = GetNetworkHandler(); \
        return Net && Stack ? Net->NetOp(Stack) : 0;  \
    }

CONSOLE_STACK_REQUEST(RequestDialog7Answer, NetDialog7Answer)
CONSOLE_STACK_REQUEST(RequestAnswerJoinParty, NetAnswerJoinParty)
CONSOLE_STACK_REQUEST(RequestDialog11Text, NetDialog11Text)
CONSOLE_STACK_REQUEST(RequestAnswerJoinPledge, NetAnswerJoinPledge)
CONSOLE_STACK_REQUEST(RequestStartPledgeWar, NetStartPledgeWar)
CONSOLE_STACK_REQUEST(RequestReplyStartPledgeWar, NetReplyStartPledgeWar)
CONSOLE_STACK_REQUEST(RequestStopPledgeWar, NetStopPledgeWar)
CONSOLE_STACK_REQUEST(RequestReplyStopPledgeWar, NetReplyStopPledgeWar)
CONSOLE_STACK_REQUEST(RequestOustPledgeMember, NetOustPledgeMember)
CONSOLE_STACK_REQUEST(RequestGiveNickName, NetGiveNickName)
CONSOLE_STACK_REQUEST(RequestAnswerJoinAlly, NetAnswerJoinAlly)
CONSOLE_STACK_REQUEST(RequestDismissAlly, NetDismissAlly)
CONSOLE_STACK_REQUEST(RequestDialog52Answer, NetDialog52Answer)
CONSOLE_STACK_REQUEST(RequestDialog53Answer, NetDialog53Answer)
CONSOLE_STACK_REQUEST(RequestGiveItemToPet, NetGiveItemToPet)
CONSOLE_STACK_REQUEST(RequestGetItemFromPet, NetGetItemFromPet)
CONSOLE_STACK_REQUEST(RequestActionUse, NetActionUse)
CONSOLE_STACK_REQUEST(RequestDialog59Answer, NetDialog59Answer)
CONSOLE_STACK_REQUEST(RequestDialog62Answer, NetDialog62Answer)
CONSOLE_STACK_REQUEST(RequestDialog66Answer, NetDialog66Answer)
CONSOLE_STACK_REQUEST(RequestDialog76Text, NetDialog76Text)
CONSOLE_STACK_REQUEST(RequestDialog78Text, NetDialog78Text)
CONSOLE_STACK_REQUEST(RequestDialog79Text, NetDialog79Text)
CONSOLE_STACK_REQUEST(RequestDialog81Answer, NetDialog81Answer)
CONSOLE_STACK_REQUEST(RequestExAcceptJoinMPCC, NetExAcceptJoinMPCC)
CONSOLE_STACK_REQUEST(AnswerJoinPartyRoom, NetAnswerJoinPartyRoom)
CONSOLE_STACK_REQUEST(SendConfirmDlg, NetSendConfirmDlg)
CONSOLE_STACK_REQUEST(SendCommandText, NetSendCommandText)

#undef CONSOLE_STACK_REQUEST
#undef CONSOLE_REQUEST

INT ZConsoleWnd::RequestUseItem(INT ItemServerID) {
    UQ5NetworkHandler* Net = GetNetworkHandler();
    if (!Net) return 0;
    Q5ParamStack Stack(10);
    Stack.PushBack(ItemServerID);
    Stack.PushBack(IsPKMode());
    return Net->NetUseItem(&Stack);
}

INT ZConsoleWnd::RequestDestroyItem(const ZCItemRequestInfo& I) {
    UQ5NetworkHandler* Net = GetNetworkHandler();
    if (!Net) return 0;
    return Net->NetDestroyItem(I.ItemType, I.ServerID, I.ClassID, I.Count, I.Value1, I.Value2, I.BodyPart,
                               I.ItemValue17, I.Equipped, I.Enchant, I.ItemValue12, I.Value3);
}

INT ZConsoleWnd::RequestDropItem(const ZCItemRequestInfo& I, FLOAT X, FLOAT Y, FLOAT Z) {
    UQ5NetworkHandler* Net = GetNetworkHandler();
    if (!Net) return 0;
    return Net->NetDropItem(I.ItemType, I.ServerID, I.ClassID, I.Count, I.Value1, I.Value2, I.BodyPart, I.ItemValue17,
                            I.Equipped, I.Enchant, I.ItemValue12, I.Value3, X, Y, Z);
}

// ---- Crest and emblem uploads ---------------------------------------------------------------

namespace {
enum { CREST_PLEDGE, CREST_ALLY, CREST_EMBLEM };
}  // namespace

// A plain ".bmp" file name: no folder part, no drive, no parent reference, no control
// character. The player types it, so it may name nothing outside the working folder.
UBOOL ZConsoleWnd::IsPlainCrestFileName(const FString& Name) {
    const INT Len = Name.Len();
    if (Len < 5 || Len > 128) return 0;
    for (INT i = 0; i < Len; ++i) {
        const TCHAR C = Name[i];
        if (C < 0x20 || C == '/' || C == '\\' || C == ':' || C == '*' || C == '?' || C == '"' || C == '<' ||
            C == '>' || C == '|')
            return 0;
    }
    if (Name[0] == '.') return 0;
    const FString Ext = Name.Right(4);
    return Ext == TEXT(".bmp");  // FString comparison ignores case
}

UBOOL ZConsoleWnd::IsCrestBitmap(const BYTE* Data, INT Size, INT Width, INT Height, INT MaxBytes) {
    // A bitmap file header (14 bytes) and an information header of at least 40 bytes.
    if (!Data || Size < 54 || Size > MaxBytes || Data[0] != 'B' || Data[1] != 'M') return 0;
    auto ReadLE32 = [Data](INT At) {
        return (INT)((DWORD)Data[At] | ((DWORD)Data[At + 1] << 8) | ((DWORD)Data[At + 2] << 16) | ((DWORD)Data[At + 3] << 24));
    };
    const INT W = ReadLE32(18);
    const INT H = ReadLE32(22);
    const INT Bits = (INT)Data[28] | ((INT)Data[29] << 8);
    return W == Width && (H == Height || H == -Height) && Bits >= 1 && Bits <= 8;
}

INT ZConsoleWnd::RegisterCrestFile(Q5ParamStack* Stack, INT Width, INT Height, INT MaxBytes, INT Kind) {
    guard(ZConsoleWnd::RegisterCrestFile);
    UQ5NetworkHandler* Net = GetNetworkHandler();
    if (!Net || !Stack || Stack->Num() < 1 || Stack->GetKind(0) != PK_String) return 0;
    Q5ParamStack Copy(*Stack);
    Copy.Restart();
    const FString Name = Copy.TopString();
    if (!IsPlainCrestFileName(Name)) {
        if (GLog) GLog->Logf(TEXT("Crest upload refused: not a plain bitmap file name"));
        return 0;
    }
    TArray<BYTE> Data;
    FString Problem;
    if (!appReadContentFile(Data, *Name, Problem, MaxBytes)) return 0;
    if (!IsCrestBitmap(Data.GetData(), Data.Num(), Width, Height, MaxBytes)) return 0;
    switch (Kind) {
        case CREST_PLEDGE: return Net->NetUploadPledgeCrest(Data.Num(), Data.GetData());
        case CREST_ALLY: return Net->NetUploadAllyCrest(Data.Num(), Data.GetData());
        default: return Net->NetUploadPledgeEmblem(Data.Num(), Data.GetData());
    }
    unguard;
}

INT ZConsoleWnd::RegisterPledgeCrest(Q5ParamStack* Stack) { return RegisterCrestFile(Stack, 16, 12, 3072, CREST_PLEDGE); }
INT ZConsoleWnd::RegisterAllyCrest(Q5ParamStack* Stack) { return RegisterCrestFile(Stack, 8, 12, 3072, CREST_ALLY); }
INT ZConsoleWnd::RegisterPledgeEmblem(Q5ParamStack* Stack) {
    // 64 x 64 at 8 bits: 4096 pixel bytes, a 256-colour palette and the headers.
    return RegisterCrestFile(Stack, 64, 64, 5200, CREST_EMBLEM);
}
