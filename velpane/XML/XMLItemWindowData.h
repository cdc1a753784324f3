// XMLItemWindowData: the element ItemWindow, a grid of item slots (ZCItemWnd, ZItemWnd.h):
// col, row, maxItem, itemWidth, itemHeight, gapX and gapY (all required), and the optional
// children SelectedItem and UnselectedItem (width, height and texture, all required), the
// images that mark a selected and an unselected slot.
//
// Archive record after the base record: col, row, maxItem, itemWidth, itemHeight, gapX,
// gapY, selectedWidth, selectedHeight (int32), selectedTexture (text), unselectedWidth,
// unselectedHeight (int32), unselectedTexture (text).
#pragma once

#include "XMLUIData.h"

class XMLItemWindowData : public XMLUIData {
public:
    explicit XMLItemWindowData(XMLDataManager* InSet) : XMLUIData(InSet) { Init(); }
    ~XMLItemWindowData() override { Destroy(); }

    INT Process(XMLNode* Node, const FString& ParentName) override;
    // A selection image that does not load fails the definition; the grid made so far is
    // freed, never left behind.
    INT Create(XMLUIManager* Map, ZCWnd* Parent) override;
    INT Serialize(FArchive& Ar) override;
    void Init() override;
    void Destroy() override;

private:
    // Reads width, height and texture of a SelectedItem / UnselectedItem child; 0 (reported)
    // for the first one missing.
    INT ProcessSlotImage(XMLNode* Node, const TCHAR* Element, INT& Width, INT& Height, FString& Texture);

    INT m_Col, m_Row, m_MaxItem, m_ItemWidth, m_ItemHeight, m_GapX, m_GapY;
    INT m_SelectedWidth, m_SelectedHeight;
    FString m_SelectedTexture;
    INT m_UnselectedWidth, m_UnselectedHeight;
    FString m_UnselectedTexture;
};
