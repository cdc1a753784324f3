// The small HUD panels of the creature that fights beside the player.
//
//   ZCPetStatusWnd       "CPetStatusWnd"       a pet: HP, MP and food bars
//   ZCSummonedStatusWnd  "CSummonedStatusWnd"  a summon: HP and MP bars and a life-time bar
//
// Both read the creature's record from the console window in every paint, show themselves
// only while a creature of their kind exists (ShowWindow checks), draw its buffs in two rows
// of ten to the right of the panel while their buff display is on, and target the creature
// when clicked. The in-game root makes both at one place (rows CWND_PetStatus,
// CWND_SummonedStatus).
//
// Slots: both override 3, 25, 37, 38, 72 ShowWindow, 89, 95, 103 and add, after the base's
// Reset, ToggleBuffDisplay.
#pragma once

#include "User.h"
#include "ZConsoleStatusViews.h"
#include "ZStatusWnd.h"

class ZCProgressCtrl;

// What the two panels share; each panel is one kind of creature. A plain C++ layer: the
// engine sees the two panels as status windows (their registered parent is ZCStatusWnd).
class ZCCreatureStatusWnd : public ZCStatusWnd, public ZConsoleCreatureStatus {
public:
    // The record's kinds (FQ5PetInfo::Kind).
    enum { KIND_Summon = 1, KIND_Pet = 2 };
    enum {
        BASE_BAR_WIDTH = 100,
        BUFFS_PER_ROW = 10,
        BUFF_ICONS_SHOWN = 20,
        BUFF_ICON = 16,
        FRAME_BAR = 13,  // a click this near the left edge is on the frame bar
        BUFF_TOOLTIP = 881,
    };

    ZCCreatureStatusWnd() : ZCStatusWnd(BASE_BAR_WIDTH) {}
    ~ZCCreatureStatusWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    // The framework's, then hides again unless the player has a creature of this kind.
    void ShowWindow() override;                                       // 72
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    // Targets the creature (not on the frame bar).
    INT OnLButtonDown(WPARAM WParam, LPARAM LParam) override;         // 95
    INT OnResizeWnd(INT Change) override;                             // 103

    // ---- ZConsoleCreatureStatus ----
    void ClearBuffs() override;
    // The icon of the skill's level 1: the level is not sent with these buffs.
    void AddBuff(INT SkillID, INT Value) override;
    INT ToggleBuffDisplay() override;

    UBOOL IsBuffDisplayOn() const { return m_bBuffDisplay; }
    INT GetBuffCount() const { return m_BuffSkillIDs.Num(); }
    const FQ5PetInfo& GetCreature() const { return m_Creature; }
    ZCNameCtrl* GetNameCtrl() const { return m_pNameCtrl; }
    // The kind of creature the panel stands for.
    virtual INT GetCreatureKind() const = 0;

protected:
    virtual INT GetBuffButtonID() const = 0;
    virtual INT GetGripID() const = 0;
    virtual INT GetFrameID() const = 0;
    // The third bar's part of the creation, paint and widening.
    virtual void CreateExtra() {}
    virtual void PaintExtra(ZCGDevice* Device, INT BarWidth) {}
    virtual void ResizeExtra(INT Change) {}
    // The back's height (H, with the tiled middle H') and the fill bars' height.
    virtual INT BackHeight(INT Height) const { return Height; }
    virtual INT FillHeight() const = 0;
    // Reads the creature's record from the console (id -1 when there is none).
    void ReadCreature();

    FQ5PetInfo m_Creature;
    TArray<INT> m_BuffSkillIDs;
    TArray<UTexture*> m_BuffIcons;
    UBOOL m_bBuffDisplay = 0;
    ZCButton* m_pBuffButton = nullptr;
    ZCNameCtrl* m_pNameCtrl = nullptr;
};

class ZCPetStatusWnd : public ZCCreatureStatusWnd, public ZConsolePetStatusView {
    DECLARE_CLASS(ZCPetStatusWnd, ZCStatusWnd, 0, Velpane)
public:
    enum : INT { BUFFBUTTON_ID = 0xF0F00A1, GRIP_ID = 0xF0F00A2, FRAME_ID = 0xFFA0B1 };

    ZCPetStatusWnd() = default;
    ~ZCPetStatusWnd() override;
    INT GetCreatureKind() const override { return KIND_Pet; }
    // ---- ZConsolePetStatusView ----
    // The pet's object id and name, kept in the panel (the paint shows the record's).
    void SetPetStatus(Q5ParamStack* Stack) override;

protected:
    INT GetBuffButtonID() const override { return BUFFBUTTON_ID; }
    INT GetGripID() const override { return GRIP_ID; }
    INT GetFrameID() const override { return FRAME_ID; }
    void CreateExtra() override;
    void PaintExtra(ZCGDevice* Device, INT BarWidth) override;
    INT FillHeight() const override { return 6; }

private:
    UTexture* m_pFoodFill = nullptr;
    UTexture* m_pFoodBack = nullptr;
};

class ZCSummonedStatusWnd : public ZCCreatureStatusWnd, public ZConsoleSummonStatus {
    DECLARE_CLASS(ZCSummonedStatusWnd, ZCStatusWnd, 0, Velpane)
public:
    enum : INT { BUFFBUTTON_ID = 0xF0A0B1, GRIP_ID = 0xF0A0B2, FRAME_ID = 0xFFA0B2, LIFETIME_ID = 0xF0A0B0 };
    enum { LIFETIME_DEFAULT_MS = 10000, SUMMON_BACK_HEIGHT = 46 };

    ZCSummonedStatusWnd() = default;
    ~ZCSummonedStatusWnd() override;
    INT OnDestroy() override;
    INT GetCreatureKind() const override { return KIND_Summon; }

    // ---- ZConsoleSummonStatus ----
    UBOOL IsLifeTimeStarted() override { return m_bLifeTimeStarted; }
    void StartLifeTime(INT Total) override;
    void SetLifeTimePos(INT Position) override;
    void StopLifeTime() override;

    ZCProgressCtrl* GetLifeTimeBar() const { return m_pLifeTime; }

protected:
    INT GetBuffButtonID() const override { return BUFFBUTTON_ID; }
    INT GetGripID() const override { return GRIP_ID; }
    INT GetFrameID() const override { return FRAME_ID; }
    void CreateExtra() override;
    void ResizeExtra(INT Change) override;
    INT BackHeight(INT) const override { return SUMMON_BACK_HEIGHT; }
    INT FillHeight() const override { return 5; }

private:
    ZCProgressCtrl* m_pLifeTime = nullptr;
    UBOOL m_bLifeTimeStarted = 0;
};
