// ZCNameCtrl, engine class "CNameCtrl": the one-line name label. Kind 0 shows a plain name
// (left or centred, in a colour); kind 1 an item name written the way the item windows
// write it: enchant prefix "+%d", the name, the additional name, the crystal-grade icon and
// the stack count "x%d". A name that does not fit loses characters from its end and gains
// ".."; what follows it moves left by the width it lost. Drawing is clipped to the parent.
// The tooltip record shows the plain name or the item's full tooltip.
//
// Slots replaced: 3 destructor, 89 OnPaint, 90 OnPostPaint. None added.
#pragma once

#include "ZControl.h"
#include "ZTooltip.h"

class Q5ParamStack;

enum ENameCtrlKind {
    NCK_Plain = 0,
    NCK_Item = 1,
};

class ZCNameCtrl : public ZControl {
    DECLARE_CLASS(ZCNameCtrl, ZControl, 0, Velpane)
public:
    ZCNameCtrl();
    ~ZCNameCtrl() override;  // 3

    INT OnPaint(ZCGDevice* Device) override;      // 89
    INT OnPostPaint(ZCGDevice* Device) override;  // 90

    // A plain text: kind, alignment, name and colour; the tooltip shows the text (kind
    // 0x400).
    void SetNameData(const TCHAR* Text, INT Kind, INT Align, DWORD Color);
    // From a stack: the name, and for kind 1 the class id, item type, enchant, grade and
    // count, in that order (missing values read as 0). Kind 1 fills the tooltip from a
    // temporary item, kind 0 with the name; other kinds leave it as it was.
    void SetNameData(Q5ParamStack* Stack, INT Kind, INT Align);
    void SetShowStackNumber(INT bShow) { m_bShowStackNumber = bShow; }
    void SetTooltipEnabled(INT bEnabled) { m_bTooltipEnabled = bEnabled; }

    // Text cut from its end until it fits Overflow pixels less, with ".." in place of the
    // cut part; Lost receives the width given up. TextWidth is the text's width (font 0).
    static FString ShortenText(const FString& Text, INT TextWidth, INT Overflow, INT& Lost);
    // What an item name draws: each piece and its x (x = -1: the piece is not drawn).
    struct FItemNameLayout {
        FString Main, Additional, Grade, Count;
        INT MainX = 0, AdditionalX = -1, GradeX = -1, CountX = -1;
    };
    FItemNameLayout LayoutItemName() const;

    INT m_Kind = 0;
    INT m_Align = 0;
    FString m_Name;
    INT m_ClassID = 0;
    INT m_ItemType = 0;
    INT m_Enchant = 0;
    INT m_Grade = 0;
    INT m_Count = 0;
    DWORD m_Color = 0;
    TooltipInfo m_TooltipInfo;
    INT m_bTooltipEnabled = 1;
    INT m_bShowStackNumber = 1;

private:
    void DrawName(ZCGDevice* Device);
    void DrawItemName(ZCGDevice* Device);
};
