// XMLUIData: the base of every element definition, the parsed form of one window or control
// element that later builds one live control. It reads what every element shares (the
// DefaultProperty child: name, extends, alwaysOnTop, alwaysOnBack, virtual, Size, Position,
// Tooltip, TabOrder), resolves `extends`, and attaches the built control to its parent with
// the common settings. Element classes (XMLWindowData.h, ...) call the base first in each
// step and add their own.
//
// Steps, driven by the definition set (XMLDataManager.h):
//   Process(node, parent name)  read from the XML (or Serialize from the archive)
//   PreCreate                   resolve extends; a cycle is refused with its chain named
//   Create(map, parent)         register the control the element class built and apply
//                               name, style bits, tooltip, size, anchor and tab order
//
// Values not given keep "undefined", -1 or -9999 (XMLDocument.h) and fall back to the
// extended definition, then to a built-in default. Following extends is bounded: chains
// longer than XMLUI_MAX_EXTENDS are cut, so no chain ever loops.
//
// Virtual operations, in order: destructor, Process, PreCreate, Create, SetType, SetName,
// SetExtends, SetAlwaysOnTop, SetAlwaysOnBack, SetAbsoluteSize, SetRelativeSize,
// SetPosition, AddVelpaneStyle, RemoveVelpaneStyle, GetType, GetName, GetExtends,
// GetAlwaysOnTop, GetAlwaysOnBack, GetSize, GetPosition, Serialize, GetParentName, Init,
// Destroy.
#pragma once

#include <initializer_list>
#include <new>
#include <optional>

#include "XMLDocument.h"

class ZCWnd;
class XMLDataManager;
class XMLUIManager;
class FArchive;

// The longest extends chain followed (a definition and the ones it extends).
enum { XMLUI_MAX_EXTENDS = 32 };

// Window style bits the definitions set (their meaning: ZWnd.h).
enum EXMLStyleBits : DWORD {
    XSTYLE_VIRTUAL = 0x4,           // registered as no hit target itself
    XSTYLE_NOTHIT = 0x8,            // passThrough
    XSTYLE_FRAME = 0x80,            // title bar
    XSTYLE_STUCKABLE = 0x1000,
    XSTYLE_ICONABLE = 0x2000,
    XSTYLE_NOEXITBUTTON = 0x4000,
    XSTYLE_ALWAYSONTOP = 0x800000,
    XSTYLE_ALWAYSONBACK = 0x1000000,
    XSTYLE_FULLALPHA = 0x2000000,
    XSTYLE_XMLDEFAULT = 0x4000000,  // every XML window; dropped again for hidden windows
    XSTYLE_RESIZEFRAME = 0x8000000,
};

class XMLUISize {
public:
    virtual ~XMLUISize() = default;
    virtual INT GetWidth() = 0;
    virtual INT GetHeight() = 0;
    void SetParentWnd(ZCWnd* Wnd) { m_pParentWnd = Wnd; }
    INT IsAbsolute() const { return m_bAbsolute; }

protected:
    INT m_bAbsolute = 0;
    ZCWnd* m_pParentWnd = nullptr;
};

class XMLUIAbsoluteSize : public XMLUISize {
public:
    XMLUIAbsoluteSize(INT InWidth, INT InHeight) : m_Width(InWidth), m_Height(InHeight) { m_bAbsolute = 1; }
    INT GetWidth() override { return m_Width; }
    INT GetHeight() override { return m_Height; }

private:
    INT m_Width;
    INT m_Height;
};

class XMLUIRelativeSize : public XMLUISize {
public:
    XMLUIRelativeSize(FLOAT InWidthRate, FLOAT InHeightRate, INT InWidthOffset, INT InHeightOffset,
                      const FString& InRelativeTo, XMLUIManager* InManager)
        : m_RelativeTo(InRelativeTo), m_WidthRate(InWidthRate), m_HeightRate(InHeightRate),
          m_WidthOffset(InWidthOffset), m_HeightOffset(InHeightOffset), m_pManager(InManager) {}
    // The reference window's width times the rate plus the offset (0 without one).
    INT GetWidth() override;
    INT GetHeight() override;

    FString m_RelativeTo;  // "" = the window given by SetParentWnd
    FLOAT m_WidthRate;     // a fraction: the file's percent / 100
    FLOAT m_HeightRate;
    INT m_WidthOffset;
    INT m_HeightOffset;

private:
    ZCWnd* GetReferenceWnd();
    XMLUIManager* m_pManager;
};

struct XMLUIPosition {
    INT AnchorPoint = 0;    // EXMLAnchorType
    INT RelativePoint = 0;  // EXMLAnchorType
    FString RelativeTo = XMLUI_UNDEFINED_STRING;
    INT OffsetX = XMLUI_UNDEFINED_INT;
    INT OffsetY = XMLUI_UNDEFINED_INT;
};

// One 4-byte field of a record (an int or a float), for XMLSerializeWords.
struct FXMLWordRef {
    FXMLWordRef(INT& V) : P(&V) {}
    FXMLWordRef(DWORD& V) : P(&V) {}
    FXMLWordRef(FLOAT& V) : P(&V) {}
    void* P;
};
// Moves a run of 4-byte fields of a record as one block: the same little-endian bytes as
// one `Ar << Field` each, in one archive call instead of one per field (a set of
// thousands of records reads and writes hundreds of thousands of them). At most 32.
void XMLSerializeWords(FArchive& Ar, std::initializer_list<FXMLWordRef> Fields);

// The ranges of the shipped schema's number types (content/Interface/Schema.xsd). The archive
// is a cache this program writes, but it lies on the player's disk like the files: a value
// read from it must meet the range the schema holds the same value to in a file, or the
// archive is refused.
struct FXMLRange {
    INT Min, Max;
};
inline constexpr FXMLRange XMLRANGE_Pixels{-16384, 16384};
inline constexpr FXMLRange XMLRANGE_StringIndex{0, 1000000};
inline constexpr FXMLRange XMLRANGE_RowCount{1, 10000};
inline constexpr FXMLRange XMLRANGE_ListRowCount{0, 100000};
inline constexpr FXMLRange XMLRANGE_SlotCount{0, 10000};
inline constexpr FXMLRange XMLRANGE_CharCount{0, 65536};
inline constexpr FXMLRange XMLRANGE_Milliseconds{0, 3600000};
inline constexpr FXMLRange XMLRANGE_Texels{0, 16384};
inline constexpr FXMLRange XMLRANGE_Bool{0, 1};
inline constexpr FXMLRange XMLRANGE_Anchor{0, 9};
// A relative size's rate: the schema's Percent (0 to 1000) over 100.
inline constexpr FLOAT XMLRATE_MAX = 10.f;

// One value of a record and its range; Name says which ("ItemWindow col").
struct FXMLRangeCheck {
    const TCHAR* Name;
    INT Value;
    FXMLRange Range;
};
// When loading: a value outside its range marks the archive failed, and the first such value
// is kept for the refusal's line. The values of what was not given (XMLUI_UNDEFINED_INT and
// -1) pass.
void XMLCheckRanges(FArchive& Ar, std::initializer_list<FXMLRangeCheck> Checks);
// The same for a value kept as a float: a number (never NaN) within the range.
void XMLCheckFloat(FArchive& Ar, const TCHAR* Name, FLOAT Value, FXMLRange Range);
// A relative size's rate: a number from 0 to XMLRATE_MAX.
void XMLCheckRate(FArchive& Ar, const TCHAR* Name, FLOAT Rate);
// The first value refused since the last call, as "<name> = <value>" ("" for none); the
// call forgets it.
FString XMLTakeRangeFault();

// Moves one text field of a record. Text whose every unit is below 0x100 (the usual case:
// names, "undefined") goes as a negative count and one byte per unit; any other as a
// count and UTF-16 units, as the engine writes strings. Counts beyond the archive mark it
// failed.
void XMLSerializeText(FArchive& Ar, FString& S);
// The same for a field that may be "undefined" (the same bytes as its text).
void XMLSerializeText(FArchive& Ar, FXMLText& S);

class XMLUIData {
public:
    explicit XMLUIData(XMLDataManager* InSet);
    virtual ~XMLUIData();
    XMLUIData(const XMLUIData&) = delete;
    XMLUIData& operator=(const XMLUIData&) = delete;

    virtual INT Process(XMLNode* Node, const FString& ParentName);
    virtual INT PreCreate();
    // Map: the XML UI manager whose window map takes a top-level window (null for controls).
    virtual INT Create(XMLUIManager* Map, ZCWnd* Parent);
    // What the element's control is called, when this build has no class for it yet; null
    // when it has. Such an element is still read, checked and archived, and the window that
    // holds it is built without it (one log line).
    virtual const TCHAR* GetMissingControl() { return nullptr; }
    virtual void SetType(const FString& Type) { m_Type = Type; }
    virtual void SetName(const FString& Name) { m_Name = Name; }
    virtual void SetExtends(const FString& Extends) { m_Extends = Extends; }
    virtual void SetAlwaysOnTop(INT V) { m_AlwaysOnTop = V; }
    virtual void SetAlwaysOnBack(INT V) { m_AlwaysOnBack = V; }
    virtual void SetAbsoluteSize(INT Width, INT Height);
    virtual void SetRelativeSize(FLOAT WidthRate, FLOAT HeightRate, INT WidthOffset, INT HeightOffset,
                                 const FString& RelativeTo);
    virtual void SetPosition(INT AnchorPoint, INT RelativePoint, const FString& RelativeTo, INT OffsetX, INT OffsetY,
                             INT Anchored);
    virtual void AddVelpaneStyle(DWORD Bits) { m_Style |= Bits; }
    virtual void RemoveVelpaneStyle(DWORD Bits) { m_Style &= ~Bits; }
    virtual FString GetType() { return m_Type; }
    virtual FString GetName() { return m_Name; }
    virtual FString GetExtends() { return m_Extends; }
    // Own value unless -1, else along the extends chain, else 0.
    virtual INT GetAlwaysOnTop();
    virtual INT GetAlwaysOnBack();
    // Own object, else the nearest along the extends chain, else null.
    virtual XMLUISize* GetSize();
    virtual XMLUIPosition* GetPosition();
    // The base record of the archive (XMLDataManager.h). Loading gives 0 on a damaged record.
    virtual INT Serialize(FArchive& Ar);
    virtual FString GetParentName() { return m_ParentName; }
    virtual void Init();
    virtual void Destroy();

    // ---- For tests, the archive and the element classes ----
    ZCWnd* GetControl() const { return m_pControl; }
    XMLUIData* GetExtendedData() const { return m_pExtendedData; }
    DWORD GetVelpaneStyle() const { return m_Style; }
    INT GetTooltipType() const { return m_TooltipType; }
    INT GetTooltipText() const { return m_TooltipText; }
    INT GetVirtual() const { return m_Virtual; }
    INT GetAnchored() const { return m_Anchored; }
    const FString& GetTabPrev() const { return m_TabPrev; }
    const FString& GetTabNext() const { return m_TabNext; }
    XMLUISize* GetOwnSize() const { return m_pSize; }
    XMLUIPosition* GetOwnPosition() const { return m_pPosition; }
    XMLDataManager* GetDataSet() const { return m_pSet; }

protected:
    // The control built but refused before registration: deleted, and forgotten by the
    // console.
    void DeleteUnregistered();
    // Places a top-level window by its position against the screen.
    static void PlaceOnScreen(ZCWnd* Control, const XMLUIPosition& Position);
    // The error prefix "XMLUIData(<name>):".
    void Error(const TCHAR* Fmt, ...);
    // The definitions this one extends, nearest first, at most XMLUI_MAX_EXTENDS.
    template <class F> auto FindAlongExtends(F Pick) -> decltype(Pick(this));

    FXMLText m_Name;
    FXMLText m_Extends;
    INT m_AlwaysOnTop = -1;
    INT m_AlwaysOnBack = -1;
    FXMLText m_ParentName;
    FString m_Type;
    FXMLText m_TabPrev;
    FXMLText m_TabNext;
    INT m_Anchored = -1;
    XMLUIPosition* m_pPosition = nullptr;  // into m_PositionStore when set
    XMLUISize* m_pSize = nullptr;          // an absolute size in m_SizeStore, a relative one owned
    INT m_Virtual = -1;
    DWORD m_Style = 0;
    INT m_TooltipType = 0;
    INT m_TooltipText = XMLUI_UNDEFINED_INT;
    ZCWnd* m_pControl = nullptr;           // belongs to the window tree
    XMLUIData* m_pExtendedData = nullptr;  // belongs to the definition set
    XMLDataManager* m_pSet = nullptr;      // the definition set that made this definition

private:
    // The own position and an absolute size (the usual kind) live inside the definition: a
    // set of thousands of definitions would otherwise pay two small allocations (and frees)
    // per record. A relative size, rarer and larger, is allocated.
    void ClearSize();
    void ClearPosition();
    alignas(XMLUIAbsoluteSize) unsigned char m_SizeStore[sizeof(XMLUIAbsoluteSize)];
    std::optional<XMLUIPosition> m_PositionStore;
};
