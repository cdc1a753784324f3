// ZConsoleWnd, continued: the bridge between scripts and the XML UI manager, the input
// state the engine asks for, and the fog distances. Start-up and reload of the XML UI:
// ZConsoleWindow.cpp.
#include <cmath>

#include "UnConfig.h"
#include "VirtualMain.h"
#include "XMLUIManager.h"
#include "ZConsole.h"
#include "ZConsoleItemLanguage.h"
#include "ZConsoleItemViews.h"
#include "ZConsoleShopViews.h"
#include "ZConsoleWindow.h"
#include "ZParam.h"

void ZConsoleWnd::RegisterUIEvent(INT Id, UUIScript* Script) {
    if (m_pXMLUIManager) m_pXMLUIManager->RegisterUIEvent(Id, Script);
}

INT ZConsoleWnd::IsInterfaceFocused(INT X, INT Y) {
    return m_pVirtualWndMain ? m_pVirtualWndMain->IsInterfaceFocused(X, Y) : 0;
}

namespace {

// The fog rows of env.int [FOG]: used from a terrain clipping range up to the next row's
// (keep-minimum-frame-rate mode always takes the first); each key on its own, with its
// default when the file does not give it.
struct FFogRow {
    FLOAT FromRange;
    const TCHAR* StartKey;
    const TCHAR* EndKey;
    FLOAT DefaultStart;
    FLOAT DefaultEnd;
};
const FFogRow GFogRows[] = {
    {-1e30f, TEXT("StartRange1"), TEXT("EndRange1"), 0.5f, 3.5f},
    {5.f, TEXT("StartRange2"), TEXT("EndRange2"), 1.0f, 4.5f},
    {6.f, TEXT("StartRange3"), TEXT("EndRange3"), 1.5f, 5.5f},
    {7.f, TEXT("StartRange4"), TEXT("EndRange4"), 2.0f, 6.5f},
    {8.f, TEXT("StartRange5"), TEXT("EndRange5"), 2.5f, 7.5f},
};
// A range that fits no row (not a number).
constexpr FLOAT FogStartNoRow = 1.5f;
constexpr FLOAT FogEndNoRow = 5.5f;

}  // namespace

void ZConsoleWnd::UpdateFog() {
    guard(ZConsoleWnd::UpdateFog);
    const FLOAT Range = GQ5OriginTerrainCR;
    const FFogRow* Row = nullptr;
    if (GQ5KeepMinFrameRate)
        Row = &GFogRows[0];
    else if (!std::isnan(Range))
        for (const FFogRow& R : GFogRows)
            if (Range >= R.FromRange) Row = &R;
    if (!Row) {
        GQ5FogStart = FogStartNoRow;
        GQ5FogEnd = FogEndNoRow;
        return;
    }
    FLOAT Value = 0.f;
    GQ5FogStart = GConfig->GetFloat(TEXT("FOG"), Row->StartKey, Value, TEXT("env.int")) ? Value : Row->DefaultStart;
    GQ5FogEnd = GConfig->GetFloat(TEXT("FOG"), Row->EndKey, Value, TEXT("env.int")) ? Value : Row->DefaultEnd;
    unguard;
}

// ---- What a changed option asks of the console -------------------------------------------

namespace {

// UI events raised here.
enum { UIEVENT_JoypadStatus = 61, UIEVENT_LanguageChanged = 76 };

}  // namespace

void ZConsoleWnd::ResetConsoleLanguage() {
    guard(ZConsoleWnd::ResetConsoleLanguage);
    // The order matters to whoever keeps game-data texts: first the item windows (inventory,
    // NPC shop, storage, trade) reload theirs, then the scripts hear UI event 76, then every
    // window gets the language change (0x510), and last, with the XML UI on, the skill and
    // action windows reload their texts. Of the others the interface has the script-made
    // action page.
    if (ZConsoleInventoryView* Inventory = GetInventoryView()) Inventory->ResetItemTexts();
    if (ZCConsole* Holders = GetInGameConsole())
        for (INT Row : {CWND_Shop, CWND_Store, CWND_Trade})
            if (ZConsoleItemTextHolder* Texts = dynamic_cast<ZConsoleItemTextHolder*>(Holders->GetWnd(Row)))
                Texts->ResetItemTexts();
    ExecuteUIEvent(UIEVENT_LanguageChanged, FString());
    NotifyLanguageChanged();
    ZCConsole* Root = GetInGameConsole();
    if (GIsUseXMLUI && Root)
        if (ZConsoleItemLanguage* Page = dynamic_cast<ZConsoleItemLanguage*>(Root->m_pTabActionWnd))
            Page->ResetItemLanguage();
    unguard;
}

void ZConsoleWnd::ShowChatSystemMsgWnd(UBOOL bShow) {
    m_bChatSystemMsgWndShown = bShow ? 1 : 0;
    ZCConsole* Root = GetInGameConsole();
    if (ZConsoleChatWindow* Chat = Root ? Root->GetChatWindow() : nullptr) Chat->ShowSystemMsgWnd(m_bChatSystemMsgWndShown);
}

void ZConsoleWnd::UpdateJoypadStatus() {
    guard(ZConsoleWnd::UpdateJoypadStatus);
    ZCParam Param;
    Param.AddParam(TEXT("OnOff"), (GQ5CanUseJoystick && GQ5UsingJoystick) ? 1 : 0);
    ExecuteUIEvent(UIEVENT_JoypadStatus, Param.GetString());
    unguard;
}
