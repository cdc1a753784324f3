// The host's demo plugin: a small interface built from the module's public window classes,
// so what the framework can do is visible in velpane-host before the game's own screens
// exist. A full-screen desk window (like the game's root window) holds panels with title
// bars: log on (two edit boxes, a check box, buttons), character (pictures, texts, gauges on
// a console timer), notes (wrapped text, nested children, a resize grip) and controls (text
// box, combo box, count spin, progress bar, picture control), and, shown from the strip,
// journal (tabs over a sortable list control, a chat list, a drawn and a window-based tree)
// and bag (an item grid whose items cool down after a double click). Panels drag by the title
// bar, come to the front when clicked, minimise to an icon or close; the desk's strip buttons
// bring them back.
#include <vector>

#include "DemoPlugin.h"
#include "VirtualMain.h"
#include "ZConsoleWindow.h"
#include "ZControl.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"
#include "ZIcon.h"
#include "ZWnd.h"

#include "ZButton.h"
#include "ZEditBox.h"
#include "ZCheckBox.h"
#include "ZComboBox.h"
#include "ZCountSpin.h"
#include "ZTextBox.h"
#include "ZTextureCtrl.h"
#include "ZDialogBox.h"
#include "ZStatusIconCtrl.h"
#include "ZTabControl.h"
#include "ZListCtrl.h"
#include "ZListBox.h"
#include "ZTree.h"
#include "ZGaraTree.h"
#include "ZCoolTimeIcon.h"
#include "ZItem.h"
#include "ZItemWnd.h"
#include "ZTooltip.h"

#define DEMO_PACKAGE TEXT("VelpaneDemo")

namespace {

const DWORD TextColor = 0xFFDCD6C8;
const DWORD DimColor = 0xFF9A968C;
const DWORD AccentColor = 0xFFE8C470;
const DWORD BorderColor = 0xFF6E6250;

// Control ids the panels hear back in 0x501.
enum {
    ID_LogOn = 1,
    ID_Clear = 2,
    ID_Account = 3,
    ID_Password = 4,
    ID_Remember = 5,
    ID_Server = 6,
    ID_Amount = 7,
    ID_Cast = 8,
    ID_Drop = 9,
    ID_ShowFirst = 100,  // the desk's buttons: ID_ShowFirst + panel index
};

// Edit-box notifications (0x501 lParam) the log-on panel answers.
enum {
    NOTIFY_EmptyEnter = 0,
    NOTIFY_Complete = 1,
};

void DrawFrameLines(ZCGDevice* Device, INT W, INT H, DWORD Color) {
    Device->DrawLine(0, 0, W - 1, 0, Color);
    Device->DrawLine(0, H - 1, W - 1, H - 1, Color);
    Device->DrawLine(0, 0, 0, H - 1, Color);
    Device->DrawLine(W - 1, 0, W - 1, H - 1, Color);
}

void DrawWholeTexture(ZCGDevice* Device, INT X, INT Y, INT W, INT H, UTexture* Texture) {
    if (Texture) Device->DrawTexture(X, Y, W, H, 0, 0, Texture->USize, Texture->VSize, Texture, 255, 1);
}

}  // namespace

// ---- The desk: the full-screen window every panel lives in ------------------------------

class ZCDemoDesk : public ZCWnd {
    DECLARE_CLASS(ZCDemoDesk, ZCWnd, 0, VelpaneDemo)
public:
    enum { StripHeight = 26 };
    ZCDemoDesk() = default;
    INT OnPaint(ZCGDevice* Device) override {
        Device->SetOrigin(m_Rect.X, m_Rect.Y);
        Device->FillRect(0, 0, (INT)m_Rect.Width, StripHeight, 0xB0101418);
        Device->DrawTextW(10, 6, AccentColor, TEXT("Velpane demo"), 0, 0, 0, 1);
        Device->DrawTextW(120, 6, DimColor,
                          TEXT("Drag windows by the title bar; the buttons on the right bring closed ones back."));
        Device->SetOrigin(0, 0);
        return 0;
    }
    // A strip button shows its panel again (after its close button hid it) in front.
    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override {
        if (Msg == WM_Q5_CONTROLNOTIFY && WParam >= ID_ShowFirst && WParam < ID_ShowFirst + (WPARAM)Panels.size()) {
            if (ZCWnd* Panel = Panels[WParam - ID_ShowFirst]) {
                Panel->ShowWindow();
                Panel->SetFocus();
                SetHeadWindow(Panel->GetHandle());
            }
            return 1;
        }
        return ZCWnd::WindowProc(Msg, WParam, LParam);
    }
    INT OnDestroy() override {
        Panels.clear();
        Titles.clear();
        return ZCWnd::OnDestroy();
    }

    std::vector<ZCWnd*> Panels;  // children; gone with the desk's destruction
    std::vector<FString> Titles;
};
IMPLEMENT_CLASS_FULL(ZCDemoDesk, ZCWnd, 0, DEMO_PACKAGE, &ZCDemoDesk::InternalConstructor)

// ---- A panel: textured background with a border ------------------------------------------

class ZCDemoPanel : public ZCWnd {
    DECLARE_CLASS(ZCDemoPanel, ZCWnd, 0, VelpaneDemo)
public:
    ZCDemoPanel() = default;
    explicit ZCDemoPanel(const TCHAR* BackTexture) : BackName(BackTexture) {}
    INT OnCreate() override {
        const INT Result = ZCWnd::OnCreate();
        Back = LoadTexture(*BackName, 0);
        return Result;
    }
    INT OnPaint(ZCGDevice* Device) override {
        const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
        Device->SetOrigin(m_Rect.X, m_Rect.Y);
        if (Back) DrawWholeTexture(Device, 0, 0, W, H, Back);
        else Device->FillRect(0, 0, W, H, 0xE0202430);
        DrawFrameLines(Device, W, H, HasFocusInside() ? AccentColor : BorderColor);
        Device->SetOrigin(0, 0);
        return 0;
    }
    // The panel or one of its children has the focus.
    INT HasFocusInside() {
        ZCWnd* Focused = ZCWnd::GetFocusedWnd();
        return Focused && (Focused == this || Focused->IsChildOf(this));
    }

    FString BackName = TEXT("Q5UI_VD3.Frame.WindowBack");
    UTexture* Back = nullptr;
};
IMPLEMENT_CLASS_FULL(ZCDemoPanel, ZCWnd, 0, DEMO_PACKAGE, &ZCDemoPanel::InternalConstructor)

// ---- A text: one line, or wrapped inside its width ---------------------------------------

class ZCDemoLabel : public ZCWnd {
    DECLARE_CLASS(ZCDemoLabel, ZCWnd, 0, VelpaneDemo)
public:
    ZCDemoLabel() = default;
    ZCDemoLabel(const TCHAR* InText, DWORD InColor, INT InFont = 0, INT bInWrap = 0)
        : Text(InText), Color(InColor), Font(InFont), bWrap(bInWrap) {}
    INT OnPaint(ZCGDevice* Device) override {
        if (Text.IsEmpty()) return 0;
        Device->SetOrigin(m_Rect.X, m_Rect.Y);
        if (bWrap) {
            // Line by line, so the text stays inside the label whatever its length.
            const INT LineH = Max(14, ZCGDevice::GetViewportCanvas() ? ZCGDevice::GetViewportCanvas()->GetLineHeight(Font) + 2 : 14);
            INT Y = 0;
            for (const TCHAR* Line = ZCGDevice::GetFirstLineString(*Text, (INT)m_Rect.Width, Font);
                 Line && Y + LineH <= (INT)m_Rect.Height + 2; Line = ZCGDevice::GetNextLineString((INT)m_Rect.Width, Font)) {
                Device->DrawTextW(0, Y, Color, Line, 0, 0, 0, Font);
                Y += LineH;
            }
        } else {
            Device->DrawTextW(0, 0, Color, *Text, 0, 0, 0, Font);
        }
        Device->SetOrigin(0, 0);
        return 0;
    }

    FString Text;
    DWORD Color = TextColor;
    INT Font = 0;
    INT bWrap = 0;
};
IMPLEMENT_CLASS_FULL(ZCDemoLabel, ZCWnd, 0, DEMO_PACKAGE, &ZCDemoLabel::InternalConstructor)

// ---- A picture: a texture from the content with a caption --------------------------------

class ZCDemoPicture : public ZCWnd {
    DECLARE_CLASS(ZCDemoPicture, ZCWnd, 0, VelpaneDemo)
public:
    ZCDemoPicture() = default;
    ZCDemoPicture(const TCHAR* InTexture, DWORD InTint) : TextureName(InTexture), Tint(InTint) {}
    INT OnCreate() override {
        const INT Result = ZCWnd::OnCreate();
        Texture = LoadTexture(*TextureName, 1);
        return Result;
    }
    INT OnPaint(ZCGDevice* Device) override {
        const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
        Device->SetOrigin(m_Rect.X, m_Rect.Y);
        Device->FillRect(0, 0, W, H, Tint);
        if (Texture) Device->DrawTexture(2, 2, W - 4, H - 4, 0, 0, Texture->USize, Texture->VSize, Texture, 255, 1);
        DrawFrameLines(Device, W, H, BorderColor);
        Device->SetOrigin(0, 0);
        return 0;
    }

    FString TextureName;
    DWORD Tint = 0xFF303848;
    UTexture* Texture = nullptr;
};
IMPLEMENT_CLASS_FULL(ZCDemoPicture, ZCWnd, 0, DEMO_PACKAGE, &ZCDemoPicture::InternalConstructor)

// ---- A gauge: a bar that fills on a console timer -----------------------------------------

class ZCDemoGauge : public ZCWnd {
    DECLARE_CLASS(ZCDemoGauge, ZCWnd, 0, VelpaneDemo)
public:
    enum { TIMER_FILL = 0xDE0001 };
    ZCDemoGauge() = default;
    ZCDemoGauge(const TCHAR* InLabel, const TCHAR* InFill, INT InValue, INT InMax, INT InStep)
        : Label(InLabel), FillName(InFill), Value(InValue), MaxValue(Max(1, InMax)), Step(InStep) {}
    INT OnCreate() override {
        const INT Result = ZCWnd::OnCreate();
        Fill = LoadTexture(*FillName, 0);
        if (Step) ZSetTimer(TIMER_FILL, 100);
        return Result;
    }
    INT OnDestroy() override {
        if (Step) ZKillTimer(TIMER_FILL);
        return ZCWnd::OnDestroy();
    }
    INT OnTimer(INT ID) override {
        if (ID == TIMER_FILL) Value = Min(MaxValue, Value + Step);
        return 1;
    }
    INT OnPaint(ZCGDevice* Device) override {
        const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
        const INT Filled = (INT)((SQWORD)(W - 2) * Clamp(Value, 0, MaxValue) / MaxValue);
        Device->SetOrigin(m_Rect.X, m_Rect.Y);
        Device->FillRect(0, 0, W, H, 0xFF101010);
        if (Fill) Device->DrawTexture(1, 1, Filled, H - 2, 0, 0, Fill->USize, Fill->VSize, Fill, 255, 1);
        else Device->FillRect(1, 1, Filled, H - 2, 0xFFB03030);
        DrawFrameLines(Device, W, H, BorderColor);
        const FString Text = FString::Printf(TEXT("%s %d / %d"), *Label, Value, MaxValue);
        Device->DrawTextW(6, Max(0, (H - 12) / 2), 0xFFFFFFFF, *Text);
        Device->SetOrigin(0, 0);
        return 0;
    }

    FString Label;
    FString FillName;
    UTexture* Fill = nullptr;
    INT Value = 0;
    INT MaxValue = 1;
    INT Step = 0;
};
IMPLEMENT_CLASS_FULL(ZCDemoGauge, ZCWnd, 0, DEMO_PACKAGE, &ZCDemoGauge::InternalConstructor)

typedef ZCButton FDemoButtonClass;


// ---- The log-on panel: answers its buttons ------------------------------------------------

class ZCDemoLogonPanel : public ZCDemoPanel {
    DECLARE_CLASS(ZCDemoLogonPanel, ZCDemoPanel, 0, VelpaneDemo)
public:
    ZCDemoLogonPanel() = default;
    INT OnPaint(ZCGDevice* Device) override {
        ZCDemoPanel::OnPaint(Device);
        // A sunken well behind each field.
        for (ZControl* Field : {Account, Password}) {
            if (!Field) continue;
            const ZCRect R = Field->GetWindowRect();
            Device->SetOrigin((INT)R.X - 2, (INT)R.Y - 2);
            Device->FillRect(0, 0, (INT)R.Width + 4, (INT)R.Height + 4, 0xFF101217);
            DrawFrameLines(Device, (INT)R.Width + 4, (INT)R.Height + 4, Field->HasFocus() ? AccentColor : BorderColor);
        }
        Device->SetOrigin(0, 0);
        return 0;
    }
    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override {
        if (Msg == WM_Q5_CONTROLNOTIFY && (WParam == ID_LogOn || WParam == ID_Clear)) {
            if (WParam == ID_LogOn) LogOn();
            else ClearFields();
            return 1;
        }
        // Enter in the account field goes on to the password; Enter there logs on.
        if (Msg == WM_Q5_CONTROLNOTIFY && (LParam == NOTIFY_Complete || LParam == NOTIFY_EmptyEnter)) {
            if (WParam == ID_Account && Password) {
                Password->SetFocus();
                return 1;
            }
            if (WParam == ID_Password) {
                LogOn();
                return 1;
            }
        }
        return ZCDemoPanel::WindowProc(Msg, WParam, LParam);
    }
    void LogOn() {
        const TCHAR* Name = AccountText();
        if (!Name || !*Name) {
            SetStatus(TEXT("Type an account name first."), 0xFFE07060);
            return;
        }
        // The password is never shown or logged: only whether one was typed.
        const TCHAR* Pass = PasswordText();
        GLog->Logf(TEXT("Demo: log on as \"%s\""), Name);
        SetStatus(*FString::Printf(Pass && *Pass ? TEXT("Welcome, %s!") : TEXT("Welcome, %s! (no password given)"), Name),
                  0xFF80D080);
    }
    void ClearFields() {
        if (Account) Account->Clear();
        if (Password) Password->Clear();
        SetStatus(TEXT("Fields cleared."), DimColor);
    }
    void SetStatus(const TCHAR* Text, DWORD Color) {
        if (!Status) return;
        Status->Text = Text;
        Status->Color = Color;
    }
    const TCHAR* AccountText() { return Account ? CallGetString(Account) : nullptr; }
    const TCHAR* PasswordText() { return Password ? CallGetString(Password) : nullptr; }
    static const TCHAR* CallGetString(ZControl* Field) {
        return ((ZCEditBox*)Field)->GetString();
    }

    ZControl* Account = nullptr;
    ZControl* Password = nullptr;
    ZCDemoLabel* Status = nullptr;
};
IMPLEMENT_CLASS_FULL(ZCDemoLogonPanel, ZCDemoPanel, 0, DEMO_PACKAGE, &ZCDemoLogonPanel::InternalConstructor)

// The controls panel: its "Drop..." button asks for a count with the general game dialog.
class ZCDemoControlsPanel : public ZCDemoPanel {
    DECLARE_CLASS(ZCDemoControlsPanel, ZCDemoPanel, 0, VelpaneDemo)
public:
    ZCDemoControlsPanel() = default;
    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override {
        if (Msg == WM_Q5_CONTROLNOTIFY && WParam == ID_Drop && GConsoleWnd) {
            ZCDialogBoxInfo Info;
            Info.DialogID = 4;  // drop an item: the count goes to the server with the request
            Info.EditMode = 1;
            Info.EditType = 3;
            Info.MaxCount = 99;
            Info.OwnerHandle = GetHandle();
            Info.SetMessage(TEXT("How many arrows do you want to drop?"));
            GConsoleWnd->ShowDialogBox(Info);
            return 1;
        }
        return ZCDemoPanel::WindowProc(Msg, WParam, LParam);
    }
};
IMPLEMENT_CLASS_FULL(ZCDemoControlsPanel, ZCDemoPanel, 0, DEMO_PACKAGE, &ZCDemoControlsPanel::InternalConstructor)

// ---- A tab page: a plain filled window the tab control shows and hides ---------------------

class ZCDemoPage : public ZCWnd {
    DECLARE_CLASS(ZCDemoPage, ZCWnd, 0, VelpaneDemo)
public:
    ZCDemoPage() = default;
    explicit ZCDemoPage(DWORD InFill) : Fill(InFill) {}
    INT OnPaint(ZCGDevice* Device) override {
        const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
        Device->SetOrigin(m_Rect.X, m_Rect.Y);
        Device->FillRect(0, 0, W, H, Fill);
        DrawFrameLines(Device, W, H, BorderColor);
        Device->SetOrigin(0, 0);
        return 0;
    }
    DWORD Fill = 0xC0101418;
};
IMPLEMENT_CLASS_FULL(ZCDemoPage, ZCWnd, 0, DEMO_PACKAGE, &ZCDemoPage::InternalConstructor)

// ---- The bag: an item grid whose items cool down after a double click ----------------------

class ZCDemoBag : public ZCItemWnd {
    DECLARE_CLASS(ZCDemoBag, ZCItemWnd, 0, VelpaneDemo)
public:
    enum { Slots = 24, Pitch = 36, EndSound = 9 };
    ZCDemoBag() = default;
    ZCDemoBag(INT Columns, INT Rows) : ZCItemWnd(Columns, Rows, Slots, 32, 32, 4, 4) {}
    // Using an item (a double click) starts its slot's cool-down: potions 6 s, the rest 3 s.
    INT OnLButtonDblClick(WPARAM WParam, LPARAM LParam) override {
        const INT Result = ZCItemWnd::OnLButtonDblClick(WParam, LParam);
        const INT Index = GetSelectedNum();
        if (Index >= 0 && Index < Slots && !Cool[Index].IsSweeping() && !Cool[Index].IsFlashing())
            Cool[Index].StartCoolTime(Index % 6 == 4 || Index % 6 == 5 ? 6.0 : 3.0, 0.0);
        return Result;
    }
    // The grid, then each cooling slot's sweep (or end flash, with the end sound once).
    INT OnPaint(ZCGDevice* Device) override {
        const INT Result = ZCItemWnd::OnPaint(Device);
        Device->SetOrigin(m_Rect.X, m_Rect.Y);
        for (INT i = 0; i < Slots; i++) {
            ZCCoolTimeIcon& C = Cool[i];
            UTexture* Frame = nullptr;
            if (C.IsFlashing()) {
                Frame = C.GetCoolTimeTexture();
                if (C.GetEndSignal()) {
                    C.ClearEndSignal();
                    if (GConsoleWnd) GConsoleWnd->PlayConsoleSoundByIndex(EndSound);
                }
            } else if (C.IsSweeping()) {
                Frame = C.UpdateCoolTime();
            }
            const INT Row = i / m_nColumns - m_nTopRow;
            if (!Frame || Row < 0 || Row >= m_nRows) continue;
            Device->DrawTexture(1 + (i % m_nColumns) * Pitch, 1 + Row * Pitch, m_nCellWidth, m_nCellHeight, 0, 0,
                                Frame->USize, Frame->VSize, Frame, 255, 1);
        }
        Device->SetOrigin(0, 0);
        return Result;
    }
    ZCCoolTimeIcon Cool[Slots];
};
IMPLEMENT_CLASS_FULL(ZCDemoBag, ZCItemWnd, 0, DEMO_PACKAGE, &ZCDemoBag::InternalConstructor)

// ---- Building and taking down -------------------------------------------------------------

namespace {

struct FDemoState {
    ZConsoleWnd* Console = nullptr;
    ZCVirtualWndMain* Root = nullptr;
    ZCDemoDesk* Desk = nullptr;
};
FDemoState GDemo;

// Registers Child under Parent at (X, Y) relative to it; the parent owns it from then on.
// Null (and the child deleted) when the root refuses it.
template <class T>
T* AddChild(ZCWnd* Parent, T* Child, DWORD Style, INT X, INT Y, INT W, INT H) {
    Child->m_Rect = ZCRect(X, Y, (FLOAT)W, (FLOAT)H);
    return Parent->AdoptChild(Child, Style);
}

const DWORD PanelStyle = ZWS_SHOW | ZWS_FRAME | ZWS_DRAGABLE | ZWS_MINIMIZABLE;
const DWORD TextStyle = ZWS_SHOW | ZWS_NOHIT;

ZCDemoLabel* AddLabel(ZCWnd* Parent, const TCHAR* Text, INT X, INT Y, INT W, INT H, DWORD Color = TextColor,
                      INT Font = 0, INT bWrap = 0) {
    return AddChild(Parent, new ZCDemoLabel(Text, Color, Font, bWrap), TextStyle, X, Y, W, H);
}

ZControl* AddField(ZCWnd* Parent, INT Id, INT bPassword, INT X, INT Y, INT W) {
    ZCEditBox* Box = new ZCEditBox(bPassword ? EBT_Password : EBT_Default, nullptr, 0, 0, 0, 0);
    Box->SetControlID(Id);
    Box = AddChild(Parent, Box, ZWS_SHOW, X, Y, W, 18);
    if (Box) Box->SetLimitedCharNum(24);
    return Box;
}

// The standard 76 x 23 button, or the small 66 x 21 one, with a tooltip when the module's
// buttons have them.
ZControl* AddButton(ZCWnd* Parent, INT Id, const TCHAR* Title, INT X, INT Y, INT bSmall = 0,
                    const TCHAR* Tooltip = nullptr) {
    ZCButton* Button = new ZCButton(bSmall ? 1 : 0, 0);
    Button->SetControlID(Id);
    Button = AddChild(Parent, Button, ZWS_SHOW, X, Y, bSmall ? 66 : 76, bSmall ? 21 : 23);
    if (!Button) return nullptr;
    Button->SetButtonName(Title);
    if (Tooltip) Button->SetToolTip(Tooltip, 1, 0);
    return Button;
}

// A panel with a title bar that minimises to an icon (IconTexture); by default it drags by
// its body too.
ZCDemoPanel* AddPanel(ZCWnd* Parent, ZCDemoPanel* Panel, const TCHAR* Title, const TCHAR* IconTexture, INT X, INT Y,
                      INT W, INT H, DWORD Style = PanelStyle) {
    Panel = AddChild(Parent, Panel, Style, X, Y, W, H);
    if (!Panel) return nullptr;
    // Sizing again after creation sizes the title bar (and the other parts) to the panel.
    Panel->SetWindowSize((FLOAT)W, (FLOAT)H);
    Panel->SetWindowTitle(Title);
    if (ZCIcon* Icon = Panel->GetIconWnd()) Icon->SetIcon(IconTexture, Title, 0);
    if (ZCDemoDesk* Desk = Cast<ZCDemoDesk>(Parent)) {
        Desk->Panels.push_back(Panel);
        Desk->Titles.push_back(Title);
    }
    return Panel;
}

void BuildLogonPanel(ZCWnd* Desk, INT X, INT Y) {
    ZCDemoLogonPanel* Panel = (ZCDemoLogonPanel*)AddPanel(Desk, new ZCDemoLogonPanel(), TEXT("Log on"),
                                                        TEXT("Q5UI_VD3.SystemMenuWnd.systemicon"), X, Y, 300, 210);
    if (!Panel) return;
    AddLabel(Panel, TEXT("Account"), 16, 40, 80, 16);
    Panel->Account = AddField(Panel, ID_Account, 0, 100, 38, 180);
    AddLabel(Panel, TEXT("Password"), 16, 70, 80, 16);
    Panel->Password = AddField(Panel, ID_Password, 1, 100, 68, 180);
    ZCCheckBox* Remember = new ZCCheckBox(TEXT("Remember the account"), 1, 0, 0);
    Remember->SetControlID(ID_Remember);
    AddChild(Panel, Remember, ZWS_SHOW, 100, 100, 180, 16);
    if (Panel->Account && Panel->Password) {
        // Tab and Shift+Tab move between the two fields.
        Panel->Account->SetTabOrder(Panel->Password->GetHandle(), Panel->Password->GetHandle());
        Panel->Password->SetTabOrder(Panel->Account->GetHandle(), Panel->Account->GetHandle());
    }
    AddButton(Panel, ID_LogOn, TEXT("Log on"), 100, 130, 0, TEXT("Greets the account typed above."));
    AddButton(Panel, ID_Clear, TEXT("Clear"), 196, 130, 0, TEXT("Empties both fields."));
    Panel->Status = AddLabel(Panel, TEXT("Type an account and a password."), 16, 170, 270, 32, DimColor, 0, 1);
}

void BuildCharacterPanel(ZCWnd* Desk, INT X, INT Y) {
    ZCDemoPanel* Panel = AddPanel(Desk, new ZCDemoPanel(TEXT("Q5UI_VD3.PlayerStatusWnd.myinfo_back")), TEXT("Character"),
                                  TEXT("Q5UI_VD3.PetWnd.PetIcon"), X, Y, 280, 236);
    if (!Panel) return;
    AddChild(Panel, new ZCDemoPicture(TEXT("Q5UI_VD3.PetWnd.PetIcon"), 0xFF3A4A60), ZWS_SHOW | ZWS_NOHIT, 14, 34, 64, 64);
    AddLabel(Panel, TEXT("Aldren Vey"), 92, 36, 170, 18, AccentColor, 1);
    AddLabel(Panel, TEXT("Level 12 wayfinder"), 92, 56, 170, 16);
    AddLabel(Panel, TEXT("Home: the river town"), 92, 74, 170, 16, DimColor);
    AddChild(Panel, new ZCDemoGauge(TEXT("HP"), TEXT("Q5UI_VD3.SmallWnd.HpBar"), 96, 240, 2), ZWS_SHOW | ZWS_NOHIT, 14,
             112, 252, 16);
    AddChild(Panel, new ZCDemoGauge(TEXT("MP"), TEXT("Q5UI_VD3.SmallWnd.MpBar"), 60, 120, 1), ZWS_SHOW | ZWS_NOHIT, 14,
             134, 252, 16);
    AddChild(Panel, new ZCDemoGauge(TEXT("EXP"), TEXT("Q5UI_VD3.PlayerStatusWnd.ps_expbar"), 4620, 10000, 0),
             ZWS_SHOW | ZWS_NOHIT, 14, 156, 252, 16);
    // A row of item slots: nested windows, each with its own picture.
    static const TCHAR* Slots[] = {TEXT("Q5UI_VD3.SummonWnd.SummonIcon"), TEXT("Q5UI_VD3.Msn.msnbigicon1"),
                                   TEXT("Q5UI_VD3.Minimap.Map_Sun"), TEXT("Q5UI_VD3.dialog.warningicon")};
    for (INT i = 0; i < 4; i++)
        AddChild(Panel, new ZCDemoPicture(Slots[i], 0xFF282830), ZWS_SHOW | ZWS_NOHIT, 14 + i * 40, 184, 36, 36);
    // The effects on the character (skills of the sample game data): they count down, blink in
    // their last 30 seconds, and show their tooltip under the mouse.
    ZStatusIconCtrl* Effects = AddChild(Panel, new ZStatusIconCtrl(0, 0), ZWS_SHOW | ZWS_POSTPAINT, 180, 190, 96, 24);
    if (Effects) {
        struct FEffect {
            INT Skill;
            const TCHAR* Icon;
            INT Seconds;
        } const List[] = {{10, TEXT("Icon.Skill.StoneSkin_icon"), 95},
                          {11, TEXT("Icon.Skill.SwiftFeet_icon"), 48},
                          {13, TEXT("Icon.Skill.Venom_icon"), 40},
                          {14, TEXT("Icon.Skill.Blessing_icon"), 600}};
        Effects->AddRow(-1);
        for (const FEffect& E : List) {
            FStatusIconInfo Info;
            Info.IconName = E.Icon;
            Info.RemainTime = E.Seconds;
            Info.SkillID = E.Skill;
            Info.SkillLevel = 1;
            // A new description shows nothing (no size, not shown): without these the control
            // lays every icon out at size 0 and shrinks itself to nothing.
            Info.IconSize = 24;
            Info.Flags = SIF_SHOWN;
            Effects->AddCol(0, Info);
        }
    }
}

void BuildNotesPanel(ZCWnd* Desk, INT X, INT Y) {
    // A grip at the bottom edge stretches the panel down by up to 120 pixels; pressing the
    // grip of a body-dragged window would drag it, so this one drags by its title bar only.
    ZCDemoPanel* Notes = new ZCDemoPanel();
    Notes->SetResizeFrameDirection(DT_Bottom);
    Notes->SetResizeFrameRect(ZCRect(168, 222, 24.f, 8.f));
    Notes->SetResizeMaxValue(120);
    ZCDemoPanel* Panel = AddPanel(Desk, Notes, TEXT("Notes"), TEXT("Q5UI_VD3.BoardWnd.board_icon"), X, Y, 360, 230,
                                  (PanelStyle & ~ZWS_DRAGABLE) | ZWS_RESIZEFRAME);
    if (!Panel) return;
    AddLabel(Panel,
             TEXT("Windows here are the module's own: a title bar that drags, minimises and closes, children "
                  "that move with it, a grip below that stretches this one. A click brings a window to the front."),
             14, 30, 332, 70, TextColor, 0, 1);
    // Nested: a sub-panel holding a picture and a caption, and inside it one more box.
    ZCDemoPanel* Inner = AddChild(Panel, new ZCDemoPanel(TEXT("Q5UI_VD3.Minimap.MapBack")), ZWS_SHOW, 14, 104, 332, 112);
    if (!Inner) return;
    AddLabel(Inner, TEXT("A child window"), 10, 8, 200, 16, AccentColor, 1);
    AddChild(Inner, new ZCDemoPicture(TEXT("Q5UI_VD3.Minimap.Map_Sun"), 0xFF504030), ZWS_SHOW | ZWS_NOHIT, 10, 32, 48,
             48);
    ZCDemoPanel* Deeper = AddChild(Inner, new ZCDemoPanel(TEXT("Q5UI_VD3.Frame.WindowBack")), ZWS_SHOW, 72, 32, 246, 72);
    if (!Deeper) return;
    AddLabel(Deeper, TEXT("and a child of the child, two levels down: all of them move with the panel."), 8,
             6, 230, 60, DimColor, 0, 1);
}

// The other standard controls of the module, each where it exists.
// The journal: a tab control over four pages — the guild's members in a list control (a
// click on a column title sorts by it), the chat in a text list box, the guild roster in a
// drawn tree and the quest journal in a window-based tree. Starts hidden; the strip's
// "Journal" button shows it.
void BuildJournalPanel(ZCWnd* Desk, INT X, INT Y) {
    const INT W = 420, H = 320, PageY = 56, PageW = W - 24, PageH = H - PageY - 12;
    ZCDemoPanel* Panel = AddPanel(Desk, new ZCDemoPanel(), TEXT("Journal"), TEXT("Q5UI_VD3.BoardWnd.board_icon"), X, Y,
                                  W, H, PanelStyle & ~(DWORD)ZWS_DRAGABLE);
    if (!Panel) return;
    ZCTabControl* Tabs = AddChild(Panel, new ZCTabControl(0), ZWS_SHOW, 12, PageY - 24, PageW, 24);
    if (!Tabs) return;
    auto AddPage = [&](const TCHAR* Title, DWORD Fill) -> ZCWnd* {
        ZCDemoPage* Page = AddChild(Panel, new ZCDemoPage(Fill), ZWS_SHOW, 12, PageY, PageW, PageH);
        if (!Page) return nullptr;
        ZCTabInfo Info;
        Info.Title = Title;
        Info.Window = Page;
        Info.Gap = 2;
        if (Tabs->AddTabControl(Info) < 0) return nullptr;
        return Page;
    };

    if (ZCWnd* Page = AddPage(TEXT("Members"), 0xF0101418)) {
        enum { RowH = 18, Shown = 12 };
        ZCListCtrl* List = AddChild(Page, new ZCListCtrl(200, Shown, 3, 0, 0, RowH), ZWS_SHOW | ZWS_POSTPAINT, 6, 6,
                                    PageW - 12, 22 + Shown * RowH);
        if (List) {
            const INT Titles[3] = {392, 391, 388};  // Name, Class, Level
            const INT Widths[3] = {170, 120, 70};
            for (INT c = 0; c < 3; c++) {
                ZCLVColumn Col;
                Col.m_nWidth = Widths[c];
                Col.m_nHeight = 22;
                Col.SetSystemStringIndex(Titles[c]);
                Col.m_bNumeric = c == 2;
                List->InsertColumn(Col);
            }
            struct FMember {
                const TCHAR* Name;
                const TCHAR* Class;
                INT Level;
            } const Members[] = {
                {TEXT("Aldren Vey"), TEXT("Wayfinder"), 12},   {TEXT("Ilsa Brightwater"), TEXT("Tidecaller"), 52},
                {TEXT("Oswin Tallreed"), TEXT("Warden"), 47},  {TEXT("Maren of the Ford"), TEXT("Mender"), 61},
                {TEXT("Tobin Ash"), TEXT("Scout"), 9},         {TEXT("Perrin Stoutheart"), TEXT("Warden"), 38},
                {TEXT("Wren Hollowell"), TEXT("Scribe"), 12},  {TEXT("Cato Millbrook"), TEXT("Archer"), 44},
                {TEXT("Sela Duskmoor"), TEXT("Mender"), 30},   {TEXT("Edda Fenwright"), TEXT("Tinker"), 27},
                {TEXT("Jory Pike"), TEXT("Scout"), 19},        {TEXT("Brenna Vale"), TEXT("Archer"), 33},
                {TEXT("Kestrel"), TEXT("Wayfinder"), 41},      {TEXT("Odo Marsh"), TEXT("Tinker"), 22},
                {TEXT("Pell Hart"), TEXT("Tidecaller"), 36},   {TEXT("Maud Fennick"), TEXT("Scribe"), 15},
            };
            for (const FMember& M : Members) {
                ZCLVRecord* R = new ZCLVRecord(3);
                R->GetData(0)->SetText(M.Name);
                R->GetData(1)->SetText(M.Class);
                R->GetData(2)->SetTextInt(M.Level);
                if (M.Level >= 50) R->GetData(2)->SetTextColor(0xFFFFC85A);
                if (!List->AddRecord(R)) delete R;
            }
        }
    }
    if (ZCWnd* Page = AddPage(TEXT("Chat"), 0xF0101418)) {
        ZCTextListBox* Chat = AddChild(Page, new ZCTextListBox(200, 14, 1, 16), ZWS_SHOW | ZWS_POSTPAINT, 6, 6,
                                       PageW - 12, PageH - 12);
        if (Chat) {
            struct FLine {
                const TCHAR* Text;
                DWORD Color;
            } const Lines[] = {
                {TEXT("[System] Welcome to the river town. Mind the tide tables before you cross the flats."), 0xFFFFD969},
                {TEXT("Ilsa: anyone heading to the lighthouse ruins? We need two more for the keeper."), TextColor},
                {TEXT("Oswin: on my way, bringing the ferry pass"), TextColor},
                {TEXT("(Party) Kestrel: pulling the next pack in ten, heal up"), 0xFF80C8FF},
                {TEXT("(Whisper from Maren) the auction closes at the hour, your bid still stands"), 0xFFE090E0},
                {TEXT("[Trade] salted eel, cured hides and three lantern wicks, fair prices, ask Odo"), 0xFF90E090},
                {TEXT("Ilsa: thanks all!"), TextColor},
            };
            for (const FLine& L : Lines) Chat->AddWrappedString(L.Text, L.Color, 0, 20);
        }
    }
    if (ZCWnd* Page = AddPage(TEXT("Roster"), 0xF0101418)) {
        ZCTreeCtrl* Roster = AddChild(Page, new ZCTreeCtrl(), ZWS_SHOW, 6, 6, PageW - 12, PageH - 12);
        if (ZCTree* Tree = Roster ? Roster->GetTree() : nullptr) {
            UTexture* Plus = ZCObject::LoadTexture(TEXT("Q5UI.RecipeWnd.TreePlus"), 1);
            UTexture* Minus = ZCObject::LoadTexture(TEXT("Q5UI.RecipeWnd.TreeMinus"), 1);
            UTexture* Guild = ZCObject::LoadTexture(TEXT("Q5UI_VD3.TreeSample.GuildIcon"), 1);
            UTexture* Online = ZCObject::LoadTexture(TEXT("Q5UI_VD3.TreeSample.OnlineIcon"), 1);
            UTexture* Offline = ZCObject::LoadTexture(TEXT("Q5UI_VD3.TreeSample.OfflineIcon"), 1);
            auto Node = [&](const TCHAR* Name, ZCTVItem* Parent, UTexture* Icon, UBOOL bBranch) {
                ZCTVItemInfo I;
                I.SetLabel(Name);
                I.TextRect = ZCRect(0, 0, 200.f, 13.f);
                I.IconRect = ZCRect(0, 0, 12.f, 12.f);
                I.ButtonRect = ZCRect(0, 0, 11.f, 11.f);
                I.TextGap = 2;
                I.Icon = Icon;
                I.ExpandedButton = bBranch ? Minus : nullptr;
                I.CollapsedButton = bBranch ? Plus : nullptr;
                return Tree->InsertItem(&I, Parent);
            };
            ZCTVItem* Root = Node(TEXT("Order of the Lantern"), nullptr, Guild, 1);
            ZCTVItem* Officers = Node(TEXT("Officers"), Root, Guild, 1);
            Node(TEXT("Maren of the Ford"), Officers, Online, 0);
            Node(TEXT("Ilsa Brightwater"), Officers, Offline, 0);
            ZCTVItem* Members = Node(TEXT("Members"), Root, Guild, 1);
            for (const TCHAR* Name : {TEXT("Aldren Vey"), TEXT("Kestrel"), TEXT("Pell Hart"), TEXT("Wren Hollowell")})
                Node(Name, Members, Online, 0);
            ZCTVItem* Recruits = Node(TEXT("Recruits"), Root, Guild, 1);
            Node(TEXT("Tobin Ash"), Recruits, Offline, 0);
            for (ZCTVItem* Open : {Root, Officers, Members}) Open->ExpandItem();
        }
    }
    if (ZCWnd* Page = AddPage(TEXT("Quests"), 0xF0E2DAC4)) {
        ZCGaraTreeCtrl* Journal = AddChild(Page, new ZCGaraTreeCtrl(), ZWS_SHOW, 6, 6, PageW - 12, PageH - 12);
        if (ZCGaraTree* Quests = Journal ? Journal->GetTree() : nullptr) {
            UTexture* Book = ZCObject::LoadTexture(TEXT("Q5UI_VD3.TreeSample.JournalIcon"), 1);
            UTexture* Open = ZCObject::LoadTexture(TEXT("Q5UI_VD3.TreeSample.QuestOpenIcon"), 1);
            UTexture* Done = ZCObject::LoadTexture(TEXT("Q5UI_VD3.TreeSample.QuestDoneIcon"), 1);
            auto Quest = [&](const TCHAR* Title, ZCGaraTVItem* Parent, UTexture* Icon) {
                ZCGaraTVItemInfo I;
                I.SetLabel(Title);
                I.Icon = Icon;
                I.IconWidth = I.IconHeight = 16;
                return Quests->InsertItem(&I, Parent);
            };
            ZCGaraTVItem* Top = Quest(TEXT("Journal"), nullptr, Book);
            ZCGaraTVItem* Town = Quest(TEXT("The river town"), Top, Book);
            Quest(TEXT("The lost ring"), Town, Open);
            Quest(TEXT("Wolves at the mill"), Town, Open);
            ZCGaraTVItem* Harbour = Quest(TEXT("Saltmere harbour"), Top, Book);
            Quest(TEXT("A crate of salt"), Harbour, Open);
            ZCGaraTVItem* Finished = Quest(TEXT("Completed"), Top, Book);
            Quest(TEXT("First steps"), Finished, Done);
            for (ZCGaraTVItem* Branch : {Top, Town, Harbour}) Branch->m_bExpanded = 1;
        }
    }
    Tabs->SetTopOrder(0, 0);
    // Built shown so the front page is set up as a shown control's; then put away.
    Panel->HideWindow();
}

// The bag: items of our sample inventory in a grid with a scroll bar; a double click uses an
// item and its slot cools down. Starts hidden; the strip's "Bag" button shows it.
void BuildBagPanel(ZCWnd* Desk, INT X, INT Y) {
    const INT Columns = 6, Rows = 3;
    const INT W = 20 + Columns * ZCDemoBag::Pitch + ZCItemWnd::ITEMWND_BAR_WIDTH + 12, H = 64 + Rows * ZCDemoBag::Pitch;
    ZCDemoPanel* Panel = AddPanel(Desk, new ZCDemoPanel(), TEXT("Bag"), TEXT("Icon.Item.icon_leather_cap"), X, Y, W, H);
    if (!Panel) return;
    AddLabel(Panel, TEXT("Double-click an item to use it."), 16, 30, W - 32, 16, DimColor);
    ZCDemoBag* Bag = AddChild(Panel, new ZCDemoBag(Columns, Rows), ZWS_SHOW | ZWS_POSTPAINT, 16, 52,
                              Columns * ZCDemoBag::Pitch + ZCItemWnd::ITEMWND_BAR_WIDTH, Rows * ZCDemoBag::Pitch);
    if (!Bag) return;
    Bag->SetWindowName(TEXT("DemoBag"));
    Bag->SetTooltipStyle(TOOLTIP_INVENTORY, 0);
    struct FSample {
        const TCHAR* Name;
        const TCHAR* Icon;
        INT Count;
    } const Items[] = {
        {TEXT("Brass Sword"), TEXT("Icon.Item.icon_brass_sword"), 1},
        {TEXT("Oak Staff"), TEXT("Icon.Item.icon_oak_staff"), 1},
        {TEXT("Leather Cap"), TEXT("Icon.Item.icon_leather_cap"), 1},
        {TEXT("Iron Shield"), TEXT("Icon.Item.icon_iron_shield"), 1},
        {TEXT("Red Potion"), TEXT("Icon.Item.icon_red_potion"), 12},
        {TEXT("Blue Potion"), TEXT("Icon.Item.icon_blue_potion"), 7},
        {TEXT("Return Scroll"), TEXT("Icon.Item.icon_scroll_return"), 3},
        {TEXT("Copper Ring"), TEXT("Icon.Item.icon_copper_ring"), 1},
        {TEXT("Herb Bundle"), TEXT("Icon.Item.icon_herb_bundle"), 20},
        {TEXT("Arrow Bundle"), TEXT("Icon.Item.icon_arrow_bundle"), 20},
        {TEXT("Silver Key"), TEXT("Icon.Item.icon_silver_key"), 1},
        {TEXT("Old Map"), TEXT("Icon.Item.icon_old_map"), 1},
    };
    const INT Count = (INT)(sizeof(Items) / sizeof(Items[0]));
    for (INT i = 0; i < 22; i++) {
        const FSample& S = Items[i % Count];
        ZItemInfo Info;
        ZItemInfo::CopyText(Info.Name, S.Name);
        ZItemInfo::CopyText(Info.IconName, S.Icon);
        Info.ItemType = 5;
        Info.ServerID = 5000 + i;
        Info.ClassID = 1;
        Info.Count = S.Count;
        Info.ConsumeType = S.Count > 1 ? 1 : 0;
        Bag->AddItem(Info);
    }
    Panel->HideWindow();
}

void BuildControlsPanel(ZCWnd* Desk, INT X, INT Y) {
    ZCDemoPanel* Panel = AddPanel(Desk, new ZCDemoControlsPanel(), TEXT("Controls"), TEXT("Q5UI_VD3.MenuIcon.Menuicon2"), X, Y,
                                  270, 236);
    if (!Panel) return;
    INT Row = 34;
    ZCTextBox* Heading = new ZCTextBox(FString(TEXT("Standard controls")), TBA_Center, TBF_Big, FString(), 0, -1, -1,
                                       AccentColor, 0, 0);
    AddChild(Panel, Heading, ZWS_SHOW | ZWS_NOHIT, 10, Row, 250, 18);
    Row += 26;
    AddLabel(Panel, TEXT("Server"), 14, Row + 3, 70, 16);
    ZCComboBox* Server = new ZCComboBox();
    Server->SetControlID(ID_Server);
    Server = AddChild(Panel, Server, ZWS_SHOW, 90, Row, 160, 20);
    if (Server) {
        Server->SetWindowSize(160.f, 20.f);
        for (const TCHAR* Name : {TEXT("Amberfall"), TEXT("Birchmoor"), TEXT("Cedar Reach")}) Server->AddString(Name);
        Server->SetSelectedNum(0);
    }
    Row += 30;
    // The spin shows its own label.
    ZCCountSpin* Amount = new ZCCountSpin(1, 99, TEXT("Amount"));
    Amount->SetControlID(ID_Amount);
    AddChild(Panel, Amount, ZWS_SHOW, 9, Row, 150, 22);
    Row += 32;
    AddLabel(Panel, TEXT("Casting"), 14, Row + 1, 70, 16);
    ZCProgressCtrl* Cast = new ZCProgressCtrl(nullptr, TEXT("Q5UI_VD3.SmallWnd.MpBar"), 1);
    Cast->SetControlID(ID_Cast);
    Cast = AddChild(Panel, Cast, ZWS_SHOW | ZWS_NOHIT, 90, Row, 160, 14);
    if (Cast) {
        Cast->SetProgressTime(6000);
        Cast->Start();
    }
    Row += 26;
    ZCTextureCtrl* Picture = new ZCTextureCtrl(FString(TEXT("Q5UI_VD3.SummonWnd.SummonIcon")), TCT_Stretch, ZCRect(0, 0, 32.f, 32.f));
    AddChild(Panel, Picture, ZWS_SHOW, 14, Row, 40, 40);
    AddLabel(Panel, TEXT("A picture control, stretched from a 32 x 32 texture."), 64, Row + 2, 190, 40, DimColor, 0, 1);
    AddButton(Panel, ID_Drop, TEXT("Drop..."), 190, 204, 1, TEXT("Ask for a count with the game's dialog"));
    (void)Row;
}

}  // namespace

extern "C" DLL_EXPORT int VelpaneDemoStart(UQ5ConsoleWnd* InConsole, int Width, int Height) {
    ZConsoleWnd* Console = Cast<ZConsoleWnd>(InConsole);
    if (!Console || !Console->m_bInitialized || !Console->m_pVirtualWndMain) {
        GLog->Log(TEXT("Demo: the console window is not the module's or is not started: no demo windows"));
        return 0;
    }
    if (GDemo.Desk) return 1;
    ZCVirtualWndMain* Root = Console->m_pVirtualWndMain;
    ZCDemoDesk* Desk = new ZCDemoDesk();
    Desk->SetWindowName(TEXT("DemoDesk"));
    Desk->m_Rect = ZCRect(0, 0, (FLOAT)Width, (FLOAT)Height);
    if (!(Desk = Root->AdoptTopWindow(Desk, ZWS_SHOW | ZWS_NOHITSELF))) {
        GLog->Log(TEXT("Demo: the root window manager refused the desk window"));
        return 0;
    }
    GDemo.Console = Console;
    GDemo.Root = Root;
    GDemo.Desk = Desk;

    // A new child goes behind its older siblings: front to back, the notes panel overlaps
    // both others at the start.
    // The journal and the bag start hidden (their strip buttons show them); built first, so
    // their buttons come first on the strip and the others keep their places.
    BuildJournalPanel(Desk, Width / 2 - 210, 60);
    BuildBagPanel(Desk, Width - 300, 300);
    BuildNotesPanel(Desk, Width / 2 - 150, 290);
    BuildLogonPanel(Desk, Width / 2 - 400, 120);
    BuildCharacterPanel(Desk, Width / 2 - 20, 90);
    BuildControlsPanel(Desk, Width / 2 - 470, 400);
    // The strip's buttons, right-aligned, one per panel.
    const INT Count = (INT)Desk->Panels.size();
    for (INT i = 0; i < Count; i++)
        AddButton(Desk, ID_ShowFirst + i, *Desk->Titles[i], Width - (Count - i) * 70 - 4, 3, 1,
                  TEXT("Shows this window in front."));
    GLog->Logf(TEXT("Demo: %d windows built"), (INT)Root->GetRegisteredCount());
    return 1;
}

extern "C" DLL_EXPORT void VelpaneDemoStop() {
    if (!GDemo.Desk) return;
    ZCDemoDesk* Desk = GDemo.Desk;
    const UBOOL bRootAlive = GDemo.Console && GDemo.Console->m_bInitialized &&
                             GDemo.Console->m_pVirtualWndMain == GDemo.Root && GDemo.Root->IsLiveHandle(Desk->GetHandle());
    GDemo = FDemoState();
    if (!bRootAlive) {
        // The root window manager went first and freed the handles: the windows cannot be
        // taken down safely any more and are left to the end of the process.
        GLog->Log(TEXT("Demo: the interface was shut down before the demo; its windows are left alone"));
        return;
    }
    // Unregistering sends WM_DESTROY: the desk unregisters and deletes its children.
    Desk->GetRoot()->UnRegisterVelpane(Desk->GetHandle());
    delete Desk;
}
