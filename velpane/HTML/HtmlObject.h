// Layout objects of the HTML viewer: ZCHtmlObject (the abstract base), ZCHtmlTagInfo (a text
// run, a line break, an image or a form control), ZCHtmlFrame (a container flowing its
// children top to bottom: the page and every table cell), the page-build state they share,
// and IHtmlViewerSite, what layout needs of the viewer that owns the tree. Tables are
// ZCHtmlTable (HtmlTable.h).
//
// A page's element list is turned once into a tree (LoadHtml), flowed within a width
// (Align), given its final places (AlignPosition: right and centre alignment, the viewer's
// link and control windows) and drawn every frame (Draw). Layout objects are plain heap
// objects; form controls and links are the viewer's windows, layout only reserves their
// place.
//
// Virtual operations of ZCHtmlObject, by slot: 1 Align, 2 AlignPosition, 3 Draw,
// 4 IsPercentWidth, 5 GetPercentWidth, 6 Release.
#pragma once

#include "Core.h"
#include "HtmlParser.h"

class ZCGDevice;
class UMaterial;
class ZCHtmlFrame;

// Link kinds of a text run, and the kinds of the other tag objects.
enum EHtmlLinkKind {
    HLK_None = 0,
    HLK_Link = 1,     // a local page ("LINK")
    HLK_Action = 2,   // a server request ("ACTION")
    HLK_Button = 3,
    HLK_MultiEdit = 4,
    HLK_Edit = 5,
    HLK_Image = 6,
    HLK_ComboBox = 7,
    HLK_Command = 8,  // a console command ("CMD")
};

// Horizontal alignment of an object (the alignment stack's values).
enum EHtmlHAlign { HHA_None = 0, HHA_Center = 1, HHA_Left = 2, HHA_Right = 3 };
// Vertical alignment of a cell's content in its row.
enum EHtmlVAlign { HVA_None = 0, HVA_Center = 1, HVA_Top = 2, HVA_Bottom = 3 };

// Colours of page text and cell borders.
enum : DWORD {
    HTML_COLOR_TEXT = 0xFFDCDCDCu,
    HTML_COLOR_LINK = 0xFF6699FFu,
    HTML_COLOR_LEVEL = 0xFFFFCC00u,
    HTML_COLOR_BORDER = 0xFFDCDCDCu,
};

// The current link target and message hold this many characters with the terminator; the
// Thai word-wrap buffer this many.
enum { HTML_LINK_BUFFER = 256, HTML_THAI_BUFFER = 1024 };

// Pages come from the server: every size they give is held to what a screen can show, and the
// sums layout makes of them are made wide and held to HTML_MAX_EXTENT, so no page can make
// layout overflow however large its numbers.
//   HTML_MAX_SIZE     a width or height of one object, a cell's padding or spacing, either
//                     sign (a number beyond it counts as this much)
//   HTML_MAX_BORDER   a table's border (0 up to this): a wider one shows nothing more, and
//                     every frame draws four lines per unit of it
//   HTML_MAX_LENGTH   an edit's character limit
//   HTML_MAX_EXTENT   any position or extent layout works out (a whole page included)
enum {
    HTML_MAX_SIZE = 8192,
    HTML_MAX_BORDER = 64,
    HTML_MAX_LENGTH = 65536,
    HTML_MAX_EXTENT = 1 << 24,
};
// V held to +-HTML_MAX_EXTENT.
inline INT HtmlExtent(SQWORD V) { return V > HTML_MAX_EXTENT ? HTML_MAX_EXTENT : V < -HTML_MAX_EXTENT ? -HTML_MAX_EXTENT : (INT)V; }
// A + B (+ C), held to +-HTML_MAX_EXTENT.
inline INT HtmlAddExtent(INT A, INT B, INT C = 0) { return HtmlExtent((SQWORD)A + B + C); }
// V held to [Lo, Hi].
inline INT HtmlClampInt(INT V, INT Lo, INT Hi) { return V < Lo ? Lo : V > Hi ? Hi : V; }

// What one page may cost: beyond any of these the page is refused as a whole, with a log line,
// and the viewer shows a short notice instead (HTML_PAGE_REFUSED_TEXT); a page file too large
// to read is not read at all, and the page shown stays as for any file that cannot be read.
// Memory and time then stay in proportion to what a page may hold, whatever the server or a
// file sends.
//   HTML_MAX_PAGE_CHARS  UTF-16 units of a page's text (a page file of twice as many bytes)
//   HTML_MAX_ELEMENTS    elements (tags, text runs, comments) the tokenizer makes of it
//   HTML_MAX_OBJECTS     layout objects built from them (text runs, breaks, images,
//                        controls, tables and cells)
enum {
    HTML_MAX_PAGE_CHARS = 1 << 20,
    HTML_MAX_ELEMENTS = 1 << 18,
    HTML_MAX_OBJECTS = 1 << 16,
};
extern const TCHAR* const HTML_PAGE_REFUSED_TEXT;

// Tables nest at most this deep. Building, flowing and drawing recurse once per level, so a
// page that opens tables without end would otherwise run the game thread out of stack; a
// table tag deeper than this is skipped like an unknown tag and its cells' contents flow in
// the cell that holds it.
enum { HTML_MAX_TABLE_DEPTH = 32 };

// A link piece laid out on the page, for the viewer to make its link window.
struct FHtmlLinkPiece {
    INT Kind = HLK_None;  // HLK_Link or HLK_Command: file mode; HLK_Action: action mode
    INT X = 0, Y = 0;     // absolute (viewer coordinates)
    INT AlignedX = 0;
    INT ParentOffsetY = 0;
    INT Width = 0, Height = 0, WrapWidth = 0, LinkEnd = 0;
    INT ParentX = 0, ParentY = 0;  // the parent frame's absolute position
    FString Target;
    FString Caption;
};

// A form control of the page, for the viewer to create.
struct FHtmlControlSpec {
    INT Kind = HLK_None;  // HLK_Button, HLK_MultiEdit, HLK_Edit or HLK_ComboBox
    INT X = 0, Y = 0, Width = 0, Height = 0;  // absolute
    FString Name;     // the variable of edits and combo boxes
    FString Target;   // a button's or an edit's action, a combo box's list
    FString Caption;  // a button's caption
    FString ForeTexture, BackTexture;
    INT EditType = 0, MaxLength = 0, Selection = 0;
    FString SelectionText;  // a combo box's "SEL" as written (its elements are texts)
};

// What layout asks of the viewer that owns the tree. The viewer outlives its tree.
class IHtmlViewerSite {
public:
    virtual ~IHtmlViewerSite() = default;
    virtual void AddLink(const FHtmlLinkPiece& Piece) = 0;
    virtual void AddControl(const FHtmlControlSpec& Spec) = 0;
    // The texture of a page image; null when there is none (the image then draws nothing).
    virtual UMaterial* LoadPageTexture(const TCHAR* Name) = 0;
    // Thai HTML mode: a sequence of consecutive text runs, joined, for the word-wrap tool.
    virtual void WrapThaiText(const TCHAR* Text, INT Width) = 0;
};

// "LEVEL" gives the level colour; any other text is read as hexadecimal after "0xff" put in
// front of it (six digits give an opaque colour; "#RRGGBB" reads only the prefix and gives
// a transparent blue). Null gives 0.
DWORD GetMatchedColor(const TCHAR* Text);

// ==== Page-build state ====================================================================
// Shared by every viewer (one page is built at a time, on the game thread): reset when a
// page is released, when a viewer goes and at the start of every build.
struct FHtmlBuildState {
    TArray<INT> AlignStack;
    TArray<INT> VAlignStack;
    // Colour values of the open FONT tags; an entry without a value colours nothing.
    struct FColourEntry {
        UBOOL bHasValue = 0;
        FString Value;
    };
    TArray<FColourEntry> ColourStack;
    TCHAR LinkTarget[HTML_LINK_BUFFER] = {0};
    TCHAR LinkMessage[HTML_LINK_BUFFER] = {0};
    UBOOL bBuilding = 0;
    // Layout objects made by the build so far; once HTML_MAX_OBJECTS are made the build
    // makes no more and is refused (bOverBudget).
    INT ObjectCount = 0;
    UBOOL bOverBudget = 0;
    // Whether the last BuildPage was refused for its size (kept across Reset).
    UBOOL bLastBuildRefused = 0;

    // Counts one more layout object; 0 (and the build marked over budget) when the page
    // already has as many as it may.
    UBOOL AdmitObject();

    void Reset();
    INT TopAlign();   // pushes a 0 first when empty
    INT TopVAlign();  // the same
    // Copies at most HTML_LINK_BUFFER - 1 characters; a longer value is cut there.
    static void CopyBounded(TCHAR (&Dest)[HTML_LINK_BUFFER], const TCHAR* Src);
};
FHtmlBuildState& GHtmlBuildState();

// Holds the shared state for one page build (loading, flowing and placing, which creates
// the viewer's windows). A second scope opened while one is held is refused: IsEntered()
// is 0, the refusal is logged, and the build in progress keeps its state. A control that
// asks for a page from its creation thus cannot rebuild the page under the one being laid
// out.
class FHtmlPageBuildScope {
public:
    FHtmlPageBuildScope();
    ~FHtmlPageBuildScope();
    FHtmlPageBuildScope(const FHtmlPageBuildScope&) = delete;
    FHtmlPageBuildScope& operator=(const FHtmlPageBuildScope&) = delete;
    UBOOL IsEntered() const { return bEntered; }

private:
    UBOOL bEntered = 0;
};
// Resets the shared state (a page released, a viewer destroyed). Refused while a build runs.
void HtmlResetBuildState();
// Whether the last page build was refused for its size.
UBOOL HtmlLastBuildRefused();

// ==== Objects =============================================================================

class ZCHtmlObject {
public:
    virtual ~ZCHtmlObject() = default;
    virtual void Align(INT Width, INT Height) = 0;          // 1
    virtual void AlignPosition(INT Width, INT Height) = 0;  // 2
    virtual void Draw(ZCGDevice* Device) = 0;               // 3
    virtual UBOOL IsPercentWidth() const { return 0; }      // 4
    virtual INT GetPercentWidth(INT Total) const { return 0; }  // 5
    virtual void Release() {}                               // 6

    // hAlign centre keeps x as alignedX; right moves x to the parent's right edge.
    void ApplyHorizontalAlign(INT ParentWidth);
    void GetAbsolutePosition(INT& OutX, INT& OutY) const;
    // A text run without a link.
    UBOOL IsPlainText() const;
    UBOOL IsText() const { return Kind == HEK_Text; }
    // Where the run's last line ends (0 for anything but a text run).
    virtual INT GetEndOffset() const { return 0; }

    INT Kind = 0;
    INT X = 0, Y = 0;
    INT AlignedX = 0;
    INT ParentOffsetY = 0;
    ZCHtmlFrame* Parent = nullptr;
    IHtmlViewerSite* Viewer = nullptr;
    INT Width = 0, Height = 0, MinWidth = 0;
    INT HAlign = HHA_None;
    INT VAlign = HVA_None;
    INT OffsetY = 0;
    INT Font = 0;
    ZCHtmlObject* Previous = nullptr;
    ZCHtmlObject* Next = nullptr;
    INT LinkKind = HLK_None;  // tag objects only
};

class ZCHtmlTagInfo : public ZCHtmlObject {
public:
    // Fills the object from the element at Cursor by its kind and moves Cursor on by one.
    void LoadHtml(const FHtmlElementList& List, INT& Cursor);
    void MakeTextCodeInfo(const HtmlElement& E);
    void DrawTextCode(ZCGDevice* Device, UBOOL bLink);

    void Align(INT Width, INT Height) override;
    void AlignPosition(INT Width, INT Height) override;
    void Draw(ZCGDevice* Device) override;
    void Release() override;
    INT GetEndOffset() const override { return Kind == HEK_Text ? EndOffset : 0; }

    // The texts of the chain this run leads: its own, then the following plain runs when it
    // is a plain run.
    FString ChainText() const;

    FString Text;
    UBOOL bHasColour = 0;
    FString ColourText;
    FString Target;
    FString Caption;
    FString ForeTexture, BackTexture;
    INT Selection = 0;
    FString SelectionText;
    INT MaxLength = 0;
    INT EditType = 0;
    INT WrapWidth = 0;
    INT StartOffset = 0;
    INT EndOffset = 0;
    INT LinkEnd = 0;
    UMaterial* Texture = nullptr;
};

class ZCHtmlFrame : public ZCHtmlObject {
public:
    ~ZCHtmlFrame() override;

    // Builds a page inside one FHtmlPageBuildScope: loads the frame from the first element,
    // flows it in Width and places it (the viewer's windows are made then). Null when a
    // build is already running, or when the page has more than HTML_MAX_OBJECTS layout
    // objects (logged; HtmlLastBuildRefused() then says so, and nothing was placed).
    static ZCHtmlFrame* BuildPage(const FHtmlElementList& List, IHtmlViewerSite* Viewer, INT FontSlot, INT Width,
                                  INT Height);

    // Builds the children from the element at Cursor through the frame's own end tag (or
    // the end of the list); leaves Cursor after it.
    virtual void LoadHtml(const FHtmlElementList& List, INT& Cursor, UBOOL bHasBorderFlag);
    void ReadCellAttributes(const HtmlElement& E);

    void Align(INT Width, INT Height) override;
    void AlignPosition(INT Width, INT Height) override;
    void Draw(ZCGDevice* Device) override;
    UBOOL IsPercentWidth() const override { return bWidthPercent; }
    INT GetPercentWidth(INT Total) const override;
    void Release() override;

    // The page's scroll range: the absolute bottom of its last child (0 without children).
    INT GetContentBottom() const;
    // How many tables hold this frame.
    INT GetTableDepth() const;

    INT Padding = 0;
    INT Border = 0;
    // A cell's narrowest good width, set by its table: its declared width in pixels less the
    // padding, and at least its widest word (0 for other frames).
    INT KeepWidth = 0;
    INT FixedWidth = -1;
    INT WidthValue = 0;
    UBOOL bWidthPercent = 0;
    UBOOL bHasBorder = 0;
    TArray<ZCHtmlObject*> Children;  // owned
    INT NextLinkKind = HLK_None;
    TCHAR ThaiBuffer[HTML_THAI_BUFFER] = {0};

protected:
    // Appends a child made in this frame, linking it to the one before.
    void AddChild(ZCHtmlObject* Child);
    ZCHtmlTagInfo* CreateTagObject(const FHtmlElementList& List, INT& Cursor);
    void FeedThaiBuffer(INT Index, INT W);
};
