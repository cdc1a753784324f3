// What the messenger's windows share (MsnUI.h).
#include "MsnUI.h"

#include "EngineGlobals.h"
#include "GameData.h"
#include "MsnUtil.h"
#include "UnRandom.h"
#include "ZConsole.h"
#include "ZConsoleWindow.h"
#include "WinMessages.h"
#include "ZEditBox.h"
#include "ZGDevice.h"
#include "ZListBox.h"
#include "ZWnd.h"

namespace {

// One presence word and its icon in each table (null: none).
struct FMsnStatusIconRow {
    // Status is matched exactly against the presence word; the other three columns are that word's
    // icon in the tree, list and invite sets, where null means no icon.
    const TCHAR* Status;
    const TCHAR* Tree;
    const TCHAR* List;
    const TCHAR* Invite;
};
// Rows are searched in order and the first exact match wins. For example, "HDN" gives the offline
// icon in the tree but nothing in lists or the invite window. A word missing from the table gets
// null in every set.
const FMsnStatusIconRow GMsnStatusIcons[] = {
    {TEXT("NLN"), MSN_ICON_ONLINE, MSN_ICON_ONLINE, MSN_ICON_ONLINE},
    {TEXT("BRB"), MSN_ICON_AWAY, MSN_ICON_AWAY, MSN_ICON_AWAY},
    {TEXT("IDL"), MSN_ICON_AWAY, MSN_ICON_AWAY, MSN_ICON_AWAY},
    {TEXT("AWY"), MSN_ICON_AWAY, MSN_ICON_AWAY, MSN_ICON_AWAY},
    {TEXT("LUN"), MSN_ICON_AWAY, MSN_ICON_AWAY, MSN_ICON_AWAY},
    {TEXT("BSY"), MSN_ICON_BUSY, MSN_ICON_BUSY, MSN_ICON_BUSY},
    {TEXT("PHN"), MSN_ICON_BUSY, MSN_ICON_BUSY, MSN_ICON_BUSY},
    {TEXT("FLN"), MSN_ICON_OFFLINE, MSN_ICON_OFFLINE, nullptr},
    {TEXT("HDN"), MSN_ICON_OFFLINE, nullptr, nullptr},
};

// With the modulo below, a new window's X falls in 200..399 and its Y in 150..299.
constexpr INT MsnChatPlaceX = 200, MsnChatPlaceSpreadX = 200;
constexpr INT MsnChatPlaceY = 150, MsnChatPlaceSpreadY = 150;

}  // namespace

namespace MsnUI {

// The game data may have no text for an index; that case gives an empty string rather than a null.
FString SystemString(INT Index) {
    const TCHAR* Text = GQ5GameData.GetSystemString(Index);
    return Text ? FString(Text) : FString();
}

FString SystemMessage(INT Index) {
    const FQ5SystemMsg* Msg = GQ5GameData.GetSystemMsg(Index);
    return Msg ? Msg->Text : FString();
}

// "$s1 joined" with "Ann" gives "Ann joined". Without "$s1", "hello" becomes "Annhello" when
// bPrefix is set (no separator is added) and stays "hello" otherwise.
FString WithName(const FString& Template, const FString& Name, UBOOL bPrefix) {
    if (Template.InStr(TEXT("$s1")) == INDEX_NONE) return bPrefix ? Name + Template : Template;
    FString Out = Template;
    Util::ReplaceString(Out, TEXT("$s1"), Name);
    return Out;
}

// Any IconSet that is neither MSNICONS_Tree nor MSNICONS_List reads the Invite column.
const TCHAR* StatusIconName(const FString& Status, INT IconSet) {
    for (const FMsnStatusIconRow& Row : GMsnStatusIcons)
        if (Status.ExactEquals(Row.Status))
            return IconSet == MSNICONS_Tree ? Row.Tree : IconSet == MSNICONS_List ? Row.List : Row.Invite;
    return nullptr;
}

UTexture* LoadNamedTexture(const TCHAR* Name) { return Name ? ZCObject::LoadTexture(Name, 1) : nullptr; }

// The cast gives null whenever the console services object is not a ZConsoleWnd.
ZConsoleWnd* Console() { return dynamic_cast<ZConsoleWnd*>(GConsoleServices); }

INT ScreenWidth() { return GTOVScreenX; }
INT ScreenHeight() { return GTOVScreenY; }

void NewChatWndPlace(INT& X, INT& Y) {
    X = MsnChatPlaceX + appRand() % MsnChatPlaceSpreadX;
    Y = MsnChatPlaceY + appRand() % MsnChatPlaceSpreadY;
}

// Example: with length 5 and MaxUnits 3, if Text[2] is a high surrogate then Keep drops to 2. A
// negative MaxUnits is treated as 0 and gives "".
FString CutAtCharacter(const FString& Text, INT MaxUnits) {
    if (MaxUnits < 0) MaxUnits = 0;
    if (Text.Len() <= MaxUnits) return Text;
    INT Keep = MaxUnits;
    // A high surrogate whose low half would be cut off goes too.
    if (Keep > 0 && Text[Keep - 1] >= 0xD800 && Text[Keep - 1] <= 0xDBFF) Keep--;
    return Text.Left(Keep);
}

// When there is no console or no in-game root, or From lies outside it, the loop climbs parent
// links to From's topmost ancestor. A window with no parent is its own answer.
ZCWnd* PopupParent(ZCWnd* From) {
    if (!From) return nullptr;
    ZConsoleWnd* C = Console();
    ZCWnd* Root = C ? C->GetInGameConsole() : nullptr;
    if (Root && (From == Root || From->IsChildOf(Root))) return Root;
    ZCWnd* Top = From;
    while (ZCWnd* Parent = Top->GetParentWnd()) Top = Parent;
    return Top;
}

// ---- A conversation window's parts -------------------------------------------------------------

namespace {
constexpr INT ChatLinesX = 9, ChatLinesY = 96, ChatLinesW = 238, ChatLinesH = 252;
constexpr INT ChatEditX = 8, ChatEditY = 360, ChatEditW = 239, ChatEditH = 16, ChatEditExtraWidth = 4800;
constexpr INT ChatBackY = 20, ChatBackH = 381;
}  // namespace

ZCListBox* AddChatLines(ZCWnd* Wnd, ZCListBox* Lines) {
    if (!Wnd || !Lines) return nullptr;
    Lines->SetPosition(ChatLinesX, ChatLinesY, ChatLinesW, ChatLinesH, 0, 0, 3);
    return Wnd->AdoptChild(Lines, ZWS_SHOW);
}

ZCEditBox* AddChatEditBox(ZCWnd* Wnd, INT ID) {
    if (!Wnd) return nullptr;
    ZCEditBox* Edit = new ZCEditBox(0, nullptr, 1, ChatEditExtraWidth, 0, 0);
    Edit->SetControlID(ID);
    Edit->SetPosition(ChatEditX, ChatEditY, ChatEditW, ChatEditH, 0, 0, 3);
    // The length limit is set only when the frame accepted the box; a refused box comes back null.
    if ((Edit = Wnd->AdoptChild(Edit, ZWS_SHOW))) Edit->SetLimitedCharNum(MSN_TYPED_UNITS);
    return Edit;
}

void DrawChatBack(ZCGDevice* Device, UTexture* Back) {
    if (Device && Back) Device->DrawTexture(0, ChatBackY, MSN_CHATWND_W, ChatBackH, 0, 0, MSN_CHATWND_W, ChatBackH, Back, 255);
}

// The result is 1 whenever the title bar has a parent, whatever the window's WindowProc returns.
INT TellChatWnd(ZCWnd* TitleBar, INT ButtonID) {
    ZCWnd* Owner = TitleBar ? TitleBar->GetParentWnd() : nullptr;
    if (!Owner) return 0;
    Owner->WindowProc(WM_Q5_CONTROLNOTIFY, ButtonID, 0);
    return 1;
}

}  // namespace MsnUI
