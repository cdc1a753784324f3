// ZCTooltip: the tooltip painter of a window (a plain class from GMalloc, made by
// ZCWnd::OnCreate and freed by its OnDestroy), and TooltipInfo, the record it draws.
//
// A record is filled by one of its setters, which also lay it out (compute the full and the
// simple size); the painter copies the record and draws the nine-piece frame and the
// content in one of two styles: the full tooltip (DrawTooltip) and the compact simple one
// (DrawSimpleTooltip). Item, skill and shortcut records are filled by SetItemTooltipInfo
// (ZTooltipText.cpp).
#pragma once

#include "ZWndTypes.h"

class UTexture;
class ZCGDevice;
class ZCItem;
class ZCLVRecord;

// Tooltip kinds (m_nTooltipStyle and the record's kind), with the XML names.
enum ETooltipKind {
    TOOLTIP_NONE = 0,
    TOOLTIP_DEFAULT = 0x1,              // "Default"
    TOOLTIP_INVENTORY = 0x2,            // "Inventory"
    TOOLTIP_SKILL = 0x4,                // "Skill"
    TOOLTIP_ACTION = 0x8,               // "Action"
    TOOLTIP_ABNORMALSTATUS = 0x10,      // "AbnormalStatus"
    TOOLTIP_SHORTCUT = 0x20,            // "Shortcut"
    TOOLTIP_RECIPEMANUFACTURE = 0x40,   // "RecipeManufacture"
    TOOLTIP_HENNA = 0x80,               // "Henna"
    TOOLTIP_MACRO = 0x100,              // "Macro"
    TOOLTIP_MATCH = 0x200,              // "Match"
    TOOLTIP_BUTTON = 0x400,             // "Button"
    TOOLTIP_PRIVATEBUY = 0x800,         // "PrivateBuy"
    TOOLTIP_SIMPLE = 0x1000,            // "IconHelp": drawn with DrawSimpleTooltip
    TOOLTIP_ICONHELP = 0x1000,
    TOOLTIP_MINIMAP = 0x2000,           // "Minimap"
    TOOLTIP_SHOP = 0x4000,              // "Shop"
    TOOLTIP_CLANINFO = 0x8000,          // "ClanInfo"
    TOOLTIP_QUESTINFO = 0x10000,        // "QuestInfo"
    TOOLTIP_PARTYMATCH = 0x800000,      // "PartyMatch"
    TOOLTIP_QUESTLIST = 0x1000000,      // "QuestList"
    TOOLTIP_HUNTINGZONELIST = 0x4000000,// "HuntingZoneList"
    TOOLTIP_RAIDLIST = 0x8000000,       // "RaidList"
    TOOLTIP_ZONELIST = 0x10000000,      // "ZoneList"
};

// The layout groups of the kinds (tested in this order; the top three bits are ignored).
enum ETooltipGroup : DWORD {
    TTG_TEXT = 0x1 | 0x8 | 0x40 | 0x80 | 0x100 | 0x400 | 0x2000,
    TTG_ITEM = 0x2,
    TTG_SHORTCUT = 0x20,
    TTG_SKILL = 0x4 | 0x10,
    TTG_LIST = 0x200 | 0x8000 | 0x20000 | 0x40000 | 0x80000 | 0x100000 | 0x200000 | 0x400000 | 0x800000,
    TTG_QUEST = 0x10000 | 0x1000000 | 0x4000000 | 0x8000000 | 0x10000000,
    TTG_ICONLINE = 0x1000,
};

// Display flags of a record.
enum ETooltipDisplayFlags {
    TDF_NOENCHANT = 0x1,     // no "+%d " before item titles
    TDF_NOCOUNT = 0x2,       // no count after item titles
    TDF_PRICE = 0x4,         // price line; the simple style shows the first lines
    TDF_PRICE_LABEL = 0x8,   // price line with the price word; likewise
    TDF_WIDESECOND = 0x20,   // the second line widens the text group; fee price line
};

// The kind of a tooltip name of the XML definitions; 0 for a name not in the table.
INT GetTooltipKindByName(const TCHAR* Name);

// One label/value line of a record (copied whole).
struct TooltipLine {
    enum { TextSize = 256 };
    TCHAR Label[TextSize];
    TCHAR Value[TextSize];
    DWORD LabelColor = 0xFFA3A3A3;  // kept; labels are drawn in 0xFFA3A3A3
    DWORD ValueColor = 0xFFB09B79;
    DWORD ThirdColor = 0;           // not read by the painters
    INT bHasLabel = 1;              // 1: label and separator before the value
    INT bColonSeparator = 1;        // 1: " : ", 0: " "
    UTexture* Icon = nullptr;       // icon-line tooltips

    TooltipLine() { Label[0] = Value[0] = 0; }
    // Bounded copies: a longer text is cut to 255 characters; null empties.
    void SetLabel(const TCHAR* Text);
    void SetValue(const TCHAR* Text);
};

// Whoever answers which items the player wears (the equipment window): the set-item lines
// of item tooltips colour themselves by it. Without one, nothing counts as worn.
class FTooltipEquipment {
public:
    virtual ~FTooltipEquipment() = default;
    virtual INT HasClassID(INT ClassID) = 0;
    virtual INT GetEnchantCount(INT ClassID) = 0;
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
    TArray<TooltipLine> Lines;
    FString Description;
    INT TooltipKind = 0;
    INT DisplayFlags = 0;
    FLOAT FullWidth = 0.f, FullHeight = 0.f;
    FLOAT SimpleWidth = 0.f, SimpleHeight = 0.f;

    // Back to the values after construction; the shortcut type and the display flags stay.
    void Clear();
    // Nothing when both texts are null; else the title (literal "\n" becomes a line break)
    // and the description, laid out.
    void SetTooltipInfo(const TCHAR* TitleText, const TCHAR* DescriptionText, INT Kind);
    void SetTooltipInfo(const TCHAR* Text, INT Kind) { SetTooltipInfo(Text, nullptr, Kind); }
    void SetTextTooltipInfo(const TCHAR* Text, INT Kind);
    // The title from the system-string table entry Index.
    void SetIndexTooltipInfo(INT Index, INT Kind);
    // One default line per text, its label the text and its icon the icon of that index.
    void SetIconLineTooltipInfo(const TArray<FString>& Texts, const TArray<UTexture*>& Icons, INT Kind);
    // Item, skill, buff and shortcut records (ZTooltipText.cpp). Nothing for a null item.
    void SetItemTooltipInfo(ZCItem* Item, INT Kind, INT Flags);
    // A list-control row by the kind's table of cells and hidden values (ZTooltipText.cpp).
    // Nothing for a null record.
    void SetLVDataTooltipInfo(ZCLVRecord* Record, INT Kind);
    // Appends a copy; returns its index.
    INT AddLine(const TooltipLine& Line);

    // The text the header shows: the title, or the system string of the title index.
    FString GetTitleText() const;
    // The layout: the full and simple sizes (viewport canvas font 0). Every setter ends
    // with it; a record filled field by field must be laid out before it is drawn.
    void CalcTooltipSize();
    void Layout() { CalcTooltipSize(); }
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
    // The content of each style at (X, Y) (device coordinates).
    void DrawTooltipContent(ZCGDevice* Device, INT X, INT Y);
    void DrawSimpleContent(ZCGDevice* Device, INT X, INT Y);

    // Where the frame of a W x H box goes for an anchor (DX, DY) of WindowRect: the
    // corrected DX and the top (window-relative). bSimple chooses the style's rule for a
    // window at the top of the screen.
    static void PlaceFrame(const ZCRect& WindowRect, INT W, INT H, UBOOL bSimple, INT& DX, INT DY, INT& Top);

    // The equipment the set-item lines ask (null: nothing worn). Not owned.
    static void SetEquipment(FTooltipEquipment* Equipment);
    static FTooltipEquipment* GetEquipment();

    // Frame pieces: top-left, top, top-right, left, centre, right, bottom-left, bottom,
    // bottom-right ("Q5UI_vd3.Tooltip.Tooltip1" .. 9); a missing texture is skipped.
    UTexture* FrameTextures[9] = {};
    TooltipInfo Info;

private:
    void DrawFrame(ZCGDevice* Device, INT DX, INT Top, INT W, INT H);
    INT DrawItemHeader(ZCGDevice* Device, INT X, INT Y, UBOOL bFlagTests);
    INT DrawSkillHeader(ZCGDevice* Device, INT X, INT Y, UBOOL bAlwaysLevel, UBOOL bUseCount);
    INT DrawLine(ZCGDevice* Device, INT X, INT Y, const TooltipLine& Line);
    INT DrawSetItems(ZCGDevice* Device, INT X, INT Y);
};

// The number with "," before every group of three digits from the right (a minus sign
// first), in one buffer of the module that each call overwrites.
const TCHAR* GetCommaNumString(INT Value);
// The colour of an amount text by its count of characters other than ",".
DWORD GetAmountColor(const TCHAR* Text);
