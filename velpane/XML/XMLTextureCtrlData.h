// XMLTextureCtrlData: the element Texture, one texture or a region of it. `file` is the
// full texture name (a missing one asks the loader for "undefined", which gives its fallback
// texture); `type` the drawing type; `layer` Background (also when missing) puts the control
// always behind its siblings; the TextureCoords child picks the region (all 0: the whole
// texture at the control's size).
//
// Virtual operations after XMLUIData's, in order: SetText, SetTextureType,
// SetTextureLayer, SetTextureCoords. Overrides the destructor, Process, Create, Serialize,
// Init, Destroy.
#pragma once

#include "XMLUIData.h"
#include "ZWndTypes.h"

class XMLTextureCtrlData : public XMLUIData {
public:
    explicit XMLTextureCtrlData(XMLDataManager* InSet);
    ~XMLTextureCtrlData() override;

    INT Process(XMLNode* Node, const FString& ParentName) override;
    INT Create(XMLUIManager* Map, ZCWnd* Parent) override;
    INT Serialize(FArchive& Ar) override;
    void Init() override;
    void Destroy() override;

    virtual void SetText(const FString& V) { m_File = V; }
    virtual void SetTextureType(INT V) { m_Type = V; }
    virtual void SetTextureLayer(INT V) { m_Layer = V; }
    virtual void SetTextureCoords(INT U, INT V, INT USize, INT VSize) { m_Coords = ZCRect(U, V, (FLOAT)USize, (FLOAT)VSize); }

    const FString& GetFile() const { return m_File; }
    INT GetTextureType() const { return m_Type; }
    INT GetLayer() const { return m_Layer; }
    const ZCRect& GetCoords() const { return m_Coords; }

private:
    FString m_File;
    INT m_Type = 0;   // ETextureCtrlType
    INT m_Layer = 0;  // 1 background (XSTYLE_ALWAYSONBACK), 0 normal
    ZCRect m_Coords;  // u, v, usize, vsize; the constructor's zeros survive Init and Destroy
};
