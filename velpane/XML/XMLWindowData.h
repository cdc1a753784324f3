// XMLWindowData: the definition of the element Window, a frame window bound to a UI script
// class, with optional title bar (Frame), resize grip (ResizeFrame), icon form (Iconable)
// and drawer behaviour (Drawer), and its child definitions in document order. Building a
// window definition builds the whole tree under it. Top-level windows are the definition
// set's (XMLDataManager.h); a Window inside a window is a child like any control.
//
// Virtual operations added after XMLUIData's, in order: SetParent, SetBackTex, SetScript,
// SetState, SetFrame, SetIconable, SetHidden, SetAlwaysFullAlpha, SetStuckable, SetTitle,
// SetSavePosition, SetSaveSize, SetResizeFrame, GetChildData.
#pragma once

#include "XMLUIData.h"
#include "ZWndTypes.h"

class XMLWindowData : public XMLUIData {
public:
    explicit XMLWindowData(XMLDataManager* InSet);
    ~XMLWindowData() override;

    INT Process(XMLNode* Node, const FString& ParentName) override;
    INT PreCreate() override;
    INT Create(XMLUIManager* Map, ZCWnd* Parent) override;
    INT Serialize(FArchive& Ar) override;
    void Init() override;
    void Destroy() override;

    // Bool setters turn "not given" (-1) into 0.
    virtual void SetParent(const FString& V) { m_Parent = V; }
    virtual void SetBackTex(const FString& V) { m_BackTex = V; }
    virtual void SetScript(const FString& V) { m_Script = V; }
    virtual void SetState(const FString& V) { m_State = V; }
    virtual void SetFrame(INT V) { m_bFrame = V == 1; }
    virtual void SetIconable(INT V) { m_bIconable = V == 1; }
    virtual void SetHidden(INT V) { m_bHidden = V == 1; }
    virtual void SetAlwaysFullAlpha(INT V) { m_bAlwaysFullAlpha = V == 1; }
    virtual void SetStuckable(INT V) { m_bStuckable = V == 1; }
    virtual void SetTitle(INT V) { m_Title = V; }
    virtual void SetSavePosition(INT V) { m_bSavePosition = V == 1; }
    virtual void SetSaveSize(INT V) { m_bSaveSize = V == 1; }
    virtual void SetResizeFrame(INT V) { m_bResizeFrame = V == 1; }
    // A child definition by name, depth first through child windows; null when none.
    virtual XMLUIData* GetChildData(const FString& Name);

    const TArray<XMLUIData*>& GetChildren() const { return m_Children; }
    // Every definition below this one.
    INT CountDescendants() const;
    const FString& GetState() const { return m_State; }
    const FString& GetParentAttr() const { return m_Parent; }
    INT GetFrameDirection() const { return m_FrameDirection; }
    INT GetResizeDirection() const { return m_ResizeDirection; }
    INT GetHidden() const { return m_bHidden; }

private:
    TArray<XMLUIData*> m_Children;  // owned
    FXMLText m_Parent;
    FXMLText m_BackTex;
    FXMLText m_Script;
    FXMLText m_State;
    INT m_bFrame = 0;
    INT m_bIconable = 0;
    INT m_bStuckable = 0;
    INT m_bHidden = 0;
    INT m_bAlwaysFullAlpha = 0;
    INT m_bSavePosition = 0;
    INT m_bSaveSize = 0;
    INT m_bPassThrough = 0;
    INT m_Title = XMLUI_UNDEFINED_INT;
    INT m_bResizeFrame = 0;
    INT m_FrameSize = -1;       // 1 small, 0 big
    INT m_FrameDirection = 0;   // EXMLDirection; Top when a Frame child gives none
    INT m_ExitButton = -1;      // exactly 0: no close button
    INT m_ResizeDirection = 0;  // EXMLDirection; Right when a ResizeFrame child gives none
    ZCRect m_ResizeRect;
    INT m_ResizeMax = XMLUI_UNDEFINED_INT;
    FXMLText m_IconName;
    INT m_IconTooltip = XMLUI_UNDEFINED_INT;
    INT m_bExpandButton = 0;
    INT m_ExpandNormalHeight = 0;
    INT m_ExpandExpandedHeight = 0;
    INT m_DrawerDirection = 0;
    INT m_DrawerOffset = 0;
    INT m_bDrawerFixed = 0;
    FXMLText m_DrawerOwner;
};
