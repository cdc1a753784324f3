// ZCTooltip: the tooltip painter of a window (a plain class from GMalloc, made by
// ZCWnd::OnCreate and freed by its OnDestroy), and TooltipInfo, the record it draws.
//
// This issue builds what every window needs: the nine frame textures, the record with the
// fields the window framework fills (plain and system-string titles), and a painter that
// draws the frame and the title. Item, skill and list records and their layouts come with
// the tooltip issue.
#pragma once

#include "ZWndTypes.h"

class UTexture;
class ZCGDevice;

// Tooltip kinds (m_nTooltipStyle and the record's kind).
enum ETooltipKind {
    TOOLTIP_NONE = 0,
    TOOLTIP_DEFAULT = 0x1,
    TOOLTIP_SIMPLE = 0x1000,  // drawn with DrawSimpleTooltip ("IconHelp")
};

struct TooltipInfo {
    FString Title;
    FString SecondText;
    INT TitleIndex = -1;
    INT Enchant = 0;
    INT Grade = 0;
    INT Count = 0;
    INT UseCount = 0;
    INT StackType = 0;
    INT ItemType = -1;
    INT Level = 0;
    INT ClassID = 0;
    INT ShortcutType = 0;
    FString Description;
    INT TooltipKind = 0;
    INT DisplayFlags = 0;
    FLOAT FullWidth = 0.f, FullHeight = 0.f;
    FLOAT SimpleWidth = 0.f, SimpleHeight = 0.f;

    // Back to the values after construction (shortcut type and display flags stay).
    void Clear();
    // A plain text tooltip of the given kind.
    void SetTooltipInfo(const TCHAR* Text, INT Kind);
    // The title from the system-string table entry Index.
    void SetIndexTooltipInfo(INT Index, INT Kind);
    // The text the header shows: the title, or the system string of the title index.
    FString GetTitleText() const;
    // Computes the full and simple sizes from the title (viewport canvas font 0).
    void Layout();
};

class ZCTooltip {
public:
    ZCTooltip();
    ~ZCTooltip();
    // From GMalloc, tag "new", like the engine's plain records.
    static void* operator new(size_t Size);
    static void operator delete(void* Ptr);

    // Record by value; (DX, DY) is the anchor relative to the window rectangle's top-left;
    // the device origin must be the window's top-left corner.
    void DrawTooltip(ZCGDevice* Device, TooltipInfo Info, INT DX, INT DY, ZCRect WindowRect);
    void DrawSimpleTooltip(ZCGDevice* Device, TooltipInfo Info, INT DX, INT DY, ZCRect WindowRect);

    // Frame pieces: top-left, top, top-right, left, centre, right, bottom-left, bottom,
    // bottom-right ("Q5UI_vd3.Tooltip.Tooltip1" .. 9); a missing texture is skipped.
    UTexture* FrameTextures[9] = {};
    TooltipInfo Info;

private:
    void DrawFrameAndTitle(ZCGDevice* Device, INT DX, INT DY, const ZCRect& WindowRect, FLOAT W, FLOAT H);
};
