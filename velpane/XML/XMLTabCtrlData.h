// XMLTabCtrlData: the element Tab, a row of tab buttons each showing another window of the
// interface, and XMLTabButtonData, one TabButton child. The target windows may not exist
// yet when the row is created, so Create only hands the button definitions to the tab
// control, which turns them into buttons at its load message, once every window of the set
// exists; a target that is not found then adds no button. The buttons are the element's
// own: only the common properties follow "extends".
//
// XMLTabCtrlData overrides, of XMLUIData's virtual operations, the destructor, Process,
// Create, Serialize, Init and Destroy. XMLTabButtonData's virtual operations: Init,
// Destroy.
#pragma once

#include "XMLUIData.h"

class XMLTabButtonData {
public:
    XMLTabButtonData() { Init(); }
    virtual ~XMLTabButtonData() { Destroy(); }
    virtual void Init() { Reset(); }
    virtual void Destroy() { Reset(); }

    void SetButtonName(INT V) { m_ButtonName = V; }
    void SetTarget(const FString& V) { m_Target = V; }
    void SetWidth(INT V) { m_Width = V; }
    void SetHeight(INT V) { m_Height = V; }
    void SetNormalTex(const FString& V) { m_NormalTex = V; }
    void SetPushedTex(const FString& V) { m_PushedTex = V; }
    void SetMovable(INT V) { m_Movable = V; }
    void SetGap(INT V) { m_Gap = V; }
    void SetTooltip(INT V) { m_Tooltip = V; }
    INT GetButtonName() const { return m_ButtonName; }
    const FString& GetTarget() const { return m_Target; }
    INT GetWidth() const { return m_Width; }
    INT GetHeight() const { return m_Height; }
    const FString& GetNormalTex() const { return m_NormalTex; }
    const FString& GetPushedTex() const { return m_PushedTex; }
    INT GetMovable() const { return m_Movable; }
    INT GetGap() const { return m_Gap; }
    INT GetTooltip() const { return m_Tooltip; }

    // The button record: buttonName, target, width, height, normalTex, pushedTex, movable,
    // gap, tooltip. Loading gives 0 on a damaged record.
    INT Serialize(FArchive& Ar);

private:
    void Reset();

    INT m_ButtonName = XMLUI_UNDEFINED_INT;  // system string of the title
    FString m_Target;                        // window (or dotted path) the tab shows
    INT m_Width = XMLUI_UNDEFINED_INT;       // 0 (or height 0): measured from the title
    INT m_Height = XMLUI_UNDEFINED_INT;
    FString m_NormalTex;
    FString m_PushedTex;
    INT m_Movable = -1;                      // 1: can be dragged out of the row
    INT m_Gap = XMLUI_UNDEFINED_INT;         // pixels before the next button
    INT m_Tooltip = XMLUI_UNDEFINED_INT;     // system string of the tooltip, -1 none
};

class XMLTabCtrlData : public XMLUIData {
public:
    explicit XMLTabCtrlData(XMLDataManager* InSet);
    ~XMLTabCtrlData() override;

    INT Process(XMLNode* Node, const FString& ParentName) override;
    INT Create(XMLUIManager* Map, ZCWnd* Parent) override;
    INT Serialize(FArchive& Ar) override;
    void Init() override;
    void Destroy() override;

    const TArray<XMLTabButtonData*>& GetButtons() const { return m_Buttons; }

private:
    void DeleteButtons();

    TArray<XMLTabButtonData*> m_Buttons;  // owned, in document order
};
