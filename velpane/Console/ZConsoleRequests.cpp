// The console window's request operations that do more than forward (the plain forwarders
// are rows of ZConsoleForwarders.inl).
#include "Engine.h"
#include "UnNetwork.h"
#include "UnParamStack.h"
#include "ZConsoleWindow.h"
#include "ZItem.h"

UQ5NetworkHandler* ZConsoleWnd::GetNetworkHandler() const { return m_Engine ? m_Engine->NetworkHandler : nullptr; }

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
    guard(ZConsoleWnd::RequestDropItem);
    UQ5NetworkHandler* Net = GetNetworkHandler();
    if (!Net) return 0;
    return Net->NetDropItem(I.ItemType, I.ServerID, I.ClassID, I.Count, I.Value1, I.Value2, I.BodyPart, I.ItemValue17,
                            I.Equipped, I.Enchant, I.ItemValue12, I.Value3, X, Y, Z);
    unguard;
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
