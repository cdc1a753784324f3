// The game master's windows' fixture: a console with a bare in-game root (no game windows of
// its own), the panel and the inspection views made into their rows on demand at fixed
// places, a recording network handler, the game master's character (object 500, "Sage",
// builder level 1) standing at (1, 2, 3) under the viewport's controller, and small text,
// NPC, item and skill tables. Input reaches the windows through the root window manager; the
// server's answers through the console's events.
#pragma once

#include <string>
#include <vector>

#include "ItemRecords.h"
#include "TestConsoleSupport.h"
#include "UnCanvas.h"
#include "WinMessages.h"
#include "ZConsole.h"
#include "ZGMActionWnd.h"
#include "ZGMDetailStatusWnd.h"
#include "ZGMInventoryWnd.h"
#include "ZGMMagicSkillWnd.h"
#include "ZGMQuestWnd.h"
#include "ZGMStoreWnd.h"
#include "ZGMWnd.h"

// Class ids of the test's items.
enum EGMTestItem {
    GTI_Sword = 1,
    GTI_Earring = 12,
    GTI_Ring = 11,
    GTI_Map = 30,      // quest item
    GTI_Adena = 57,
    GTI_Potion = 20,
};
// The server's item kinds.
enum { GKIND_Weapon = 0, GKIND_Jewel = 2, GKIND_Quest = 3, GKIND_Other = 5 };

class FGMTest : public FConsoleGameTest {
protected:
    enum { PlayerID = 500 };
    // Where the windows stand (the root's coordinates).
    static constexpr INT PanelX = 300, PanelY = 200, ViewX = 20, ViewY = 20;

    void SetUp() override;
    void TearDown() override;

    ZCConsole* Root() const { return Console->GetInGameConsole(); }
    // The windows, made into their rows at first use (the panel and the views hidden, as the
    // root makes them).
    ZCGMWnd* Panel();
    ZCGMInventoryWnd* InventoryView();
    ZCGMDetailStatusWnd* StatusView();
    ZCGMActionWnd* ClanView();
    ZCGMQuestWnd* QuestView();
    ZCGMMagicSkillWnd* SkillView();
    ZCGMStoreWnd* StoreView();
    // The panel shown with Name typed into its box.
    void OpenPanel(const TCHAR* Name);

    // ---- Input through the root window manager ----
    INT Send(UINT Msg, INT X, INT Y, WPARAM WParam = 0) {
        return Console->m_pVirtualWndMain->DispatchWndMsg(Msg, WParam, PackPoint(X, Y));
    }
    // A left click at the centre of the panel's button with that control id.
    void ClickButton(INT ID);
    void Click(INT X, INT Y);

    // ---- What came out ----
    std::string Requests() const { return DescribeRequests(Net); }
    // The open general dialog as "<id> <message> [<reserved name>]"; "none" when none is shown.
    std::string OpenDialog() const;
    // The chat's system lines shown since the test began, joined by "|".
    std::string SystemLines() const;
    // Paints Wnd on the recording canvas: the texts drawn, each as "<x>,<y>:<text>", joined by
    // "|" (window coordinates).
    std::string PaintedTexts(ZCWnd* Wnd);
    // Where Wnd painted Texture, as PaintedTexturePlaces gives it, on the viewport's canvas.
    std::string PaintedTexture(ZCWnd* Wnd, UObject* Texture) {
        return PaintedTexturePlaces(Engine->Client->GetViewport(0)->Canvas, Wnd, Texture);
    }

    static FQ5ItemRecord Rec(INT ServerID, INT ClassID, INT Kind, INT Count = 1, INT BodyPart = 0, INT Equipped = 0);
    // The inventory view's answer: the list begins (shown) with the limit, one event an item.
    void SendItems(const std::vector<FQ5ItemRecord>& Items, INT ItemLimit = 100);

    User* Player = nullptr;
};
