// The HTML viewer (ZHtmlViewer.h). Sections: [PATHS] page paths and the link sender,
// [LOAD] loading and building, [CONTROLS] page controls, [LINKS] notifications, [FORM] form
// values, [SCROLL] scrolling and painting. The board, NPC, tutorial and test windows are
// ZHtmlViewerHosts.cpp.
#include "ZHtmlViewer.h"

#include <algorithm>

#include "HtmlParser.h"
#include "Imm32.h"
#include "UnCanvas.h"
#include "VirtualKeys.h"
#include "ZConsoleWindow.h"
#include "ZConsoleWordWrap.h"
#include "ZDynamicLinker.h"
#include "ZGDevice.h"
#include "ZHtmlControls.h"

// ==== [PATHS] =============================================================================

UBOOL HtmlResolvePagePath(const TCHAR* Target, const TCHAR* Folder, FString& Out) {
    // Out is emptied first, so every refusal leaves it empty.
    Out.Empty();
    if (!Target || !Folder) return 0;
    FString Name = Target;
    const FString Prefix = Folder;
    // The folder itself may lead the target ("..\Q5text\help.htm"); either slash will do.
    FString Lead = Name.Left(Prefix.Len()).Substitute(TEXT("/"), TEXT("\\"));
    if (Lead == Prefix) Name = Name.Mid(Prefix.Len());
    // The rest must be a bare file name: not empty, shorter than HTML_PAGE_NAME_MAX, not "." or
    // "..", and without slashes, colons or control characters, so the result stays inside the
    // folder.
    if (Name.Len() == 0 || Name.Len() >= HTML_PAGE_NAME_MAX) return 0;
    if (Name == TEXT(".") || Name == TEXT("..")) return 0;
    for (INT i = 0; i < Name.Len(); i++) {
        const TCHAR C = (*Name)[i];
        if (C == '\\' || C == '/' || C == ':' || C < 0x20) return 0;
    }
    Out = Prefix + Name;
    return 1;
}

// The in-game root's link handler: "Link" and "Write" page commands.
// BYPASS links go to the server (or the tutorial), every other link to the in-game root.
static INT HtmlViewerRootLinkSender(const TCHAR* Text, ZCHtmlViewer* Source) {
    // Without the console window the link is dropped and 0 returned.
    return GConsoleWnd ? GConsoleWnd->SendHtmlLink(Text, Source) : 0;
}

// The sender every viewer's SendLink calls; a return of 2 makes the viewer ask to be closed.
static FHtmlLinkSender GHtmlViewerLinkSender = &HtmlViewerRootLinkSender;

void SetHtmlLinkSender(FHtmlLinkSender Sender) {
    // Null restores the root sender, so the pointer is never null after this.
    GHtmlViewerLinkSender = Sender ? Sender : &HtmlViewerRootLinkSender;
}

FHtmlLinkSender GetHtmlLinkSender() { return GHtmlViewerLinkSender; }

// ==== [LOAD] ==============================================================================

ZCHtmlViewer::ZCHtmlViewer() = default;

ZCHtmlViewer::ZCHtmlViewer(INT FontSlot) : m_nFont(FontSlot) {}

ZCHtmlViewer::~ZCHtmlViewer() { DropPage(); }

// The page gets its Release call before the holder lets go of it.
void ZCHtmlViewer::DropPage() {
    if (m_pPage) {
        m_pPage->Release();
        m_pPage.reset();
    }
}

void ZCHtmlViewer::ShowRefusedPage() {
    guard(ZCHtmlViewer::ShowRefusedPage);
    // A loaded page is released first, with its controls.
    if (m_bLoaded) ReleaseHtml();
    // The notice goes through the same parser and builder as any page.
    const FString Notice = FString(TEXT("<HTML>")) + HTML_PAGE_REFUSED_TEXT + TEXT("</HTML>");
    ListParser Reader;
    if (FHtmlElementList* List = Reader.CreateElementList(*Notice)) {
        BuildPage(*List);
        ListParser::DeleteElementList(List);
    }
    // The viewer counts as loaded even when the notice gave no list, so the next load releases
    // whatever was built.
    m_bLoaded = 1;
    unguard;
}

UBOOL ZCHtmlViewer::ShowElements(ListParser& Reader, const TCHAR* Text) {
    FHtmlElementList* List = Reader.CreateElementList(Text);
    if (List) {
        BuildPage(*List);
        ListParser::DeleteElementList(List);
    }
    // The elements that parsed are built first; when the reader hit its size limit or the build
    // was refused, the refusal notice replaces them and the caller gets 0.
    if (Reader.IsTooLarge() || HtmlLastBuildRefused()) {
        ShowRefusedPage();
        return 0;
    }
    return 1;
}

INT ZCHtmlViewer::LoadHtml(const TCHAR* Path) {
    guard(ZCHtmlViewer::LoadHtml);
    ListParser Reader;
    const TCHAR* Text = Path ? Reader.ReadHtmlFile(Path) : nullptr;
    if (!Text) {
        // The module's debug trace ("Can not open Html file : %s") writes nowhere. A file
        // refused for its size or for not being UTF-16 text was logged by the reader, and
        // keeps the page shown as a missing one does.
        return 0;
    }
    // The old page is released only after the new file was read, so an unreadable path leaves it
    // on screen.
    if (m_bLoaded) ReleaseHtml();
    const UBOOL bShown = ShowElements(Reader, Text);
    // The reader's text is freed only after ShowElements has used it.
    Reader.FreeHtmlFile();
    m_bLoaded = 1;
    SetFocus();
    // 1 for a shown page, 0 for a refused one, which still leaves the refusal notice loaded.
    return bShown;
    unguard;
}

void ZCHtmlViewer::WrapThaiText(const TCHAR* Text, INT Width) {
    if (!Text || !GConsoleWnd) return;
    if (ZConsoleWordWrapper* Tool = GConsoleWnd->GetWordWrapper()) Tool->WrapText(Text, Width);
}

INT ZCHtmlViewer::LoadHtmlFormString(const TCHAR* Text) {
    guard(ZCHtmlViewer::LoadHtmlFormString);
    if (!Text) return 0;
    if (m_bLoaded) ReleaseHtml();
    ListParser Reader;
    // The result of ShowElements is dropped: a refused string still returns 1.
    ShowElements(Reader, Text);
    m_bLoaded = 1;
    SetFocus();
    // A tutorial host is fitted to the bottom of the page's content.
    if (m_pPage)
        if (ZCTutorialViewerWnd* Tutorial = dynamic_cast<ZCTutorialViewerWnd*>(GetParentWnd()))
            Tutorial->FitToPage(m_pPage->GetContentBottom());
    return 1;
    unguard;
}

void ZCHtmlViewer::BuildPage(const FHtmlElementList& List) {
    guard(ZCHtmlViewer::BuildPage);
    // The shared build state is reset before each build.
    HtmlResetBuildState();
    for (INT i = 0; i < List.Num(); i++) {
        const HtmlElement* E = List[i];
        if (!E) continue;
        // Scanning stops at the first title element, start or end; only a start tag sets the
        // host's title, and HTML tags after it are not read for background or animation.
        if (E->Kind == HEK_Title) {
            if (E->IsStart)
                if (ZCWnd* Host = GetHost())
                    Host->SetWindowTitle(*E->Text);
            break;
        }
        if (E->Kind != HEK_Html || !E->IsStart) continue;
        const TCHAR* Image = E->GetAttribute(HA_Html_ImgSrc);
        // Each HTML start tag before the title sets the background again, so the last wins; one
        // without an image clears it, and a named image that fails to load gives the black
        // texture.
        m_pBackground = Image ? LoadPageTexture(Image) : nullptr;
        const TCHAR* Anim = E->GetAttribute(HA_Html_TextAni);
        // Only the exact value "1" turns the animation on; nothing here turns it off.
        if (Anim && FString(Anim).ExactEquals(TEXT("1"))) {
            m_bTextAnim = 1;
            if (UCanvas* Canvas = UCanvas::GetViewportCanvas()) Canvas->SetTextAnim(1, 0.007f);
        }
    }
    // The page frame takes its kind from the element it starts at: the first "HTML" element.
    for (INT i = 0; i < List.Num(); i++) {
        if (!List[i] || List[i]->Kind != HEK_Html) continue;
        FHtmlElementList Rest;
        // Rest holds the element pointers of List, from the first HTML element on; the builder
        // gets the width less the scroll-bar column.
        for (INT j = i; j < List.Num(); j++) Rest.AddItem(List[j]);
        m_pPage.reset(ZCHtmlFrame::BuildPage(Rest, this, m_nFont, (INT)m_Rect.Width - HTML_VIEWER_SCROLLBAR,
                                             (INT)m_Rect.Height));
        // Only the first HTML element starts a frame; a list without one leaves m_pPage as it was.
        break;
    }
    unguard;
}

void ZCHtmlViewer::ReleaseHtml() {
    guard(ZCHtmlViewer::ReleaseHtml);
    if (m_bLoaded) DropPage();
    // The page's controls go with it; a control that already left the tree is skipped.
    TArray<ZControl*> Controls = m_Controls;
    m_Controls.Empty();
    for (INT i = 0; i < Controls.Num(); i++) {
        ZControl* C = Controls[i];
        if (C && C->GetHandle() && C->GetParentWnd() == this) {
            UnRegisterChildWindow(C->GetHandle());
            delete C;
        }
    }
    m_LinkPieces.Empty();
    m_bLoaded = 0;
    m_LinkTarget[0] = 0;
    HtmlResetBuildState();
    // The scroll offset goes back to 0 between BeginScrollStep and EndScrollStep, and the thumb
    // follows it.
    BeginScrollStep();
    m_nScrollY = 0;
    EndScrollStep();
    SyncSliderToOffset();
    unguard;
}

// ==== [CONTROLS] ==========================================================================

// A link's window: its pieces take the clicks and hand the target to this viewer. It is a
// page control like the form controls: placed the same way, shown only inside the client
// area, moved by the scroll and released with the page.
void ZCHtmlViewer::AddLink(const FHtmlLinkPiece& Piece) {
    guard(ZCHtmlViewer::AddLink);
    m_LinkPieces.AddItem(Piece);
    FHtmlLinkPiece At = Piece;
    // The piece is stored in page coordinates; only the window is shifted by the current scroll
    // offset, as AdoptPageControl does.
    At.Y += m_nScrollY;
    ZCDynamicLinker* Linker = ZCDynamicLinker::AddToViewer(this, At);
    if (!Linker) return;
    m_Controls.AddItem(Linker);
    const INT Top = (INT)Linker->GetClientRect().Y;
    // Shown only with its top between 0 and the viewer's height, and only while the viewer itself
    // is shown.
    if (Top >= 0 && Top <= (INT)m_Rect.Height && IsShowWindow())
        Linker->ShowWindow();
    else
        Linker->HideWindow();
    unguard;
}

void ZCHtmlViewer::AddControl(const FHtmlControlSpec& Spec) {
    switch (Spec.Kind) {
    case HLK_Button: AddButton(Spec); break;
    case HLK_Edit: AddEdit(Spec); break;
    case HLK_MultiEdit: AddMultiEdit(Spec); break;
    case HLK_ComboBox: AddComboBox(Spec); break;
    default: break;
    }
}

UMaterial* ZCHtmlViewer::LoadPageTexture(const TCHAR* Name) {
    // A null or empty name, or a texture that fails to load, gives the black default texture.
    UTexture* T = Name && *Name ? LoadTexture(Name, 0) : nullptr;
    return T ? (UMaterial*)T : (UMaterial*)LoadTexture(TEXT("Default.BlackTexture"), 1);
}

ZControl* ZCHtmlViewer::AdoptPageControl(ZControl* Control, INT Id, const FHtmlControlSpec& Spec) {
    Control->SetControlID(Id);
    // The page y is shifted by m_nScrollY, the same offset OnPaint pushes before drawing the page,
    // so a control added after scrolling lands on its drawn spot.
    Control->SetPosition(Spec.X, Spec.Y + m_nScrollY, Spec.Width, Spec.Height);
    // Adopted hidden; the test below decides whether it shows.
    ZControl* Adopted = AdoptChild(Control, 0);
    if (!Adopted) return nullptr;
    // Only an adopted control is listed, so ReleaseHtml, FollowScroll and the form lookups reach
    // it.
    m_Controls.AddItem(Adopted);
    const INT Top = (INT)Adopted->GetClientRect().Y;
    if (Top >= 0 && Top <= (INT)m_Rect.Height && IsShowWindow())
        Adopted->ShowWindow();
    else
        Adopted->HideWindow();
    return Adopted;
}

void ZCHtmlViewer::AddButton(const FHtmlControlSpec& Spec) {
    guard(ZCHtmlViewer::AddButton);
    ZCHtmlButton* Button = new ZCHtmlButton(*Spec.ForeTexture, *Spec.BackTexture, *Spec.Target);
    const FString& Caption = Spec.Caption;
    // "&$n;" names system string n as the title.
    if (Caption.Len() > 3 && Caption.Left(2) == TEXT("&$") && Caption.Right(1) == TEXT(";"))
        Button->SetButtonName(HtmlAtoi(*Caption.Mid(2)));
    else
        Button->SetButtonName(*Caption);
    AdoptPageControl(Button, HTML_ID_BUTTON, Spec);
    unguard;
}

void ZCHtmlViewer::AddEdit(const FHtmlControlSpec& Spec) {
    guard(ZCHtmlViewer::AddEdit);
    // Every edit gets HTML_EDIT_EXTRA_WIDTH; an empty target gives an edit without action.
    ZCHtmlEdit* Edit = new ZCHtmlEdit(HTML_EDIT_EXTRA_WIDTH, Spec.EditType);
    Edit->SetControlName(*Spec.Name);
    Edit->SetAction(*Spec.Target);
    // A MaxLength of 0 or below keeps the edit box's own limit.
    if (Spec.MaxLength > 0) Edit->SetLimitedCharNum(Spec.MaxLength);
    AdoptPageControl(Edit, HTML_ID_EDIT, Spec);
    unguard;
}

void ZCHtmlViewer::AddMultiEdit(const FHtmlControlSpec& Spec) {
    guard(ZCHtmlViewer::AddMultiEdit);
    ZCHtmlMultiEdit* Edit = new ZCHtmlMultiEdit();
    Edit->SetControlName(*Spec.Name);
    AdoptPageControl(Edit, HTML_ID_MULTIEDIT, Spec);
    unguard;
}

void ZCHtmlViewer::AddComboBox(const FHtmlControlSpec& Spec) {
    guard(ZCHtmlViewer::AddComboBox);
    ZCHtmlComboBox* Combo = new ZCHtmlComboBox();
    Combo->SetControlName(*Spec.Name);
    ZControl* Adopted = AdoptPageControl(Combo, HTML_ID_COMBOBOX, Spec);
    // For a combo box Target carries the ";"-separated list; list and selection are set only on a
    // box that was adopted.
    if (Adopted) Combo->SetList(*Spec.Target, *Spec.SelectionText);
    unguard;
}

// ==== [LINKS] =============================================================================

INT ZCHtmlViewer::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCHtmlViewer::WindowProc);
    // Every message reaches the base first; control notifications are then dispatched by the
    // control ID in WParam, LParam being a text pointer for links and buttons and a raw value for
    // edits and combo boxes.
    const INT Result = ZCScrollWnd::WindowProc(Msg, WParam, LParam);
    if (Msg != WM_Q5_CONTROLNOTIFY) return Result;
    const TCHAR* Text = (const TCHAR*)LParam;
    switch ((INT)WParam) {
    case HTML_ID_LOCAL_LINK: OnLocalLink(Text); return 1;
    case HTML_ID_SERVER_LINK: OnActionLink(Text); return 1;
    case HTML_ID_BUTTON: OnButtonLink(Text); return 1;
    case HTML_ID_EDIT: OnEditLink(LParam); return 1;
    case HTML_ID_MULTIEDIT: OnMultiEditLink(LParam); return 1;
    case HTML_ID_COMBOBOX: OnComboBoxNotify(LParam); return 1;
    // Unknown IDs keep the base's result.
    default: return Result;
    }
    unguard;
}

void ZCHtmlViewer::OnLocalLink(const TCHAR* Text) {
    guard(ZCHtmlViewer::OnLocalLink);
    // An oversized text is refused and an empty one ignored.
    if (!TakeLinkText(Text)) return;
    if (!m_LinkTarget[0]) return;
    // The page comes from the server: it may open our own pages and nothing else.
    FString Path;
    if (!HtmlResolvePagePath(m_LinkTarget, HTML_PAGES_FOLDER, Path)) {
        if (GLog) GLog->Logf(TEXT("HTML viewer: local link refused: %s"), m_LinkTarget);
        return;
    }
    LoadHtml(*Path);
    unguard;
}

UBOOL ZCHtmlViewer::TakeLinkText(const TCHAR* Text) {
    // The target is cleared first, so a refused text leaves it empty instead of holding the
    // previous link.
    m_LinkTarget[0] = 0;
    const INT Len = Text ? appStrlen(Text) : 0;
    // A cut command would be another command: a text that does not fit is not sent at all.
    if (Len >= HTML_LINK_BUFFER) {
        if (GLog) GLog->Logf(TEXT("HTML viewer: a link text of %d characters refused"), Len);
        return 0;
    }
    // Len is under HTML_LINK_BUFFER here, so the whole text and its terminator fit; a null text is
    // stored as empty.
    FHtmlBuildState::CopyBounded(m_LinkTarget, Text ? Text : TEXT(""));
    return 1;
}

void ZCHtmlViewer::RequestClose() {
    // A host decides how to close; a viewer without a host just hides.
    if (ZCWnd* Host = GetHost())
        Host->WindowProc(HTML_MSG_CLOSE_REQUEST, 0, 0);
    else
        HideWindow();
}

INT ZCHtmlViewer::SendLink(const TCHAR* Text) {
    // The sender's result is passed through; 2 asks for the close after the link was handed over.
    const INT Result = GHtmlViewerLinkSender ? GHtmlViewerLinkSender(Text, this) : 0;
    if (Result == 2) RequestClose();
    return Result;
}

void ZCHtmlViewer::OnActionLink(const TCHAR* Text) {
    guard(ZCHtmlViewer::OnActionLink);
    if (!TakeLinkText(Text)) return;
    if (!m_LinkTarget[0]) return;
    SendLink(m_LinkTarget);
    // The click sound plays after sending, whatever the sender returned.
    if (GConsoleServices) GConsoleServices->PlayConsoleSoundByIndex(HTML_SOUND_CLICK);
    unguard;
}

void ZCHtmlViewer::OnButtonLink(const TCHAR* Text) {
    guard(ZCHtmlViewer::OnButtonLink);
    if (!TakeLinkText(Text)) return;
    // An empty target is not filtered here, so a button whose action is empty or null still sends
    // an empty link.
    SendLink(m_LinkTarget);
    unguard;
}

void ZCHtmlViewer::ApplyScrollRequest(LPARAM Value) {
    // The request's y minus the current offset goes to OnSliderBarMove, which also moves the
    // controls through FollowScroll; the thumb is then set to the new offset.
    OnSliderBarMove(HtmlScrollRequestY(Value) - m_nScrollY);
    SyncSliderToOffset();
}

// The notification of an edit is a number (a scroll request, or the edit box's own
// notification codes, such as its Enter without action) or the action text of one of the page's
// edits. Only the latter is read as text: the text is the edit's own copy, so its address
// names it.
const TCHAR* ZCHtmlViewer::FindEditAction(LPARAM Value) const {
    if (!Value) return nullptr;
    for (INT i = 0; i < m_Controls.Num(); i++)
        if (const ZCHtmlEdit* Edit = dynamic_cast<const ZCHtmlEdit*>(m_Controls[i]))
            if (Edit->GetAction() && (LPARAM)Edit->GetAction() == Value) return Edit->GetAction();
    return nullptr;
}

void ZCHtmlViewer::OnEditLink(LPARAM Value) {
    guard(ZCHtmlViewer::OnEditLink);
    // Scroll requests are tested first, as they are numbers and not text.
    if (HtmlIsScrollRequest(Value)) {
        ApplyScrollRequest(Value);
        return;
    }
    const TCHAR* Text = FindEditAction(Value);
    // A value that is no page edit's action, or an empty action, is ignored.
    if (!Text || !*Text) return;
    if (!TakeLinkText(Text)) return;
    SendLink(m_LinkTarget);
    unguard;
}

void ZCHtmlViewer::OnMultiEditLink(LPARAM Value) {
    guard(ZCHtmlViewer::OnMultiEditLink);
    if (HtmlIsScrollRequest(Value)) {
        ApplyScrollRequest(Value);
        return;
    }
    // A multi-line edit has no action: its other notifications are the edit's own codes.
    const TCHAR* Text = FindEditAction(Value);
    if (!Text) return;
    if (!TakeLinkText(Text)) return;
    SendLink(m_LinkTarget);
    unguard;
}

void ZCHtmlViewer::OnComboBoxNotify(LPARAM Value) {
    // Anything from a combo box but a scroll request is ignored.
    if (HtmlIsScrollRequest(Value)) ApplyScrollRequest(Value);
}

// ==== [FORM] ==============================================================================

// Bytes of the text in the system's ANSI code page.
static INT HtmlViewerAnsiLength(const TCHAR* Text) {
    // With -1 the count includes the terminator, hence N - 1; a failed conversion counts as 0, and
    // a character taking two bytes in a double-byte code page counts 2.
    const int N = WideCharToMultiByte(CP_ACP, 0, Text, -1, nullptr, 0, nullptr, nullptr);
    return N > 0 ? N - 1 : 0;
}

static UBOOL HtmlViewerAllBlank(const TCHAR* Text) {
    // An empty text counts as all blank.
    for (const TCHAR* P = Text; *P; ++P)
        if (!HtmlIsBlank(*P)) return 0;
    return 1;
}

static void HtmlViewerRefuse(INT Message) {
    if (GConsoleServices) GConsoleServices->AddSystemMessage(Message, 0xFFFFFFFF);
}

static ZControl* HtmlViewerFindControl(const TArray<ZControl*>& Controls, const TCHAR* Name) {
    if (!Name) return nullptr;
    for (INT i = 0; i < Controls.Num(); i++) {
        const TCHAR* Own = Controls[i] ? Controls[i]->GetControlName() : nullptr;
        // The first control with exactly this name wins; unnamed controls are passed over.
        if (Own && FString(Own).ExactEquals(Name)) return Controls[i];
    }
    return nullptr;
}

const TCHAR* ZCHtmlViewer::GetFormValue(const TCHAR* ControlName) {
    guard(ZCHtmlViewer::GetFormValue);
    ZControl* Control = HtmlViewerFindControl(m_Controls, ControlName);
    if (!Control) return nullptr;
    const TCHAR* Value = Control->GetValueText();
    if (!Value) return nullptr;
    // The limits below are in ANSI bytes, not characters.
    const INT Bytes = HtmlViewerAnsiLength(Value);
    if (dynamic_cast<ZCHtmlMultiEdit*>(Control)) {
        // A multi-line edit needs 2 to HTML_FORM_TEXT_MAX bytes and one non-blank character; the
        // character and ampersand checks do not apply to it.
        if (Bytes < 2 || Bytes > HTML_FORM_TEXT_MAX || HtmlViewerAllBlank(Value)) {
            HtmlViewerRefuse(HTML_MSG_BLANK_VALUE);
            return nullptr;
        }
    } else {
        // Other controls need no invalid character, no ampersand and 1 to HTML_FORM_VALUE_MAX
        // bytes; the blank test follows with its own message.
        if (ZConsoleServices::HasInvalidCharacter(Value) || !ZConsoleWnd::CheckNoAmpersand(Value) || Bytes < 1 ||
            Bytes > HTML_FORM_VALUE_MAX) {
            HtmlViewerRefuse(HTML_MSG_BAD_VALUE);
            return nullptr;
        }
        if (HtmlViewerAllBlank(Value)) {
            HtmlViewerRefuse(HTML_MSG_BLANK_VALUE);
            return nullptr;
        }
    }
    // The value is copied into m_FormValue; the returned pointer stays valid until the next call
    // that stores a value.
    m_FormValue = Value;
    return *m_FormValue;
    unguard;
}

const TCHAR* ZCBBSHtmlViewer::GetFormValue(const TCHAR* ControlName) {
    guard(ZCBBSHtmlViewer::GetFormValue);
    ZControl* Control = HtmlViewerFindControl(m_Controls, ControlName);
    if (!Control) return nullptr;
    const UBOOL bMulti = dynamic_cast<ZCHtmlMultiEdit*>(Control) != nullptr;
    const TCHAR* Value = Control->GetValueText();
    // The board viewer tests invalid characters only on single-line controls and never tests
    // ampersands.
    if (Value && !bMulti && ZConsoleServices::HasInvalidCharacter(Value)) {
        HtmlViewerRefuse(HTML_MSG_BAD_VALUE);
        return nullptr;
    }
    const INT Bytes = Value ? HtmlViewerAnsiLength(Value) : 0;
    // Both kinds allow 1 to HTML_FORM_TEXT_MAX bytes; a missing or out-of-range value gets the
    // blank message for a multi-line edit and the board message otherwise.
    if (!Value || Bytes < 1 || Bytes > HTML_FORM_TEXT_MAX) {
        HtmlViewerRefuse(bMulti ? HTML_MSG_BLANK_VALUE : HTML_MSG_BAD_BOARD_VALUE);
        return nullptr;
    }
    if (HtmlViewerAllBlank(Value)) {
        HtmlViewerRefuse(HTML_MSG_BLANK_VALUE);
        return nullptr;
    }
    m_FormValue = Value;
    return *m_FormValue;
    unguard;
}

// ==== [SCROLL] ============================================================================

INT ZCHtmlViewer::OnCreate() {
    guard(ZCHtmlViewer::OnCreate);
    ZCScrollWnd::OnCreate();
    FTextSize Size;
    ZCGDevice::GetTextSize(&Size, TEXT("A"));
    // The line step is the height of "A"; a zero height keeps the base's step.
    if (Size.Height > 0) SetLineStep(Size.Height);
    return 1;
    unguard;
}

INT ZCHtmlViewer::OnDestroy() {
    guard(ZCHtmlViewer::OnDestroy);
    HtmlResetBuildState();
    if (m_bLoaded) DropPage();
    // The controls are forgotten here without being deleted, unlike in ReleaseHtml.
    m_Controls.Empty();
    m_LinkPieces.Empty();
    return ZCScrollWnd::OnDestroy();
    unguard;
}

void ZCHtmlViewer::FollowScroll() {
    // Controls move by the negated m_nLastScrollDY.
    const INT DY = -m_nLastScrollDY;
    const INT H = (INT)m_Rect.Height;
    for (INT i = 0; i < m_Controls.Num(); i++) {
        ZControl* C = m_Controls[i];
        if (!C || !C->GetHandle()) continue;
        if (DY) C->MoveWindowEX(0, DY);
        const ZCRect R = C->GetClientRect();
        // A control shows while any part of it lies in 0..H and the viewer is shown. Example: with
        // H = 200, one at y -10 and height 20 shows; one at y 205 hides.
        if ((INT)R.Y <= H && (INT)(R.Y + R.Height) >= 0 && IsShowWindow())
            C->ShowWindow();
        else
            C->HideWindow();
    }
}

INT ZCHtmlViewer::OnUpBtnClick() {
    // The base scrolls first; FollowScroll then moves and shows or hides the controls to match.
    ZCScrollWnd::OnUpBtnClick();
    FollowScroll();
    return 1;
}

INT ZCHtmlViewer::OnDownBtnClick() {
    ZCScrollWnd::OnDownBtnClick();
    FollowScroll();
    return 1;
}

INT ZCHtmlViewer::OnSliderBarMove(INT Position) {
    ZCScrollWnd::OnSliderBarMove(Position);
    FollowScroll();
    return 1;
}

INT ZCHtmlViewer::OnMouseWheel(WPARAM WParam, LPARAM LParam) {
    const INT Result = ZCScrollWnd::OnMouseWheel(WParam, LParam);
    FollowScroll();
    return Result;
}

void ZCHtmlViewer::ShowWindow() {
    guard(ZCHtmlViewer::ShowWindow);
    ZCScrollWnd::ShowWindow();
    const INT H = (INT)m_Rect.Height;
    for (INT i = 0; i < m_Controls.Num(); i++) {
        ZControl* C = m_Controls[i];
        if (!C || !C->GetHandle()) continue;
        // Only the top is tested here, so a control above the viewer's top is shown too.
        if ((INT)C->GetClientRect().Y <= H)
            C->ShowWindow();
        else
            C->HideWindow();
    }
    unguard;
}

INT ZCHtmlViewer::OnPaint(ZCGDevice* Device) {
    guard(ZCHtmlViewer::OnPaint);
    if (!Device) return 0;
    UCanvas* Canvas = Device->GetCanvas();
    // Clip and origin are set to the viewer's rectangle, so the page draws in local coordinates.
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    if (m_pBackground) {
        const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
        const UBOOL bBar = GetSliderBar() && GetSliderBar()->IsShowWindow();
        // The background fills the whole client area; while the scroll bar is shown, the source
        // width given leaves out the bar's column.
        Device->DrawTexture(0, 0, W, H, 0, 0, bBar ? W - HTML_VIEWER_SCROLLBAR : W, H, m_pBackground, 255);
    }
    // The page draws under an origin shifted by m_nScrollY, the offset the controls were placed
    // with.
    Device->PushOrigin(0, m_nScrollY);
    // The text animation brackets the page drawing only.
    if (m_bTextAnim && Canvas) Canvas->StartTextAnim();
    if (m_pPage) {
        m_pPage->Draw(Device);
        // The scroll range follows the content bottom on every paint.
        SetScrollRange(m_pPage->GetContentBottom());
    }
    Device->PopOrigin();
    if (m_bTextAnim && Canvas) Canvas->EndTextAnim();
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}

INT ZCHtmlViewer::OnLButtonDown(WPARAM WParam, LPARAM LParam) {
    guard(ZCHtmlViewer::OnLButtonDown);
    (void)WParam;
    (void)LParam;
    // A press only stops the text animation; in the credits it also turns the page.
    m_bTextAnim = 0;
    if (UCanvas* Canvas = UCanvas::GetViewportCanvas()) Canvas->SetTextAnim(0, 0.02f);
    if (ZConsoleCreditWindow* Credits = dynamic_cast<ZConsoleCreditWindow*>(GetParentWnd())) Credits->NextPage();
    return 1;
    unguard;
}

INT ZCHtmlViewer::OnKeyDown(WPARAM Key, LPARAM LParam) {
    guard(ZCHtmlViewer::OnKeyDown);
    // Escape in the credits leaves them for the log-on screen.
    if (Key == VK_ESCAPE)
        if (ZConsoleCreditWindow* Credits = dynamic_cast<ZConsoleCreditWindow*>(GetParentWnd()))
            Credits->OnViewerEscape();
    // Every key, Escape included, still goes to the base.
    return ZCScrollWnd::OnKeyDown(Key, LParam);
    unguard;
}
