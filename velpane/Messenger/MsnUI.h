// What the messenger's windows share: their colours, the numbered texts of the game data
// they show, the status icons by presence word, the timers and control ids that cross one
// window, and a few helpers (game-data texts with "$s1", the screen size, the place of a new
// conversation window, cutting a text on a character boundary).
//
// The windows (one file per family):
//   MsnTree.h         the contact tree                  MsnSignInPanels.h  sign-in, progress, version
//   MsnWnd.h          the contact panel and its         MsnStatusWnd.h     status menu and options
//                     conversation routing              MsnAlarmWnd.h      the pop-up notice
//   MsnChatBox.h      conversation list controls        MsnDialogs.h       the nine dialogs
//   MsnChatWnd.h      the conversation window           MsnInviteWnd.h     the invite window
//   MsnTaskWnd.h      the conversation strip            MessengerWnd.h     the frame with its two tabs
//   Q5FriendWnd.h     the game's own friend list        Q5ChatWnd.h        its conversations and strip
#pragma once

#include "Core.h"

class ZCEditBox;
class ZCGDevice;
class ZCListBox;
class ZCWnd;
class ZConsoleWnd;
class UTexture;

// Colours of the messenger's texts and lines (0xAARRGGBB).
enum : DWORD {
    MSNCOLOR_Text = 0xffdcdcdc,         // ordinary text
    MSNCOLOR_Header = 0xff929292,       // the sender line above a message
    MSNCOLOR_Join = 0xff8cb48c,         // joins and the in-game notice
    MSNCOLOR_Leave = 0xffe37171,        // departures and undelivered lines
    MSNCOLOR_OwnStatus = 0xffb09b79,    // the panel's own-status label
    MSNCOLOR_Greyed = 0xff7e7e7e,       // a disabled menu row and the menu's rule
};

// The game data's system strings the messenger shows.
enum EMsnString {
    MSNSTR_OK = 140,
    MSNSTR_Cancel = 141,
    MSNSTR_Remove = 425,
    MSNSTR_Add = 654,
    MSNSTR_AddGroup = 984,
    MSNSTR_RenameGroup = 985,
    MSNSTR_RemoveGroup = 986,
    MSNSTR_LoginAlarm = 987,
    MSNSTR_MessageAlarm = 988,
    MSNSTR_NewEMailAlarm = 989,
    MSNSTR_SoundAlarm = 990,
    MSNSTR_DontDisturb = 991,
    MSNSTR_HideAll = 992,
    MSNSTR_Block = 993,
    MSNSTR_MoveGroup = 994,
    MSNSTR_Version = 995,
    MSNSTR_MessengerTab = 996,
    MSNSTR_GameFriendTab = 997,
    MSNSTR_SignOut = 998,
    MSNSTR_Messenger = 999,
    MSNSTR_Options = 1001,
    MSNSTR_ChatTitleSuffix = 1002,
    MSNSTR_SignInHeading = 1003,
    MSNSTR_AccountLabel = 1004,
    MSNSTR_PasswordLabel = 1005,
    MSNSTR_OnlineGroup = 1006,
    MSNSTR_OfflineGroup = 1007,
    MSNSTR_Back = 1008,
    MSNSTR_NameHeading = 1009,
    MSNSTR_GroupHeading = 1010,
    MSNSTR_SwitchHeading = 1011,
    MSNSTR_Participants = 1012,
    MSNSTR_PeopleSuffix = 1013,
    MSNSTR_Invite = 1014,
    MSNSTR_Online = 1015,
    MSNSTR_Busy = 1016,
    MSNSTR_BeRightBack = 1017,
    MSNSTR_Away = 1018,
    MSNSTR_OnThePhone = 1019,
    MSNSTR_OutToLunch = 1020,
    MSNSTR_AppearOffline = 1021,
    MSNSTR_SeveralTyping = 1025,
    MSNSTR_AllowContact = 1026,
    MSNSTR_BlockContact = 1027,
    MSNSTR_AddContactToo = 1028,
};

// The game data's system messages the messenger shows.
enum EMsnMessage {
    MSNMSG_Outdated = 1309,
    MSNMSG_VersionText1 = 1310,
    MSNMSG_VersionText2 = 1311,
    MSNMSG_VersionText3 = 1312,
    MSNMSG_InGameNotice = 1313,
    MSNMSG_AddContact = 1314,
    MSNMSG_RemoveContact = 1315,
    MSNMSG_RemoveAndBlock = 1316,
    MSNMSG_RemoveNote = 1317,
    MSNMSG_BlockWhom = 1318,
    MSNMSG_MoveWhom = 1319,
    MSNMSG_MoveToGroup = 1320,
    MSNMSG_NewGroup = 1321,
    MSNMSG_RenameGroupText = 1322,
    MSNMSG_RemoveGroupText = 1323,
    MSNMSG_SigningIn = 1324,
    MSNMSG_SignedInElsewhere = 1325,
    MSNMSG_Says = 1326,
    MSNMSG_Undelivered = 1327,
    MSNMSG_ServerBusy = 1341,
    MSNMSG_InvalidName = 1342,
    MSNMSG_SignInFailed = 1343,
    MSNMSG_NoConnection = 1344,
    MSNMSG_InviteText = 1345,
    MSNMSG_IsTyping = 1346,
    MSNMSG_InvitationRefused = 1347,
    MSNMSG_Joined = 1348,
    MSNMSG_Left = 1349,
    MSNMSG_OfflineConfirm = 1350,
    MSNMSG_ChooseContact = 1351,
    MSNMSG_AddedBy = 1352,
    MSNMSG_AddedByNote = 1353,
    MSNMSG_FriendNotFound = 1354,
    MSNMSG_FriendRefused = 1355,
    MSNMSG_FriendOffline = 1356,
    MSNMSG_FriendBlocked = 1357,
    MSNMSG_SigningOut = 1358,
    MSNMSG_ContactOnline = 1359,
    MSNMSG_NewEMail = 1360,
    MSNMSG_ServiceShutdown = 1361,
    MSNMSG_RemoveWhom = 1362,
    MSNMSG_GroupNotEmpty = 1366,
};

// Which table of status icons a window uses.
enum EMsnIconSet {
    MSNICONS_Tree,    // the contact tree: "FLN" and "HDN" both show the offline icon
    MSNICONS_List,    // conversation lists: "HDN" shows none
    MSNICONS_Invite,  // the invite window: only contacts one can invite have one
};

// Texture names.
#define MSN_ICON_ONLINE TEXT("Q5UI_VD3.Msn.msnicon1")
#define MSN_ICON_AWAY TEXT("Q5UI_VD3.Msn.msnicon2")
#define MSN_ICON_BUSY TEXT("Q5UI_VD3.Msn.msnicon3")
#define MSN_ICON_OFFLINE TEXT("Q5UI_VD3.Msn.msnicon4")
#define MSN_ICON_BLOCKED TEXT("Q5UI_VD3.Msn.msnicon5")
#define MSN_ICON_CONVERSATION TEXT("Q5UI_VD3.Msn.msnicon6")
#define MSN_ICON_LEFT TEXT("Q5UI_VD3.Msn.msnicon7")
#define MSN_BUTTON_NORMAL TEXT("Q5UI_VD3.Button.btn1_normal")
#define MSN_BUTTON_PUSHED TEXT("Q5UI_VD3.Button.btn1_normalon")
#define MSN_SMALLBUTTON_NORMAL TEXT("Q5UI_VD3.Button.SmallButton2")
#define MSN_SMALLBUTTON_PUSHED TEXT("Q5UI_VD3.Button.SmallButton2_down")

// Standard sizes.
enum {
    MSN_PANEL_W = 256,             // the two tab pages and the panels inside them
    MSN_PANEL_H = 353,
    MSN_CHATWND_W = 256,           // a conversation window
    MSN_CHATWND_H = 401,
    MSN_STRIP_W = 172,             // a conversation strip
    MSN_STRIP_H = 132,
    MSN_TITLEBAR_H = 20,
    // A conversation line may hold this many UTF-16 units (the list's work buffer less its
    // terminator); a longer received text is cut, on a character boundary.
    MSN_LINE_UNITS = 2047,
    // What the player may type into a conversation's edit box: as UTF-8 on the wire, with
    // the message headers, it stays within the service's 4,160-byte payload.
    MSN_TYPED_UNITS = 1000,
    // A conversation window's list of lines: the rows it keeps and shows.
    MSN_CHATLINES_MAX = 200,
    MSN_CHATLINES_SHOWN = 14,
};

namespace MsnUI {

// The game data's text of a system string or system message; "" when it has none.
FString SystemString(INT Index);
FString SystemMessage(INT Index);
// Template with every "$s1" replaced by Name; a template without "$s1" gets Name in front
// of it when bPrefix is set, and stays as it is otherwise.
FString WithName(const FString& Template, const FString& Name, UBOOL bPrefix);
// The status icon's texture name for a presence word in the set's table; null for none.
const TCHAR* StatusIconName(const FString& Status, INT IconSet);
// The texture of a name (with fallback), null for a null name.
UTexture* LoadNamedTexture(const TCHAR* Name);
// The console window while it runs (null otherwise).
ZConsoleWnd* Console();
// The screen, as the engine reports it (GTOVScreenX, GTOVScreenY).
INT ScreenWidth();
INT ScreenHeight();
// Where a new conversation window goes: (200 + r mod 200, 150 + r mod 150).
void NewChatWndPlace(INT& X, INT& Y);
// Text cut to at most MaxUnits UTF-16 units; a surrogate pair is never split.
FString CutAtCharacter(const FString& Text, INT MaxUnits);
// The window a messenger window registers its pop-ups, conversations and strips under: the
// console's in-game root window when From lies in it, else the top of From's own tree.
ZCWnd* PopupParent(ZCWnd* From);

// What the messenger's conversation window and the game friends' one have alike:
//   AddChatLines    the list of lines (made by the caller with MSN_CHATLINES_MAX and
//                   _SHOWN) in its place below the header, shown; null when refused
//   AddChatEditBox  the typing line at the bottom, holding at most MSN_TYPED_UNITS (a longer
//                   line would not fit one message of the service); null when refused
//   DrawChatBack    the back picture below the title bar (nothing without one)
//   TellChatWnd     a title-bar button handed to its window (a control notice with the
//                   button's id): the window decides what it means; 0 without a window
ZCListBox* AddChatLines(ZCWnd* Wnd, ZCListBox* Lines);
ZCEditBox* AddChatEditBox(ZCWnd* Wnd, INT ID);
void DrawChatBack(ZCGDevice* Device, UTexture* Back);
INT TellChatWnd(ZCWnd* TitleBar, INT ButtonID);

}  // namespace MsnUI
