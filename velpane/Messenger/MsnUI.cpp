// What the messenger's windows share (MsnUI.h).
#include "MsnUI.h"

#include "EngineGlobals.h"
#include "GameData.h"
#include "MsnUtil.h"
#include "UnRandom.h"
#include "ZConsole.h"
#include "ZConsoleWindow.h"
#include "ZWnd.h"

namespace {

// One presence word and its icon in each table (null: none).
struct FMsnStatusIconRow {
    const TCHAR* Status;
    const TCHAR* Tree;
    const TCHAR* List;
    const TCHAR* Invite;
};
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

constexpr INT MsnChatPlaceX = 200, MsnChatPlaceSpreadX = 200;
constexpr INT MsnChatPlaceY = 150, MsnChatPlaceSpreadY = 150;

}  // namespace

namespace MsnUI {

FString SystemString(INT Index) {
    const TCHAR* Text = GQ5GameData.GetSystemString(Index);
    return Text ? FString(Text) : FString();
}

FString SystemMessage(INT Index) {
    const FQ5SystemMsg* Msg = GQ5GameData.GetSystemMsg(Index);
    return Msg ? Msg->Text : FString();
}

FString WithName(const FString& Template, const FString& Name, UBOOL bPrefix) {
    if (Template.InStr(TEXT("$s1")) == INDEX_NONE) return bPrefix ? Name + Template : Template;
    FString Out = Template;
    Util::ReplaceString(Out, TEXT("$s1"), Name);
    return Out;
}

const TCHAR* StatusIconName(const FString& Status, INT IconSet) {
    for (const FMsnStatusIconRow& Row : GMsnStatusIcons)
        if (Status.ExactEquals(Row.Status))
            return IconSet == MSNICONS_Tree ? Row.Tree : IconSet == MSNICONS_List ? Row.List : Row.Invite;
    return nullptr;
}

UTexture* LoadNamedTexture(const TCHAR* Name) { return Name ? ZCObject::LoadTexture(Name, 1) : nullptr; }

ZConsoleWnd* Console() { return dynamic_cast<ZConsoleWnd*>(GConsoleServices); }

INT ScreenWidth() { return GTOVScreenX; }
INT ScreenHeight() { return GTOVScreenY; }

void NewChatWndPlace(INT& X, INT& Y) {
    X = MsnChatPlaceX + appRand() % MsnChatPlaceSpreadX;
    Y = MsnChatPlaceY + appRand() % MsnChatPlaceSpreadY;
}

FString CutAtCharacter(const FString& Text, INT MaxUnits) {
    if (MaxUnits < 0) MaxUnits = 0;
    if (Text.Len() <= MaxUnits) return Text;
    INT Keep = MaxUnits;
    // A high surrogate whose low half would be cut off goes too.
    if (Keep > 0 && Text[Keep - 1] >= 0xD800 && Text[Keep - 1] <= 0xDBFF) Keep--;
    return Text.Left(Keep);
}

ZCWnd* PopupParent(ZCWnd* From) {
    if (!From) return nullptr;
    ZConsoleWnd* C = Console();
    ZCWnd* Root = C ? C->GetInGameConsole() : nullptr;
    if (Root && (From == Root || From->IsChildOf(Root))) return Root;
    ZCWnd* Top = From;
    while (ZCWnd* Parent = Top->GetParentWnd()) Top = Parent;
    return Top;
}

}  // namespace MsnUI
