// XMLDefaultPositionData: a DefaultPosition section of a definition file. Each
// DefaultPositionItem names a window (a name or dotted path of the XML UI, or a hand-built
// game window whose class is "C" + the name) and gives its default place: a relative point,
// offsets, an anchored flag and optionally a size. Create, the last creation step of a
// build, stores them in each window it finds (ZCWnd::SetDefaultPositionInfo). The
// definition set keeps the sections in interface.xdat and frees them after each build, so a
// reload applies each default position once.
//
// An item that misses its window name, its Position, its relative point or its anchored flag
// is reported and dropped: it is never applied with unset values.
//
// Archive record: int32 item count, then per item windowName (engine string), relativePoint,
// offsetX, offsetY, anchored, width, height (int32).
//
// Virtual operations, in order: destructor, Process, Create, DestroyDefaultPosition,
// Serialize, Init, Destroy. Items: Process, Create, GetWidth, GetHeight, Serialize,
// GetWindowName, Init, Destroy.
#pragma once

#include "XMLDocument.h"

class FArchive;
class XMLUIManager;

class XMLDefaultPositionItemData {
public:
    XMLDefaultPositionItemData() { Init(); }
    virtual ~XMLDefaultPositionItemData() { Destroy(); }
    // 1 when every required value was read; 0 with the reason reported.
    virtual INT Process(XMLNode* Node);
    // Stores the values in the window of that name, when there is one. 1.
    virtual INT Create(XMLUIManager* Map);
    // The size, -1 where the file gave none.
    virtual INT GetWidth() const { return m_Width == XMLUI_UNDEFINED_INT ? -1 : m_Width; }
    virtual INT GetHeight() const { return m_Height == XMLUI_UNDEFINED_INT ? -1 : m_Height; }
    virtual void Serialize(FArchive& Ar);
    virtual FString GetWindowName() const { return m_WindowName; }
    virtual void Init();
    virtual void Destroy() { Init(); }

    INT GetRelativePoint() const { return m_RelativePoint; }
    INT GetOffsetX() const { return m_OffsetX; }
    INT GetOffsetY() const { return m_OffsetY; }
    INT GetAnchored() const { return m_Anchored; }

private:
    FString m_WindowName;
    INT m_RelativePoint = 0;  // EXMLAnchorType; 0 none
    INT m_OffsetX = XMLUI_UNDEFINED_INT;
    INT m_OffsetY = XMLUI_UNDEFINED_INT;
    INT m_Anchored = -1;
    INT m_Width = XMLUI_UNDEFINED_INT;
    INT m_Height = XMLUI_UNDEFINED_INT;
};

class XMLDefaultPositionData {
public:
    XMLDefaultPositionData() { Init(); }
    virtual ~XMLDefaultPositionData() { Destroy(); }
    XMLDefaultPositionData(const XMLDefaultPositionData&) = delete;
    XMLDefaultPositionData& operator=(const XMLDefaultPositionData&) = delete;

    // Reads every item; a failed item is reported and dropped. 1 (0 when the children
    // cannot be listed).
    virtual INT Process(XMLNode* Node);
    // Applies every item in order. 1.
    virtual INT Create(XMLUIManager* Map);
    virtual INT DestroyDefaultPosition() { return 1; }
    // Loading gives 0 for a damaged record.
    virtual INT Serialize(FArchive& Ar);
    virtual void Init() { m_Items.Empty(); }
    virtual void Destroy();

    const TArray<XMLDefaultPositionItemData*>& GetItems() const { return m_Items; }

private:
    TArray<XMLDefaultPositionItemData*> m_Items;  // owned
};
