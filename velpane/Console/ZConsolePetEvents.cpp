// ZConsoleWnd: the events of the pet window's inventory and of the skill training window.
// Both windows are reached through their views (ZConsoleHudViews.h); a missing window drops
// the event.
#include "GameData.h"
#include "ItemRecords.h"
#include "UnParamStack.h"
#include "ZConsole.h"
#include "ZConsoleHudViews.h"
#include "ZConsoleWindow.h"

// ---- Pet inventory -------------------------------------------------------------------------

ZConsolePetWindow* ZConsoleWnd::GetPetWindow() {
    ZCConsole* Root = GetInGameConsole();
    return Root ? dynamic_cast<ZConsolePetWindow*>(Root->GetWnd(CWND_Pet)) : nullptr;
}

void ZConsoleWnd::ClearPetWnd() {
    guard(ZConsoleWnd::ClearPetWnd);
    if (ZConsolePetWindow* Pet = GetPetWindow()) Pet->ClearPetItems();
    unguard;
}

void ZConsoleWnd::AddPetInventoryItem(const FQ5ItemRecord& Record) {
    guard(ZConsoleWnd::AddPetInventoryItem);
    ZConsolePetWindow* Pet = GetPetWindow();
    if (!Pet || !Pet->HasPetInventory()) return;
    ZItemInfo Info;
    if (!MakeItemRecord(Record, ITEMREC_PetInventory, Info)) return;
    Pet->AddPetItem(Info);
    unguard;
}

void ZConsoleWnd::UpdatePetInventoryItem(INT ChangeKind, const FQ5ItemRecord& Record) {
    guard(ZConsoleWnd::UpdatePetInventoryItem);
    ZConsolePetWindow* Pet = GetPetWindow();
    if (!Pet || !Pet->HasPetInventory()) return;
    ZItemInfo Info;
    if (!MakeItemRecord(Record, ITEMREC_PetInventoryUpdate, Info)) return;
    Pet->UpdatePetItem(ChangeKind, Info);
    unguard;
}

void ZConsoleWnd::SetPetNameButton(INT bMayName) {
    guard(ZConsoleWnd::SetPetNameButton);
    if (ZConsolePetWindow* Pet = GetPetWindow()) Pet->ShowNameBtn(bMayName);
    unguard;
}

// ---- Skill training ------------------------------------------------------------------------

namespace {

ZConsoleTrainWindow* TrainView(ZConsoleWnd* Console, ZCWnd** OutWnd) {
    ZCConsole* Root = Console->GetInGameConsole();
    ZCWnd* Wnd = Root ? Root->GetWnd(CWND_Train) : nullptr;
    if (OutWnd) *OutWnd = Wnd;
    return dynamic_cast<ZConsoleTrainWindow*>(Wnd);
}

// Given the focus and titled by the acquire type.
void TrainFocusTitled(ZCWnd* Wnd, INT AcquireType) {
    Wnd->SetFocus();
    Wnd->SetWindowTitle(AcquireType == ZConsoleWnd::TRAIN_ACQUIRE_CLAN ? (INT)ZConsoleWnd::TRAIN_TITLE_CLAN
                                                                     : (INT)ZConsoleWnd::TRAIN_TITLE);
}

// A 32-bit value widened with its sign, as the two halves of a record's 64-bit field.
void TrainSplit64(INT Value, INT& Low, INT& High) {
    const SQWORD Wide = (SQWORD)Value;
    Low = (INT)(DWORD)((QWORD)Wide & 0xFFFFFFFFu);
    High = (INT)(DWORD)((QWORD)Wide >> 32);
}

}  // namespace

void ZConsoleWnd::ShowTrainWnd(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::ShowTrainWnd);
    if (!Stack) return;
    Q5ParamStack S(*Stack);
    S.Restart();
    const INT AcquireType = S.Top();
    if (S.IsError()) return;
    ZCWnd* Wnd = nullptr;
    ZConsoleTrainWindow* Train = TrainView(this, &Wnd);
    if (!Train) return;
    Train->ClearTraining();
    Wnd->ShowWindow();
    Train->ShowSkillList(AcquireType);
    TrainFocusTitled(Wnd, AcquireType);
    unguard;
}

void ZConsoleWnd::HideTrainWnd() {
    guard(ZConsoleWnd::HideTrainWnd);
    ZCWnd* Wnd = nullptr;
    TrainView(this, &Wnd);
    if (Wnd) Wnd->HideWindow();
    unguard;
}

// Stack: enchant flag (any non-zero value is 1), skill id, level; a learnable row then a
// value that is dropped; the cost; a learnable row its further value, an enchant row its
// experience cost; the value the row's request sends back.
void ZConsoleWnd::ReceiveSkillTrainInfo(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::ReceiveSkillTrainInfo);
    if (!Stack) return;
    ZConsoleTrainWindow* Train = TrainView(this, nullptr);
    if (!Train) return;
    Q5ParamStack S(*Stack);
    S.Restart();
    ZSkillTrainInfo Row;
    Row.Init();
    const INT bEnchant = S.Top() ? 1 : 0;
    Row.SkillID = S.Top();
    Row.SkillLevel = S.Top();
    if (!bEnchant) S.Top();
    Row.Value3 = S.Top();
    if (bEnchant) TrainSplit64(S.Top(), Row.Value64Low, Row.Value64High);
    else Row.Value4 = S.Top();
    Row.Value7 = S.Top();
    Row.Value10 = bEnchant;
    if (S.IsError()) return;
    ZConsoleRecordCopyText(Row.Name, ZSkillTrainInfo::NameSize, GetMSName(Row.SkillID, Row.SkillLevel));
    ZConsoleRecordCopyText(Row.Description, ZSkillTrainInfo::DescriptionSize, GetMSDescription(Row.SkillID, Row.SkillLevel));
    ZConsoleRecordCopyText(Row.OperateType, ZSkillTrainInfo::OperateTypeSize, GetMSOperateTypeString(Row.SkillID, Row.SkillLevel));
    ZConsoleRecordCopyText(Row.IconName, ZSkillTrainInfo::IconNameSize, GetMSIconName(Row.SkillID, Row.SkillLevel));
    Train->AddSkill(Row);
    unguard;
}

// Stack: enchant flag (any non-zero value is 1), skill id, level, cost; a learnable skill
// then its acquire type; an enchant its experience cost and its success rate. An enchant
// carries no acquire type: the record's, 0, stands.
void ZConsoleWnd::ReceiveSkillAcquireInfo(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::ReceiveSkillAcquireInfo);
    if (!Stack) return;
    ZCWnd* Wnd = nullptr;
    ZConsoleTrainWindow* Train = TrainView(this, &Wnd);
    if (!Train) return;
    Q5ParamStack S(*Stack);
    S.Restart();
    ZSkillAcquireInfo Info;
    const INT bEnchant = S.Top() ? 1 : 0;
    Info.SkillID = S.Top();
    Info.SkillLevel = S.Top();
    Info.Value3 = S.Top();
    if (bEnchant) {
        TrainSplit64(S.Top(), Info.Value64Low, Info.Value64High);
        Info.Value9 = S.Top();
    } else {
        Info.ListKind = S.Top();
    }
    Info.Value8 = bEnchant;
    if (S.IsError()) return;
    ZConsoleRecordCopyText(Info.IconName, ZSkillAcquireInfo::IconNameSize, GetMSIconName(Info.SkillID, Info.SkillLevel));
    ZConsoleRecordCopyText(Info.Name, ZSkillAcquireInfo::NameSize, GetMSName(Info.SkillID, Info.SkillLevel));
    if (const TCHAR* Description = GetMSDescription(Info.SkillID, Info.SkillLevel))
        GetNewLineString(FString(Description), Info.Description);
    ZConsoleRecordCopyText(Info.OperateType, ZSkillAcquireInfo::OperateTypeSize,
                           GetMSOperateTypeString(Info.SkillID, Info.SkillLevel));
    Info.MpConsume = GetMSMpConsume(Info.SkillID, Info.SkillLevel);
    Info.CastRange = GetMSCastRange(Info.SkillID, Info.SkillLevel);
    Train->ClearSkillInfo();
    Train->SetSkillAcquireInfo(Info);
    Wnd->ShowWindow();
    Train->ShowSkillInfo(Info.ListKind);
    TrainFocusTitled(Wnd, Info.ListKind);
    unguard;
}

// Stack: the item's kind, class id, count and body-part mask. A short stack adds nothing.
void ZConsoleWnd::AddTrainNeededItem(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::AddTrainNeededItem);
    ZConsoleTrainWindow* Train = Stack ? TrainView(this, nullptr) : nullptr;
    if (!Train) return;
    Q5ParamStack S(*Stack);
    S.Restart();
    FQ5ItemRecord Record;
    Record.Kind = (SWORD)S.Top();
    Record.ClassID = S.Top();
    Record.Count = S.Top();
    Record.BodyPart = S.Top();
    if (S.IsError()) return;
    ZItemInfo Info;
    if (!MakeItemRecord(Record, ITEMREC_TrainNeeded, Info)) return;
    Train->AddNeededItem(Info);
    unguard;
}
