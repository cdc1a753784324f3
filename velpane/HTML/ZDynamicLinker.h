// The clickable areas of page links. Layout draws a link's text; the viewer makes one
// invisible ZCDynamicLinker per link run, which covers the run with one to three rectangular
// pieces, because a wrapped link is no rectangle:
//
//   ZCDynamicLinker  "CDynamicLinker"  the run: no size of its own, owns the pieces
//   ZCFileLinker     "CFileLinker"     a piece of a "LINK" or "CMD" link (file mode)
//   ZCActionLinker   "CActionLinker"   a piece of an "ACTION" link (action mode)
//
// What a press of the left button on a piece does:
//   file piece with a command   the command runs as the player's typed line, when it is a
//                               numbered game command (HtmlJudgeLinkCommand); anything else
//                               is refused with a chat line and runs nothing
//   file piece without command  the target goes up: piece -> linker -> viewer (local page)
//   action piece without text   the target goes up: piece -> linker -> viewer (server)
//   action piece with a text    the confirmation dialog 60 opens with the text; the target
//                               goes up only when the player confirms (0xF0000010)
// "Goes up" is the control notification 0x501: from a piece with HTML_LINK_PIECE_ID, from the
// linker with its own id (HTML_FILE_LINK_ID or HTML_ACTION_LINK_ID), the target's text as
// the value; the value stays valid while the linker lives.
//
// Slots: ZCDynamicLinker overrides 25 WindowProc, 37 OnCreate, 38 OnDestroy and adds 109
// OnPieceClick; ZCFileLinker overrides 95 OnLButtonDown; ZCActionLinker overrides 25
// WindowProc, 95 OnLButtonDown and adds 109 OnConfirm.
#pragma once

#include "HtmlObject.h"
#include "ZControl.h"

// Control ids of the link windows.
enum : INT {
    HTML_FILE_LINK_ID = (INT)0xFF00FF00,    // a file-mode linker ("LINK", "CMD")
    HTML_ACTION_LINK_ID = (INT)0xFF00FF01,  // an action-mode linker ("ACTION")
    HTML_LINK_PIECE_ID = (INT)0xFF00FF04,   // every piece
};

// Link modes of a linker.
enum EHtmlLinkerMode { HLM_Action = 0, HLM_File = 1 };

enum {
    HTML_LINK_MAX_PIECES = 3,
    HTML_LINK_CAPTION_UNITS = 512,   // a piece's command or message, terminator included
    HTML_LINK_MESSAGE_UNITS = 256,   // a system message read for a confirmation text
    HTML_LINK_ARGUMENT_UNITS = 128,  // the argument put into it
    HTML_LINK_LINE_GAP = 6,          // a text line is the height of "A" and this
    HTML_CONFIRM_DIALOG_ID = 60,     // the general dialog that confirms an action link
    // Styles: the linker shows but is no hit target itself; its pieces take every click in
    // their rectangle.
    HTML_LINKER_STYLE = ZWS_SHOW | ZWS_NOHITSELF | ZWS_CLIPHIT,
    HTML_LINK_PIECE_STYLE = ZWS_SHOW | ZWS_CLICKALL,
};

// ---- Command links --------------------------------------------------------------------------

// What a command link's line is, and whether it may run. A page comes from the server (and a
// board page carries other players' text), so a click on it may only do what the player
// could mean by clicking a game button: the numbered commands of the command table (social
// and game actions). Chat lines, whispers, shouts, builder and client commands are refused.
enum EHtmlLinkCommandVerdict {
    HLCV_Run = 0,        // a numbered command
    HLCV_Empty = 1,      // no text
    HLCV_PlainChat = 2,  // a chat line (also whispers, shouts and channel prefixes)
    HLCV_Builder = 3,    // "//..."
    HLCV_Client = 4,     // "///..."
    HLCV_Unknown = 5,    // a slash word the command table does not know
};
INT HtmlJudgeLinkCommand(const TCHAR* Line);

// The typed-line interpreter that an allowed command link runs through: (line, the piece
// that was clicked) -> 1 when it ran. HtmlRunLinkCommand uses the installed one; the default
// hands the line to the in-game root's chat window.
typedef INT (*FHtmlChatLineRunner)(const TCHAR* Line, ZCWnd* Source);
// Installs Runner (null: the default) and returns the one installed before.
FHtmlChatLineRunner HtmlSetChatLineRunner(FHtmlChatLineRunner Runner);
// Judges Line and runs it when allowed: 1 when it ran. A refused line runs nothing, puts
// HTML_LINK_REFUSED_TEXT into the chat as a system line and logs the line once.
INT HtmlRunLinkCommand(const TCHAR* Line, ZCWnd* Source);
extern const TCHAR* const HTML_LINK_REFUSED_TEXT;

// ---- Confirmation texts ---------------------------------------------------------------------

// A confirmation text "n;argument" becomes system message n with its first "$s1" replaced by
// the argument (the text after the last ";", the final character not searched). A text
// that does not start with a number above 0 is left as it is, and so is one whose message
// has no text: an empty text would let the next click through without a confirmation.
// Buffer holds HTML_LINK_CAPTION_UNITS units; the result is cut to fit.
void ExpandSystemMessageLink(TCHAR* Buffer);

// ---- Pieces ---------------------------------------------------------------------------------

class ZCFileLinker : public ZControl {
    DECLARE_CLASS(ZCFileLinker, ZControl, 0, Velpane)
public:
    ZCFileLinker() = default;
    explicit ZCFileLinker(const TCHAR* Target);

    INT OnLButtonDown(WPARAM WParam, LPARAM LParam) override;  // 95

    // The command (at most HTML_LINK_CAPTION_UNITS - 1 characters; a longer text is cut).
    void SetCaption(const TCHAR* Text);
    const TCHAR* GetCaption() const { return m_Caption; }
    const FString& GetTarget() const { return m_Target; }

private:
    FString m_Target;
    TCHAR m_Caption[HTML_LINK_CAPTION_UNITS] = {};
};

class ZCActionLinker : public ZControl {
    DECLARE_CLASS(ZCActionLinker, ZControl, 0, Velpane)
public:
    ZCActionLinker() = default;
    explicit ZCActionLinker(const TCHAR* Target);

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnLButtonDown(WPARAM WParam, LPARAM LParam) override;         // 95
    virtual INT OnConfirm();                                          // 109

    // The confirmation text (cut like the file piece's command).
    void SetCaption(const TCHAR* Text);
    const TCHAR* GetCaption() const { return m_Caption; }
    const FString& GetTarget() const { return m_Target; }

private:
    FString m_Target;
    TCHAR m_Caption[HTML_LINK_CAPTION_UNITS] = {};
};

// ---- The run --------------------------------------------------------------------------------

class ZCDynamicLinker : public ZControl {
    DECLARE_CLASS(ZCDynamicLinker, ZControl, 0, Velpane)
public:
    ZCDynamicLinker() = default;
    // From what layout reports of a link run: an "ACTION" run gives action mode, "LINK" and
    // "CMD" runs file mode; the control id follows the mode. The target and caption are
    // copied (a caption is a "CMD" command or a "MSG" text).
    explicit ZCDynamicLinker(const FHtmlLinkPiece& Piece);

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    // Makes the pieces (geometry in ZDynamicLinker.cpp); none without a target, unless it is a
    // command link ("CMD" needs none). 1.
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    // Tells the viewer: 0x501 with this linker's id and Value (the target). 1.
    virtual INT OnPieceClick(LPARAM Value);                           // 109

    INT GetMode() const { return m_Mode; }
    INT GetPieceCount() const { return m_PieceCount; }
    // The piece I (0 first), null outside the made ones.
    ZControl* GetPiece(INT I) const;
    const FString& GetTarget() const { return m_Target; }

    // The viewer's way to make one: registers the linker under Viewer at (link x, link y +
    // offset y), 0 x 0, which makes its pieces. Null when the registration is refused.
    static ZCDynamicLinker* AddToViewer(ZCWnd* Viewer, const FHtmlLinkPiece& Piece);

private:
    // The run's vertical place (link y, the cell's offset y, parent y) places the linker itself
    // (AddToViewer) and is not kept: the pieces are laid out from the horizontal values alone.
    INT m_LinkX = 0;
    INT m_AlignedX = 0;
    INT m_Width = 0, m_Height = 0;
    INT m_WrapWidth = 0;
    INT m_LinkEnd = 0;
    INT m_ParentX = 0;
    FString m_Target;
    FString m_Caption;
    UBOOL m_bHasCaption = 0;
    INT m_Mode = HLM_Action;
    ZCActionLinker* m_ActionPieces[HTML_LINK_MAX_PIECES] = {};
    ZCFileLinker* m_FilePieces[HTML_LINK_MAX_PIECES] = {};
    INT m_PieceCount = 0;
};
