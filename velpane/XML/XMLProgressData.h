// XMLProgressData: the element Progress, a timed progress bar: a bar texture inset by `gap`
// pixels on every side of a background texture. Missing textures select the control's
// defaults (a white bar on black); a missing gap is 2.
//
// Virtual operations: XMLUIData's; overrides the destructor, Process, Create, Serialize.
#pragma once

#include "XMLUIData.h"

class XMLProgressData : public XMLUIData {
public:
    explicit XMLProgressData(XMLDataManager* InSet);
    ~XMLProgressData() override;

    INT Process(XMLNode* Node, const FString& ParentName) override;
    INT Create(XMLUIManager* Map, ZCWnd* Parent) override;
    INT Serialize(FArchive& Ar) override;

    const FString& GetBackTexture() const { return m_BackTexture; }
    const FString& GetBarTexture() const { return m_BarTexture; }
    INT GetGap() const { return m_Gap; }

private:
    FString m_BackTexture;  // empty: the control's default
    FString m_BarTexture;
    INT m_Gap = 0;
};
