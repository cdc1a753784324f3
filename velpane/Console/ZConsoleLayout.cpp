// The in-game root window's layout table and its UI-state lists (ZConsole.h). One row per
// hand-built game window, in creation order: the class it makes (a maker when the class is
// part of the module), its place in terms of the screen size W x H, its style word, save
// flags, title, anchor and sizes. ZCConsole::OnCreate walks it; nothing else decides where a
// game window starts.
#include "ZConsole.h"

#include <vector>

#include "ZButton.h"
#include "ZDialogBox.h"
#include "ZGaraDialogBox.h"
#include "ZXMLDebugWnd.h"

namespace {

// ---- Makers of the classes the module has ----------------------------------------------------

ZCWnd* ConsoleLayoutMakeWarningDialog() { return new ZCWarningDialogBox(); }
// Each call makes a new window, so the two Gara dialog rows that name this maker each get a window
// of their own.
ZCWnd* ConsoleLayoutMakeGaraDialog() { return new ZCGaraDialogBox(); }
// Used only by the XML debug row; like the other makers here it takes no arguments, so its row
// alone decides where the window goes.
ZCWnd* ConsoleLayoutMakeXMLDebug() { return new ZCXMLDebugWnd(); }
// The notice buttons blink every 500 ms; kind 0 tutorial, 1 quest, 2 mail.
ZCWnd* ConsoleLayoutMakeTutorialButton() {
    // The three notice buttons differ only in their kind and their texture set; each set is the
    // plain, "_down" and "_light" picture of one button.
    return new ZCEffectButton(0, TEXT("Q5UI_vd3.ConsoleBtn.TutorialBtn"), TEXT("Q5UI_vd3.ConsoleBtn.TutorialBtn_down"),
                              TEXT("Q5UI_vd3.ConsoleBtn.TutorialBtn_light"), 500, 0);
}
// Kind 1, with the quest button's textures; it is placed 37 px to the right of the tutorial
// button.
ZCWnd* ConsoleLayoutMakeQuestButton() {
    return new ZCEffectButton(1, TEXT("Q5UI_vd3.ConsoleBtn.QuestBtn"), TEXT("Q5UI_vd3.ConsoleBtn.QuestBtn_down"),
                              TEXT("Q5UI_vd3.ConsoleBtn.QuestBtn_light"), 500, 0);
}
// Kind 2, with the mail button's textures; it is the third button in the row at x 79.
ZCWnd* ConsoleLayoutMakeMailButton() {
    return new ZCEffectButton(2, TEXT("Q5UI_vd3.ConsoleBtn.MailBtn"), TEXT("Q5UI_vd3.ConsoleBtn.MailBtn_down"),
                              TEXT("Q5UI_vd3.ConsoleBtn.MailBtn_light"), 500, 0);
}

// ---- Makers registered by the game areas ---------------------------------------------------

FConsoleWndMakerRow* GConsoleFirstWndMaker = nullptr;

}  // namespace

// Registers a maker by pushing this row onto the head of a singly linked list. The head pointer is
// constant-initialised to null, so static rows in other files can register during dynamic
// initialisation. The list keeps `this`, so a row must outlive every lookup.
FConsoleWndMakerRow::FConsoleWndMakerRow(const TCHAR* InClassName, FConsoleWndMaker InMake)
    : ClassName(InClassName), Make(InMake), Next(GConsoleFirstWndMaker) {
    // Pushing at the head makes the most recent registration the first one FindConsoleWndMaker
    // meets. When two rows share a class name, the later-registered one wins. Registration order
    // across files is not fixed by the language.
    GConsoleFirstWndMaker = this;
}

// Walks the registered rows and compares class names with appStrcmp, newest first, and returns the
// first match's maker.
FConsoleWndMaker FindConsoleWndMaker(const TCHAR* ClassName) {
    // A null class name finds nothing instead of reaching appStrcmp.
    if (!ClassName) return nullptr;
    // The walk is linear; the list holds only the rows the game areas registered.
    for (const FConsoleWndMakerRow* R = GConsoleFirstWndMaker; R; R = R->Next)
        if (appStrcmp(R->ClassName, ClassName) == 0) return R->Make;
    // An unregistered name gives null, the same value a layout row uses when it has no maker of
    // its own.
    return nullptr;
}

namespace {

// ---- Row builders ------------------------------------------------------------------------------

// A constant length, a share of the screen plus an offset.
constexpr FConsoleScreenExpr K(FLOAT Offset) { return {0.f, Offset}; }
// A length of half the screen plus the offset. Half(-252) on a 768-high screen is 384 - 252 = 132.
constexpr FConsoleScreenExpr Half(FLOAT Offset) { return {0.5f, Offset}; }
// A length of the whole screen plus the offset. Full(-302) on a 1024-wide screen is 722.
constexpr FConsoleScreenExpr Full(FLOAT Offset) { return {1.f, Offset}; }

// Wraps one FConsoleWndRow. Each setter assigns its fields and returns *this, so calls chain, and
// a later call to the same setter overwrites an earlier one.
struct FConsoleRowBuilder {
    FConsoleWndRow R;

    // Starts every row with only its id, class, maker and style filled. It has no position until
    // At is called, no anchor (AT_None) and no special handling (CROW_None).
    FConsoleRowBuilder(EConsoleWndID Id, const TCHAR* Class, FConsoleWndMaker Make, DWORD Style) {
        // The brace list is positional, so its order must follow FConsoleWndRow's declaration
        // field for field.
        R = FConsoleWndRow{Id, Class, Make, 0, {}, {}, {}, {}, 0, SPX_Left, SPY_Top, Style, 0, 0, -1,
                           AT_None, 0, 0, 0, 0, -1.f, 0.f, 0, 0, CROW_None};
    }
    // SetPosition (x, y, w, h, keep-anchor 1, kinds).
    FConsoleRowBuilder& At(FConsoleScreenExpr X, FConsoleScreenExpr Y, FConsoleScreenExpr W, FConsoleScreenExpr H,
                           INT KindX, INT KindY, UBOOL bKeep = 1) {
        // Only rows passed through At get bHasPosition set. Rows such as the log-in server list,
        // the lobby and the XML debug window are placed by anchor, size or Rel alone.
        R.bHasPosition = 1;
        // The four expressions are stored unevaluated. The screen size is applied to them later,
        // so the same row fits any resolution.
        R.X = X, R.Y = Y, R.Width = W, R.Height = H;
        // bKeep defaults to 1. The zone title and the test HTML viewer pass 0.
        R.KindX = KindX, R.KindY = KindY, R.bKeepAnchor = bKeep;
        return *this;
    }
    // With no arguments, the position is saved and the size is not. The chat row's Saved(0, 1)
    // saves only the size. The private-buy row's Saved(0, 0) undoes the Saved() that RightPage
    // already applied.
    FConsoleRowBuilder& Saved(INT Position = 1, INT Size = 0) {
        R.SavePosition = Position, R.SaveSize = Size;
        return *this;
    }
    // Takes a number rather than text. Several Olympiad and hero-tower rows share 2, and the three
    // recipe right pages share 663.
    FConsoleRowBuilder& Title(INT Index) {
        R.Title = Index;
        return *this;
    }
    // The offsets default to 0. The log-in function box uses (-34, -62) from the bottom-right
    // corner, and the second Gara dialog uses (347, 0) from the bottom-left.
    FConsoleRowBuilder& Anchor(INT Point, INT X = 0, INT Y = 0) {
        R.AnchorPoint = Point, R.AnchorX = X, R.AnchorY = Y;
        return *this;
    }
    // A fixed size, used by rows that have no At: the server list is 316 x 542 and the XML debug
    // window 1000 x 300.
    FConsoleRowBuilder& Size(INT W, INT H) {
        R.SizeW = W, R.SizeH = H;
        return *this;
    }
    // Width and height as a share of the screen plus an offset. Rel(1, 1, 0, -52) gives the lobby
    // the full width and a height 52 px short, which matches the 52-high message line at the
    // bottom.
    FConsoleRowBuilder& Rel(FLOAT W, FLOAT H, INT OffsetW, INT OffsetH) {
        R.RelW = W, R.RelH = H, R.RelOffsetW = OffsetW, R.RelOffsetH = OffsetH;
        return *this;
    }
    // One CROW_ tag per row; a second call would replace the first.
    FConsoleRowBuilder& Special(INT S) {
        R.Special = S;
        return *this;
    }
    // Lets each builder in the braced list below convert to a plain row, which the vector copies.
    operator FConsoleWndRow() const { return R; }
};
using Row = FConsoleRowBuilder;

// The page groups: the left page, the right pages and the manor frame sit at the same place.
Row LeftPage(EConsoleWndID Id, const TCHAR* Class, DWORD Style, INT W = 256, INT H = 401) {
    // The left page group: x 0, y half the screen minus 252, 256 x 401 unless a caller widens it,
    // and a saved position. On a 768-high screen the top is at 132.
    return Row(Id, Class, nullptr, Style).At(K(0), Half(-252), K((FLOAT)W), K((FLOAT)H), SPX_Left, SPY_Middle).Saved();
}
Row RightPage(EConsoleWndID Id, const TCHAR* Class, DWORD Style, INT H = 401) {
    // The right page sits 302 px left of the right edge. At 1024 wide it spans x 722 to 978. Only
    // the height varies; the trade window uses 471.
    return Row(Id, Class, nullptr, Style).At(Full(-302), Half(-252), K(256), K((FLOAT)H), SPX_Right, SPY_Middle).Saved();
}
Row SecondRightPage(EConsoleWndID Id, const TCHAR* Class, DWORD Style) {
    // 256 px further left than RightPage. Its right edge (-558 + 256 = -302) meets the right
    // page's left edge, so the two stand side by side.
    return Row(Id, Class, nullptr, Style).At(Full(-558), Half(-252), K(256), K(401), SPX_Right, SPY_Middle).Saved();
}
Row LogInPage(EConsoleWndID Id, const TCHAR* Class) {
    // A centred 546 x 425 box. Half(-273) is half of 546, and Half(-212) is half of 425 rounded
    // down, so the box sits in the middle of the screen.
    return Row(Id, Class, nullptr, 0x6204000)
        .At(Half(-273), Half(-212), K(546), K(425), SPX_Center, SPY_Center)
        .Anchor(AT_CenterCenter);
}
Row FullScreen(EConsoleWndID Id, const TCHAR* Class, DWORD Style) {
    // Origin at 0,0 with Full(0) width and height, so the window always covers the whole screen at
    // the current size.
    return Row(Id, Class, nullptr, Style).At(K(0), K(0), Full(0), Full(0), SPX_Left, SPY_Top);
}
Row ManorFrame(EConsoleWndID Id, const TCHAR* Class, INT Title) {
    // A centred 600 x 326 frame (Half(-300), Half(-163)) with a saved position. The manor windows
    // and the hero tower share it, and only their title differs.
    return Row(Id, Class, nullptr, 0x1).At(Half(-300), Half(-163), K(600), K(326), SPX_Center, SPY_Center).Saved().Title(Title);
}
Row Placed(EConsoleWndID Id, const TCHAR* Class, DWORD Style, FConsoleScreenExpr X, FConsoleScreenExpr Y, INT W, INT H,
           INT KindX, INT KindY) {
    // Like At, but with a fixed width and height wrapped in K, so only the position follows the
    // screen.
    return Row(Id, Class, nullptr, Style).At(X, Y, K((FLOAT)W), K((FLOAT)H), KindX, KindY);
}

// Builds the table in creation order. A row's place in the list is independent of its Id, since
// lookups match by Id. Three rows share the ZCNPCHtmlViewer class and two share
// ZCOlympiadPlayerWnd, so windows are told apart only by their Id.
std::vector<FConsoleWndRow> BuildConsoleRows() {
    // Some rows overlap on purpose in the code's numbers. The pet and summoned status bars both
    // sit at (0, 76), as do the pet and summoned windows at (172, 76). The notice buttons at x 5,
    // 42 and 79 are 32 wide with 5 px between them.
    return {
        // Log-on: the box is 128 high where the one-time password is offered (ZCConsole picks).
        Placed(CWND_Auth, TEXT("ZCAuthWnd"), 0x6004000, Half(-128), Half(-64), 256, 128, SPX_Center, SPY_Center)
            .Title(149).Anchor(AT_CenterCenter).Special(CROW_AuthBox),
        Placed(CWND_LoginFunction, TEXT("ZCLoginFunctionWnd"), 0x6000000, Full(-154), Full(-200), 120, 138, SPX_Right, SPY_Bottom)
            .Anchor(AT_BottomRight, -34, -62),
        LogInPage(CWND_Warning, TEXT("ZCWarningWnd")).Title(538),
        Row(CWND_WarningDialog, TEXT("ZCWarningDialogBox"), &ConsoleLayoutMakeWarningDialog, 0)
            .At(Half(-128), Half(-54), K(256), K(108), SPX_Center, SPY_Center),
        LogInPage(CWND_Eula, TEXT("ZCEulaWnd")).Title(598),
        LogInPage(CWND_Announce, TEXT("ZCAnnounceWnd")),
        Row(CWND_LoginServer, TEXT("ZCLoginServerWnd"), nullptr, 0x4000000).Anchor(AT_CenterCenter).Size(316, 542),
        Row(CWND_Message, TEXT("ZCMessageWnd"), nullptr, 0x6000000)
            .At(K(0), Full(-52), Full(0), K(52), SPX_Center, SPY_Bottom)
            .Special(CROW_MessageLine).Anchor(AT_BottomCenter).Rel(1.f, 0.f, 0, 52),
        Row(CWND_Lobby, TEXT("ZCLobbyWnd"), nullptr, 0x6000008).Anchor(AT_TopLeft).Rel(1.f, 1.f, 0, -52),
        Row(CWND_PawnCreate, TEXT("ZCPawnCreateWnd"), nullptr, 0x6000000).Anchor(AT_TopLeft).Rel(1.f, 1.f, 0, -52),
        Row(CWND_Credit, TEXT("ZCCreditWnd"), nullptr, 0x6200000).Anchor(AT_TopLeft).Rel(1.f, 1.f, 0, 0),
        Placed(CWND_Petition, TEXT("ZCPetitionWnd"), 0x2001, K(106), Half(-192), 310, 412, SPX_Left, SPY_Middle).Title(470),
        Placed(CWND_PetitionFeedBack, TEXT("ZCPetitionFeedBackWnd"), 0x1, Full(-256), Full(-401), 256, 401, SPX_Right, SPY_Bottom)
            .Title(848),
        Placed(CWND_FishViewport, TEXT("ZCFishViewportWnd"), 0x4001, K(100), K(100), 256, 276, SPX_Left, SPY_Top).Title(1112),
        FullScreen(CWND_ReplayLogo, TEXT("ZCReplayLogoWnd"), 0x6000009),
        Placed(CWND_ReplayList, TEXT("ZCReplayListWnd"), 0x6000001, Half(-158), Half(-175), 316, 350, SPX_Left, SPY_Top),
        FullScreen(CWND_ReplayMenu, TEXT("ZCReplayMenuWnd"), 0x6004001),
        FullScreen(CWND_ReplayPlay, TEXT("ZCReplayPlayWnd"), 0x6004009),
        FullScreen(CWND_BenchMarkResult, TEXT("ZCBenchMarkResultWnd"), 0x6004001),
        // The zone title keeps its own size and does not follow the screen.
        Row(CWND_ZoneTitle, TEXT("ZCZoneTitleWnd"), nullptr, 0x2000009).At(K(0), K(0), K(0), K(0), SPX_Left, SPY_Top, 0),
        LeftPage(CWND_SSQMainBoard, TEXT("ZCSSQMainBoard"), 0x1001).Title(882),
        Placed(CWND_Calc, TEXT("ZCCalcWnd"), 0x1001, Half(-128.f), Half(-105.5f), 256, 211, SPX_Center, SPY_Center)
            .Saved().Title(669),
        Row(CWND_GMSnoopManager, TEXT("ZCGMSnoopManager"), nullptr, 0x5),
        LeftPage(CWND_GMPetition, TEXT("ZCGMPetitionWnd"), 0x1, 310, 412).Title(472),
        LeftPage(CWND_PetitionBegin, TEXT("ZCPetitionBeginWnd"), 0x1).Title(470),
        LeftPage(CWND_Empower, TEXT("ZCEmpowerWnd"), 0x1001).Title(668),
        LeftPage(CWND_NPCHtmlViewer, TEXT("ZCNPCHtmlViewer"), 0x1001, 310, 401).Title(444).Special(CROW_NPCBackTexture),
        LeftPage(CWND_ItemHtmlViewer, TEXT("ZCNPCHtmlViewer"), 0x1001, 310, 401).Title(444).Special(CROW_NPCBackTexture),
        Placed(CWND_Board, TEXT("ZCBoardWnd"), 0x3001, Half(-323), Half(-265), 646, 530, SPX_Center, SPY_Center)
            .Saved().Title(387),
        RightPage(CWND_Inventory, TEXT("ZCInventoryWnd"), 0x3001).Title(138),
        RightPage(CWND_ItemEnchant, TEXT("ZCItemEnchantWnd"), 0x5001),
        Placed(CWND_TargetStatus, TEXT("ZCTargetStatusWnd"), 0x2001021, Half(-86), K(0), 172, 46, SPX_Center, SPY_Top).Saved(),
        Placed(CWND_Party, TEXT("ZCPartyWnd"), 0x6001000, K(0), K(152), 172, 46, SPX_Left, SPY_Top).Saved(),
        Placed(CWND_PetStatus, TEXT("ZCPetStatusWnd"), 0x5001, K(0), K(76), 172, 46, SPX_Left, SPY_Top).Saved(),
        Placed(CWND_SummonedStatus, TEXT("ZCSummonedStatusWnd"), 0x5001, K(0), K(76), 172, 46, SPX_Left, SPY_Top).Saved(),
        Placed(CWND_Store, TEXT("ZCStoreWnd"), 0x1001, K(80), K(156), 256, 401, SPX_Left, SPY_Top).Saved().Title(131),
        LeftPage(CWND_Deliver, TEXT("ZCDeliverWnd"), 0x1001).Title(557),
        LeftPage(CWND_SelectDeliver, TEXT("ZCSelectDeliverWnd"), 0x1001, 256, 201).Title(558),
        LeftPage(CWND_Shop, TEXT("ZCShopWnd"), 0x1001).Title(136),
        LeftPage(CWND_ShopPreview, TEXT("ZCShopPreviewWnd"), 0x1001).Title(847),
        LeftPage(CWND_VIPShop, TEXT("ZCVIPShopWnd"), 0x1001, 512, 401).Title(136),
        RightPage(CWND_Trade, TEXT("ZCTradeWnd"), 0x1000, 471).Title(445),
        Placed(CWND_Menu, TEXT("ZCMenuWnd"), 0x6005001, Full(-173), Full(-46), 173, 46, SPX_Right, SPY_Bottom).Saved(),
        Placed(CWND_SystemMenu, TEXT("ZCSystemMenuWnd"), 0x3001, Full(-172), Full(-341), 172, 295, SPX_Right, SPY_Bottom)
            .Title(446),
        LeftPage(CWND_HelpHtmlViewer, TEXT("ZCNPCHtmlViewer"), 0x1001, 310, 311).Title(145).Special(CROW_HelpBackTexture),
        Row(CWND_GaraDialog1, TEXT("ZCGaraDialogBox"), &ConsoleLayoutMakeGaraDialog, 0x800020)
            .Special(CROW_GaraButtons1).Saved().Size(256, 108).Anchor(AT_CenterCenter),
        Row(CWND_GaraDialog2, TEXT("ZCGaraDialogBox"), &ConsoleLayoutMakeGaraDialog, 0x20)
            .Special(CROW_GaraButtons2).Saved().Anchor(AT_BottomLeft, 347, 0),
        LeftPage(CWND_MacroList, TEXT("ZCMacroListWnd"), 0x3020).Title(711),
        Placed(CWND_MacroInfo, TEXT("ZCMacroInfoWnd"), 0x1, K(20), Half(-172), 256, 161, SPX_Left, SPY_Middle).Saved().Title(657),
        LeftPage(CWND_MacroEdit, TEXT("ZCMacroEditWnd"), 0x3001).Title(711),
        LeftPage(CWND_Train, TEXT("ZCTrainWnd"), 0x1001),
        LeftPage(CWND_TownMap, TEXT("ZTownMapWnd"), 0x1001, 334, 354).Title(447),
        Placed(CWND_Observer, TEXT("ZCObserverWnd"), 0x2005001, Half(-51), K(0), 102, 32, SPX_Center, SPY_Top).Saved().Title(664),
        RightPage(CWND_PrivateShop, TEXT("ZCPrivateShopWnd"), 0x1001).Title(596),
        RightPage(CWND_PrivateBuy, TEXT("ZCPrivateBuyWnd"), 0x1001).Title(597).Saved(0, 0),
        Placed(CWND_TutorialViewer, TEXT("ZCTutorialViewerWnd"), 0x5001, Full(-330), K(20), 310, 401, SPX_Right, SPY_Top)
            .Saved().Title(448),
        Row(CWND_TutorialButton, TEXT("ZCEffectButton"), &ConsoleLayoutMakeTutorialButton, 0x2000001)
            .At(K(5), Full(-224), K(32), K(32), SPX_Left, SPY_Bottom),
        Row(CWND_QuestButton, TEXT("ZCEffectButton"), &ConsoleLayoutMakeQuestButton, 0x2000001)
            .At(K(42), Full(-224), K(32), K(32), SPX_Left, SPY_Bottom),
        Row(CWND_MailButton, TEXT("ZCEffectButton"), &ConsoleLayoutMakeMailButton, 0x2000001)
            .At(K(79), Full(-224), K(32), K(32), SPX_Left, SPY_Bottom),
        Placed(CWND_Radar, TEXT("ZCRadarWnd"), 0x7000009, Full(-102), K(0), 102, 102, SPX_Right, SPY_Top),
        Placed(CWND_Pet, TEXT("ZCPetWnd"), 0x3001, K(172), K(76), 256, 229, SPX_Left, SPY_Top).Saved().Title(494),
        Placed(CWND_Summoned, TEXT("ZCSummonedWnd"), 0x3001, K(172), K(76), 256, 201, SPX_Left, SPY_Top).Saved().Title(495),
        // Only the chat window's size is saved.
        Placed(CWND_Chat, TEXT("ZCChatWnd"), 0x6001009, K(0), Full(-187), 348, 187, SPX_Left, SPY_Bottom)
            .Saved(0, 1).Anchor(AT_BottomLeft),
        SecondRightPage(CWND_RecipeBook, TEXT("ZCRecipeBookWnd"), 0x1021).Title(663),
        SecondRightPage(CWND_RecipeTree, TEXT("ZCRecipeGaraTreeWnd"), 0x1001).Title(662),
        SecondRightPage(CWND_RecipeManufacture, TEXT("ZCRecipeManufactureWnd"), 0x1001).Title(663),
        RightPage(CWND_RecipeShop, TEXT("ZCRecipeShopWnd"), 0x1001).Title(663),
        RightPage(CWND_RecipeBuyList, TEXT("ZCRecipeBuyListWnd"), 0x1001).Title(663),
        RightPage(CWND_RecipeBuyManufacture, TEXT("ZCRecipeBuyManufactureWnd"), 0x1001).Title(663),
        LeftPage(CWND_HennaList, TEXT("ZCHennaListWnd"), 0x1001),
        LeftPage(CWND_HennaInfo, TEXT("ZCHennaInfoWnd"), 0x1001),
        Placed(CWND_Messenger, TEXT("MessengerWnd"), 0x3001, K(384), K(180), 256, 401, SPX_Left, SPY_Top).Saved().Title(999),
        LeftPage(CWND_ManorShop, TEXT("ZCManorShopWnd"), 0x1001).Title(738),
        Placed(CWND_GM, TEXT("ZCGMWnd"), 0x1, Full(-257), Full(-327), 256, 276, SPX_Right, SPY_Bottom).Saved(),
        Placed(CWND_GMInventory, TEXT("ZCGMInventoryWnd"), 0x1, Full(-201), K(100), 256, 401, SPX_Right, SPY_Top).Saved(),
        Placed(CWND_GMMagicSkill, TEXT("ZCGMMagicSkillWnd"), 0x1, Full(-209), K(100), 256, 355, SPX_Right, SPY_Middle).Saved(),
        Placed(CWND_GMDetailStatus, TEXT("ZCGMDetailStatusWnd"), 0x1, K(0), K(100), 256, 355, SPX_Left, SPY_Top).Saved(),
        Placed(CWND_GMQuest, TEXT("ZCGMQuestWnd"), 0x21, Full(-209), K(100), 256, 355, SPX_Right, SPY_Top).Saved(),
        Placed(CWND_GMStore, TEXT("ZCGMStoreWnd"), 0x21, Full(-209), K(100), 256, 401, SPX_Right, SPY_Top).Saved(),
        Placed(CWND_GMAction, TEXT("ZCGMActionWnd"), 0x1, Full(-209), K(100), 256, 355, SPX_Right, SPY_Top).Saved(),
        // Placed like a left page, kept from the right edge.
        Row(CWND_SiegeInfo, TEXT("ZCSiegeInfoMainWnd"), nullptr, 0x1001)
            .At(K(0), Half(-252), K(256), K(401), SPX_Right, SPY_Middle).Saved().Title(593),
        Placed(CWND_XMasSeal, TEXT("ZCXMasSealWnd"), 0x1001, Half(-167), Half(-178), 334, 354, SPX_Left, SPY_Top).Saved().Title(2),
        Placed(CWND_BroadcastGM, TEXT("ZCBroadcastGMWnd"), 0x2001, Half(-350), Half(-250), 700, 500, SPX_Center, SPY_Center)
            .Saved().Title(1104),
        Placed(CWND_BroadcastGMFence, TEXT("ZCBroadcastGMFenceWnd"), 0x1, Half(-250), Half(-150), 500, 170, SPX_Right,
               SPY_Center)
            .Saved().Title(1105),
        FullScreen(CWND_BroadcastObserver, TEXT("ZCBroadcastObserverWnd"), 0x4000008).Saved().Title(1106),
        // Placed by the current UI state (ZCConsole picks).
        Placed(CWND_BroadcastGMMsg, TEXT("ZCBroadcastObserverGMMsgWnd"), 0x9, Half(-360), Half(100), 720, 88, SPX_Center,
               SPY_Middle)
            .Special(CROW_GMMsgBanner),
        Placed(CWND_BroadcastSpecialMsg, TEXT("ZCBroadcastObserverSpecialMsgWnd"), 0x9, Half(-360), K(390), 720, 320,
               SPX_Center, SPY_Top),
        LeftPage(CWND_QuestList, TEXT("ZCQuestListInfoWnd"), 0x1021, 600, 326).Title(1204),
        ManorFrame(CWND_ManorInfo, TEXT("ZCManorInfoWnd"), 738),
        ManorFrame(CWND_ManorSeedSetting, TEXT("ZCManorSeedInfoSettingWnd"), 1136),
        ManorFrame(CWND_ManorCropSetting, TEXT("ZCManorCropInfoSettingWnd"), 1145),
        ManorFrame(CWND_ManorCropSell, TEXT("ZCManorCropSellWnd"), 1152),
        Placed(CWND_ManorCropSellChange, TEXT("ZCManorCropSellChangeWnd"), 0x1, Half(-168), Half(-153), 336, 306, SPX_Center,
               SPY_Center)
            .Saved().Title(1152),
        Placed(CWND_ManorSeedChange, TEXT("ZCManorSeedInfoChangeWnd"), 0x1, Half(-128), Half(-100), 256, 201, SPX_Center,
               SPY_Center)
            .Saved().Title(1136),
        Placed(CWND_ManorCropChange, TEXT("ZCManorCropInfoChangeWnd"), 0x1, Half(-128), Half(-100), 256, 201, SPX_Center,
               SPY_Center)
            .Saved().Title(1145),
        Placed(CWND_CommandChannel, TEXT("ZCCommandChannelWnd"), 0x4001, K(200), K(200), 348, 187, SPX_Left, SPY_Top).Saved(),
        ManorFrame(CWND_HeroTower, TEXT("ZCHeroTowerWnd"), 1222),
        Placed(CWND_HeroTowerContent, TEXT("ZCHeroTowerContentWnd"), 0x1, Half(-155), Half(-200), 310, 401, SPX_Center,
               SPY_Center)
            .Saved().Title(2),
        Placed(CWND_OlympiadControl, TEXT("ZCOlympiadControlWnd"), 0x6005000, Half(-38), K(0), 102, 56, SPX_Center, SPY_Top)
            .Saved().Title(2),
        Placed(CWND_OlympiadPlayer1, TEXT("ZCOlympiadPlayerWnd"), 0x6005000, K(0), K(0), 348, 46, SPX_Left, SPY_Top)
            .Saved().Title(2),
        Placed(CWND_OlympiadPlayer2, TEXT("ZCOlympiadPlayerWnd"), 0x6005000, Full(-348), K(0), 348, 46, SPX_Right, SPY_Top)
            .Saved().Title(2),
        Placed(CWND_OlympiadEffects1, TEXT("ZCAbnormalStatusWnd"), 0x6005020, K(0), K(47), 252, 50, SPX_Left, SPY_Top)
            .Saved().Title(2),
        Placed(CWND_OlympiadEffects2, TEXT("ZCAbnormalStatusWnd"), 0x6005020, Full(-348), K(47), 252, 50, SPX_Right, SPY_Top)
            .Saved().Title(2),
        Placed(CWND_OlympiadTarget, TEXT("ZCOlympiadTargetWnd"), 0x5001, K(0), K(152), 172, 46, SPX_Left, SPY_Top)
            .Saved().Title(2),
        // Centred once, then free: the anchor is cleared and the place stays.
        Row(CWND_XMLDebug, TEXT("ZCXMLDebugWnd"), &ConsoleLayoutMakeXMLDebug, 0x10A1)
            .Title(1).Size(1000, 300).Anchor(AT_CenterCenter).Special(CROW_ClearAnchor),
        Placed(CWND_PCCafeEvent, TEXT("ZCPCCafeEventWnd"), 0x2004005, Full(-105), K(100), 83, 55, SPX_Right, SPY_Top),
        Placed(CWND_RestartMenu, TEXT("ZCRestartMenuWnd"), 0x1, Half(-64), Half(-64), 128, 128, SPX_Center, SPY_Center)
            .Special(CROW_NotConsoleOnly),
        Row(CWND_TestHtmlViewer, TEXT("ZCTestHtmlViewer"), nullptr, 0x22)
            .At(Half(0), Half(0), K(208), K(412), SPX_Left, SPY_Top, 0)
            .Special(CROW_TestHtmlOnly),
    };
}

// The table is built on the first call rather than at static initialisation, so callers from other
// files' initialisers still get a full table. C++11 makes that first build thread-safe, and the
// vector is never changed afterwards.
const std::vector<FConsoleWndRow>& ConsoleRows() {
    static const std::vector<FConsoleWndRow> Rows = BuildConsoleRows();
    return Rows;
}

// ---- The UI states' lists ----------------------------------------------------------------------

const EConsoleWndID GLoginStateWnds[] = {CWND_CountryLogo, CWND_CountryMiniLogo, CWND_LoginFunction, CWND_Auth,
                                         CWND_Message,     CWND_GaraDialog1,     CWND_WarningDialog,  CWND_HelpHtmlViewer};
// This list, the next three and the log-in list all keep the two country logos and, except the
// EULA list's neighbours, the message line. Each swaps in the one page that state is about.
const EConsoleWndID GEulaStateWnds[] = {CWND_CountryLogo, CWND_CountryMiniLogo, CWND_Eula, CWND_Message};
const EConsoleWndID GChinaWarnStateWnds[] = {CWND_CountryLogo, CWND_CountryMiniLogo, CWND_Announce, CWND_Message};
const EConsoleWndID GServerListStateWnds[] = {CWND_CountryLogo, CWND_CountryMiniLogo, CWND_LoginServer, CWND_Message};
const EConsoleWndID GReplaySelectStateWnds[] = {CWND_CountryLogo, CWND_CountryMiniLogo, CWND_ReplayList, CWND_Message};
// The warning page on its own, with no logos or message line.
const EConsoleWndID GWarnMsgStateWnds[] = {CWND_Warning};
const EConsoleWndID GCreditStateWnds[] = {CWND_Credit};
// Character selection keeps the message line and both dialog boxes beside the lobby.
const EConsoleWndID GCharacterSelectStateWnds[] = {CWND_Lobby, CWND_Message, CWND_GaraDialog1, CWND_WarningDialog};
const EConsoleWndID GCharacterCreateStateWnds[] = {CWND_PawnCreate};
// Loading shows no page of its own, only the two dialog boxes.
const EConsoleWndID GLoadingStateWnds[] = {CWND_GaraDialog1, CWND_WarningDialog};
const EConsoleWndID GReplayStateWnds[] = {CWND_ReplayLogo};
// The benchmark states each show one full-screen window from the replay group.
const EConsoleWndID GBenchMarkMenuStateWnds[] = {CWND_ReplayMenu};
const EConsoleWndID GBenchMarkPlayStateWnds[] = {CWND_ReplayPlay};
const EConsoleWndID GBenchMarkResultStateWnds[] = {CWND_BenchMarkResult};
// The observer's control bar, both players' bars and both effect bars: the same five windows whose
// rows carry the 0x6005000 style.
const EConsoleWndID GOlympiadObserverStateWnds[] = {CWND_OlympiadControl, CWND_OlympiadPlayer1, CWND_OlympiadPlayer2,
                                                    CWND_OlympiadEffects1, CWND_OlympiadEffects2};
const EConsoleWndID GBroadcastObserverStateWnds[] = {CWND_BroadcastObserver};
// Every window the game itself can show. The Gara and warning dialogs and the help viewer also
// appear in earlier lists, so one window can belong to several states.
const EConsoleWndID GGamingStateWnds[] = {
    CWND_OlympiadTarget,  CWND_FishViewport,     CWND_GaraDialog1,     CWND_WarningDialog,     CWND_Petition,
    CWND_PetitionFeedBack, CWND_Calc,            CWND_Empower,         CWND_Chat,              CWND_NPCHtmlViewer,
    CWND_ItemHtmlViewer,  CWND_HelpHtmlViewer,   CWND_GMPetition,      CWND_PetitionBegin,     CWND_Party,
    CWND_PetStatus,       CWND_SummonedStatus,   CWND_Inventory,       CWND_TargetStatus,      CWND_Store,
    CWND_Shop,            CWND_ShopPreview,      CWND_ManorShop,       CWND_VIPShop,           CWND_Menu,
    CWND_SystemMenu,      CWND_Trade,            CWND_MacroList,       CWND_MacroEdit,         CWND_MacroInfo,
    CWND_Train,           CWND_Board,            CWND_TutorialViewer,  CWND_TutorialButton,    CWND_QuestButton,
    CWND_MailButton,      CWND_Pet,              CWND_Summoned,        CWND_Radar,             CWND_SiegeInfo,
    CWND_RecipeBook,      CWND_RecipeTree,       CWND_RecipeManufacture, CWND_RecipeShop,      CWND_RecipeBuyList,
    CWND_RecipeBuyManufacture, CWND_HennaList,   CWND_HennaInfo,       CWND_Messenger,         CWND_GM,
    CWND_GMInventory,     CWND_GMMagicSkill,     CWND_GMDetailStatus,  CWND_GMQuest,           CWND_GMStore,
    CWND_GMAction,        CWND_BroadcastGM,      CWND_BroadcastGMFence, CWND_ManorInfo,        CWND_ManorSeedSetting,
    CWND_ManorCropSetting, CWND_ManorCropSell,   CWND_ManorCropSellChange, CWND_ManorSeedChange, CWND_ManorCropChange,
    CWND_HeroTower,       CWND_HeroTowerContent, CWND_PrivateShop,     CWND_PrivateBuy,        CWND_Deliver,
    CWND_SelectDeliver,   CWND_TestHtmlViewer,   CWND_GaraDialog2,     CWND_GMSnoopManager,    CWND_TownMap,
    CWND_Observer,        CWND_XMasSeal,         CWND_ZoneTitle,       CWND_SSQMainBoard,      CWND_QuestList,
    CWND_CommandChannel,  CWND_ItemEnchant,      CWND_RestartMenu,     CWND_PCCafeEvent,
};

// Counts the array's elements with sizeof, so the count follows the array. It must therefore be
// given a real array, not a pointer.
#define CONSOLE_STATE_LIST(Name, Array, bAtCreation) {TEXT(Name), Array, (INT)(sizeof(Array) / sizeof(Array[0])), bAtCreation}
// Seventeen state lists. Each pairs a state's name with its windows, and the last value says
// whether windows are filed as they are made.
const FConsoleStateList GConsoleStateLists[] = {
    CONSOLE_STATE_LIST("LoginState", GLoginStateWnds, 0),
    CONSOLE_STATE_LIST("EulaMsgState", GEulaStateWnds, 0),
    CONSOLE_STATE_LIST("ChinaWarnMsgState", GChinaWarnStateWnds, 0),
    CONSOLE_STATE_LIST("ServerListState", GServerListStateWnds, 0),
    CONSOLE_STATE_LIST("ReplaySelectState", GReplaySelectStateWnds, 0),
    CONSOLE_STATE_LIST("WarnMsgState", GWarnMsgStateWnds, 0),
    CONSOLE_STATE_LIST("CreditState", GCreditStateWnds, 0),
    CONSOLE_STATE_LIST("CharacterSelectState", GCharacterSelectStateWnds, 0),
    CONSOLE_STATE_LIST("CharacterCreateState", GCharacterCreateStateWnds, 0),
    CONSOLE_STATE_LIST("LoadingState", GLoadingStateWnds, 0),
    CONSOLE_STATE_LIST("ReplayState", GReplayStateWnds, 0),
    CONSOLE_STATE_LIST("BenchMarkMenuState", GBenchMarkMenuStateWnds, 0),
    CONSOLE_STATE_LIST("BenchMarkPlayState", GBenchMarkPlayStateWnds, 0),
    CONSOLE_STATE_LIST("BenchMarkResultState", GBenchMarkResultStateWnds, 0),
    // The observers' windows are filed as they are made.
    CONSOLE_STATE_LIST("OlympiadObserverState", GOlympiadObserverStateWnds, 1),
    CONSOLE_STATE_LIST("BroadcastObserverState", GBroadcastObserverStateWnds, 1),
    CONSOLE_STATE_LIST("GamingState", GGamingStateWnds, 0),
};
#undef CONSOLE_STATE_LIST

}  // namespace

// The pointer and the count below come from the same static vector, so they stay valid and in step
// for the program's life.
const FConsoleWndRow* GetConsoleWndRows() { return ConsoleRows().data(); }
// The count comes from the vector's size, so it changes only when BuildConsoleRows changes.
INT GetConsoleWndRowCount() { return (INT)ConsoleRows().size(); }

// A linear search by Id. The first row with that Id wins, and an Id with no row gives null.
const FConsoleWndRow* FindConsoleWndRow(INT Id) {
    for (const FConsoleWndRow& Row : ConsoleRows())
        if (Row.Id == Id) return &Row;
    return nullptr;
}

// The pointer stays valid for the program's life; GetConsoleStateListCount gives its length.
const FConsoleStateList* GetConsoleStateLists() { return GConsoleStateLists; }
// Computed from the array with sizeof, so it is 17 as long as the table is not changed.
INT GetConsoleStateListCount() { return (INT)(sizeof(GConsoleStateLists) / sizeof(GConsoleStateLists[0])); }
