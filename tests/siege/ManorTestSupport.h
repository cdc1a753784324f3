// The fixture of the manor windows: the siege fixture's console and recording network
// handler, three manors in the console's manor list, item names, and the strings the
// windows draw and format.
#pragma once

#include "SiegeBoardsTestSupport.h"
#include "UnNetwork.h"
#include "WinMessages.h"
#include "ZComboBox.h"
#include "ZConsoleWindow.h"
#include "ZDialogBox.h"
#include "ZEditBox.h"

class FManorTest : public FSiegeBoardsTest {
protected:
    enum { Riverfall = 1, Hollowmere = 2, Stonebrook = 3 };
    void SetUp() override {
        FSiegeBoardsTest::SetUp();
        LoadStrings("1049\tRiverfall\n1052\tHollowmere\n1053\tStonebrook\n1116\tToday\n1117\tTomorrow\n"
                    "1276\tChoose a manor\n1141\tTotal\n");
        LoadMessages("1557\tSeed price $s1-$s2\tNone\tNone\t0\tFFFFFFFF\n"
                     "1558\tSeed amount $s1-$s2\tNone\tNone\t0\tFFFFFFFF\n"
                     "1559\tCrop price $s1-$s2\tNone\tNone\t0\tFFFFFFFF\n"
                     "1560\tCrop amount $s1-$s2\tNone\tNone\t0\tFFFFFFFF\n"
                     "1600\tClear tomorrow?\tNone\tNone\t0\tFFFFFFFF\n"
                     "1601\tCopy today?\tNone\tNone\t0\tFFFFFFFF\n"
                     "1605\tYour manor: $s1\tNone\tNone\t0\tFFFFFFFF\n");
        GQ5GameData.ParseItems(TEXT("id\tname\tadditional name\tkind\tdata type\tconsume type\tdescription\n")
                               TEXT("5016\tAmber Seed\t\t2\t0\t2\t\n5017\tDusk Seed\t\t2\t0\t2\t\n")
                               TEXT("5073\tAmber Crop\t\t2\t0\t2\t\n5074\tDusk Crop\t\t2\t0\t2\t\n")
                               TEXT("1864\tStem\t\t2\t0\t2\t\n1865\tVarnish\t\t2\t0\t2\t\n1866\tSuede\t\t2\t0\t2\t\n"),
                               TEXT("test"));
        Q5ParamStack Manors = SiegeStack({3, Riverfall, TEXT("Riverfall"), Hollowmere, TEXT("Hollowmere"), Stonebrook,
                                          TEXT("Stonebrook")});
        Console->OnSendManorList(&Manors);
    }
    // A control's notification to its window, as a click or a pick sends it.
    static INT Notify(ZCWnd* Wnd, INT ControlID, INT Value = 0) {
        return Wnd->WindowProc(WM_Q5_CONTROLNOTIFY, (WPARAM)(UINT)ControlID, Value);
    }
    // The player picks element Index of a chooser.
    static void Pick(ZCWnd* Owner, ZCComboBox* Combo, INT ID, INT Index) {
        ASSERT_NE(Combo, nullptr);
        Combo->SetSelectedNum(Index);
        Notify(Owner, ID, Index);
    }
    static void Type(ZCEditBox* Edit, const TCHAR* Text) {
        ASSERT_NE(Edit, nullptr);
        Edit->Clear();
        Edit->SetString(Text, 1);
    }
    static std::string EditText(ZCEditBox* Edit) { return Edit && Edit->GetString() ? ToUtf8(Edit->GetString()) : ""; }
    // The warning the console shows ("" for none), then closed.
    std::string Warning() {
        ZCWarningDialogBox* Box = Console->m_pWarningDialogBox;
        if (!Box || !Box->IsShowWindow()) return "";
        const std::string Text = ToUtf8(Box->GetWarningMessage());
        Box->EndModal();
        return Text;
    }
    // The cells of a list row joined by "|".
    static std::string RowText(ZCListCtrl* List, INT Index) {
        if (!List || Index < 0 || Index >= List->GetRecordCount()) return "<none>";
        const ZCLVRecord* Row = List->GetRecordArray()(Index);
        std::string Out;
        for (INT c = 0; c < Row->GetDataCount(); c++) Out += (c ? "|" : "") + ToUtf8(Row->GetData(c)->GetText());
        return Out;
    }
    // The last request's integer values (a stack's values in push order).
    std::vector<INT> LastRequestInts(const TCHAR* Name) const {
        std::vector<INT> Out;
        for (INT i = Net->Requests.Num() - 1; i >= 0; i--)
            if (Net->Requests(i).Name == Name) {
                for (INT a = 0; a < Net->Requests(i).Args.Num(); a++) Out.push_back(Net->Requests(i).GetInt(a));
                break;
            }
        return Out;
    }
};
