// XMLWindowData: the Window element and the frame window it builds.
#include "XMLWindowData.h"

#include "UIGameState.h"
#include "UnFile.h"
#include "XMLDataManager.h"
#include "XMLUIManager.h"
#include "ZConsoleServices.h"
#include "ZFrameWnd.h"
#include "ZIcon.h"

namespace {

// Child elements of a Window that describe the window itself, not a child control.
const TCHAR* const GOwnElements[] = {TEXT("DefaultProperty"), TEXT("#comment"), TEXT("Drawer"), TEXT("Anchor"),
                                     TEXT("Frame"), TEXT("ResizeFrame"), TEXT("Iconable")};

// Tells whether a child element describes the window itself; Process skips these in its child
// loop, because Drawer, Frame, Iconable and ResizeFrame are read on their own above it, and
// "#comment" nodes are never controls.
UBOOL IsOwnElement(const XMLNode& Node) {
    for (const TCHAR* Own : GOwnElements)
        if (Node.NameIs(Own)) return 1;
    return 0;
}

// Turns the undefined marker into an empty string, so the frame window gets empty text, not the
// marker, when backTex or script is missing.
FString OrEmpty(const FString& S) { return S == XMLUI_UNDEFINED_STRING ? FString() : S; }

// An int attribute, with Absent for a missing one.
INT IntOr(XMLNode* Node, const TCHAR* Name, INT Absent) {
    // Absent stands in only for the undefined marker: a Drawer without offset gives 0, while
    // offset="0" also gives 0 but was read from the element.
    const INT V = Node->GetAttributeInt(Name);
    return V == XMLUI_UNDEFINED_INT ? Absent : V;
}

}  // namespace

// Init runs before anything else, so every field starts at its undefined marker and Process or
// Serialize fills in only what is given.
XMLWindowData::XMLWindowData(XMLDataManager* InSet) : XMLUIData(InSet) { Init(); }

XMLWindowData::~XMLWindowData() { Destroy(); }

void XMLWindowData::Init() {
    m_Children.Empty();
    m_Parent = XMLUI_UNDEFINED_STRING;
    m_BackTex = XMLUI_UNDEFINED_STRING;
    m_Script = XMLUI_UNDEFINED_STRING;
    m_State = XMLUI_UNDEFINED_STRING;
    m_IconName = XMLUI_UNDEFINED_STRING;
    m_Title = XMLUI_UNDEFINED_INT;
    m_IconTooltip = XMLUI_UNDEFINED_INT;
    m_ExpandNormalHeight = XMLUI_UNDEFINED_INT;
    m_ExpandExpandedHeight = XMLUI_UNDEFINED_INT;
    // These flags have three states: -1 means the attribute was not given, apart from 0 and 1.
    // Create tests == 1, or == 0 for the exit button, so -1 adds no style and keeps the exit
    // button.
    m_bSavePosition = m_bSaveSize = m_bResizeFrame = m_FrameSize = m_ExitButton = m_bPassThrough = m_bExpandButton = -1;
    m_FrameDirection = m_ResizeDirection = m_DrawerDirection = XDIR_None;
}

// Deletes the owned child definitions and resets the icon fields; the destructor calls it, and
// failed Process or Serialize runs leave their partial children here to be freed.
void XMLWindowData::Destroy() {
    for (XMLUIData* Child : m_Children) delete Child;
    m_Children.Empty();
    m_IconName = XMLUI_UNDEFINED_STRING;
    m_IconTooltip = XMLUI_UNDEFINED_INT;
}

// ---- Process -----------------------------------------------------------------------------

INT XMLWindowData::Process(XMLNode* Node, const FString& ParentName) {
    // The base properties come first; any failure returns 0 at once, and the fields and children
    // read so far stay in place.
    guard(XMLWindowData::Process);
    if (!XMLUIData::Process(Node, ParentName)) {
        Error(TEXT("default property processing failed!!"));
        return 0;
    }
    FString Scratch;
    SetParent(Node->GetAttributeString(TEXT("parent"), Scratch));
    SetBackTex(Node->GetAttributeString(TEXT("backTex"), Scratch));
    SetScript(Node->GetAttributeString(TEXT("script"), Scratch));
    SetState(Node->GetAttributeString(TEXT("state"), Scratch));
    SetFrame(Node->GetAttributeBool(TEXT("frame")));
    SetResizeFrame(Node->GetAttributeBool(TEXT("resizeframe")));
    SetIconable(Node->GetAttributeBool(TEXT("iconable")));
    SetHidden(Node->GetAttributeBool(TEXT("hidden")));
    SetAlwaysFullAlpha(Node->GetAttributeBool(TEXT("alwaysFullAlpha")));
    SetStuckable(Node->GetAttributeBool(TEXT("stuckable")));
    SetTitle(Node->GetAttributeInt(TEXT("title")));
    SetSavePosition(Node->GetAttributeBool(TEXT("savePosition")));
    SetSaveSize(Node->GetAttributeBool(TEXT("saveSize")));
    // Only a value of exactly 1 counts, so a missing passThrough becomes 0 here rather than the -1
    // that Init set.
    m_bPassThrough = Node->GetAttributeBool(TEXT("passThrough")) == 1;
    m_bExpandButton = 0;
    // The expand fields are reset before the Frame element is read. Create treats heights below 1
    // as "use the window's height".
    m_ExpandNormalHeight = m_ExpandExpandedHeight = 0;

    XMLNode* Drawer = nullptr;
    // A Drawer must name both ownerWindow and direction. If either is missing, the whole Window
    // fails, while a missing offset falls back to 0.
    if (Node->GetUniqueChildNode(TEXT("Drawer"), &Drawer)) {
        m_DrawerOwner = Drawer->GetAttributeString(TEXT("ownerWindow"), Scratch);
        if (m_DrawerOwner == XMLUI_UNDEFINED_STRING) {
            Error(TEXT("ownerWindow is not defined!!"));
            return 0;
        }
        m_DrawerDirection = Drawer->GetAttributeDirection(TEXT("direction"));
        if (m_DrawerDirection == XDIR_None) {
            Error(TEXT("direction is not defined!!"));
            return 0;
        }
        m_DrawerOffset = IntOr(Drawer, TEXT("offset"), 0);
        m_bDrawerFixed = Drawer->GetAttributeBool(TEXT("directionFixed")) == 1;
    }
    XMLNode* Frame = nullptr;
    if (Node->GetUniqueChildNode(TEXT("Frame"), &Frame)) {
        m_FrameSize = Frame->GetFrameType(TEXT("size"));
        m_FrameDirection = Frame->GetAttributeDirection(TEXT("direction"));
        // A Frame without direction opens at the top. Create uses size and direction only when
        // frame="true" as well.
        if (m_FrameDirection == XDIR_None) m_FrameDirection = XDIR_Top;
        m_ExitButton = Frame->GetAttributeBool(TEXT("exitbutton"));
        m_bExpandButton = Frame->GetAttributeBool(TEXT("expandbutton")) == 1;
        m_ExpandNormalHeight = IntOr(Frame, TEXT("expandOrgHeight"), 0);
        m_ExpandExpandedHeight = IntOr(Frame, TEXT("expandExpHeight"), 0);
    }
    XMLNode* Iconable = nullptr;
    if (Node->GetUniqueChildNode(TEXT("Iconable"), &Iconable)) {
        m_IconName = Iconable->GetAttributeString(TEXT("IconName"), Scratch);
        m_IconTooltip = Iconable->GetAttributeInt(TEXT("TooltipIdx"));
        // An Iconable element without both IconName and TooltipIdx fails the Window. Without the
        // element, both stay undefined and Create sets no icon.
        if (m_IconName == XMLUI_UNDEFINED_STRING || m_IconTooltip == XMLUI_UNDEFINED_INT) {
            Error(TEXT("Iconable needs both IconName and TooltipIdx!!"));
            return 0;
        }
    }
    XMLNode* Resize = nullptr;
    if (Node->GetUniqueChildNode(TEXT("ResizeFrame"), &Resize)) {
        m_ResizeRect = ZCRect(Resize->GetAttributeInt(TEXT("x")), Resize->GetAttributeInt(TEXT("y")),
                              (FLOAT)Resize->GetAttributeInt(TEXT("width")), (FLOAT)Resize->GetAttributeInt(TEXT("height")));
        m_ResizeDirection = Resize->GetAttributeDirection(TEXT("direction"));
        // A ResizeFrame without direction resizes to the right. Width and height are read as ints
        // and stored as floats in the rect.
        if (m_ResizeDirection == XDIR_None) m_ResizeDirection = XDIR_Right;
        m_ResizeMax = Resize->GetAttributeInt(TEXT("maxIncrease"));
    }

    TArray<XMLNode*> Children;
    if (!Node->GetChildNodeList(FString(), &Children)) {
        Error(TEXT("failed to get child window elements!!"));
        return 0;
    }
    for (XMLNode* ChildNode : Children) {
        // By the name as written, compared in place: no text is made per child element.
        if (IsOwnElement(*ChildNode)) continue;
        // The child joins m_Children before its Process runs, so a child that fails is still owned
        // here and freed by Destroy. Each child is processed with this window's name as its parent
        // name.
        XMLUIData* Child = m_pSet ? m_pSet->CreateUIDataFor(*ChildNode) : nullptr;
        if (!Child) continue;  // text and element kinds the set does not know
        m_Children.AddItem(Child);
        if (!Child->Process(ChildNode, m_Name)) {
            Error(TEXT("failed to process child window"));
            return 0;
        }
    }
    return 1;
    unguard;
}

// ---- PreCreate ---------------------------------------------------------------------------

INT XMLWindowData::PreCreate() {
    guard(XMLWindowData::PreCreate);
    // The base first, then each child in list order; the first failure ends it with 0, and the
    // message names that child.
    if (!XMLUIData::PreCreate()) return 0;
    for (XMLUIData* Child : m_Children) {
        if (!Child) {
            XMLUIManager::PrintErrorMsg(TEXT("XMLWindowData(%s):ChildList contains NULL(%s)!!"), *m_Name, TEXT("none"));
            return 0;
        }
        if (!Child->PreCreate()) {
            XMLUIManager::PrintErrorMsg(TEXT("XMLWindowData(%s):failed to pre-create child window(%s)!!"), *m_Name,
                                        *Child->GetName());
            return 0;
        }
    }
    return 1;
    unguard;
}

// ---- Create ------------------------------------------------------------------------------

INT XMLWindowData::Create(XMLUIManager* Map, ZCWnd* Parent) {
    guard(XMLWindowData::Create);
    // The styles and the frame and resize settings are set before XMLUIData::Create. The icon,
    // expand button, hidden style, drawer and title come after it.
    ZCFrameWnd* Wnd = new ZCFrameWnd(OrEmpty(m_BackTex), OrEmpty(m_Script));
    m_pControl = Wnd;

    if (m_bFrame == 1) {
        AddVelpaneStyle(XSTYLE_FRAME);
        if (m_FrameDirection != XDIR_None) {
            Wnd->SetFrameSize(m_FrameSize);
            Wnd->SetFrameDirection(m_FrameDirection);
        }
    }
    // Either iconable="true" or an Iconable element with an IconName makes the window iconable.
    if (m_bIconable == 1 || m_IconName != XMLUI_UNDEFINED_STRING) AddVelpaneStyle(XSTYLE_ICONABLE);
    if (m_bStuckable == 1) AddVelpaneStyle(XSTYLE_STUCKABLE);
    if (m_bAlwaysFullAlpha == 1) AddVelpaneStyle(XSTYLE_FULLALPHA);
    if (m_bResizeFrame == 1) AddVelpaneStyle(XSTYLE_RESIZEFRAME);
    // Only an explicit exitbutton value of false removes the exit button. Without a Frame element,
    // m_ExitButton stays -1.
    if (m_ExitButton == 0) AddVelpaneStyle(XSTYLE_NOEXITBUTTON);
    if (m_bPassThrough == 1) AddVelpaneStyle(XSTYLE_NOTHIT);
    if (m_ResizeDirection != XDIR_None) {
        Wnd->SetResizeFrameDirection(m_ResizeDirection);
        Wnd->SetResizeFrameRect(m_ResizeRect);
        Wnd->SetResizeMaxValue(m_ResizeMax);
    }
    Wnd->SetSaveWnd(m_bSavePosition == 1, m_bSaveSize == 1);

    if (!XMLUIData::Create(Map, Parent)) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLWindowData(%s):failed to create default property!!"), *m_Name);
        return 0;
    }
    if (m_IconName != XMLUI_UNDEFINED_STRING)
        if (ZCIcon* Icon = Wnd->GetIconWnd()) Icon->SetIcon(*m_IconName, m_IconTooltip, 1);
    // Both heights fall back to the window's height when below 1. With a size height of 200, a
    // missing expandOrgHeight (0) and expandExpHeight 350, the button gets 200 and 350.
    if (m_bFrame == 1 && m_FrameDirection != XDIR_None && m_bExpandButton == 1) {
        INT Normal = m_ExpandNormalHeight, Expanded = m_ExpandExpandedHeight;
        if (XMLUISize* Size = GetSize()) {
            if (Normal < 1) Normal = Size->GetHeight();
            if (Expanded < 1) Expanded = Size->GetHeight();
        }
        Wnd->CreateExpandBtn(Normal, Expanded);
    }
    // hidden="true" clears the XSTYLE_XMLDEFAULT bits from the window style.
    if (m_bHidden == 1) Wnd->SetWindowStyle(Wnd->GetWindowStyle() & ~(DWORD)XSTYLE_XMLDEFAULT);
    if (m_DrawerDirection != XDIR_None) Wnd->SetDrawerWnd(m_DrawerOwner, m_DrawerDirection, m_DrawerOffset, m_bDrawerFixed);
    if (m_Title != XMLUI_UNDEFINED_INT) Wnd->SetWindowTitle(m_Title);

    // A child that fails ends the build here: the window keeps the children made before it
    // (it stays in the map and the tree), but is neither filed under its state nor shown.
    for (XMLUIData* Child : m_Children) {
        if (!Child) {
            XMLUIManager::PrintErrorMsg(TEXT("XMLWindowData(%s):ChildList contains NULL(%s)!!"), *m_Name, TEXT("none"));
            return 0;
        }
        // A child whose control is not available is logged as a plain message and skipped; the
        // build goes on without it.
        if (const TCHAR* Missing = Child->GetMissingControl()) {
            XMLUIManager::PrintMsg(TEXT("XMLWindowData(%s):%s(%s) left out: the %s is not available"), *m_Name,
                                   *Child->GetType(), *Child->GetName(), Missing);
            continue;
        }
        // Children get a null manager and this frame window as their parent.
        if (!Child->Create(nullptr, Wnd)) {
            XMLUIManager::PrintErrorMsg(TEXT("XMLWindowData(%s):failed to create child window(%s)!!"), *m_Name,
                                        *Child->GetName());
            return 0;
        }
    }
    // A window with a state is handed to the game-state manager and is neither shown nor hidden
    // here. Without console services it is left as it is. Only windows without a state are shown
    // or hidden now.
    if (m_State != XMLUI_UNDEFINED_STRING) {
        if (GConsoleServices) GConsoleServices->GetUIGameStateManager().RegisterUIState(Wnd, m_State);
    } else if (m_bHidden == 1) {
        Wnd->HideWindow();
    } else {
        Wnd->ShowWindow();
    }
    // The parent is kept only by name in the set, to be resolved after creation.
    if (m_Parent != XMLUI_UNDEFINED_STRING && m_pSet) m_pSet->AddParentInfo(Wnd, m_Parent);
    return 1;
    unguard;
}

// ---- Children ----------------------------------------------------------------------------

XMLUIData* XMLWindowData::GetChildData(const FString& Name) {
    // Searches depth first in list order and returns the first definition of that name. The
    // static_cast relies on the type "Window" always being an XMLWindowData.
    if (Name.IsEmpty()) return nullptr;
    // Depth first; the nesting of definitions is bounded by the parser and the archive.
    for (XMLUIData* Child : m_Children) {
        if (!Child) continue;
        if (Child->GetName() == Name) return Child;
        if (Child->GetType() == TEXT("Window"))
            if (XMLUIData* Found = static_cast<XMLWindowData*>(Child)->GetChildData(Name)) return Found;
    }
    return nullptr;
}

// Counts the non-null children and, through nested windows, all their descendants. Two children,
// one of them a window with three children, give 2 + 3 = 5.
INT XMLWindowData::CountDescendants() const {
    INT Count = 0;
    for (XMLUIData* Child : m_Children) {
        if (!Child) continue;
        Count++;
        // By class, not by type name: no name copy and compare per definition, and never a
        // cast to a class the definition is not.
        if (const XMLWindowData* Window = dynamic_cast<const XMLWindowData*>(Child)) Count += Window->CountDescendants();
    }
    return Count;
}

// ---- Archive record ----------------------------------------------------------------------

INT XMLWindowData::Serialize(FArchive& Ar) {
    // The same code writes and reads the record, so the order of the calls below is the archive's
    // layout. Reordering or adding a field makes earlier archives unreadable.
    guard(XMLWindowData::Serialize);
    if (!XMLUIData::Serialize(Ar)) return 0;
    for (FXMLText* Text : {&m_Parent, &m_BackTex, &m_Script, &m_State}) XMLSerializeText(Ar, *Text);
    XMLSerializeWords(Ar, {m_bFrame, m_bIconable, m_bStuckable, m_bHidden, m_bAlwaysFullAlpha, m_bSavePosition,
                           m_bSaveSize, m_Title, m_bResizeFrame, m_FrameSize, m_FrameDirection, m_ExitButton,
                           m_ResizeDirection, m_ResizeRect.X, m_ResizeRect.Y, m_ResizeRect.Width,
                           m_ResizeRect.Height, m_ResizeMax, m_bExpandButton, m_ExpandNormalHeight,
                           m_ExpandExpandedHeight, m_DrawerDirection, m_DrawerOffset, m_bDrawerFixed});
    XMLCheckRanges(Ar, {{TEXT("Window title"), m_Title, XMLRANGE_StringIndex},
                        {TEXT("ResizeFrame x"), m_ResizeRect.X, XMLRANGE_Pixels},
                        {TEXT("ResizeFrame y"), m_ResizeRect.Y, XMLRANGE_Pixels},
                        {TEXT("ResizeFrame maxIncrease"), m_ResizeMax, XMLRANGE_Pixels},
                        {TEXT("Frame expandOrgHeight"), m_ExpandNormalHeight, XMLRANGE_Pixels},
                        {TEXT("Frame expandExpHeight"), m_ExpandExpandedHeight, XMLRANGE_Pixels},
                        {TEXT("Drawer offset"), m_DrawerOffset, XMLRANGE_Pixels}});
    XMLCheckFloat(Ar, TEXT("ResizeFrame width"), m_ResizeRect.Width, XMLRANGE_Pixels);
    XMLCheckFloat(Ar, TEXT("ResizeFrame height"), m_ResizeRect.Height, XMLRANGE_Pixels);
    XMLSerializeText(Ar, m_DrawerOwner);
    XMLSerializeWords(Ar, {m_bPassThrough});
    XMLSerializeText(Ar, m_IconName);
    // Count carries the number of children: it is written from the list when saving and read back
    // when loading.
    INT Count = m_Children.Num();
    XMLSerializeWords(Ar, {m_IconTooltip, Count});
    XMLCheckRanges(Ar, {{TEXT("Iconable TooltipIdx"), m_IconTooltip, XMLRANGE_StringIndex}});
    if (Ar.IsError()) return 0;
    // Each child is preceded by its type text, so loading can create the matching definition
    // through CreateUIData.
    if (Ar.IsSaving()) {
        for (XMLUIData* Child : m_Children) {
            check(Child);
            FString Type = Child->GetType();
            XMLSerializeText(Ar, Type);
            if (!Child->Serialize(Ar)) return 0;
        }
        return !Ar.IsError();
    }
    // A stored count that is negative or above XDAT_MAX_CHILDREN rejects the record before
    // anything is reserved.
    if (Count < 0 || Count > XDAT_MAX_CHILDREN) return 0;
    m_Children.Reserve(m_Children.Num() + Count);
    // The set bounds how deeply windows nest while loading. Enter and Leave are paired on every
    // path, also when Enter refuses.
    if (!m_pSet || !m_pSet->EnterSerializeDepth()) {
        if (m_pSet) m_pSet->LeaveSerializeDepth();
        return 0;
    }
    INT bGood = 1;
    for (INT i = 0; i < Count && bGood; i++) {
        FString Type;
        XMLSerializeText(Ar, Type);
        // Loading stops at the first unknown type or read error. Children already created stay in
        // m_Children and are freed by Destroy, and the result is 0.
        XMLUIData* Child = Ar.IsError() ? nullptr : m_pSet->CreateUIData(Type);
        if (!Child) {
            bGood = 0;
            break;
        }
        m_Children.AddItem(Child);
        bGood = Child->Serialize(Ar) && !Ar.IsError();
    }
    m_pSet->LeaveSerializeDepth();
    return bGood;
    unguard;
}
