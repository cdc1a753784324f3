// The hot bar's slot button (ZShortcutItemWnd.h).
#include "ZShortcutItemWnd.h"

#include "GameData.h"
#include "UnParamStack.h"
#include "UnTex.h"
#include "XMLShortcutItemWindowData.h"
#include "ZConsoleWindow.h"
#include "ZCoolTimeIcon.h"
#include "ZEditBox.h"
#include "ZGDevice.h"
#include "ZMacroInfo.h"
#include "ZOptionManager.h"
#include "ZShortcutItemManager.h"
#include "ZTooltip.h"
#include "ZWndUtil.h"

namespace {

const TCHAR* const SlotOutlineTexture = TEXT("Q5UI_VD3.Etc.menu_outline");
const TCHAR* const SlotOutlineDownTexture = TEXT("Q5UI_VD3.Etc.menu_outline_down");
const TCHAR* const SlotToggleTexture = TEXT("Q5_SkillTime.ToggleEffect.ToggleEffect001");
const TCHAR* const SlotRecipeMarkTexture = TEXT("Q5UI_vd3.ShortcutWnd.shortcut_recipeicon");
constexpr INT SlotStackCells = 10;
constexpr INT SlotCoolTimeEndSound = 9;
constexpr DWORD SlotCoolTimeTint = 0xFF008080;
constexpr INT SlotIconFrame = 32;

}  // namespace

// The XML layer's ShortcutItemWindow element makes its slot buttons here.
[[maybe_unused]] static FXMLShortcutSlotMakerRow GShortcutSlotXMLMaker([](INT bAlwaysShowOutline) -> ZCWnd* {
    // Whatever the XML element supplies as its outline flag is stored on the new button before the
    // button is created, so an empty slot can already draw its outline on the first paint.
    ZCShortcutItemWnd* Slot = new ZCShortcutItemWnd();
    Slot->SetAlwaysShowOutline(bAlwaysShowOutline);
    return Slot;
});

void DrawCoolTimeSweep(ZCGDevice* Device, ZCCoolTimeIcon& Sweep, INT X, INT Y, INT W, INT H) {
    guard(DrawCoolTimeSweep);
    if (!Device) return;
    if (Sweep.IsSweeping())
        if (UTexture* Frame = Sweep.UpdateCoolTime())
            Device->DrawTextureColor(X, Y, W, H, 0, 0, SlotIconFrame, SlotIconFrame, Frame, SlotCoolTimeTint);
    if (Sweep.IsFlashing()) {
        UTexture* Frame = Sweep.GetCoolTimeTexture();
        // The end signal is cleared before the sound plays. A flashing sweep is drawn on every
        // frame, but the end sound plays only once for each signal that the sweep raises.
        if (Sweep.GetEndSignal()) {
            Sweep.ClearEndSignal();
            if (GConsoleWnd) GConsoleWnd->PlayConsoleSoundByIndex(SlotCoolTimeEndSound);
        }
        if (Frame) Device->DrawTexture(X, Y, W, H, 0, 0, SlotIconFrame, SlotIconFrame, Frame, 255);
    }
    unguard;
}

ZCShortcutItemWnd::ZCShortcutItemWnd() {}

// Only the placeholder record and delay made in OnCreate are owned here. The bound m_pShortcutItem
// and m_pShortcutDelay belong to the model and are never deleted by the button.
ZCShortcutItemWnd::~ZCShortcutItemWnd() {
    delete m_pOwnItem;
    m_pOwnItem = nullptr;
    delete m_pOwnDelay;
    m_pOwnDelay = nullptr;
    ConditionalDestroy();
}

ZCShortcutItemManager* ZCShortcutItemWnd::Model() {
    // The dynamic_cast yields null when the console's manager is of another type. Every caller of
    // Model checks for null before using the result.
    return GConsoleWnd ? dynamic_cast<ZCShortcutItemManager*>(GConsoleWnd->m_pShortcutItemManager) : nullptr;
}

UBOOL ZCShortcutItemWnd::IsLocked() const {
    UBOOL bLocked = 0;
    ZCOptionManager* Options = GConsoleWnd ? GConsoleWnd->m_pOptionManager : nullptr;
    // The hot bar counts as locked only when the option is read successfully and is true. Without
    // a console or an option manager, dragging and dropping slots is allowed.
    return Options && Options->GetOptionBool(TEXT("Game"), TEXT("IsLockShortcutWnd"), bLocked) && bLocked;
}

UBOOL ZCShortcutItemWnd::HasShortcut() const { return m_pShortcutItem && m_pShortcutItem->IsUsed(); }

INT ZCShortcutItemWnd::OnCreate() {
    guard(ZCShortcutItemWnd::OnCreate);
    // The tooltip is drawn in the item layout.
    m_bFullTooltip = 1;
    m_dwStyle |= ZWS_POSTPAINT;
    // The button owns a record and a delay and points at them, so the paint and mouse paths have
    // something to look at before SetItem binds a slot of the model.
    m_pOwnItem = new ZCShortCutItem();
    if (!m_pOwnItem) appFailAssert("m_pShortcutItem", "Src/ZShortcutItemWnd", __LINE__);
    m_pOwnItem->Reset();
    m_pOwnDelay = new FDelayInfo();
    m_pShortcutItem = m_pOwnItem;
    m_pShortcutDelay = m_pOwnDelay;
    // The outline and toggle textures must load, or the assertion fires. The recipe mark is
    // optional, and OnPaint skips it when it is null.
    m_pIconFront = LoadTexture(SlotOutlineTexture, 1);
    if (!m_pIconFront) appFailAssert("m_pIconFront", "Src/ZShortcutItemWnd", __LINE__);
    m_pIconToggle = LoadTexture(SlotToggleTexture, 1);
    if (!m_pIconToggle) appFailAssert("m_pIconToggle", "Src/ZShortcutItemWnd", __LINE__);
    m_pRecipeMark = LoadTexture(SlotRecipeMarkTexture, 0);
    SetForeground(SlotOutlineTexture);
    SetBackground(SlotOutlineDownTexture);
    return ZControl::OnCreate();
    unguard;
}

INT ZCShortcutItemWnd::OnDestroy() {
    guard(ZCShortcutItemWnd::OnDestroy);
    // Only the pointers are dropped here. The owned placeholders live on until the destructor
    // deletes them.
    m_pShortcutItem = nullptr;
    m_pShortcutDelay = nullptr;
    return ZCButton::OnDestroy();
    unguard;
}

INT ZCShortcutItemWnd::SetItem(INT Slot) {
    guard(ZCShortcutItemWnd::SetItem);
    m_SlotIndex = Slot;
    ZCShortcutItemManager* Items = Model();
    m_pShortcutItem = Items ? Items->GetShortcutRecord(Slot) : nullptr;
    if (!m_pShortcutItem) return 0;
    m_pShortcutDelay = Items->GetShortcutDelay(Slot);
    // The click sound is on only for a slot in use, so clicking an empty slot stays silent. Its
    // tooltip is emptied rather than left showing the previous shortcut.
    if (m_pShortcutItem->IsUsed()) {
        if (m_pTooltip) m_pTooltip->Info.SetItemTooltipInfo(m_pShortcutItem, TOOLTIP_SHORTCUT, 0);
        m_bClickSound = 1;
    } else {
        if (m_pTooltip) m_pTooltip->Info.Clear();
        m_bClickSound = 0;
    }
    return 1;
    unguard;
}

void ZCShortcutItemWnd::Clear() {
    guard(ZCShortcutItemWnd::Clear);
    // After Clear, HasShortcut is false and DeleteShortcut returns 0 because the index is -1. The
    // owned placeholders are not pointed at again.
    m_SlotIndex = -1;
    m_pShortcutItem = nullptr;
    m_pShortcutDelay = nullptr;
    if (m_pTooltip) m_pTooltip->Info.Clear();
    unguard;
}

INT ZCShortcutItemWnd::SetAlwaysShowOutline(INT bAlways) {
    m_bAlwaysShowOutline = bAlways;
    return 1;
}

UBOOL ZCShortcutItemWnd::IsShortcutItem(ZCItem* Item) const { return Item && Item == m_pShortcutItem; }

INT ZCShortcutItemWnd::DeleteShortcut() {
    guard(ZCShortcutItemWnd::DeleteShortcut);
    if (m_SlotIndex == -1) return 0;
    ZCShortcutItemManager* Items = Model();
    // The tooltip is cleared only when the model reports that it deleted the shortcut.
    if (!Items || !Items->DeleteShortcutItem(m_SlotIndex)) return 0;
    if (m_pTooltip) m_pTooltip->Info.Clear();
    return 1;
    unguard;
}

void ZCShortcutItemWnd::DeleteItem() { DeleteShortcut(); }

FString ZCShortcutItemWnd::MakeMacroLineText() const {
    // Pages and positions are counted from 1. For example, slot index 0 gives "/<word> 1 1". A
    // missing system string gives an empty word.
    if (m_SlotIndex < 0) return FString();
    const TCHAR* Word = GQ5GameData.GetSystemString(SHORTCUT_WORD);
    return FString::Printf(TEXT("%s%s %d %d"), TEXT("/"), Word ? Word : TEXT(""),
                           m_SlotIndex / ZCShortcutItemManager::SLOTS_PER_PAGE + 1,
                           m_SlotIndex % ZCShortcutItemManager::SLOTS_PER_PAGE + 1);
}

// ---- Painting --------------------------------------------------------------------------------

INT ZCShortcutItemWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCShortcutItemWnd::OnPaint);
    if (!Device) return 0;
    // The origin moves to the button's corner, so ICON_INSET and the glow coordinates below are
    // relative to the window.
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    if (HasShortcut()) {
        ZCShortCutItem* Item = m_pShortcutItem;
        // The icon is stretched to the button less 4 pixels in each direction and drawn 1 pixel
        // in. For example, a 34 x 34 button gets a 30 x 30 icon at (1, 1).
        const INT W = (INT)m_Rect.Width - 4, H = (INT)m_Rect.Height - 4;
        if (UTexture* Icon = Item->GetIcon())
            Device->DrawTexture(ICON_INSET, ICON_INSET, W, H, 0, 0, Icon->USize, Icon->VSize, Icon, 255);
        DrawButton(Device);
        // The macro whose MacroID equals the record's ClassID supplies the acronym. The search
        // stops at the first match, even when that macro has no acronym.
        if (Item->GetShortcutType() == ZConsoleWnd::SHORTCUT_Macro && GConsoleWnd)
            for (INT i = 0; i < GConsoleWnd->GetMacroCount(); i++) {
                FMacroInfo* Macro = GConsoleWnd->GetMacro(i);
                if (!Macro) appFailAssert("pMacro", "Src/ZShortcutItemWnd", __LINE__);
                if (Macro->MacroID != Item->ClassID) continue;
                if (Macro->GetAcronym()) ZWndUtil::DrawMacroText(Device, 0, 0, AcronymColor, Macro->GetAcronym());
                break;
            }
        // The glow marks either an item in automatic use or a toggle skill whose buff the console
        // reports as active.
        UBOOL bGlow = Item->IsAutoUse();
        if (Item->GetShortcutType() == ZConsoleWnd::SHORTCUT_Skill && GConsoleWnd &&
            GConsoleWnd->IsMSToggle(Item->ClassID, Item->Level) && GConsoleWnd->IsBuffActive(Item->ClassID))
            bGlow = 1;
        if (bGlow && m_pIconToggle)
            Device->DrawTexture(ICON_INSET, ICON_INSET, GLOW_SIZE, GLOW_SIZE, 0, 0, FRAME_SIZE, FRAME_SIZE, m_pIconToggle, 255);
        if (Item->GetShortcutType() == ZConsoleWnd::SHORTCUT_Recipe && m_pRecipeMark)
            Device->DrawTexture(ICON_INSET, ICON_INSET, GLOW_SIZE, GLOW_SIZE, 0, 0, FRAME_SIZE, FRAME_SIZE, m_pRecipeMark, 255);
        // The sweep is drawn last, so it lies over the icon, the glow and the recipe mark.
        DrawCoolTimeSweep(Device, Item->GetCoolTime(), ICON_INSET, ICON_INSET, GLOW_SIZE, GLOW_SIZE);
    } else if (m_bAlwaysShowOutline) {
        // An empty slot shows its outline as it stands, whatever the mouse does over it.
        const INT State = m_State;
        // m_State is forced to normal only while the outline is drawn and then restored, so the
        // hover or pressed state still holds for the framework's later handling.
        m_State = ZBSTATE_NORMAL;
        DrawButton(Device);
        m_State = State;
    }
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 0;
    unguard;
}

// ---- The mouse -------------------------------------------------------------------------------

INT ZCShortcutItemWnd::OnMouseMove(WPARAM WParam, LPARAM LParam) {
    guard(ZCShortcutItemWnd::OnMouseMove);
    // A drag starts only while the left button is held down after being pressed on this button, on
    // a slot in use, and when no other drag is running (state 0). The record and its icon become
    // the drag's payload, with this button as the source.
    if ((WParam & MK_LBUTTON) && IsLButtonDown() && HasShortcut() && GConsoleWnd &&
        GConsoleWnd->GetDragDropState(nullptr, nullptr) == 0)
        GConsoleWnd->SetDragDropState(1, m_pShortcutItem, m_pShortcutItem->GetIcon(), this);
    return ZCButton::OnMouseMove(WParam, LParam);
    unguard;
}

INT ZCShortcutItemWnd::OnClickButton() {
    guard(ZCShortcutItemWnd::OnClickButton);
    // The base click handling runs first, even for an empty slot.
    ZCButton::OnClickButton();
    if (!HasShortcut() || !GConsoleWnd) return 1;
    GConsoleWnd->UseShortcutItem(m_pShortcutItem, 0, 0);
    // After a use, the slot's delay is marked not ready.
    if (m_pShortcutDelay) {
        m_pShortcutDelay->bReady = 0;
        m_pShortcutDelay->ReleaseIfFree();
    }
    return 1;
    unguard;
}

INT ZCShortcutItemWnd::OnRButtonDown(WPARAM WParam, LPARAM LParam) {
    guard(ZCShortcutItemWnd::OnRButtonDown);
    (void)WParam;
    (void)LParam;
    // Only items that the console reports as automatic-use items react to a right click. Anything
    // else is taken without effect.
    if (!m_pShortcutItem || !GConsoleWnd || !ZConsoleWnd::IsAutoUseItem(m_pShortcutItem->ClassID)) return 1;
    // The switch itself comes with the server's answer.
    Q5ParamStack Stack(SlotStackCells);
    Stack.PushInt(m_pShortcutItem->ClassID);
    // The request carries the state wanted: 0 to switch off an item in automatic use, and 1 to
    // switch one on.
    Stack.PushInt(m_pShortcutItem->IsAutoUse() ? 0 : 1);
    GConsoleWnd->RequestAutoUseItem(&Stack);
    return 1;
    unguard;
}

INT ZCShortcutItemWnd::OnDragButton(INT X, INT Y) {
    guard(ZCShortcutItemWnd::OnDragButton);
    // The lock is read first, but it is checked only after the macro-editor case, so naming a slot
    // on a macro line works even on a locked hot bar.
    const UBOOL bLocked = IsLocked();
    ZCWnd* Under = ZCWnd::HandleWnd(FindVelpane(X, Y));
    // Onto a command line of the macro editor: the line names this slot; the slot stays.
    ZConsoleMacroEditor* Editor = GConsoleWnd ? GConsoleWnd->GetMacroEditor() : nullptr;
    if (Editor && Under && Editor->IsCommandLine(Under)) {
        const INT Line = Editor->GetLineAtPoint(X, Y);
        if (Line >= 0) {
            const FString Text = MakeMacroLineText();
            if (ZCEditBox* Box = Editor->GetLine(Line))
                if (Text.Len() <= ZConsoleMacroEditor::MACRO_LINE_UNITS) {
                    Box->Clear();
                    Box->SetString(*Text, 1);
                }
            Editor->ClearLineHighlight(Line);
        }
        return 1;
    }
    if (bLocked) return 1;
    // Released on another slot: its drop moved or swapped the two already.
    if (Under && Under != this && dynamic_cast<ZCShortcutItemWnd*>(Under)) return 1;
    const INT Left = m_Rect.X, Top = m_Rect.Y, Right = m_Rect.X + (INT)m_Rect.Width, Bottom = m_Rect.Y + (INT)m_Rect.Height;
    // The release point is pulled DRAG_MARGIN pixels toward the button on each axis where it lies
    // outside. For a button spanning X 100 to 134, a release at X 150 becomes 120, which is
    // inside, so the slot is kept. A release at X 170 becomes 140, which is still outside, so the
    // slot is deleted.
    if (X < Left) X += DRAG_MARGIN;
    else if (X > Right) X -= DRAG_MARGIN;
    if (Y < Top) Y += DRAG_MARGIN;
    else if (Y > Bottom) Y -= DRAG_MARGIN;
    // A slot the bare screen's drop emptied already asks for nothing more.
    if (!HitTest(X, Y) && HasShortcut()) DeleteShortcut();
    return 1;
    unguard;
}

INT ZCShortcutItemWnd::OnDropItem(WPARAM Item, LPARAM LParam) {
    guard(ZCShortcutItemWnd::OnDropItem);
    // The lock is read before the base drop handling runs.
    const UBOOL bLocked = IsLocked();
    ZCWnd::OnDropItem(Item, LParam);
    ZCItem* Dragged = nullptr;
    ZCWnd* Source = nullptr;
    // Nothing happens unless a drag is in progress and the hot bar is unlocked.
    if (!GConsoleWnd || !GConsoleWnd->GetDragDropState(&Dragged, &Source) || bLocked) return 1;
    ZCShortcutItemWnd* From = Cast<ZCShortcutItemWnd>(Source);
    ZCShortCutItem* Moved = From ? From->GetShortcutItem() : nullptr;
    // Back onto its own slot: nothing moves (a registration would only restart the slot's
    // use delay).
    if (!From || From == this || !Moved || Dragged != Moved) return 1;
    // Kept copies this slot's old contents before the moved shortcut is registered here, so those
    // contents can then be registered back into the source slot.
    ZCShortCutItem* Kept = new ZCShortCutItem();
    if (m_pShortcutItem) Kept->CopyShortcut(*m_pShortcutItem);
    auto Register = [](INT Type, INT Slot, INT ID) {
        Q5ParamStack Stack(SlotStackCells);
        // A registration request pushes, in order, the type, the slot, the id and 1.
        for (INT V : {Type, Slot, ID, 1}) Stack.PushInt(V);
        GConsoleWnd->RequestShortCutReg(&Stack);
    };
    auto AutoUse = [](INT ClassID) {
        Q5ParamStack Stack(SlotStackCells);
        Stack.PushInt(ClassID);
        Stack.PushInt(1);
        GConsoleWnd->RequestAutoUseItem(&Stack);
    };
    // A shortcut that was in automatic use has that use asked for again after its move.
    Register(Moved->GetShortcutType(), m_SlotIndex, Moved->GetRegisterID());
    if (Moved->IsAutoUse()) AutoUse(Moved->ClassID);
    // With slot 3 holding A dropped on slot 7 holding B, A is registered at 7 and B at 3. If slot
    // 7 was empty, A is registered at 7 and slot 3 is deleted.
    if (Kept->IsUsed()) {
        Register(Kept->GetShortcutType(), From->GetShortcutID(), Kept->GetRegisterID());
        if (Kept->IsAutoUse()) AutoUse(Kept->ClassID);
    } else {
        From->DeleteShortcut();
    }
    delete Kept;
    return 1;
    unguard;
}
