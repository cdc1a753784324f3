// XMLStatusBarCtrlData: the element StatusBar, a value gauge of the status windows: a title,
// the drawn region of the textures (TextureWidth by TextureHeight from the top-left corner)
// and four textures: filled part, background, warning (over the filled part) and
// regeneration (after it, at half alpha). Every attribute is optional and kept as read; the
// gauge takes "undefined" as not given.
//
// Create builds the gauge control (ZCStatusBarCtrl). The gauge's constructor takes the
// regeneration texture before the warning texture, unlike the record's member order.
//
// Virtual operations: XMLUIData's; overrides the destructor, Process, Create, Serialize,
// Init, Destroy.
#pragma once

#include "XMLUIData.h"

class XMLStatusBarCtrlData : public XMLUIData {
public:
    explicit XMLStatusBarCtrlData(XMLDataManager* InSet);
    ~XMLStatusBarCtrlData() override;

    INT Process(XMLNode* Node, const FString& ParentName) override;
    INT Create(XMLUIManager* Map, ZCWnd* Parent) override;
    INT Serialize(FArchive& Ar) override;
    void Init() override;
    void Destroy() override;

    const FString& GetTitle() const { return m_Title; }
    INT GetTextureWidth() const { return m_TextureWidth; }
    INT GetTextureHeight() const { return m_TextureHeight; }
    const FString& GetForeTexture() const { return m_ForeTexture; }
    const FString& GetBackTexture() const { return m_BackTexture; }
    const FString& GetWarnTexture() const { return m_WarnTexture; }
    const FString& GetRegenTexture() const { return m_RegenTexture; }

private:
    FString m_Title;
    INT m_TextureWidth = XMLUI_UNDEFINED_INT;
    INT m_TextureHeight = XMLUI_UNDEFINED_INT;
    FString m_ForeTexture;
    FString m_BackTexture;
    FString m_WarnTexture;
    FString m_RegenTexture;
};
