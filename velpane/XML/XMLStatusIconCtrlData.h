// XMLStatusIconCtrlData: the element StatusIconCtrl, the grid of buff and debuff icons.
// NoClip draws the icons without clipping them to the control; NoTooltip turns off the
// tooltip of the icon under the mouse. Both are off when missing.
//
// Virtual operations after XMLUIData's, in order: SetNoClip, SetNoTooltip. Overrides the
// destructor, Process, Create, Serialize, Init, Destroy.
#pragma once

#include "XMLUIData.h"

class XMLStatusIconCtrlData : public XMLUIData {
public:
    explicit XMLStatusIconCtrlData(XMLDataManager* InSet);
    ~XMLStatusIconCtrlData() override;

    INT Process(XMLNode* Node, const FString& ParentName) override;
    INT Create(XMLUIManager* Map, ZCWnd* Parent) override;
    INT Serialize(FArchive& Ar) override;
    void Init() override;
    void Destroy() override;

    // -1 (missing) becomes 0.
    virtual void SetNoClip(INT V) { m_NoClip = V == -1 ? 0 : V; }
    virtual void SetNoTooltip(INT V) { m_NoTooltip = V == -1 ? 0 : V; }

    INT GetNoClip() const { return m_NoClip; }
    INT GetNoTooltip() const { return m_NoTooltip; }

private:
    INT m_NoClip = -1;
    INT m_NoTooltip = -1;
};
