// Layout objects of the HTML viewer (see HtmlObject.h); tables are in HtmlTable.cpp.
//
// Sections: [Colours] [Page-build state] [Objects] [Tag objects] [Frames: building]
// [Frames: flowing, placing, drawing]
#include "HtmlObject.h"

#include "HtmlTable.h"
#include "UnCanvas.h"
#include "ZGDevice.h"

// ==== [Colours] ===========================================================================

DWORD GetMatchedColor(const TCHAR* Text) {
    // Null text gives 0. The exact, case-sensitive word LEVEL gives HTML_COLOR_LEVEL without
    // parsing.
    if (!Text) return 0;
    if (appStrcmp(Text, TEXT("LEVEL")) == 0) return HTML_COLOR_LEVEL;
    // Hexadecimal after "0xff": digits are read until the first character that is not one;
    // a value past 32 bits reads as all ones.
    QWORD V = 0xFF;
    // V starts at 0xFF, so digits are appended below a fixed ff byte. Six digits 00FF00 give
    // 0xFF00FF00, an empty or non-hex text gives 0xFF, and a leading 0x stops at the x, giving
    // 0xFF0.
    for (const TCHAR* P = Text;; P++) {
        INT D;
        if (*P >= '0' && *P <= '9')
            D = *P - '0';
        else if (*P >= 'a' && *P <= 'f')
            D = *P - 'a' + 10;
        else if (*P >= 'A' && *P <= 'F')
            D = *P - 'A' + 10;
        else
            break;
        V = V * 16 + (QWORD)D;
        // Once past 32 bits, V is pinned at 2^32 so further digits cannot overflow the 64-bit
        // value. A seventh digit always passes 32 bits, so seven or more digits read as
        // 0xFFFFFFFF.
        if (V > 0xFFFFFFFFull) V = 0x100000000ull;
    }
    return V > 0xFFFFFFFFull ? 0xFFFFFFFFu : (DWORD)V;
}

// ==== [Page-build state] ==================================================================

const TCHAR* const HTML_PAGE_REFUSED_TEXT = TEXT("This page is too large to be shown.");

// Clears everything one build accumulates, but leaves bBuilding and bLastBuildRefused, which the
// build scope and BuildPage manage.
void FHtmlBuildState::Reset() {
    AlignStack.Empty();
    VAlignStack.Empty();
    ColourStack.Empty();
    LinkTarget[0] = 0;
    LinkMessage[0] = 0;
    ObjectCount = 0;
    bOverBudget = 0;
}

// Admitted objects count up to exactly HTML_MAX_OBJECTS. The first refusal sets bOverBudget, which
// ends every frame's LoadHtml loop and makes BuildPage discard the whole page.
UBOOL FHtmlBuildState::AdmitObject() {
    if (ObjectCount >= HTML_MAX_OBJECTS) {
        bOverBudget = 1;
        return 0;
    }
    ObjectCount++;
    return 1;
}

INT FHtmlBuildState::TopAlign() {
    // An empty stack gets a base 0 pushed so Last always has an item. That base is an ordinary
    // entry, and a later pop from a closing CENTER or TD can remove it.
    if (!AlignStack.Num()) AlignStack.AddItem(0);
    return AlignStack.Last();
}

INT FHtmlBuildState::TopVAlign() {
    if (!VAlignStack.Num()) VAlignStack.AddItem(0);
    return VAlignStack.Last();
}

void FHtmlBuildState::CopyBounded(TCHAR (&Dest)[HTML_LINK_BUFFER], const TCHAR* Src) {
    INT i = 0;
    // A null Src leaves an empty string. At most HTML_LINK_BUFFER - 1 units are copied and the
    // terminator is always written, so a longer link is cut.
    for (; Src && Src[i] && i < HTML_LINK_BUFFER - 1; i++) Dest[i] = Src[i];
    Dest[i] = 0;
}

FHtmlBuildState& GHtmlBuildState() {
    // Every build shares this one state, which is why only one page can be built at a time.
    static FHtmlBuildState State;
    return State;
}

UBOOL HtmlLastBuildRefused() { return GHtmlBuildState().bLastBuildRefused; }

void HtmlResetBuildState() {
    FHtmlBuildState& S = GHtmlBuildState();
    // Resetting during a build would empty the stacks and object count the running build depends
    // on, so the request is logged and ignored.
    if (S.bBuilding) {
        GWarn->Logf(TEXT("HTML: page-build state not reset while a page is being built"));
        return;
    }
    S.Reset();
}

FHtmlPageBuildScope::FHtmlPageBuildScope() {
    FHtmlBuildState& S = GHtmlBuildState();
    // A nested build leaves bEntered 0. The destructor then does not clear the outer build's flag,
    // and BuildPage returns null on IsEntered.
    if (S.bBuilding) {
        GWarn->Logf(TEXT("HTML: a page build was asked for while one is running; refused"));
        return;
    }
    S.Reset();
    S.bBuilding = 1;
    bEntered = 1;
}

FHtmlPageBuildScope::~FHtmlPageBuildScope() {
    if (bEntered) GHtmlBuildState().bBuilding = 0;
}

// ==== [Objects] ===========================================================================

void ZCHtmlObject::ApplyHorizontalAlign(INT ParentWidth) {
    // Centred objects already got X from the frame's Align, so only AlignedX is recorded. Right
    // alignment moves X flush right: parent width 300 and width 80 give X 220. Left or no
    // alignment leaves both untouched.
    if (HAlign == HHA_Center) {
        AlignedX = X;
    } else if (HAlign == HHA_Right) {
        X = HtmlAddExtent(ParentWidth, -Width);
        AlignedX = X;
    }
}

void ZCHtmlObject::GetAbsolutePosition(INT& OutX, INT& OutY) const {
    // Offsets are summed in 64 bits up the whole parent chain, so a deep chain of large offsets
    // cannot overflow INT before HtmlExtent turns the sum back into one.
    SQWORD AX = 0, AY = 0;
    for (const ZCHtmlObject* O = this; O; O = O->Parent) {
        AX += O->X;
        AY += O->Y;
    }
    OutX = HtmlExtent(AX);
    OutY = HtmlExtent(AY);
}

UBOOL ZCHtmlObject::IsPlainText() const {
    // Only plain runs are joined into one chain for measuring and drawing; a link run stands
    // alone.
    return Kind == HEK_Text && LinkKind == HLK_None;
}

// ==== [Tag objects] =======================================================================

namespace {
// "Size" of a tag object: width, height, and the narrowest width it accepts.
void HtmlObjectSetSize(ZCHtmlTagInfo* T, INT W, INT H) {
    T->Width = W;
    T->Height = H;
    // Setting MinWidth equal to the width keeps these objects from shrinking when a frame computes
    // its narrowest width.
    T->MinWidth = W;
}

// A size the page gives (an attribute, or Default without it), held to +-HTML_MAX_SIZE.
INT HtmlObjectSize(const HtmlElement& E, INT Number, INT Default) {
    return HtmlClampInt(E.GetAttributeInt(Number, Default), -HTML_MAX_SIZE, HTML_MAX_SIZE);
}

void HtmlObjectTakeText(FString& Field, const HtmlElement& E, INT Number) {
    // An absent attribute leaves Field as it was. A value CreateTagObject copied in, such as a
    // pending link target, survives unless the tag gives its own.
    if (const TCHAR* V = E.GetAttribute(Number)) Field = V;
}

INT HtmlObjectEditType(const TCHAR* Type) {
    if (!Type) return 0;
    struct FRow {
        const TCHAR* Name;
        INT Type;
    };
    // Matching is exact and case-sensitive. Null, unknown names and normal all give 0, and no name
    // maps to 1.
    static const FRow Rows[] = {{u"normal", 0}, {u"password", 2}, {u"number", 3}, {u"date", 4}, {u"time", 5}};
    for (const FRow& R : Rows)
        if (appStrcmp(Type, R.Name) == 0) return R.Type;
    return 0;
}

// The height of "A" in the font: the line height of page text.
INT HtmlObjectLineHeight(INT FontSlot) {
    FTextSize S;
    ZCGDevice::GetCharSize(&S, 'A', FontSlot);
    return S.Height;
}
}  // namespace

void ZCHtmlTagInfo::LoadHtml(const FHtmlElementList& List, INT& Cursor) {
    // Exactly one element is consumed whatever its kind, so the caller's loop always advances.
    const HtmlElement& E = *List[Cursor++];
    switch (E.Kind) {
    case HEK_Text:
        MakeTextCodeInfo(E);
        break;
    case HEK_Img:
        Kind = HEK_Img;
        HtmlObjectTakeText(Target, E, HA_Img_Src);
        HtmlObjectSetSize(this, HtmlObjectSize(E, HA_Img_Width, 0), HtmlObjectSize(E, HA_Img_Height, 0));
        break;
    case HEK_Br:
        HtmlObjectSetSize(this, 1, 9);
        break;
    case HEK_Br1:
        HtmlObjectSetSize(this, 1, 0);
        break;
    case HEK_Button:
        HtmlObjectTakeText(Target, E, HA_Button_Action);
        // Without FORE or BACK, the button falls back to the default black and white textures.
        ForeTexture = E.GetAttribute(HA_Button_Fore) ? E.GetAttribute(HA_Button_Fore) : TEXT("Default.BlackTexture");
        BackTexture = E.GetAttribute(HA_Button_Back) ? E.GetAttribute(HA_Button_Back) : TEXT("Default.WhiteTexture");
        HtmlObjectTakeText(Caption, E, HA_Button_Value);
        HtmlObjectSetSize(this, HtmlObjectSize(E, HA_Button_Width, 10), HtmlObjectSize(E, HA_Button_Height, 10));
        break;
    case HEK_MultiEdit:
        HtmlObjectTakeText(Caption, E, HA_MultiEdit_Var);
        // The 6 added to the height of both edit kinds comes after the clamp, so the stored height
        // can reach HTML_MAX_SIZE + 6.
        HtmlObjectSetSize(this, HtmlObjectSize(E, HA_MultiEdit_Width, 50), HtmlObjectSize(E, HA_MultiEdit_Height, 40) + 6);
        break;
    case HEK_Edit:
        HtmlObjectTakeText(Target, E, HA_Edit_Action);
        HtmlObjectTakeText(Caption, E, HA_Edit_Var);
        EditType = HtmlObjectEditType(E.GetAttribute(HA_Edit_Type));
        // A missing or negative LENGTH gives 0; larger values stop at HTML_MAX_LENGTH.
        MaxLength = HtmlClampInt(E.GetAttributeInt(HA_Edit_Length, 0), 0, HTML_MAX_LENGTH);
        HtmlObjectSetSize(this, HtmlObjectSize(E, HA_Edit_Width, 50), HtmlObjectSize(E, HA_Edit_Height, 15) + 6);
        break;
    case HEK_ComboBox:
        HtmlObjectTakeText(Target, E, HA_ComboBox_List);
        // SEL is kept both as a number and as its raw text. The combo box height is fixed at 21
        // whatever the page asks.
        Selection = E.GetAttributeInt(HA_ComboBox_Sel, 0);
        HtmlObjectTakeText(SelectionText, E, HA_ComboBox_Sel);
        HtmlObjectTakeText(Caption, E, HA_ComboBox_Var);
        HtmlObjectSetSize(this, HtmlObjectSize(E, HA_ComboBox_Width, 30), 21);
        break;
    default:
        break;
    }
}

void ZCHtmlTagInfo::MakeTextCodeInfo(const HtmlElement& E) {
    Kind = HEK_Text;
    Text = E.Text;
    FTextSize Size;
    // The run is measured on one line (wrap width 0) for the frame's RunWidth; Align measures it
    // again with wrapping. MinWidth is one A, so a run may be squeezed to a single character per
    // line.
    ZCGDevice::GetTextSize(&Size, *Text, 0, 0, 0, nullptr, 0, Font);
    Width = Size.Width;
    Height = HtmlAddExtent(Size.Height, 6);
    FTextSize A;
    ZCGDevice::GetCharSize(&A, 'A', Font);
    MinWidth = A.Width;
}

FString ZCHtmlTagInfo::ChainText() const {
    FString All = Text;
    // A link run returns only its own text. A plain run appends every plain run that follows it,
    // up to the first other object.
    if (!IsPlainText()) return All;
    for (const ZCHtmlObject* O = Next; O && O->IsPlainText(); O = O->Next) All += static_cast<const ZCHtmlTagInfo*>(O)->Text;
    return All;
}

void ZCHtmlTagInfo::Align(INT W, INT H) {
    (void)H;
    if (Kind != HEK_Text) return;
    // A plain run that continues a plain run was measured with its chain's leader.
    if (IsPlainText() && Previous && Previous->IsPlainText()) return;
    const FString All = ChainText();
    // Wrapping never goes narrower than MinWidth, and the first line begins StartOffset into the
    // width. The returned End becomes EndOffset, which the frame hands to the next run as its
    // StartOffset.
    const INT Wrap = Max(W, MinWidth);
    FTextSize Size;
    const INT End = ZCGDevice::GetTextSize(&Size, *All, Wrap, 0, 1, nullptr, StartOffset, Font);
    Width = Size.Width;
    Height = HtmlAddExtent(Size.Height, 6);
    EndOffset = End;
    WrapWidth = Wrap;
    // LinkEnd is kept only for links and goes to the viewer with the link's piece.
    if (!IsPlainText()) LinkEnd = End;
}

void ZCHtmlTagInfo::AlignPosition(INT W, INT H) {
    (void)H;
    // Alignment comes first because the absolute position read next depends on X.
    ApplyHorizontalAlign(W);
    if (!Viewer) return;
    INT AbsX, AbsY;
    GetAbsolutePosition(AbsX, AbsY);
    switch (LinkKind) {
    case HLK_Link:
    case HLK_Command:
    case HLK_Action: {
        FHtmlLinkPiece P;
        P.Kind = LinkKind;
        P.X = AbsX;
        P.Y = AbsY;
        P.AlignedX = AlignedX;
        // The parent's current OffsetY is stored on the object as well as in the piece.
        ParentOffsetY = Parent ? Parent->OffsetY : 0;
        P.ParentOffsetY = ParentOffsetY;
        P.Width = Width;
        P.Height = Height;
        P.WrapWidth = WrapWidth;
        P.LinkEnd = LinkEnd;
        if (Parent) Parent->GetAbsolutePosition(P.ParentX, P.ParentY);
        P.Target = Target;
        P.Caption = Caption;
        Viewer->AddLink(P);
        break;
    }
    case HLK_Button:
    case HLK_MultiEdit:
    case HLK_Edit:
    case HLK_ComboBox: {
        FHtmlControlSpec C;
        C.Kind = LinkKind;
        C.X = AbsX;
        C.Y = AbsY;
        C.Width = Width;
        C.Height = Height;
        if (LinkKind == HLK_Button) {
            C.ForeTexture = ForeTexture;
            C.BackTexture = BackTexture;
            C.Target = Target;
            C.Caption = Caption;
        } else {
            C.Name = Caption;
            // A multi-line edit reads no action attribute, so only single edits and combo boxes
            // pass Target (their ACTION or LIST).
            if (LinkKind != HLK_MultiEdit) C.Target = Target;
            C.EditType = EditType;
            C.MaxLength = MaxLength;
            C.Selection = Selection;
            C.SelectionText = SelectionText;
        }
        Viewer->AddControl(C);
        break;
    }
    case HLK_Image:
        // Images get their texture here, once placement is done; Draw skips an image whose texture
        // is still null.
        Texture = Viewer->LoadPageTexture(*Target);
        break;
    default:
        break;
    }
}

void ZCHtmlTagInfo::Draw(ZCGDevice* Device) {
    if (!Device) return;
    if (Kind == HEK_Text) {
        // Link, action and command runs are drawn in link style; buttons and edit controls have no
        // text of their own to draw.
        DrawTextCode(Device, LinkKind == HLK_Link || LinkKind == HLK_Action || LinkKind == HLK_Command);
    } else if (Kind == HEK_Img && Texture) {
        const INT PY = Parent ? Parent->OffsetY : 0;
        Device->DrawTexture(X, Y + PY, Width, Height, 0, 0, Width, Height, Texture, 255);
    }
}

void ZCHtmlTagInfo::DrawTextCode(ZCGDevice* Device, UBOOL bLink) {
    // A plain run that follows a plain run was already drawn with its leader.
    if (IsPlainText() && Previous && Previous->IsPlainText()) return;
    TArray<FCanvasColorRange> Ranges;
    FString All;
    INT At = 0;
    for (const ZCHtmlObject* O = this; O; O = O->Next) {
        // A link run draws only itself; a plain leader takes every following plain run, as
        // ChainText does.
        if (O != this && (!IsPlainText() || !O->IsPlainText())) break;
        const ZCHtmlTagInfo* Run = static_cast<const ZCHtmlTagInfo*>(O);
        const INT Len = Run->Text.Len();
        const DWORD C = Run->bHasColour ? GetMatchedColor(*Run->ColourText) : 0;
        // Each coloured run becomes a range of character positions in the joined text: runs ab
        // (coloured) and cde (uncoloured) give All abcde and one range 0 to 1. A colour that
        // parses to 0 gets no range.
        if (C && Len > 0) {
            FCanvasColorRange R;
            R.First = At;
            R.Last = At + Len - 1;
            R.Color = C;
            Ranges.AddItem(R);
        }
        All += Run->Text;
        At += Len;
    }
    // The leader's own colour, or HTML_COLOR_LINK when it has none, is passed as the final colour.
    const DWORD Own = bHasColour ? GetMatchedColor(*ColourText) : 0;
    const INT PY = Parent ? Parent->OffsetY : 0;
    // The first line starts at X; the following ones StartOffset to the left of it, at the
    // frame's left edge.
    Device->DrawHtmlTextRanges(X, Y + PY, *All, WrapWidth, Font, StartOffset,
                               Ranges.Num() ? &Ranges[0] : nullptr, Ranges.Num(),
                               bLink ? HTML_COLOR_LINK : HTML_COLOR_TEXT, bLink, Own ? Own : HTML_COLOR_LINK);
}

// Empties the strings and clears the texture pointer; the object itself is deleted by its frame's
// Release.
void ZCHtmlTagInfo::Release() {
    Text.Empty();
    ColourText.Empty();
    Target.Empty();
    Caption.Empty();
    ForeTexture.Empty();
    BackTexture.Empty();
    Texture = nullptr;
}

// ==== [Frames: building] ==================================================================

ZCHtmlFrame::~ZCHtmlFrame() {
    // A frame owns its children, so releasing here deletes the whole subtree with the frame.
    ZCHtmlFrame::Release();
}

ZCHtmlFrame* ZCHtmlFrame::BuildPage(const FHtmlElementList& List, IHtmlViewerSite* Viewer, INT FontSlot, INT Width,
                                    INT Height) {
    guard(ZCHtmlFrame::BuildPage);
    // The scope must come first: it refuses a nested build and resets the shared state, object
    // count included, before anything is loaded.
    FHtmlPageBuildScope Scope;
    if (!Scope.IsEntered()) return nullptr;
    FHtmlBuildState& S = GHtmlBuildState();
    // Cleared only once the build is entered, so a refused nested call leaves the running build's
    // flag alone.
    S.bLastBuildRefused = 0;
    ZCHtmlFrame* Page = new ZCHtmlFrame;
    Page->Viewer = Viewer;
    Page->Font = FontSlot;
    INT Cursor = 0;
    // Loading starts at element 0, and the page frame takes that element's kind as its own.
    Page->LoadHtml(List, Cursor, 0);
    if (S.bOverBudget) {
        // Refused before anything was flowed or placed: the viewer made no window for it.
        GWarn->Logf(TEXT("HTML: a page of more than %d layout objects refused"), (INT)HTML_MAX_OBJECTS);
        delete Page;
        S.bLastBuildRefused = 1;
        return nullptr;
    }
    // Align sizes and places everything relative to parents; AlignPosition then needs those
    // positions to register links and controls in absolute coordinates. The caller owns the
    // returned page.
    Page->Align(Width, Height);
    Page->AlignPosition(Width, Height);
    return Page;
    unguard;
}

void ZCHtmlFrame::AddChild(ZCHtmlObject* Child) {
    // Siblings are doubly linked in load order; plain-run chaining and the frame's Align rely on
    // Previous and Next.
    if (Children.Num()) {
        Child->Previous = Children.Last();
        Children.Last()->Next = Child;
    }
    Children.AddItem(Child);
}

ZCHtmlTagInfo* ZCHtmlFrame::CreateTagObject(const FHtmlElementList& List, INT& Cursor) {
    FHtmlBuildState& S = GHtmlBuildState();
    // A refused element is still skipped so the loop advances; bOverBudget then stops the loop.
    if (!S.AdmitObject()) {
        Cursor++;
        return nullptr;
    }
    ZCHtmlTagInfo* T = new ZCHtmlTagInfo;
    T->Parent = this;
    T->Viewer = Viewer;
    T->Font = Font;
    T->HAlign = S.TopAlign();
    T->VAlign = S.TopVAlign();
    // The pending link kind applies to this one object only and is reset here. Only the first
    // object after an A start or a control tag carries it.
    T->LinkKind = NextLinkKind;
    NextLinkKind = HLK_None;
    if (S.ColourStack.Num()) {
        // The innermost FONT decides: one without COLOR gives no colour, even inside a coloured
        // FONT.
        T->bHasColour = S.ColourStack.Last().bHasValue;
        T->ColourText = S.ColourStack.Last().Value;
    }
    if (T->LinkKind != HLK_None) {
        // Link target and message are copied only onto link-kind objects, and only when they are
        // set.
        if (S.LinkTarget[0]) T->Target = S.LinkTarget;
        if (S.LinkMessage[0]) T->Caption = S.LinkMessage;
    }
    T->LoadHtml(List, Cursor);
    AddChild(T);
    return T;
}

void ZCHtmlFrame::LoadHtml(const FHtmlElementList& List, INT& Cursor, UBOOL bHasBorderFlag) {
    FHtmlBuildState& S = GHtmlBuildState();
    // A frame inherits the alignment in force when it starts; a TD then overrides VAlign from its
    // attributes.
    HAlign = S.TopAlign();
    VAlign = S.TopVAlign();
    bHasBorder = bHasBorderFlag;
    if (Cursor < 0 || Cursor >= List.Num()) return;
    // The element at Cursor is the frame's own start tag, or the first element for the page. It is
    // not consumed here, so the loop sees it too and, since it is not an end tag, passes it to the
    // switch.
    Kind = List[Cursor]->Kind;
    if (Kind == HEK_Td) ReadCellAttributes(*List[Cursor]);
    // Text runs side by side (FONT tags between them included) add up to the frame's width.
    INT RunWidth = 0;
    // The loop ends at the first end tag of the frame's own kind, at the end of the list, or once
    // the object budget is exceeded.
    while (Cursor < List.Num() && !S.bOverBudget) {
        const HtmlElement& E = *List[Cursor];
        if (E.Kind == Kind && !E.IsStart) {
            Cursor++;
            if (Kind == HEK_Td) {
                // A positive FIXWIDTH wins over the width the content grew to. The pop matches the
                // entry ReadCellAttributes pushed.
                if (FixedWidth > 0) Width = FixedWidth;
                if (S.AlignStack.Num()) S.AlignStack.Remove(S.AlignStack.Num() - 1);
            }
            return;
        }
        // Any element other than text or FONT breaks the run of side-by-side text.
        if (E.Kind != HEK_Text && E.Kind != HEK_Font) RunWidth = 0;
        ZCHtmlObject* Made = nullptr;
        switch (E.Kind) {
        case HEK_Text:
            // Empty text makes no object and uses no budget.
            if (E.Text.IsEmpty()) {
                Cursor++;
                break;
            }
            Made = CreateTagObject(List, Cursor);
            if (Made) RunWidth = HtmlAddExtent(RunWidth, Made->Width);
            break;
        case HEK_Img:
            NextLinkKind = HLK_Image;
            Made = CreateTagObject(List, Cursor);
            break;
        case HEK_Button:
        case HEK_MultiEdit:
        case HEK_Edit:
        case HEK_ComboBox:
            NextLinkKind = E.Kind == HEK_Button ? HLK_Button
                           : E.Kind == HEK_MultiEdit ? HLK_MultiEdit
                           : E.Kind == HEK_Edit ? HLK_Edit
                                                : HLK_ComboBox;
            Made = CreateTagObject(List, Cursor);
            break;
        case HEK_Br:
        case HEK_Br1:
            Made = CreateTagObject(List, Cursor);
            break;
        case HEK_A:
            // A closing A clears the pending kind and target but keeps the message. An opening A
            // takes LINK first, then ACTION with its MSG, then CMD; an A with none of them clears
            // the link.
            if (!E.IsStart) {
                NextLinkKind = HLK_None;
                S.LinkTarget[0] = 0;
            } else if (const TCHAR* Link = E.GetAttribute(HA_A_Link)) {
                NextLinkKind = HLK_Link;
                FHtmlBuildState::CopyBounded(S.LinkTarget, Link);
                S.LinkMessage[0] = 0;
            } else if (const TCHAR* Action = E.GetAttribute(HA_A_Action)) {
                NextLinkKind = HLK_Action;
                FHtmlBuildState::CopyBounded(S.LinkTarget, Action);
                FHtmlBuildState::CopyBounded(S.LinkMessage, E.GetAttribute(HA_A_Msg));
            } else if (const TCHAR* Cmd = E.GetAttribute(HA_A_Cmd)) {
                NextLinkKind = HLK_Command;
                FHtmlBuildState::CopyBounded(S.LinkMessage, Cmd);
            } else {
                NextLinkKind = HLK_None;
                S.LinkTarget[0] = 0;
            }
            Cursor++;
            break;
        case HEK_Center:
            // A closing CENTER on an empty stack is ignored.
            if (E.IsStart)
                S.AlignStack.AddItem(HHA_Center);
            else if (S.AlignStack.Num())
                S.AlignStack.Remove(S.AlignStack.Num() - 1);
            Cursor++;
            break;
        case HEK_Font:
            // An entry is pushed even without COLOR, so the matching closing FONT pops the right
            // one.
            if (E.IsStart) {
                FHtmlBuildState::FColourEntry C;
                if (const TCHAR* V = E.GetAttribute(HA_Font_Color)) {
                    C.bHasValue = 1;
                    C.Value = V;
                }
                S.ColourStack.AddItem(C);
            } else if (S.ColourStack.Num()) {
                S.ColourStack.Remove(S.ColourStack.Num() - 1);
            }
            Cursor++;
            break;
        case HEK_Table:
            // Past HTML_MAX_TABLE_DEPTH or the object budget, only the TABLE start tag is skipped;
            // the elements after it are then read into this frame like any others.
            if (E.IsStart && GetTableDepth() < HTML_MAX_TABLE_DEPTH && S.AdmitObject()) {
                ZCHtmlTable* T = new ZCHtmlTable;
                T->Parent = this;
                T->Viewer = Viewer;
                T->Font = Font;
                AddChild(T);
                T->LoadHtml(List, Cursor, 0);
                Made = T;
            } else {
                Cursor++;
            }
            break;
        default:
            Cursor++;
            break;
        }
        if (Made) {
            // A text run contributes the running width of its side-by-side run: runs 40 and 60
            // wide make the frame at least 100 wide.
            Width = Max(Width, Made->IsText() ? RunWidth : Made->Width);
            MinWidth = Max(MinWidth, Made->MinWidth);
        }
    }
}

void ZCHtmlFrame::ReadCellAttributes(const HtmlElement& E) {
    FHtmlBuildState& S = GHtmlBuildState();
    INT Align = HHA_None;
    // Alignment names are case-insensitive. An unknown or missing ALIGN still pushes HHA_None, so
    // the pop at the closing TD stays balanced.
    if (const TCHAR* V = E.GetAttribute(HA_Td_Align)) {
        if (appStricmp(V, TEXT("CENTER")) == 0)
            Align = HHA_Center;
        else if (appStricmp(V, TEXT("RIGHT")) == 0)
            Align = HHA_Right;
        else if (appStricmp(V, TEXT("LEFT")) == 0)
            Align = HHA_Left;
    }
    S.AlignStack.AddItem(Align);
    // Without VALIGN a cell centres vertically; an unrecognised value gives HVA_None.
    VAlign = HVA_Center;
    if (const TCHAR* V = E.GetAttribute(HA_Td_VAlign)) {
        if (appStricmp(V, TEXT("TOP")) == 0)
            VAlign = HVA_Top;
        else if (appStricmp(V, TEXT("BOTTOM")) == 0)
            VAlign = HVA_Bottom;
        else if (appStricmp(V, TEXT("CENTER")) == 0)
            VAlign = HVA_Center;
        else
            VAlign = HVA_None;
    }
    if (const TCHAR* V = E.GetAttribute(HA_Td_Width)) {
        WidthValue = HtmlClampInt(HtmlAtoi(V), -HTML_MAX_SIZE, HTML_MAX_SIZE);
        const INT Len = appStrlen(V);
        // A value ending in % is kept as a percentage for GetPercentWidth and leaves Width alone;
        // any other positive value sets Width directly.
        bWidthPercent = Len > 0 && V[Len - 1] == '%';
        if (!bWidthPercent && WidthValue > 0) Width = WidthValue;
    }
    // Height changes only when the attribute is present. A missing FIXWIDTH gives -1, which the
    // closing TD ignores.
    if (E.HasAttribute(HA_Td_Height)) Height = HtmlObjectSize(E, HA_Td_Height, 0);
    FixedWidth = HtmlObjectSize(E, HA_Td_FixWidth, -1);
}

// ==== [Frames: flowing, placing, drawing] =================================================

void ZCHtmlFrame::FeedThaiBuffer(INT Index, INT W) {
    const ZCHtmlObject* Child = Children[Index];
    if (!Child->IsText()) return;
    const FString& Run = static_cast<const ZCHtmlTagInfo*>(Child)->Text;
    INT Len = 0;
    // Text children side by side are gathered into one buffer, which restarts only when the
    // previous child is not text.
    if (Index > 0 && Children[Index - 1]->IsText()) Len = appStrlen(ThaiBuffer);
    // The buffer holds HTML_THAI_BUFFER - 1 characters; a longer sequence is cut there.
    for (INT i = 0; i < Run.Len() && Len < HTML_THAI_BUFFER - 1; i++) ThaiBuffer[Len++] = Run[i];
    ThaiBuffer[Len] = 0;
    // The buffer goes to the viewer only at the last text child of a sequence, and is then emptied
    // for the next sequence.
    if (Index + 1 < Children.Num() && Children[Index + 1]->IsText()) return;
    if (Viewer) Viewer->WrapThaiText(ThaiBuffer, W);
    ThaiBuffer[0] = 0;
}

void ZCHtmlFrame::Align(INT AvailWidth, INT AvailHeight) {
    // The frame is never narrower than its widest unshrinkable child.
    Width = Max(AvailWidth, MinWidth);
    const INT W = Width;
    const INT L = HtmlObjectLineHeight(Font);
    INT CurY = 0;
    // R counts the runs still to place on the centred line being laid out.
    INT R = 0;
    for (INT i = 0; i < Children.Num(); i++) {
        ZCHtmlObject* Child = Children[i];
        ZCHtmlObject* Prev = i > 0 ? Children[i - 1] : nullptr;
        ZCHtmlObject* NextChild = i + 1 < Children.Num() ? Children[i + 1] : nullptr;
        const UBOOL bCentred = Child->HAlign == HHA_Center;
        if (GQ5ThaiHtmlMode) FeedThaiBuffer(i, W);
        ZCHtmlTagInfo* Run = Child->IsText() ? static_cast<ZCHtmlTagInfo*>(Child) : nullptr;
        // Inside a centred line, each run continues where the previous one ended.
        if (R > 0) {
            if (Run) Run->StartOffset = Prev ? Prev->GetEndOffset() : 0;
        } else if (bCentred && Child->IsPlainText()) {
            // A centred line of plain runs starts where their widths together are centred.
            SQWORD Sum = 0;
            // Uses the unwrapped widths measured at load: W 300 with runs 60 and 40 gives Sum 100
            // and a start offset of 100.
            for (INT j = i; j < Children.Num() && Children[j]->HAlign == HHA_Center && Children[j]->IsPlainText(); j++) {
                R++;
                Sum += Children[j]->Width;
            }
            Run->StartOffset = HtmlExtent(((SQWORD)W - Sum) / 2);
        } else if (Run && Prev) {
            const UBOOL bSameCentring = (Prev->HAlign == HHA_Center) == bCentred;
            // A run continues the previous line only when both are non-centred; a change of
            // centring starts at 0.
            Run->StartOffset = (bCentred || !bSameCentring) ? 0 : Prev->GetEndOffset();
        }
        // Sizes are measured before X and Y are set, because centring and the line advance use the
        // new Width and Height.
        Child->Align(W, AvailHeight);
        if (R > 0) {
            R--;
            Child->X = Run ? Run->StartOffset : 0;
            Child->Y = CurY;
            // Only the last run of a centred line moves CurY down.
            if (R == 0) CurY = HtmlAddExtent(CurY, Child->Height);
        } else {
            // A centred object is placed in the middle, never left of 0: W 300 and width 80 give X
            // 110. A run after a centred object starts at the left edge.
            if (bCentred)
                Child->X = Max(0, HtmlAddExtent(W, -Child->Width) / 2);
            else if (Run && !(Prev && Prev->HAlign == HHA_Center))
                Child->X = Run->StartOffset;
            else
                Child->X = 0;
            Child->Y = CurY;
            // The next run continues on this run's last line.
            if (Run && NextChild && NextChild->IsText() && !bCentred && NextChild->HAlign != HHA_Center)
                CurY = HtmlAddExtent(CurY, Child->Height, -L - 6);
            else
                CurY = HtmlAddExtent(CurY, Child->Height);
        }
        // Width grows to fit the widest child. Height keeps any larger value set earlier, such as
        // a TD's HEIGHT.
        Width = Max(Width, Child->Width);
    }
    Height = Max(Height, CurY);
}

void ZCHtmlFrame::AlignPosition(INT W, INT H) {
    // Children are positioned against the frame's final size, so right alignment uses the frame's
    // width, not the caller's.
    Width = Max(Width, W);
    Height = Max(Height, H);
    for (INT i = 0; i < Children.Num(); i++) Children[i]->AlignPosition(Width, Height);
}

void ZCHtmlFrame::Draw(ZCGDevice* Device) {
    if (!Device) return;
    if (bHasBorder) {
        // Past half the rectangle's smaller side the rectangles would only be drawn again.
        const INT Lines = Min(Border, Min(Width, Height) / 2 + Padding + 1);
        for (INT i = 0; i < Lines; i++) {
            // With Border 3 and Padding 2 at X 10, the left edges drawn are 7, 8 and 9, each
            // rectangle one step inside the last.
            const INT L = X - Padding - 1 + i, T = Y - Padding - 1 + i;
            const INT R = X + Width + Padding - i, B = Y + Height + Padding - i;
            Device->DrawLine(L, T, R, T, HTML_COLOR_BORDER);
            Device->DrawLine(R, T, R, B, HTML_COLOR_BORDER);
            Device->DrawLine(R, B, L, B, HTML_COLOR_BORDER);
            Device->DrawLine(L, B, L, T, HTML_COLOR_BORDER);
        }
    }
    // The border is drawn in the parent's coordinates. Children draw relative to the frame after
    // the origin is pushed, and the pop must follow every push.
    Device->PushOrigin(X, Y);
    for (INT i = 0; i < Children.Num(); i++) Children[i]->Draw(Device);
    Device->PopOrigin();
}

INT ZCHtmlFrame::GetPercentWidth(INT Total) const {
    // Example: Total 400 and 25% give 100; cells without a percentage give 0.
    return bWidthPercent ? HtmlExtent((SQWORD)Total * WidthValue / 100) : 0;
}

INT ZCHtmlFrame::GetTableDepth() const {
    INT Depth = 0;
    // Counts this frame too when it is a table; LoadHtml compares the result with
    // HTML_MAX_TABLE_DEPTH before making another table.
    for (const ZCHtmlObject* O = this; O; O = O->Parent)
        if (O->Kind == HEK_Table) Depth++;
    return Depth;
}

INT ZCHtmlFrame::GetContentBottom() const {
    // Gives the bottom edge of the last child in absolute coordinates; an empty frame gives 0.
    if (!Children.Num()) return 0;
    INT AX, AY;
    Children.Last()->GetAbsolutePosition(AX, AY);
    return HtmlAddExtent(AY, Children.Last()->Height);
}

void ZCHtmlFrame::Release() {
    // Each child is released and then deleted. The array is emptied, so a second Release does
    // nothing.
    for (INT i = 0; i < Children.Num(); i++) {
        Children[i]->Release();
        delete Children[i];
    }
    Children.Empty();
}
