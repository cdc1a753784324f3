// XMLDefaultPositionData: DefaultPosition sections and their items.
#include "XMLDefaultPositionData.h"

#include "UnFile.h"
#include "XMLUIManager.h"
#include "ZConsoleServices.h"
#include "ZWnd.h"

namespace {

// The most items of one section read back from an archive.
enum { XDAT_MAX_DEFAULT_POSITIONS = 100000 };

}  // namespace

// Unset values that Process and the archive overwrite: m_RelativePoint 0 is XANCHOR_None and
// m_Anchored -1 is the bool reader's "not given".
void XMLDefaultPositionItemData::Init() {
    m_WindowName = XMLUI_UNDEFINED_STRING;
    m_RelativePoint = 0;
    m_OffsetX = m_OffsetY = XMLUI_UNDEFINED_INT;
    m_Anchored = -1;
    m_Width = m_Height = XMLUI_UNDEFINED_INT;
}

// Reads windowName from the item element, relativePoint, offsets and anchored from its single
// Position child, then width and height from an optional single Size child; it stops at the first
// required value that is missing, leaving later fields at their Init values.
INT XMLDefaultPositionItemData::Process(XMLNode* Node) {
    guard(XMLDefaultPositionItemData::Process);
    m_WindowName = Node->GetAttributeString(TEXT("windowName"));
    if (m_WindowName == XMLUI_UNDEFINED_STRING) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLDefaultPositionData:windowName is not defined!!"));
        return 0;
    }
    XMLNode* Position = nullptr;
    // GetUniqueChildNode gives 0 both for no Position and for two or more, so either case drops
    // the item.
    if (!Node->GetUniqueChildNode(TEXT("Position"), &Position) || !Position) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLDefaultPositionItemData:failed to get unique Position element!!"));
        return 0;
    }
    m_RelativePoint = Position->GetAttributeAnchorType(TEXT("relativePoint"));
    if (m_RelativePoint == XANCHOR_None) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLDefaultPositionItemData:relativePoint is not defined!!"));
        return 0;
    }
    m_OffsetX = Position->GetAttributeInt(TEXT("offsetX"));
    // Offsets are optional: a missing offsetX reads as -9999 and becomes 0, so the window sits
    // exactly on its relative point.
    if (m_OffsetX == XMLUI_UNDEFINED_INT) m_OffsetX = 0;
    m_OffsetY = Position->GetAttributeInt(TEXT("offsetY"));
    if (m_OffsetY == XMLUI_UNDEFINED_INT) m_OffsetY = 0;
    m_Anchored = Position->GetAttributeBool(TEXT("anchored"));
    // The bool reader gives -1 for any text other than true or false, so anchored="yes" drops the
    // item just as a missing one does.
    if (m_Anchored == -1) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLDefaultPositionItemData:anchored is not defined!!"));
        return 0;
    }
    XMLNode* Size = nullptr;
    // Size is optional: without it width and height keep -9999, which GetWidth and GetHeight pass
    // on as -1.
    if (!Node->GetUniqueChildNode(TEXT("Size"), &Size) || !Size) return 1;
    m_Width = Size->GetAttributeInt(TEXT("width"));
    m_Height = Size->GetAttributeInt(TEXT("height"));
    return 1;
    unguard;
}

INT XMLDefaultPositionItemData::Create(XMLUIManager* Map) {
    guard(XMLDefaultPositionItemData::Create);
    // The name is looked up in the XML UI first; a null Map goes straight to the in-game search.
    ZCWnd* Wnd = Map ? Map->FindControl(m_WindowName, nullptr) : nullptr;
    // A hand-built game window: class "C" + the name, anywhere under the in-game root window.
    if (!Wnd && GConsoleServices)
        if (ZCWnd* Root = GConsoleServices->GetInGameRootWnd()) Wnd = Root->GetChildWindowWithClassName(*m_WindowName);
    // A window found by neither search is no error: the item is skipped and the build goes on.
    if (!Wnd) return 1;
    Wnd->SetDefaultPositionInfo(m_RelativePoint, m_Anchored, m_OffsetX, m_OffsetY, GetWidth(), GetHeight());
    return 1;
    unguard;
}

void XMLDefaultPositionItemData::Serialize(FArchive& Ar) {
    // This field order is the archive record, used the same way for saving and loading.
    Ar << m_WindowName << m_RelativePoint << m_OffsetX << m_OffsetY << m_Anchored << m_Width << m_Height;
}

void XMLDefaultPositionData::Destroy() {
    // Items are owned raw pointers, so each is deleted before the array is emptied; the destructor
    // runs this.
    for (XMLDefaultPositionItemData* Item : m_Items) delete Item;
    m_Items.Empty();
}

INT XMLDefaultPositionData::Process(XMLNode* Node) {
    guard(XMLDefaultPositionData::Process);
    TArray<XMLNode*> Nodes;
    if (!Node->GetChildNodeList(TEXT("DefaultPositionItem"), &Nodes)) {
        XMLUIManager::PrintErrorMsg(TEXT("XMLDefaultPositionData:failed to get DefaultPositionItem elements!!"));
        return 0;
    }
    for (XMLNode* ItemNode : Nodes) {
        check(ItemNode);
        XMLDefaultPositionItemData* Item = new XMLDefaultPositionItemData();
        // An item that failed has said why; applying its unset values would move the window
        // to a corner with offsets of -9999.
        if (!Item->Process(ItemNode)) {
            delete Item;
            continue;
        }
        m_Items.AddItem(Item);
    }
    return 1;
    unguard;
}

INT XMLDefaultPositionData::Create(XMLUIManager* Map) {
    guard(XMLDefaultPositionData::Create);
    for (XMLDefaultPositionItemData* Item : m_Items) {
        check(Item);
        Item->Create(Map);
    }
    return 1;
    unguard;
}

INT XMLDefaultPositionData::Serialize(FArchive& Ar) {
    guard(XMLDefaultPositionData::Serialize);
    // On saving, Count is the number written; on loading, the same operator overwrites it with the
    // stored count.
    INT Count = m_Items.Num();
    Ar << Count;
    if (Ar.IsError()) return 0;
    if (Ar.IsSaving()) {
        for (XMLDefaultPositionItemData* Item : m_Items) {
            check(Item);
            Item->Serialize(Ar);
        }
        return !Ar.IsError();
    }
    // A negative count or one above 100000 marks a damaged record and is refused before any item
    // is allocated.
    if (Count < 0 || Count > XDAT_MAX_DEFAULT_POSITIONS) return 0;
    for (INT i = 0; i < Count; i++) {
        XMLDefaultPositionItemData* Item = new XMLDefaultPositionItemData();
        // The item is added before it is read, so that when reading fails midway the half-read
        // item is still owned by m_Items and freed by Destroy, along with those already loaded.
        m_Items.AddItem(Item);
        Item->Serialize(Ar);
        if (Ar.IsError()) return 0;
    }
    return 1;
    unguard;
}
