// ZCShortcutItemWnd, engine class "CShortcutItemWnd": one button of the hot bar, showing one
// slot of the hot-bar model (ZShortcutItemManager.h): its icon, a macro's acronym, the glow of
// an active toggle skill or of an item in automatic use, the recipe mark and the cool-down
// sweep. The XML layer makes one per ShortcutItemWindow element; the UI script binds it to a
// slot (UpdateShortcut) on UI events 59 (a slot changed) and 60 (the page changed).
//
// The mouse:
//   click                     the shortcut is used (the slot's delay starts)
//   right click               the automatic use of a soul-shot-like item is asked to switch
//   drag out, released        the slot is deleted, unless the release is within 30 pixels
//                             of the button, on another slot (whose drop decides), or the
//                             hot bar is locked (option Game IsLockShortcutWnd)
//   drag onto a macro line    the line reads "/<shortcut word> <page> <position>"
//   another slot dropped here it moves here (this slot empty) or the two swap
// Other windows register what is dropped on a slot themselves (GetShortcutID).
//
// The record and the delay belong to the model; the button only points at them, and at an
// empty record and a delay of its own until it is first bound.
//
// Slots overridden: 3 destructor, 37 OnCreate, 38 OnDestroy, 85 Clear, 89 OnPaint,
// 94 OnMouseMove, 97 OnRButtonDown, 107 OnDropItem, 109 OnClickButton, 110 OnDragButton.
#pragma once

#include "UIAPIStatus.h"
#include "ZButton.h"
#include "ZConsole.h"
#include "ZInvenDropTargets.h"

class ZCCoolTimeIcon;
class ZCShortCutItem;
class ZCShortcutItemManager;
struct FDelayInfo;

// Draws a cool-down sweep over a W x H box from its 32 x 32 frames: while it runs, the frame
// of now tinted 0xFF008080; at its end the end sound (UI sound 9) once, then its end frames.
void DrawCoolTimeSweep(ZCGDevice* Device, ZCCoolTimeIcon& Sweep, INT X, INT Y, INT W, INT H);

class ZCShortcutItemWnd : public ZCButton,
                          public ZConsoleShortcutSlot,
                          public ZItemShortcutSlotTarget,
                          public FUIShortcutSlotControl {
    DECLARE_CLASS(ZCShortcutItemWnd, ZCButton, 0, Velpane)
public:
    enum {
        DRAG_MARGIN = 30,      // a release this close to the button keeps the slot
        GLOW_SIZE = 33,
        ICON_INSET = 1,
        FRAME_SIZE = 32,       // the glow's, mark's and sweep's texel size
        SHORTCUT_WORD = 3028,  // system string: the shortcut command's word
        DRAG_CURSOR = 4,
    };
    static constexpr DWORD AcronymColor = 0xFFDCDCDC;

    ZCShortcutItemWnd();
    ~ZCShortcutItemWnd() override;

    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    // Unbound: slot -1, no record, no delay, no tooltip.
    void Clear() override;                                            // 85
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    INT OnMouseMove(WPARAM WParam, LPARAM LParam) override;           // 94
    INT OnRButtonDown(WPARAM WParam, LPARAM LParam) override;         // 97
    INT OnDropItem(WPARAM Item, LPARAM LParam) override;              // 107
    INT OnClickButton() override;                                     // 109
    INT OnDragButton(INT X, INT Y) override;                          // 110

    // Binds the button to a slot: 0 (the index kept, no record) for a slot the model
    // refuses, else 1 with the slot's record, delay and tooltip.
    INT SetItem(INT Slot);
    // The slot's shortcut deleted (the server asked): 1; 0 unbound or while the hot bar
    // keeps it.
    void DeleteItem() override;
    INT DeleteShortcut();
    INT SetAlwaysShowOutline(INT bAlways);
    INT GetAlwaysShowOutline() const { return m_bAlwaysShowOutline; }

    // ---- The drop targets of other windows ----
    INT GetShortcutID() override { return m_SlotIndex; }
    UBOOL IsShortcutItem(ZCItem* Item) const override;
    // ---- The script's natives ----
    INT UpdateShortcut(INT Slot) override { return SetItem(Slot); }
    void ClearShortcut() override { Clear(); }

    ZCShortCutItem* GetShortcutItem() const { return m_pShortcutItem; }
    FDelayInfo* GetShortcutDelay() const { return m_pShortcutDelay; }
    // The text a macro line takes for this slot ("/" word page position); empty unbound.
    FString MakeMacroLineText() const;

private:
    static ZCShortcutItemManager* Model();
    UBOOL IsLocked() const;
    // The record is bound and in use.
    UBOOL HasShortcut() const;

    FDelayInfo* m_pShortcutDelay = nullptr;
    ZCShortCutItem* m_pShortcutItem = nullptr;
    UTexture* m_pIconFront = nullptr;
    UTexture* m_pIconToggle = nullptr;
    UTexture* m_pRecipeMark = nullptr;
    INT m_SlotIndex = -1;
    INT m_bAlwaysShowOutline = 0;
    // The record and delay of the unbound button (owned).
    ZCShortCutItem* m_pOwnItem = nullptr;
    FDelayInfo* m_pOwnDelay = nullptr;
};
