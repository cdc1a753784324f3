// The fixture of the pet, summon, training, fishing, zone title, seal, PC-cafe and calculator
// windows: the status fixture (a bare in-game root, a recording network handler and canvas,
// the player 500 with a pawn, a test clock) with small item, skill, text and message tables,
// the windows made into their layout rows on demand (in the row's style and title), and input
// through the root window manager.
#pragma once

#include <string>
#include <vector>

#include "ItemRecords.h"
#include "KeyState.h"
#include "StatusTestSupport.h"
#include "UnParamStack.h"
#include "VirtualKeys.h"
#include "WinMessages.h"
#include "ZGaraDialogBox.h"

// Class ids of the test's items.
enum EHudTestItem {
    HI_Sword = 1,     // a single item
    HI_Collar = 2,    // equipment the pet can wear
    HI_Potion = 20,   // consume type 2 (the 1,000,000 limit)
    HI_Seal = 30,     // the seasonal seal: its icon is its picture
    HI_FadedSeal = 31,  // a seal whose picture is missing
    HI_Unknown = 999, // no game data
};

class FHudTest : public FStatusTest {
protected:
    void SetUp() override {
        FStatusTest::SetUp();
        LoadStrings(
            "2\tItems\n88\tLv\n92\tSP\n320\tMP\n321\tRange\n364\tSkills\n365\tCost\n366\tSkill\n367\tNeeds\n368\tLearn\n"
            "369\tBack\n371\tNone\n444\tTalk\n477\tTrainer\n491\tInfo\n492\tActions\n493\tItems\n494\tPet\n495\tSummon\n"
            "497\tName\n505\tSummon icon\n506\tPet icon\n642\tRate\n646\tClose\n669\tCalculator\n1219\tExp\n1256\tIt tires\n"
            "1257\tHit\n1258\tIt fights\n1259\tMiss\n1261\tKind three\n1264\tKind four\n1277\tPoints\n1372\tClan points\n"
            "1428\tReel\n1436\tClan trainer\n1437\tClan cost\n");
        FString Items = TEXT("id\tname\tadditional\tkind\tdata type\tconsume\tdescription\ticon\tp0\tp1\n");
        Items += TEXT("1\tSword\t\t0\t0\t0\tSharp.\tDefault.WhiteTexture\t0\t0\n");
        Items += TEXT("2\tCollar\t\t1\t0\t0\tWorn.\tDefault.GrayTexture\t0\t0\n");
        Items += TEXT("20\tPotion\t\t2\t0\t2\tHeals.\tDefault.WhiteTexture\t0\t0\n");
        Items += TEXT("30\tSeal\t\t2\t0\t0\tSeasonal.\tDefault.Darkyellow\t0\t0\n");
        Items += TEXT("31\tFaded seal\t\t2\t0\t0\tOld.\tSeal.Missing.Picture\t0\t0\n");
        ASSERT_EQ(GQ5GameData.ParseItems(Items, TEXT("hud test")), 0);
        FString Msgs = TEXT("id\ttext\tsound\tvoice\tkind\tcolor\n");
        for (INT Id : {72, 189, 190, 193, 194, 197, 199, 202, 203, 228, 305, 307, 308, 309, 310, 311, 312, 313, 314, 315,
                       317, 517, 518, 525, 526, 535, 1120, 1338, 1664, 1665, 1671, 1672, 1705, 1706})
            Msgs += FString::Printf(TEXT("%d\tm%d $s1\tNone\tNone\t0\tFFDCDCDC\n"), Id, Id);
        ASSERT_EQ(GQ5GameData.ParseSystemMsgs(Msgs, TEXT("hud test")), 0);
    }
    void TearDown() override {
        PlatformSetKeyState(VK_MENU, 0);
        FStatusTest::TearDown();
    }

    // The window of a layout row at (X, Y), made in the row's style and titled as the row
    // says, filed under the row (made once).
    template <class T> T* RowWnd(INT Row, INT X, INT Y) {
        if (T* Existing = Cast<T>(Root()->GetWnd(Row))) return Existing;
        const FConsoleWndRow* Def = FindConsoleWndRow(Row);
        T* Wnd = new T();
        Wnd->SetPosition(X, Y, (INT)Def->Width.Offset, (INT)Def->Height.Offset);
        Wnd = Root()->AdoptChild(Wnd, Def->Style);
        if (!Wnd) return nullptr;
        if (Def->Title >= 0) Wnd->SetWindowTitle(Def->Title);
        EXPECT_EQ(Root()->FileRowWnd(Row, Wnd), 1) << Row;
        return Wnd;
    }

    static FQ5ItemRecord Item(INT ServerID, INT ClassID, INT Count = 1, INT Equipped = 0) {
        FQ5ItemRecord R;
        R.ServerID = ServerID;
        R.ClassID = ClassID;
        R.Count = Count;
        R.Equipped = (SWORD)Equipped;
        return R;
    }
    static Q5ParamStack Stack(std::initializer_list<INT> Values) {
        Q5ParamStack S(20);
        for (INT V : Values) S.PushBack(V);
        return S;
    }

    INT Send(UINT Msg, INT X, INT Y, WPARAM WParam = 0) {
        return Console->m_pVirtualWndMain->DispatchWndMsg(Msg, WParam, PackPoint(X, Y));
    }
    // Press at From, move through the middle to To, release there.
    void Drag(INT FromX, INT FromY, INT ToX, INT ToY) {
        Send(WM_MOUSEMOVE, FromX, FromY);
        Send(WM_LBUTTONDOWN, FromX, FromY);
        Send(WM_MOUSEMOVE, (FromX + ToX) / 2, (FromY + ToY) / 2);
        Send(WM_MOUSEMOVE, ToX, ToY);
        Send(WM_LBUTTONUP, ToX, ToY);
    }
    std::string Requests() const { return DescribeRequests(Net); }
    // The open general dialog as "id msg=<text> r=<reserved1> count=<max count> edit=<0/1>",
    // "none" when no dialog is shown.
    std::string OpenDialog() const {
        for (ZCGaraDialogBox* Dlg : {Console->m_pGaraDialogBox1, Console->m_pGaraDialogBox2})
            if (Dlg && Dlg->IsShowWindow())
                return std::to_string(Dlg->GetDialogID()) + " msg=" + ToUtf8(Dlg->GetMessage()) + " r=" +
                       std::to_string(Dlg->GetReserved1()) + " count=" + std::to_string(Dlg->GetMaxCount()) +
                       " edit=" + std::to_string(Dlg->GetEditMode());
        return "none";
    }
    // The last paint's texts, in order ("" when none).
    std::vector<std::string> Texts() const {
        std::vector<std::string> Out;
        for (const FCanvasCall& C : Canvas()->Calls)
            if (C.Name.ExactEquals(FString(TEXT("DrawText")))) Out.push_back(ToUtf8(C.Args(3).AsString()));
        return Out;
    }
    bool Drew(const std::string& Text) const {
        for (const std::string& T : Texts())
            if (T == Text) return true;
        return false;
    }
};
