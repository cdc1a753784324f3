// ZCChatFilterWnd: the chat tab's channel filter (see ZChatFilterWnd.h).
#include "ZChatFilterWnd.h"

#include "ZButton.h"
#include "ZCheckBox.h"
#include "ZGDevice.h"

namespace {

// One check box: its title (system string), control id and place in the window.
struct FChatFilterBoxRow {
    INT Title;
    DWORD ID;
    INT X, Y, Width;
};
constexpr INT ChatFilterBoxHeight = 12;
// Rows are indexed by EChatFilterFlag, so row i fills m_pCheckBoxes[i]; the ally, item-use and
// hero rows (9 to 11) share CHATFILTER_ID_Shared, which WindowProc does not handle.
constexpr FChatFilterBoxRow ChatFilterBoxRows[CHATFLAG_Count] = {
    {356, CHATFILTER_ID_System, 17, 17, 100},   {357, CHATFILTER_ID_Damage, 28, 37, 80},
    {358, CHATFILTER_ID_Chat, 17, 61, 100},     {383, CHATFILTER_ID_Normal, 28, 81, 80},
    {359, CHATFILTER_ID_Shout, 28, 99, 80},     {360, CHATFILTER_ID_Pledge, 28, 117, 80},
    {361, CHATFILTER_ID_Party, 138, 81, 80},    {362, CHATFILTER_ID_Market, 138, 99, 80},
    {363, CHATFILTER_ID_Tell, 138, 117, 80},    {592, CHATFILTER_ID_Shared, 28, 135, 80},
    {796, CHATFILTER_ID_Shared, 138, 37, 92},   {1211, CHATFILTER_ID_Shared, 138, 135, 92},
};

// The boxes the chat box governs and the ones the system box governs.
constexpr INT ChatFilterChatChannels[] = {CHATFLAG_Normal, CHATFLAG_Shout,  CHATFLAG_Pledge, CHATFLAG_Party,
                                          CHATFLAG_Market, CHATFLAG_Tell,   CHATFLAG_Ally,   CHATFLAG_Hero};
// Only these two boxes follow the system box. System and chat are in neither list, so no rule ever
// disables them.
constexpr INT ChatFilterSystemKinds[] = {CHATFLAG_Damage, CHATFLAG_UseItems};
// The order Init reads the sections in.
constexpr INT ChatFilterInitOrder[CHATTAB_Count] = {CHATTAB_Entire, CHATTAB_Pledge, CHATTAB_Party, CHATTAB_Market,
                                                    CHATTAB_Ally};

constexpr const TCHAR* ChatFilterBackTexture = TEXT("Q5UI_VD3.ChatWnd.Chatting_Back5");
constexpr const TCHAR* ChatFilterBtnNormal = TEXT("Q5UI_vd3.button.btn1_normal");
constexpr const TCHAR* ChatFilterBtnPushed = TEXT("Q5UI_vd3.button.btn1_normalon");
constexpr INT ChatFilterTitleOK = 140;
constexpr INT ChatFilterTitleCancel = 141;

}  // namespace

// A window made this way has no host until SetHost. Until then ShowWindow does not move, Init
// reads nothing, ApplyChatRule uses the entire tab's rules, and OK only closes.
ZCChatFilterWnd::ZCChatFilterWnd() = default;
ZCChatFilterWnd::ZCChatFilterWnd(ZCChatFilterHost* Host) : m_pHost(Host) {}
ZCChatFilterWnd::~ZCChatFilterWnd() = default;

// An out-of-range flag gives null, and so does every flag before OnCreate and after OnDestroy.
ZCCheckBox* ZCChatFilterWnd::GetCheckBox(INT Flag) const {
    return Flag >= 0 && Flag < CHATFLAG_Count ? m_pCheckBoxes[Flag] : nullptr;
}

// ---- Creation ------------------------------------------------------------------------------

INT ZCChatFilterWnd::OnCreate() {
    guard(ZCChatFilterWnd::OnCreate);
    ZCWnd::OnCreate();
    // AdoptChild registers each box with the window tree, which deletes it together with this
    // window (see OnDestroy).
    for (INT i = 0; i < CHATFLAG_Count; i++) {
        const FChatFilterBoxRow& Row = ChatFilterBoxRows[i];
        ZCCheckBox* Box = new ZCCheckBox(Row.Title, 0, 0, 0);
        Box->SetControlID(Row.ID);
        Box->SetPosition(Row.X, Row.Y, Row.Width, ChatFilterBoxHeight);
        m_pCheckBoxes[i] = AdoptChild(Box, ZWS_SHOW);
    }
    ZCButton* OK = new ZCButton(ChatFilterBtnNormal, ChatFilterBtnPushed, 0);
    OK->SetControlID(CHATFILTER_ID_OK);
    OK->SetPosition(51, 160, 76, 23);
    OK->SetButtonName(ChatFilterTitleOK);
    m_pOKBtn = AdoptChild(OK, ZWS_SHOW);
    ZCButton* Cancel = new ZCButton(ChatFilterBtnNormal, ChatFilterBtnPushed, 0);
    Cancel->SetControlID(CHATFILTER_ID_Cancel);
    Cancel->SetPosition(131, 160, 76, 23);
    Cancel->SetButtonName(ChatFilterTitleCancel);
    m_pCancelBtn = AdoptChild(Cancel, ZWS_SHOW);
    m_pBackTexture = LoadTexture(ChatFilterBackTexture, 1);
    return 1;
    unguard;
}

INT ZCChatFilterWnd::OnDestroy() {
    // The children are registered: the window tree deletes them with this window.
    for (ZCCheckBox*& Box : m_pCheckBoxes) Box = nullptr;
    m_pOKBtn = m_pCancelBtn = nullptr;
    return ZCWnd::OnDestroy();
}

// ---- Messages ------------------------------------------------------------------------------

INT ZCChatFilterWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    // The base handler always runs first; the switch replaces its result only for the four ids
    // below. Clicks on the other boxes return the base's result, and their state is read only at
    // OK.
    const INT Result = ZCWnd::WindowProc(Msg, WParam, LParam);
    if (Msg != WM_Q5_CONTROLNOTIFY) return Result;
    switch ((DWORD)WParam) {
        case CHATFILTER_ID_System: return OnCheckBox1Click();
        case CHATFILTER_ID_Chat: return OnCheckBox3Click();
        case CHATFILTER_ID_OK: return OnOkBtnClick();
        case CHATFILTER_ID_Cancel: return OnCancelBtnClick();
        default: return Result;
    }
}

void ZCChatFilterWnd::ShowWindow() {
    guard(ZCChatFilterWnd::ShowWindow);
    ZCWnd::ShowWindow();
    if (!m_pHost) return;
    // Worked example: with the chat window's top at 600, the filter's top goes to 600 - 321 = 279
    // while the system-message window shows, and to 600 - 191 = 409 otherwise; x stays where it
    // is.
    const INT Rise = m_pHost->IsChatSystemMsgWndShown() ? RISE_WITH_SYSTEM_MSG : RISE_ALONE;
    MoveWindowAbs((INT)m_Rect.X, m_pHost->GetChatWndTop() - Rise);
    unguard;
}

INT ZCChatFilterWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCChatFilterWnd::OnPaint);
    if (!Device) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    // The origin set above makes (0,0) the window's corner, so the back texture covers the whole
    // 256 by 191 window.
    Device->DrawTextureRect(0, 0, WIDTH, HEIGHT, m_pBackTexture, 0, 255);
    return 1;
    unguard;
}

// ---- The boxes -----------------------------------------------------------------------------

void ZCChatFilterWnd::ApplySystemRule() {
    ZCCheckBox* System = m_pCheckBoxes[CHATFLAG_System];
    // With no system box, bOff is 0 and nothing is disabled. Each damage and item-use box is set
    // both ways, so it is enabled again when system is rechecked.
    const INT bOff = System && !System->IsChecked();
    for (INT Flag : ChatFilterSystemKinds)
        if (m_pCheckBoxes[Flag]) m_pCheckBoxes[Flag]->SetDisable(bOff);
}

void ZCChatFilterWnd::ApplyChatRule() {
    ZCCheckBox* Chat = m_pCheckBoxes[CHATFLAG_Chat];
    const INT bOff = Chat && !Chat->IsChecked();
    for (INT Flag : ChatFilterChatChannels)
        if (m_pCheckBoxes[Flag]) m_pCheckBoxes[Flag]->SetDisable(bOff);
    // A tab may not hide its own channel.
    const INT Tab = m_pHost ? m_pHost->GetChatType() : CHATTAB_Entire;
    // Example: on the market tab (1), Own is CHATFLAG_Market, so the market box stays disabled
    // even while chat is checked. The entire tab, an out-of-range tab or no host gives -1, and
    // nothing more is disabled.
    const INT Own = Tab >= 0 && Tab < CHATTAB_Count ? ChatFilterOwnChannel[Tab] : -1;
    if (Own >= 0 && m_pCheckBoxes[Own]) m_pCheckBoxes[Own]->SetDisable(1);
}

void ZCChatFilterWnd::SetValue(INT System, INT Chat, INT Damage, INT Normal, INT Shout, INT Pledge, INT Party,
                               INT Market, INT Tell, INT Ally, INT UseItems, INT Hero) {
    guard(ZCChatFilterWnd::SetValue);
    // The parameters come in the engine's order (system, chat, damage, ...), but Values is laid
    // out in EChatFilterFlag order (system, damage, chat, ...), so Values[i] belongs to box i.
    const INT Values[CHATFLAG_Count] = {System, Damage, Chat, Normal, Shout, Pledge, Party, Market, Tell, Ally, UseItems, Hero};
    // Every chat-channel box is enabled first; ApplyChatRule below then sets each one's disabled
    // state again from the new chat check and the current tab.
    for (INT Flag : ChatFilterChatChannels)
        if (m_pCheckBoxes[Flag]) m_pCheckBoxes[Flag]->SetDisable(0);
    for (INT i = 0; i < CHATFLAG_Count; i++)
        if (m_pCheckBoxes[i]) m_pCheckBoxes[i]->SetCheck(Values[i]);
    // The rules run only after all checks are loaded, because each one reads the new state of the
    // system or chat box.
    ApplySystemRule();
    ApplyChatRule();
    unguard;
}

void ZCChatFilterWnd::SetValue(const ZCChatFilterFlags& F) {
    // Arguments go in the engine's order, which the other overload maps back to flag order.
    SetValue(F.Get(CHATFLAG_System), F.Get(CHATFLAG_Chat), F.Get(CHATFLAG_Damage), F.Get(CHATFLAG_Normal),
             F.Get(CHATFLAG_Shout), F.Get(CHATFLAG_Pledge), F.Get(CHATFLAG_Party), F.Get(CHATFLAG_Market),
             F.Get(CHATFLAG_Tell), F.Get(CHATFLAG_Ally), F.Get(CHATFLAG_UseItems), F.Get(CHATFLAG_Hero));
}

INT ZCChatFilterWnd::OnCheckBox1Click() {
    ApplySystemRule();
    return 1;
}

INT ZCChatFilterWnd::OnCheckBox3Click() {
    ApplyChatRule();
    return 1;
}

// ---- Reading and storing -------------------------------------------------------------------

void ZCChatFilterWnd::Init() {
    guard(ZCChatFilterWnd::Init);
    if (!m_pHost) return;
    // Every tab that has a list gets all twelve flags. Only the current tab's flags are also
    // loaded into the boxes.
    for (INT Tab : ChatFilterInitOrder) {
        ZCChatFilterFlags* Flags = m_pHost->GetTabFilterFlags(Tab);
        if (!Flags) continue;
        for (INT i = 0; i < CHATFLAG_Count; i++) {
            // Value starts at this tab's default and stays there when the file lacks the key. For
            // example, the market tab's market flag defaults to 1 and its normal flag to 0.
            UBOOL Value = ChatFilterDefaults[Tab][i];
            GConfig->GetBool(ChatFilterSections[Tab], ChatFilterKeys[i], Value, ChatFilterIniName);
            Flags->Set(i, Value);
        }
        if (Tab == m_pHost->GetChatType()) SetValue(*Flags);
    }
    unguard;
}

INT ZCChatFilterWnd::OnOkBtnClick() {
    guard(ZCChatFilterWnd::OnOkBtnClick);
    if (m_pHost) {
        const INT Tab = m_pHost->GetChatType();
        ZCChatFilterFlags* Flags = m_pHost->GetTabFilterFlags(Tab);
        if (Flags && Tab >= 0 && Tab < CHATTAB_Count) {
            for (INT i = 0; i < CHATFLAG_Count; i++) {
                // Disabled boxes are read too, so their checked state is stored as it stands; a
                // missing box counts as 0.
                const INT bOn = m_pCheckBoxes[i] ? m_pCheckBoxes[i]->IsChecked() : 0;
                Flags->Set(i, bOn);
                GConfig->SetBool(ChatFilterSections[Tab], ChatFilterKeys[i], bOn, ChatFilterIniName);
            }
            // Written at once: the choice survives a client that does not end cleanly.
            GConfig->Flush(0, ChatFilterIniName);
        }
    }
    // The window closes and the host is told on every path, even when nothing was stored.
    HideWindow();
    if (m_pHost) m_pHost->SetShowFilterWnd(1);
    return 1;
    unguard;
}

INT ZCChatFilterWnd::OnCancelBtnClick() {
    // Nothing is stored: the tab's list keeps its flags, and the boxes keep the unsaved checks
    // until SetValue or Init loads them again.
    HideWindow();
    if (m_pHost) m_pHost->SetShowFilterWnd(1);
    return 1;
}
