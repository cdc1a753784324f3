// The item windows' fixture: a console with a bare in-game root (no game windows of its
// own), the item windows made into their rows of it on demand at fixed places, a recording
// network handler, the player's character (object 500, "Hero": a crafter of the third class
// step with a weight and an item limit) under the viewport's controller, and small item,
// henna and text tables. Items reach the windows as the engine hands them over: through the
// console's item events with item records.
#pragma once

#include <string>
#include <vector>

#include "GameData.h"
#include "ItemRecords.h"
#include "KeyState.h"
#include "TestConsoleSupport.h"
#include "UnActor.h"
#include "UnNetwork.h"
#include "User.h"
#include "VirtualKeys.h"
#include "WinMessages.h"
#include "ZConsole.h"
#include "ZEquipItemWnd.h"
#include "ZGaraDialogBox.h"
#include "ZHennaWnd.h"
#include "ZInvenWeightWnd.h"
#include "ZInventoryWnd.h"
#include "ZItemEnchantWnd.h"

// Class ids of the test's items.
enum ETestItem {
    TI_Sword = 1,        // weapon, one hand
    TI_Bow = 2,          // weapon type 6, two hands
    TI_Greatsword = 3,   // weapon, two hands, part pictures
    TI_Helm = 10,        // armour
    TI_Ring = 11,        // jewellery
    TI_Earring = 12,
    TI_Adena = 57,       // consume type 3
    TI_Potion = 20,      // consume type 2
    TI_Scroll = 21,      // confirms a use with message 77
    TI_Charm = 22,       // subtype 5: confirms by name
    TI_Lantern = 23,     // subtype 8: a drop of its own
    TI_Arrows = 24,      // subtype 2: shares a slot
    TI_Recipe = 25,      // registers a recipe
    TI_Map = 30,         // quest item
    TI_Shot = 1835,      // automatic shot of weapons without a grade
    TI_Raid = 8153,      // the raid-record item
    TI_Unknown = 999,    // no game data
};

// The server's item kinds.
enum { KIND_Weapon = 0, KIND_Armor = 1, KIND_Jewel = 2, KIND_Quest = 3, KIND_Other = 5 };

class FItemsTest : public FConsoleGameTest {
protected:
    enum { PlayerID = 500, ScreenW = 640, ScreenH = 480 };
    // Where the windows stand.
    static constexpr INT InvX = 300, InvY = 40, ListX = 10, ListY = 30;

    void SetUp() override;
    void TearDown() override;

    ZCConsole* Root() const { return Console->GetInGameConsole(); }
    // The item windows, made into their rows at first use.
    ZCInventoryWnd* Inventory();
    ZCItemEnchantWnd* Enchant();
    ZCHennaListWnd* HennaList();
    ZCHennaInfoWnd* HennaInfo();
    // The row's window at (X, Y) in the row's style and title, filed under the row (made at
    // the first call).
    template <class T> T* RowWnd(INT Row, INT X, INT Y, INT W, INT H) {
        if (T* Existing = Cast<T>(Root()->GetWnd(Row))) return Existing;
        const FConsoleWndRow* Def = FindConsoleWndRow(Row);
        T* Wnd = new T();
        Wnd->SetWindowName(Def->ClassName + 1);
        Wnd->SetPosition(X, Y, W, H);
        Wnd = Root()->AdoptChild(Wnd, Def->Style);
        if (!Wnd) return nullptr;
        if (Def->Title >= 0) Wnd->SetWindowTitle(Def->Title);
        Root()->FileRowWnd(Row, Wnd);
        return Wnd;
    }
    // A window of the test under the root, its place given (the root's coordinates).
    template <class T> T* MakeChild(T* Wnd, INT X, INT Y, INT W, INT H, DWORD Style) {
        Wnd->SetPosition(X, Y, W, H);
        return Root()->AdoptChild(Wnd, Style);
    }

    // ---- Items through the console's events ----
    static FQ5ItemRecord Rec(INT ServerID, INT ClassID, INT Kind, INT Count = 1, INT BodyPart = 0, INT Equipped = 0,
                             INT Enchant = 0);
    // A full list: begun (shown with bShow), one add event per record, ended.
    void SendList(const std::vector<FQ5ItemRecord>& Items, INT bShow = 0);
    // The class ids of a grid or the paper doll in their order, e.g. "1,20,57".
    static std::string Classes(ZCItemWnd* Grid);
    static std::string Classes(ZCEquipItemWnd* Doll);
    std::string Main() { return Classes(Inventory()->GetMainGrid()); }
    std::string Quest() { return Classes(Inventory()->GetQuestGrid()); }
    std::string Doll() { return Classes(Inventory()->GetEquipWnd()); }

    // ---- Input through the root window manager ----
    INT Send(UINT Msg, INT X, INT Y, WPARAM WParam = 0) {
        return Console->m_pVirtualWndMain->DispatchWndMsg(Msg, WParam, PackPoint(X, Y));
    }
    // Press at From, move through the middle to To, release there.
    void Drag(INT FromX, INT FromY, INT ToX, INT ToY);
    // The screen centre of a main-grid cell and of a paper-doll cell.
    ZCPoint GridCell(INT Index);
    ZCPoint DollCell(INT Cell);
    void SetAlt(UBOOL bDown) { PlatformSetKeyState(VK_MENU, bDown); }

    // ---- What came out ----
    std::string Requests() const { return DescribeRequests(Net); }
    // The open general dialog as "id msg=<text> r=<reserved1> count=<max count> edit=<0/1>",
    // "none" when no dialog is shown.
    std::string OpenDialog() const;
    User* Player = nullptr;
};
