// XMLUIData: the common half of every element definition; the sizes and the position.
#include "XMLUIData.h"

#include <climits>
#include <cstdarg>

#include "UnFile.h"
#include "VirtualMain.h"
#include "XMLDataManager.h"
#include "XMLUIManager.h"
#include "ZConsoleServices.h"
#include "ZWnd.h"

// ---- Sizes -------------------------------------------------------------------------------

ZCWnd* XMLUIRelativeSize::GetReferenceWnd() {
    // A size tied to a named window looks that window up through the manager on every call; an
    // empty name means the stored parent window. A missing window or manager gives null.
    if (!m_RelativeTo.IsEmpty()) return m_pManager ? m_pManager->GetWindow(m_RelativeTo) : nullptr;
    return m_pParentWnd;
}

INT XMLUIRelativeSize::GetWidth() {
    ZCWnd* Ref = GetReferenceWnd();
    // With no reference window the result is 0. Example: reference width 800, rate 0.5 and offset
    // -10 give (INT)(400 - 10) = 390; the cast truncates toward zero.
    return Ref ? (INT)(Ref->GetWindowRect().Width * m_WidthRate + m_WidthOffset) : 0;
}

INT XMLUIRelativeSize::GetHeight() {
    ZCWnd* Ref = GetReferenceWnd();
    return Ref ? (INT)(Ref->GetWindowRect().Height * m_HeightRate + m_HeightOffset) : 0;
}

// ---- Life cycle --------------------------------------------------------------------------

XMLUIData::XMLUIData(XMLDataManager* InSet) : m_pSet(InSet) { Init(); }

XMLUIData::~XMLUIData() { Destroy(); }

// This is the full reset: the name, extends text and link, tab order, on-top and on-back flags,
// size, position and tooltip all go back to their missing values.
void XMLUIData::Init() {
    m_Name = XMLUI_UNDEFINED_STRING;
    m_Extends = FString();
    m_ParentName = XMLUI_UNDEFINED_STRING;
    m_TabPrev = XMLUI_UNDEFINED_STRING;
    m_TabNext = XMLUI_UNDEFINED_STRING;
    m_AlwaysOnTop = -1;
    m_AlwaysOnBack = -1;
    ClearSize();
    ClearPosition();
    m_pControl = nullptr;
    m_pExtendedData = nullptr;
    m_Style = 0;
    m_TooltipType = 0;
    m_TooltipText = XMLUI_UNDEFINED_INT;
}

// This is lighter than Init: m_Extends, the tab order, the on-top and on-back flags, the extends
// link and the tooltip text keep their values.
void XMLUIData::Destroy() {
    m_Name = XMLUI_UNDEFINED_STRING;
    m_ParentName = XMLUI_UNDEFINED_STRING;
    ClearSize();
    ClearPosition();
    m_pControl = nullptr;
    m_Style = 0;
    m_TooltipType = 0;
}

// Formats the caller's message, then prefixes it with the definition's name, as in
// "XMLUIData(name):message".
void XMLUIData::Error(const TCHAR* Fmt, ...) {
    va_list Args;
    va_start(Args, Fmt);
    const FString Text = appFormatV(Fmt, Args);
    va_end(Args);
    XMLUIManager::PrintErrorMsg(TEXT("XMLUIData(%s):%s"), *m_Name, *Text);
}

// ---- Setters and getters -----------------------------------------------------------------

void XMLUIData::ClearSize() {
    // An absolute size lives in the inline m_SizeStore and is only destroyed in place; a relative
    // one is heap-allocated and deleted. A null m_pSize takes the delete branch, which does
    // nothing.
    if ((void*)m_pSize == (void*)m_SizeStore)
        m_pSize->~XMLUISize();
    else
        delete m_pSize;
    m_pSize = nullptr;
}

void XMLUIData::ClearPosition() {
    m_PositionStore.reset();
    m_pPosition = nullptr;
}

void XMLUIData::SetAbsoluteSize(INT Width, INT Height) {
    ClearSize();
    // The size is built in place in m_SizeStore, which ClearSize has just emptied, so no heap
    // allocation is made.
    m_pSize = new (m_SizeStore) XMLUIAbsoluteSize(Width, Height);
}

void XMLUIData::SetRelativeSize(FLOAT WidthRate, FLOAT HeightRate, INT WidthOffset, INT HeightOffset,
                                const FString& RelativeTo) {
    // RelativeTo may be the current size's own text: copied before that size goes.
    const FString Reference = RelativeTo;
    ClearSize();
    // Relative sizes go on the heap. The set's manager is stored so the size can look up its
    // reference window later; without a set it is null.
    m_pSize = new XMLUIRelativeSize(WidthRate, HeightRate, WidthOffset, HeightOffset, Reference,
                                    m_pSet ? m_pSet->GetUIManager() : nullptr);
}

void XMLUIData::SetPosition(INT AnchorPoint, INT RelativePoint, const FString& RelativeTo, INT OffsetX, INT OffsetY,
                            INT Anchored) {
    // RelativeTo may be the current position's own text: built before that one goes.
    XMLUIPosition Position{AnchorPoint, RelativePoint, RelativeTo, OffsetX, OffsetY};
    // The optional replaces any older position, and m_pPosition points into it, so the pointer
    // stays valid until the next ClearPosition or SetPosition.
    m_PositionStore = std::move(Position);
    m_pPosition = &*m_PositionStore;
    m_Anchored = Anchored;
}

template <class F> auto XMLUIData::FindAlongExtends(F Pick) -> decltype(Pick(this)) {
    // Bounded: a chain can never loop, however the links were made.
    XMLUIData* Data = this;
    // Returns the first non-null or non-zero value Pick gives, walking from this definition toward
    // its bases and visiting at most XMLUI_MAX_EXTENDS definitions; if nothing is found, the
    // result is value-initialised (null or 0).
    for (INT Step = 0; Data && Step < XMLUI_MAX_EXTENDS; Step++, Data = Data->m_pExtendedData)
        if (auto Found = Pick(Data)) return Found;
    return {};
}

INT XMLUIData::GetAlwaysOnTop() {
    // The flag is shifted by one so that a set 0 still stops the walk: alwaysOnTop 0 yields 1,
    // which counts as found and gives 0. Only -1 (missing) passes on to the base, and no value
    // anywhere gives 0.
    const INT V = FindAlongExtends([](XMLUIData* D) { return D->m_AlwaysOnTop != -1 ? D->m_AlwaysOnTop + 1 : 0; });
    return V ? V - 1 : 0;
}

INT XMLUIData::GetAlwaysOnBack() {
    const INT V = FindAlongExtends([](XMLUIData* D) { return D->m_AlwaysOnBack != -1 ? D->m_AlwaysOnBack + 1 : 0; });
    return V ? V - 1 : 0;
}

XMLUISize* XMLUIData::GetSize() {
    // The first definition along the chain that has its own size supplies it, so a definition
    // without a Size uses its base's.
    return FindAlongExtends([](XMLUIData* D) { return D->m_pSize; });
}

XMLUIPosition* XMLUIData::GetPosition() {
    return FindAlongExtends([](XMLUIData* D) { return D->m_pPosition; });
}

// ---- Process -----------------------------------------------------------------------------

INT XMLUIData::Process(XMLNode* Node, const FString& ParentName) {
    guard(XMLUIData::Process);
    if (!Node) {
        Error(TEXT("processing node is NULL!!"));
        return 0;
    }
    XMLNode* Default = nullptr;
    if (!Node->GetUniqueChildNode(TEXT("DefaultProperty"), &Default)) {
        Error(TEXT("failed to get unique DefaultProperty!!"));
        return 0;
    }
    FString Scratch;
    // Scratch is the readers' output buffer; the returned text is the value that is kept.
    SetName(Default->GetAttributeString(TEXT("name"), Scratch));
    SetExtends(Default->GetAttributeString(TEXT("extends"), Scratch));
    SetAlwaysOnTop(Default->GetAttributeBool(TEXT("alwaysOnTop")));
    SetAlwaysOnBack(Default->GetAttributeBool(TEXT("alwaysOnBack")));
    m_Virtual = Default->GetAttributeBool(TEXT("virtual"));
    // A definition that extends another may leave out Size, relativePoint and anchorPoint, because
    // the getters find them along the chain once PreCreate links it.
    const UBOOL bExtends = m_Extends != XMLUI_UNDEFINED_STRING;

    XMLNode* Size = nullptr;
    if (Default->GetUniqueChildNode(TEXT("Size"), &Size)) {
        XMLNode* Relative = nullptr;
        XMLNode* Absolute = nullptr;
        const INT bRelative = Size->GetUniqueChildNode(TEXT("RelativeSize"), &Relative);
        const INT bAbsolute = Size->GetUniqueChildNode(TEXT("AbsoluteSize"), &Absolute);
        // Exactly one of the two must be present; both absent and both present are refused.
        if (bRelative == bAbsolute) {
            Error(TEXT("neither Relative size nor Absolute size is defined!!"));
            return 0;
        }
        if (bRelative) {
            // widthRate and heightRate are required percentages: 50 and 100 become rates 0.5 and
            // 1.0 below. The float divisor keeps a value like 33 from truncating to 0. No named
            // window is given here.
            const INT WidthRate = Relative->GetAttributeInt(TEXT("widthRate"));
            if (WidthRate == XMLUI_UNDEFINED_INT) {
                Error(TEXT("widthRate is not defined!!"));
                return 0;
            }
            const INT HeightRate = Relative->GetAttributeInt(TEXT("heightRate"));
            if (HeightRate == XMLUI_UNDEFINED_INT) {
                Error(TEXT("heightRate is not defined!!"));
                return 0;
            }
            INT OffsetWidth = Relative->GetAttributeInt(TEXT("offsetWidth"));
            INT OffsetHeight = Relative->GetAttributeInt(TEXT("offsetHeight"));
            if (OffsetWidth == XMLUI_UNDEFINED_INT) OffsetWidth = 0;
            if (OffsetHeight == XMLUI_UNDEFINED_INT) OffsetHeight = 0;
            // The files give percent.
            SetRelativeSize(WidthRate / 100.0f, HeightRate / 100.0f, OffsetWidth, OffsetHeight, FString());
        } else {
            const INT Width = Absolute->GetAttributeInt(TEXT("width"));
            if (Width == XMLUI_UNDEFINED_INT) {
                Error(TEXT("width is not defined!!"));
                return 0;
            }
            const INT Height = Absolute->GetAttributeInt(TEXT("height"));
            if (Height == XMLUI_UNDEFINED_INT) {
                Error(TEXT("height is not defined!!"));
                return 0;
            }
            SetAbsoluteSize(Width, Height);
        }
    } else if (!bExtends) {
        // A missing Size is accepted only for a definition that extends another.
        Error(TEXT("failed to get unique Size element!!"));
        return 0;
    }

    XMLNode* Position = nullptr;
    // Position is required even when extending; only its points may be left out in that case.
    if (!Default->GetUniqueChildNode(TEXT("Position"), &Position)) {
        Error(TEXT("failed to get unique Position element!!"));
        return 0;
    }
    const INT RelativePoint = Position->GetAttributeAnchorType(TEXT("relativePoint"));
    if (RelativePoint == XANCHOR_None && !bExtends) {
        Error(TEXT("relativePoint is not defined!!"));
        return 0;
    }
    INT AnchorPoint = Position->GetAttributeAnchorType(TEXT("anchorPoint"));
    // Without extends, a missing anchorPoint takes the relativePoint, so both points coincide;
    // with extends, the missing marker is kept.
    if (AnchorPoint == XANCHOR_None && !bExtends) AnchorPoint = RelativePoint;
    FString RelativeTo;
    // A missing relativeTo becomes empty, which Create treats as the parent window.
    if (Position->GetAttributeString(TEXT("relativeTo"), RelativeTo) == XMLUI_UNDEFINED_STRING) RelativeTo = FString();
    INT OffsetX = Position->GetAttributeInt(TEXT("offsetX"));
    INT OffsetY = Position->GetAttributeInt(TEXT("offsetY"));
    if (OffsetX == XMLUI_UNDEFINED_INT) OffsetX = 0;
    if (OffsetY == XMLUI_UNDEFINED_INT) OffsetY = 0;
    // offsetX and offsetY default to 0; anchored is kept as the reader returns it.
    SetPosition(AnchorPoint, RelativePoint, RelativeTo, OffsetX, OffsetY, Position->GetAttributeBool(TEXT("anchored")));

    XMLNode* Tooltip = nullptr;
    if (Default->GetUniqueChildNode(TEXT("Tooltip"), &Tooltip)) {
        m_TooltipType = Tooltip->GetAttributeTooltipType(TEXT("type"));
        // A Tooltip child needs a type; its text is optional and stays the undefined value, which
        // Create skips.
        if (m_TooltipType == 0) {
            Error(TEXT("type in Tooltip is not defined!!"));
            return 0;
        }
        m_TooltipText = Tooltip->GetAttributeInt(TEXT("text"));
    }
    XMLNode* TabOrder = nullptr;
    if (Default->GetUniqueChildNode(TEXT("TabOrder"), &TabOrder)) {
        m_TabPrev = TabOrder->GetAttributeString(TEXT("preOrder"), Scratch);
        m_TabNext = TabOrder->GetAttributeString(TEXT("postOrder"), Scratch);
    }
    // The parent name is set only after every check has passed.
    m_ParentName = ParentName;
    return 1;
    unguard;
}

// ---- PreCreate ---------------------------------------------------------------------------

INT XMLUIData::PreCreate() {
    guard(XMLUIData::PreCreate);
    // The link is cleared on every call, so a refused or unlinked chain never leaves an old link
    // behind.
    m_pExtendedData = nullptr;
    // With no extends, or no set to look names up in, there is nothing to link and the call
    // succeeds.
    if (m_Extends == XMLUI_UNDEFINED_STRING || m_Extends.IsEmpty() || !m_pSet) return 1;
    // Walk the chain by name before linking it, so a definition that extends itself, or a
    // ring of them, is refused here instead of looping in the getters.
    TArray<XMLUIData*> Chain;
    Chain.AddItem(this);
    FString ChainText = m_Name;
    XMLUIData* Data = this;
    while (Data->m_Extends != XMLUI_UNDEFINED_STRING && !Data->m_Extends.IsEmpty()) {
        XMLUIData* Next = m_pSet->GetData(Data->m_Extends);
        if (!Next) {
            // Only a missing direct base is reported, and the definition then stays unlinked but
            // succeeds. A missing base further down simply ends the walk at the last one found.
            if (Data == this) {
                Error(TEXT("extends %s, which names no definition!!"), *m_Extends);
                return 1;
            }
            break;
        }
        ChainText += FString(TEXT(" -> ")) + Next->m_Name;
        // Example: if A extends B and B extends A, the chain holds A and B, Next is A again, and
        // the message shows "A -> B -> A". A definition that extends itself is caught on the first
        // step.
        if (Chain.FindItemIndex(Next) != INDEX_NONE) {
            Error(TEXT("extends chain is a cycle (%s)!!"), *ChainText);
            return 0;
        }
        // The length is checked before adding, so a linked chain holds at most XMLUI_MAX_EXTENDS
        // definitions, the same bound the getters walk.
        if (Chain.Num() >= XMLUI_MAX_EXTENDS) {
            Error(TEXT("extends chain is longer than %d (%s)!!"), (INT)XMLUI_MAX_EXTENDS, *ChainText);
            return 0;
        }
        Chain.AddItem(Next);
        Data = Next;
    }
    // Here the chain holds at least this definition and its direct base, since a missing direct
    // base returned earlier. Only the direct base is linked; deeper bases are reached through each
    // base's own link.
    m_pExtendedData = Chain(1);
    return 1;
    unguard;
}

// ---- Create ------------------------------------------------------------------------------

namespace {

// A point of a rectangle by anchor kind (1 top left ... 9 bottom right, row by row).
ZCPoint RectPoint(INT Kind, INT X, INT Y, INT W, INT H) {
    // Any kind outside 1..9 uses the rectangle's origin.
    if (Kind < XANCHOR_TopLeft || Kind > XANCHOR_BottomRight) return ZCPoint(X, Y);
    // Example: kind 5 gives column 1, row 1, the centre (X + W/2, Y + H/2); kind 3 gives column 2,
    // row 0, the top right (X + W, Y).
    const INT Col = (Kind - 1) % 3, Row = (Kind - 1) / 3;
    return ZCPoint(X + W * Col / 2, Y + H * Row / 2);
}

}  // namespace

void XMLUIData::PlaceOnScreen(ZCWnd* Control, const XMLUIPosition& Position) {
    const ZCRect Rect = Control->GetWindowRect();
    // An anchorPoint of 0 falls back to the relativePoint.
    const INT OwnKind = Position.AnchorPoint ? Position.AnchorPoint : Position.RelativePoint;
    const ZCPoint Target = RectPoint(Position.RelativePoint, 0, 0, GTOVScreenX, GTOVScreenY);
    const ZCPoint Own = RectPoint(OwnKind, Rect.X, Rect.Y, (INT)Rect.Width, (INT)Rect.Height);
    // Example: relativePoint 5 on an 800x600 screen gives (400, 300). A 100x50 control at (0, 0)
    // anchored at 5 has its own point at (50, 25), so it is moved by (350 + OffsetX, 275 +
    // OffsetY).
    Control->MoveWindowEX(Target.X + Position.OffsetX - Own.X, Target.Y + Position.OffsetY - Own.Y);
}

INT XMLUIData::Create(XMLUIManager* Map, ZCWnd* Parent) {
    guard(XMLUIData::Create);
    ZCWnd* Control = m_pControl;
    // The element class must build its control and store it in m_pControl before calling this.
    if (!Control) {
        Error(TEXT("no control was built!!"));
        return 0;
    }
    if (Map) {
        // If the name is already in the map, the new control is deleted unregistered and nothing
        // is added.
        if (Map->GetWindow(m_Name)) {
            XMLUIManager::PrintErrorMsg(TEXT("Duplicated Window name=%s!!"), *m_Name);
            DeleteUnregistered();
            return 0;
        }
    }
    // Checked before registration: a window that fails leaves nothing behind.
    XMLUIPosition* Position = GetPosition();
    if (!Position) {
        Error(TEXT("position is not defined!!"));
        DeleteUnregistered();
        return 0;
    }
    Control->SetXMLWnd(1);
    Control->SetWindowName(m_Name);
    AddVelpaneStyle(XSTYLE_XMLDEFAULT);
    if (GetAlwaysOnTop()) AddVelpaneStyle(XSTYLE_ALWAYSONTOP);
    if (GetAlwaysOnBack()) AddVelpaneStyle(XSTYLE_ALWAYSONBACK);
    // Only a virtual value of exactly 1 sets XSTYLE_VIRTUAL; 0 and -1 do not.
    const DWORD Style = m_Style | (m_Virtual == 1 ? (DWORD)XSTYLE_VIRTUAL : 0u);

    // The parent: the given window, else the in-game root window, else (the XML UI alone)
    // the root window manager's top level.
    ZCWnd* ParentWnd = Parent ? Parent : (GConsoleServices ? GConsoleServices->GetInGameRootWnd() : nullptr);
    ZCVirtualWndMain* Root = GConsoleServices ? GConsoleServices->GetVirtualWndMain() : nullptr;
    // With neither a parent window nor the root manager, the control cannot be registered anywhere
    // and is deleted.
    if (!ParentWnd && !Root) {
        Error(TEXT("cannot find proper parent window!!"));
        DeleteUnregistered();
        return 0;
    }
    // Registration creates the control (and refuses it, deleting it, when it cannot).
    m_pControl = nullptr;
    // m_pControl was cleared above, so if adoption refuses and deletes the control, the definition
    // holds no pointer to it. A null result returns 0 without calling DeleteUnregistered.
    Control = ParentWnd ? ParentWnd->AdoptChild(Control, Style) : Root->AdoptTopWindow(Control, Style);
    if (!Control) {
        Error(TEXT("the window could not be registered!!"));
        return 0;
    }
    m_pControl = Control;
    // Entered only once it exists: a window that fails leaves no entry behind.
    if (Map) Map->AddWindow(m_Name, Control);

    // A tooltip type of 0 means none; the text is set only when one was read.
    if (m_TooltipType != 0) Control->SetTooltipStyle(m_TooltipType, 0);
    if (m_TooltipText != XMLUI_UNDEFINED_INT) Control->SetTooltipText(m_TooltipText);

    if (XMLUISize* Size = GetSize()) {
        // An absolute size is given the parent and set once in pixels. A relative size passes its
        // rates and offsets to the control instead of a computed size.
        if (Size->IsAbsolute()) {
            Size->SetParentWnd(ParentWnd);
            Control->SetWindowSize((FLOAT)Size->GetWidth(), (FLOAT)Size->GetHeight());
        } else {
            XMLUIRelativeSize* Rel = static_cast<XMLUIRelativeSize*>(Size);
            Control->SetWindowSizeRel(Rel->m_WidthRate, Rel->m_HeightRate, Rel->m_WidthOffset, Rel->m_HeightOffset);
        }
    }
    // anchored is inverted for the control: 0 passes 1, while 1 and -1 pass 0.
    Control->SetAnchor(Position->AnchorPoint, Position->RelativePoint, Position->RelativeTo, Position->OffsetX,
                       Position->OffsetY, m_Anchored == 0 ? 1 : 0);
    // At the top of the root window manager (no in-game root window) a window anchored to
    // its parent has no parent window to follow: the screen stands in for it.
    if (!ParentWnd && Position->RelativeTo.IsEmpty()) PlaceOnScreen(Control, *Position);
    // Tab neighbours are passed by name, and missing ones are skipped.
    if (m_TabPrev != XMLUI_UNDEFINED_STRING) Control->SetTabPreOrderWnd(m_TabPrev);
    if (m_TabNext != XMLUI_UNDEFINED_STRING) Control->SetTabPostOrderWnd(m_TabNext);
    return 1;
    unguard;
}

void XMLUIData::DeleteUnregistered() {
    // The element class may have handed it to the console already (saved position or size).
    ZCWnd* Control = m_pControl;
    // The pointer is cleared before the delete, so the definition never keeps a pointer to a
    // deleted control.
    m_pControl = nullptr;
    ZCWnd::DeleteUnregistered(Control);
}

// ---- Archive record ----------------------------------------------------------------------

void XMLSerializeWords(FArchive& Ar, std::initializer_list<FXMLWordRef> Fields) {
    // The buffer has room for 32 four-byte words, and the check below keeps the field list inside
    // it.
    BYTE Bytes[4 * 32];
    const INT Count = (INT)Fields.size();
    check(Count <= 32);
    if (Ar.IsLoading()) {
        // A short archive zero-fills what it cannot give and marks itself failed.
        Ar.Serialize(Bytes, Count * 4);
        const BYTE* B = Bytes;
        for (const FXMLWordRef& F : Fields) {
            // Words are little-endian whatever the host: bytes 04 03 02 01 give 0x01020304. The
            // four bytes are copied raw into the field, so any four-byte field works, FLOAT
            // included.
            const DWORD W = (DWORD)B[0] | ((DWORD)B[1] << 8) | ((DWORD)B[2] << 16) | ((DWORD)B[3] << 24);
            appMemcpy(F.P, &W, 4);
            B += 4;
        }
    } else if (Ar.IsSaving()) {
        BYTE* B = Bytes;
        for (const FXMLWordRef& F : Fields) {
            DWORD W = 0;
            appMemcpy(&W, F.P, 4);
            B[0] = (BYTE)W;
            B[1] = (BYTE)(W >> 8);
            B[2] = (BYTE)(W >> 16);
            B[3] = (BYTE)(W >> 24);
            B += 4;
        }
        // When saving, the whole group goes out in one archive call.
        Ar.Serialize(Bytes, Count * 4);
    }
}

namespace {
FString& XMLRangeFault() {
    // This is shared by every archive and holds the first range fault until XMLTakeRangeFault
    // reads it.
    static FString Fault;
    return Fault;
}
void XMLNoteRangeFault(FArchive& Ar, const FString& Fault) {
    // Only the first fault's text is kept, but later ones still mark the archive as failed.
    if (XMLRangeFault().IsEmpty()) XMLRangeFault() = Fault;
    Ar.SetError();
}
}  // namespace

void XMLCheckRanges(FArchive& Ar, std::initializer_list<FXMLRangeCheck> Checks) {
    // Only loading is checked, and an archive that has already failed is not checked again, so one
    // bad record reports one fault.
    if (!Ar.IsLoading() || Ar.IsError()) return;
    for (const FXMLRangeCheck& C : Checks) {
        // The undefined value and -1 mean "not set" and pass any range.
        if (C.Value == XMLUI_UNDEFINED_INT || C.Value == -1) continue;
        if (C.Value < C.Range.Min || C.Value > C.Range.Max) {
            XMLNoteRangeFault(Ar, FString::Printf(TEXT("%s = %d"), C.Name, C.Value));
            return;
        }
    }
}

void XMLCheckFloat(FArchive& Ar, const TCHAR* Name, FLOAT Value, FXMLRange Range) {
    if (!Ar.IsLoading() || Ar.IsError()) return;
    // The range test is negated so that a NaN, which fails every comparison, is refused too.
    if (!(Value >= (FLOAT)Range.Min && Value <= (FLOAT)Range.Max))
        XMLNoteRangeFault(Ar, FString::Printf(TEXT("%s = %f"), Name, Value));
}

void XMLCheckRate(FArchive& Ar, const TCHAR* Name, FLOAT Rate) {
    if (!Ar.IsLoading() || Ar.IsError()) return;
    // Rates must lie in 0..XMLRATE_MAX; the negated test also refuses NaN.
    if (!(Rate >= 0.f && Rate <= XMLRATE_MAX)) XMLNoteRangeFault(Ar, FString::Printf(TEXT("%s = %f"), Name, Rate));
}

FString XMLTakeRangeFault() {
    // Reading the fault clears it, so the next load starts with no fault.
    FString Fault = XMLRangeFault();
    XMLRangeFault().Empty();
    return Fault;
}

namespace {
// The narrow record of a text (count, then one byte per unit) built in Out, for texts short
// enough for it: the bytes the general writer below gives, in one pass and one archive
// call. 0 (nothing written) for a text with a unit of 0x100 or more, or a longer one.
enum { XMLTEXT_SHORT_UNITS = 124 };
INT BuildShortNarrowText(const std::u16string& Data, BYTE (&Out)[4 + XMLTEXT_SHORT_UNITS]) {
    const size_t Units = Data.size();
    // Longer texts return 0 and take the general path below.
    if (Units > XMLTEXT_SHORT_UNITS) return 0;
    for (size_t i = 0; i < Units; i++) {
        const char16_t C = Data[i];
        if (C >= 0x100) return 0;
        Out[4 + i] = (BYTE)C;
    }
    // A negative count marks the narrow form. Example: 3 units give -3, written as FD FF FF FF,
    // then 3 bytes, 7 in all. An empty text gives count 0 in 4 bytes, which the reader takes as an
    // empty wide text.
    const DWORD Count = (DWORD)-(INT)Units;
    Out[0] = (BYTE)Count;
    Out[1] = (BYTE)(Count >> 8);
    Out[2] = (BYTE)(Count >> 16);
    Out[3] = (BYTE)(Count >> 24);
    return 4 + (INT)Units;
}
}  // namespace

void XMLSerializeText(FArchive& Ar, FString& S) {
    std::u16string& Data = S.GetStd();
    if (Ar.IsSaving()) {
        BYTE Short[4 + XMLTEXT_SHORT_UNITS];
        if (const INT Bytes = BuildShortNarrowText(Data, Short)) {
            Ar.Serialize(Short, Bytes);
            return;
        }
        UBOOL bNarrow = 1;
        for (char16_t C : Data)
            if (C >= 0x100) {
                bNarrow = 0;
                break;
            }
        // A text with any unit of 0x100 or more goes through the archive's own FString writer.
        if (!bNarrow) {
            Ar << S;
            return;
        }
        // This uses the same layout as the short form, written in pieces of at most 256 bytes: 300
        // units give -300, then 256 and 44 bytes.
        INT Count = -(INT)Data.size();
        Ar << Count;
        BYTE Buffer[256];
        for (size_t Done = 0; Done < Data.size();) {
            const size_t Chunk = Min<size_t>(sizeof(Buffer), Data.size() - Done);
            for (size_t i = 0; i < Chunk; i++) Buffer[i] = (BYTE)Data[Done + i];
            Ar.Serialize(Buffer, (INT)Chunk);
            Done += Chunk;
        }
        return;
    }
    if (!Ar.IsLoading()) return;
    INT Count = 0;
    Ar << Count;
    // The text is emptied before any check, so every failure below leaves it empty.
    S.Empty();
    if (Ar.IsError()) return;
    const INT Remaining = Ar.Remaining();
    // SQWORD keeps -Count and Count * 2 from overflowing. Example: count 10 needs 20 bytes and
    // count -10 needs 10. When the archive cannot tell how much remains, more than 1 << 26 bytes
    // is refused.
    const SQWORD Need = Count >= 0 ? (SQWORD)Count * 2 : -(SQWORD)Count;
    if ((Remaining != INDEX_NONE && Need > Remaining) || (Remaining == INDEX_NONE && Need > (1 << 26))) {
        Ar.SetError();
        return;
    }
    if (Count >= 0) {
        // The wide form: UTF-16 units, little-endian.
        Data.resize((size_t)Count);
        for (INT i = 0; i < Count; i++) {
            WORD Unit = 0;
            Ar << Unit;
            Data[i] = (char16_t)Unit;
        }
        if (Ar.IsError()) S.Empty();
        return;
    }
    // The bytes land in the first half of the string's own buffer and are widened in place,
    // from the end (unit i never overwrites a byte after i).
    const size_t Units = (size_t)-Count;
    Data.resize(Units);
    BYTE* Bytes = (BYTE*)Data.data();
    Ar.Serialize(Bytes, (INT)Units);
    if (Ar.IsError()) {
        S.Empty();
        return;
    }
    // Example with 3 units: unit 2 reads byte 2 and then writes bytes 4 and 5; unit 1 reads byte 1
    // and then writes bytes 2 and 3; unit 0 reads byte 0 first.
    for (size_t i = Units; i-- > 0;) Data[i] = (char16_t)Bytes[i];
}

void XMLSerializeText(FArchive& Ar, FXMLText& S) {
    if (Ar.IsSaving()) {
        // Most such fields are "undefined": its record is made once.
        static BYTE Undefined[4 + XMLTEXT_SHORT_UNITS];
        // The record is built on the first save and reused after that.
        static const INT UndefinedBytes = BuildShortNarrowText(XMLUndefinedString().GetStd(), Undefined);
        if (S.IsMarkedUndefined()) {
            Ar.Serialize(Undefined, UndefinedBytes);
            return;
        }
        // The writer never changes the text it is given.
        XMLSerializeText(Ar, const_cast<FString&>(S.Get()));
        return;
    }
    if (!Ar.IsLoading()) return;
    FString Text;
    XMLSerializeText(Ar, Text);
    // Loading reads into a plain FString and then assigns it.
    S = Text;
}

INT XMLUIData::Serialize(FArchive& Ar) {
    guard(XMLUIData::Serialize);
    XMLSerializeText(Ar, m_Name);
    XMLSerializeText(Ar, m_Extends);
    XMLSerializeWords(Ar, {m_AlwaysOnTop, m_AlwaysOnBack});
    XMLCheckRanges(Ar, {{TEXT("DefaultProperty alwaysOnTop"), m_AlwaysOnTop, XMLRANGE_Bool},
                        {TEXT("DefaultProperty alwaysOnBack"), m_AlwaysOnBack, XMLRANGE_Bool}});
    XMLSerializeText(Ar, m_ParentName);
    XMLSerializeText(Ar, m_TabPrev);
    XMLSerializeText(Ar, m_TabNext);
    // On loading, the flag and the kind below start from the current size but are overwritten by
    // the stored values.
    INT bSize = m_pSize ? 1 : 0;
    XMLSerializeWords(Ar, {m_Anchored, bSize});
    if (bSize) {
        // Kind 1 means absolute and 0 means relative.
        INT Kind = m_pSize ? m_pSize->IsAbsolute() : 0;
        Ar << Kind;
        if (Kind == 1) {
            INT Width = m_pSize ? m_pSize->GetWidth() : 0;
            INT Height = m_pSize ? m_pSize->GetHeight() : 0;
            Ar << Width << Height;
            XMLCheckRanges(Ar, {{TEXT("AbsoluteSize width"), Width, XMLRANGE_Pixels},
                                {TEXT("AbsoluteSize height"), Height, XMLRANGE_Pixels}});
            // Loading replaces the size only through the setters, so it lands in the inline store
            // or on the heap as its kind requires.
            if (Ar.IsLoading()) SetAbsoluteSize(Width, Height);
        } else if (Kind == 0) {
            XMLUIRelativeSize* Rel = static_cast<XMLUIRelativeSize*>(m_pSize);
            FString RelativeTo = Rel ? Rel->m_RelativeTo : FString();
            FLOAT WidthRate = Rel ? Rel->m_WidthRate : 0.f, HeightRate = Rel ? Rel->m_HeightRate : 0.f;
            INT WidthOffset = Rel ? Rel->m_WidthOffset : 0, HeightOffset = Rel ? Rel->m_HeightOffset : 0;
            XMLSerializeText(Ar, RelativeTo);
            Ar << WidthRate << HeightRate << WidthOffset << HeightOffset;
            XMLCheckRate(Ar, TEXT("RelativeSize widthRate"), WidthRate);
            XMLCheckRate(Ar, TEXT("RelativeSize heightRate"), HeightRate);
            XMLCheckRanges(Ar, {{TEXT("RelativeSize offsetWidth"), WidthOffset, XMLRANGE_Pixels},
                                {TEXT("RelativeSize offsetHeight"), HeightOffset, XMLRANGE_Pixels}});
            // The setter copies RelativeTo and ties the size to the set's manager.
            if (Ar.IsLoading()) SetRelativeSize(WidthRate, HeightRate, WidthOffset, HeightOffset, RelativeTo);
        } else {
            return 0;  // a size kind this program never writes
        }
    } else if (bSize != 0) {
        return 0;
    }
    INT bPosition = m_pPosition ? 1 : 0;
    Ar << bPosition;
    // A flag of 1 reads or writes a position; 0 skips it, and any other value fails the record.
    if (bPosition == 1) {
        // Every field of the position is read next: it starts from the unset values.
        if (Ar.IsLoading()) {
            // A fresh position replaces the old one before its fields are read into it.
            m_PositionStore.emplace();
            m_pPosition = &*m_PositionStore;
        }
        XMLSerializeWords(Ar, {m_pPosition->AnchorPoint, m_pPosition->RelativePoint});
        XMLSerializeText(Ar, m_pPosition->RelativeTo);
        XMLSerializeWords(Ar, {m_pPosition->OffsetX, m_pPosition->OffsetY});
        XMLCheckRanges(Ar, {{TEXT("Position anchorPoint"), m_pPosition->AnchorPoint, XMLRANGE_Anchor},
                            {TEXT("Position relativePoint"), m_pPosition->RelativePoint, XMLRANGE_Anchor},
                            {TEXT("Position offsetX"), m_pPosition->OffsetX, XMLRANGE_Pixels},
                            {TEXT("Position offsetY"), m_pPosition->OffsetY, XMLRANGE_Pixels}});
    } else if (bPosition != 0) {
        return 0;
    }
    // m_Style goes through an INT copy so it can share the word group. It is written back
    // afterward, which on loading takes the stored style.
    INT Style = (INT)m_Style;
    XMLSerializeWords(Ar, {m_Virtual, Style, m_TooltipType, m_TooltipText});
    // These checks run last, after all four words are in place.
    XMLCheckRanges(Ar, {{TEXT("DefaultProperty virtual"), m_Virtual, XMLRANGE_Bool},
                        {TEXT("Tooltip text"), m_TooltipText, XMLRANGE_StringIndex}});
    m_Style = (DWORD)Style;
    return !Ar.IsError();
    unguard;
}
