// ZCDynamicLinker, ZCFileLinker, ZCActionLinker: the clickable areas of page links, and the
// checks a command link's line and a confirmation text go through (see ZDynamicLinker.h).
#include "ZDynamicLinker.h"

#include "GameData.h"
#include "UnCanvas.h"
#include "WinMessages.h"
#include "ZChatWnd.h"
#include "ZConsole.h"
#include "ZConsoleCmdParser.h"
#include "ZConsoleServices.h"
#include "ZDialogBox.h"
#include "ZGDevice.h"
#include "ZGaraDialogBox.h"

// ==== Command links ========================================================================

const TCHAR* const HTML_LINK_REFUSED_TEXT = TEXT("This link asked to send a chat line or a command; it was not sent.");

namespace {

// The colour of the refusal line in the chat (the system lines' grey-gold).
constexpr DWORD HtmlLinkRefusedColor = 0xFFB09B79u;

INT HtmlLinkRunInChatWnd(const TCHAR* Line, ZCWnd* Source) {
    (void)Source;
    ZCConsole* Root = GConsoleServices ? dynamic_cast<ZCConsole*>(GConsoleServices->GetInGameRootWnd()) : nullptr;
    ZCChatWnd* Chat = Root ? dynamic_cast<ZCChatWnd*>(Root->GetWnd(CWND_Chat)) : nullptr;
    if (!Chat) return 0;
    // The interpreter checks the line again for its source: a page may run numbered
    // commands only.
    const EChatLineResult Result = Chat->ExecuteLinkCommand(Line);
    return Result == CHATLINE_Ran || Result == CHATLINE_Sent ? 1 : 0;
}

FHtmlChatLineRunner GHtmlChatLineRunner = &HtmlLinkRunInChatWnd;

}  // namespace

INT HtmlJudgeLinkCommand(const TCHAR* Line) {
    guard(HtmlJudgeLinkCommand);
    if (!Line || !*Line) return HLCV_Empty;
    ZConsoleCmdParser Parser;
    const INT Kind = Parser.GetCommandType(Line);
    switch (Kind) {
    case CMDKIND_NoText: return HLCV_Empty;
    case CMDKIND_PlainChat: return HLCV_PlainChat;
    case FQ5GameData::COMMAND_Builder: return HLCV_Builder;
    case FQ5GameData::COMMAND_Client: return HLCV_Client;
    case FQ5GameData::COMMAND_Unknown: return HLCV_Unknown;
    default: return Kind >= 0 ? HLCV_Run : HLCV_Unknown;
    }
    unguard;
}

FHtmlChatLineRunner HtmlSetChatLineRunner(FHtmlChatLineRunner Runner) {
    FHtmlChatLineRunner Before = GHtmlChatLineRunner;
    GHtmlChatLineRunner = Runner ? Runner : &HtmlLinkRunInChatWnd;
    return Before;
}

INT HtmlRunLinkCommand(const TCHAR* Line, ZCWnd* Source) {
    guard(HtmlRunLinkCommand);
    const INT Verdict = HtmlJudgeLinkCommand(Line);
    if (Verdict == HLCV_Run) return GHtmlChatLineRunner(Line, Source);
    if (Verdict == HLCV_Empty) return 0;
    GLog->Logf(TEXT("HTML: command link refused (kind %d): \"%s\""), Verdict, Line);
    ZCConsole* Root = GConsoleServices ? dynamic_cast<ZCConsole*>(GConsoleServices->GetInGameRootWnd()) : nullptr;
    if (Root) Root->AddSystemChatMessage(HTML_LINK_REFUSED_TEXT, 0, HtmlLinkRefusedColor);
    return 0;
    unguard;
}

// ==== Confirmation texts ===================================================================

void ExpandSystemMessageLink(TCHAR* Buffer) {
    guard(ExpandSystemMessageLink);
    if (!Buffer) return;
    const INT Index = appAtoi(Buffer);
    if (Index <= 0) return;
    const FQ5SystemMsg* Msg = GQ5GameData.GetSystemMsg(Index);
    if (!Msg || Msg->Text.IsEmpty()) return;
    TCHAR Message[HTML_LINK_MESSAGE_UNITS];
    appStrncpy(Message, *Msg->Text, HTML_LINK_MESSAGE_UNITS);

    // The argument follows the last ";"; the final character is not searched, so a text
    // ending in ";" takes the one before it.
    TCHAR Argument[HTML_LINK_ARGUMENT_UNITS] = {};
    for (INT i = appStrlen(Buffer) - 2; i >= 0; i--) {
        if (Buffer[i] == ';') {
            appStrncpy(Argument, Buffer + i + 1, HTML_LINK_ARGUMENT_UNITS);
            break;
        }
    }

    FString Result;
    if (const TCHAR* Mark = appStrstr(Message, TEXT("$s1"))) {
        Result = FString(Message).Left((INT)(Mark - Message));
        Result += Argument;
        Result += Mark + 3;
    } else {
        Result = Message;
    }
    appStrncpy(Buffer, *Result, HTML_LINK_CAPTION_UNITS);
    unguard;
}

// ==== Pieces ===============================================================================

ZCFileLinker::ZCFileLinker(const TCHAR* Target) : m_Target(Target ? Target : TEXT("")) {}

void ZCFileLinker::SetCaption(const TCHAR* Text) { appStrncpy(m_Caption, Text ? Text : TEXT(""), HTML_LINK_CAPTION_UNITS); }

INT ZCFileLinker::OnLButtonDown(WPARAM WParam, LPARAM LParam) {
    guard(ZCFileLinker::OnLButtonDown);
    (void)WParam;
    (void)LParam;
    // A command link never reaches the viewer, whether its command ran or was refused.
    if (m_Caption[0])
        HtmlRunLinkCommand(m_Caption, this);
    else
        NotifyParent((LPARAM)*m_Target);
    return 1;
    unguard;
}

ZCActionLinker::ZCActionLinker(const TCHAR* Target) : m_Target(Target ? Target : TEXT("")) {}

void ZCActionLinker::SetCaption(const TCHAR* Text) { appStrncpy(m_Caption, Text ? Text : TEXT(""), HTML_LINK_CAPTION_UNITS); }

INT ZCActionLinker::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCActionLinker::WindowProc);
    INT Result = ZControl::WindowProc(Msg, WParam, LParam);
    if (Msg == ZCGaraDialogBox::ANSWER_REQUEST60) Result = OnConfirm();
    return Result;
    unguard;
}

INT ZCActionLinker::OnLButtonDown(WPARAM WParam, LPARAM LParam) {
    guard(ZCActionLinker::OnLButtonDown);
    (void)WParam;
    (void)LParam;
    if (!m_Caption[0]) {
        NotifyParent((LPARAM)*m_Target);
        return 1;
    }
    ExpandSystemMessageLink(m_Caption);
    if (!GConsoleServices) return 1;
    ZCDialogBoxInfo Info;
    Info.DialogID = HTML_CONFIRM_DIALOG_ID;
    Info.OwnerHandle = GetHandle();
    Info.SetMessage(m_Caption);
    GConsoleServices->ShowDialogBox(Info);
    return 1;
    unguard;
}

INT ZCActionLinker::OnConfirm() {
    guard(ZCActionLinker::OnConfirm);
    NotifyParent((LPARAM)*m_Target);
    return 1;
    unguard;
}

// ==== The run ==============================================================================

ZCDynamicLinker::ZCDynamicLinker(const FHtmlLinkPiece& P)
    : m_LinkX(P.X),
      m_AlignedX(P.AlignedX),
      m_Width(P.Width),
      m_Height(P.Height),
      m_WrapWidth(P.WrapWidth),
      m_LinkEnd(P.LinkEnd),
      m_ParentX(P.ParentX),
      m_Target(P.Target),
      m_Caption(P.Caption),
      m_bHasCaption(!P.Caption.IsEmpty()),
      m_Mode(P.Kind == HLK_Action ? HLM_Action : HLM_File) {
    SetControlID(m_Mode == HLM_Action ? HTML_ACTION_LINK_ID : HTML_FILE_LINK_ID);
}

ZControl* ZCDynamicLinker::GetPiece(INT I) const {
    if (I < 0 || I >= m_PieceCount) return nullptr;
    return m_Mode == HLM_Action ? static_cast<ZControl*>(m_ActionPieces[I]) : static_cast<ZControl*>(m_FilePieces[I]);
}

// The pieces, relative to the linker; h is the height of "A" in the drawing font and
// L = h + HTML_LINK_LINE_GAP one text line. dx = link x - parent x is how far the run starts
// from the frame's left edge, where its continuation lines start.
//
//   pieces                     piece   position                  size
//   1 (height <= L)            first   (0, 0)                    (width - dx + aligned x) x h
//   2 (L < height <= 2L)       first   (0, 0)                    (wrap width - dx + aligned x) x h
//                              second  (-dx, L)                  link end x h
//   3 (height > 2L)            first   as with two pieces
//                              middle  (-dx, L)                  wrap width x (height - 2L)
//                              last    (-dx, height - h)         link end x h
INT ZCDynamicLinker::OnCreate() {
    guard(ZCDynamicLinker::OnCreate);
    // A link without a target has nothing to hand up; a command link runs its command and
    // needs none ("CMD" keeps whatever target came before it, usually none).
    if (m_Target.IsEmpty() && !(m_Mode == HLM_File && m_bHasCaption)) return 1;
    FTextSize Char;
    ZCGDevice::GetCharSize(&Char, 'A', 0);
    const INT H = Char.Height;
    const INT L = H + HTML_LINK_LINE_GAP;
    const INT Count = m_Height > 2 * L ? 3 : (m_Height > L ? 2 : 1);
    const INT DX = m_LinkX - m_ParentX;
    struct FPieceRect {
        INT X, Y, W, H;
    } Rects[HTML_LINK_MAX_PIECES];
    if (Count == 1) {
        Rects[0] = {0, 0, m_Width - DX + m_AlignedX, H};
    } else {
        Rects[0] = {0, 0, m_WrapWidth - DX + m_AlignedX, H};
        if (Count == 2) {
            Rects[1] = {-DX, L, m_LinkEnd, H};
        } else {
            Rects[1] = {-DX, L, m_WrapWidth, m_Height - 2 * L};
            Rects[2] = {-DX, m_Height - H, m_LinkEnd, H};
        }
    }
    for (INT i = 0; i < Count; i++) {
        ZControl* Piece;
        if (m_Mode == HLM_Action) {
            ZCActionLinker* A = new ZCActionLinker(*m_Target);
            if (m_bHasCaption) A->SetCaption(*m_Caption);
            Piece = A;
        } else {
            ZCFileLinker* F = new ZCFileLinker(*m_Target);
            if (m_bHasCaption) F->SetCaption(*m_Caption);
            Piece = F;
        }
        Piece->SetControlID(HTML_LINK_PIECE_ID);
        Piece->SetPosition(Rects[i].X, Rects[i].Y, Rects[i].W, Rects[i].H);
        if (!AdoptChild(Piece, HTML_LINK_PIECE_STYLE)) break;
        if (m_Mode == HLM_Action)
            m_ActionPieces[m_PieceCount] = static_cast<ZCActionLinker*>(Piece);
        else
            m_FilePieces[m_PieceCount] = static_cast<ZCFileLinker*>(Piece);
        m_PieceCount++;
    }
    return 1;
    unguard;
}

INT ZCDynamicLinker::OnDestroy() {
    guard(ZCDynamicLinker::OnDestroy);
    for (INT i = 0; i < HTML_LINK_MAX_PIECES; i++) {
        if (m_Mode == HLM_Action)
            m_ActionPieces[i] = nullptr;
        else
            m_FilePieces[i] = nullptr;
    }
    m_PieceCount = 0;
    return ZControl::OnDestroy();
    unguard;
}

INT ZCDynamicLinker::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCDynamicLinker::WindowProc);
    INT Result = ZControl::WindowProc(Msg, WParam, LParam);
    if (Msg == WM_Q5_CONTROLNOTIFY && (INT)WParam == HTML_LINK_PIECE_ID) Result = OnPieceClick(LParam);
    return Result;
    unguard;
}

INT ZCDynamicLinker::OnPieceClick(LPARAM Value) {
    guard(ZCDynamicLinker::OnPieceClick);
    NotifyParent(Value);
    return 1;
    unguard;
}

ZCDynamicLinker* ZCDynamicLinker::AddToViewer(ZCWnd* Viewer, const FHtmlLinkPiece& Piece) {
    guard(ZCDynamicLinker::AddToViewer);
    if (!Viewer) return nullptr;
    ZCDynamicLinker* Linker = new ZCDynamicLinker(Piece);
    Linker->SetPosition(Piece.X, Piece.Y + Piece.ParentOffsetY, 0, 0);
    return Viewer->AdoptChild(Linker, HTML_LINKER_STYLE);
    unguard;
}
