// The pawn viewer's item pages and character types (ZPawnViewerWnd.h): filling, searching
// and reloading the pages, the representative weapons, equipping from a grid or a list,
// dragging an item into the world.
#include "GameData.h"
#include "ItemRecords.h"
#include "VirtualMain.h"
#include "WinMessages.h"
#include "ZComboBox.h"
#include "ZConsoleWindow.h"
#include "ZEditBox.h"
#include "ZItem.h"
#include "ZListBox.h"
#include "ZPawnViewerPanels.h"
#include "ZPawnViewerTabs.h"
#include "ZPawnViewerWnd.h"
#include "ZViewerWorld.h"

using namespace ViewerWorld;

namespace {

// Values of FQ5ItemData::Kind; any other kind goes to PAGE_Others.
enum { PAWNITEM_Weapon = 0, PAWNITEM_Armour = 1 };
// The weapon-kind combo's last entry, "7(DUALFIST)", stands for kind 7.
constexpr INT DualFistEntry = 6, DualFistKind = 7;
// The dual-sword kind's representative must be a two-handed weapon.
constexpr INT DualKind = 3;
// Size and style of the list box inside each text page.
constexpr INT TextPageListW = 222, TextPageListH = 140;
constexpr DWORD TextPageListStyle = 33;

}  // namespace

// ---- ZCPawnView_InvenItemWnd ------------------------------------------------------------------------

ZCPawnView_InvenItemWnd::ZCPawnView_InvenItemWnd() = default;

ZCPawnView_InvenItemWnd::ZCPawnView_InvenItemWnd(INT Columns, INT Rows, INT MaxItem, INT CellSize, INT GapX, INT GapY)
    : ZCInvenItemWnd(Columns, Rows, MaxItem, CellSize, GapX, GapY) {}

ZCPawnView_InvenItemWnd::~ZCPawnView_InvenItemWnd() { ConditionalDestroy(); }

// Null when the parent is not the viewer window, and every caller checks for that.
ZCPawnViewrWnd* ZCPawnView_InvenItemWnd::Viewer() const { return Cast<ZCPawnViewrWnd>(GetParentWnd()); }

// Converts the mouse position in LParam to a cell index, offset by the paint inset. The result may
// name no item, so callers check it with IsValidItem or GetItem.
INT ZCPawnView_InvenItemWnd::CellAt(LPARAM LParam) const {
    return GetItemIndexAt(ZCPoint(UnpackPointX(LParam), UnpackPointY(LParam)),
                          ZCPoint(ITEMWND_PAINT_INSET, ITEMWND_PAINT_INSET));
}

INT ZCPawnView_InvenItemWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCPawnView_InvenItemWnd::WindowProc);
    return ZCInvenItemWnd::WindowProc(Msg, WParam, LParam);
    unguard;
}

INT ZCPawnView_InvenItemWnd::OnMouseMove(WPARAM WParam, LPARAM LParam) {
    guard(ZCPawnView_InvenItemWnd::OnMouseMove);
    (void)WParam;
    // Hover follows the mouse even when the window lacks focus; the cursor changes only with
    // focus.
    m_nHoverIndex = CellAt(LParam);
    if (!HasFocus()) return 1;
    // While a valid item is held down, the cursor shows its icon and is locked.
    if (m_bPressed && IsValidItem(m_nSelectedIndex)) {
        SetQ5Cursor(Q5CURSOR_ItemDrag, m_Items(m_nSelectedIndex)->GetIcon(), nullptr);
        LockCursor();
    } else {
        UnlockCursor();
        SetQ5Cursor(Q5CURSOR_Normal, nullptr, nullptr);
    }
    return 1;
    unguard;
}

INT ZCPawnView_InvenItemWnd::OnLButtonUp(WPARAM WParam, LPARAM LParam) {
    guard(ZCPawnView_InvenItemWnd::OnLButtonUp);
    (void)WParam;
    const INT X = UnpackPointX(LParam), Y = UnpackPointY(LParam);
    ZCItem* Item = m_bPressed ? GetItem(m_nSelectedIndex) : nullptr;
    ZCPawnViewrWnd* Owner = Viewer();
    UGameEngine* Engine = GetGameEngine();
    User* Record = Owner ? Owner->GetCurrentRecord() : nullptr;
    // An item is dropped into the world only when one is held and the button is released outside
    // this window, with an engine, a current record and the console window all present.
    if (Item && !HitTest(X, Y) && Engine && Record && GConsoleWnd) {
        // The drop point is the console's three-integer pointer location.
        const INT* Point = GConsoleWnd->PointerLocation;
        const FVector At((FLOAT)Point[0], (FLOAT)Point[1], (FLOAT)Point[2]);
        // One item of the class, owned by no inventory.
        FQ5ItemRecord Placed;
        Placed.ClassID = Item->ClassID;
        Placed.Count = 1;
        Engine->PlaceItem(*Record, Placed, At, FRotator());
    }
    // The press state and cursor are reset whether or not anything was placed.
    m_bPressed = 0;
    m_nClickIndex = -1;
    UnlockCursor();
    SetQ5Cursor(Q5CURSOR_Normal, nullptr, nullptr);
    return 1;
    unguard;
}

INT ZCPawnView_InvenItemWnd::OnRButtonDown(WPARAM WParam, LPARAM LParam) {
    guard(ZCPawnView_InvenItemWnd::OnRButtonDown);
    (void)WParam;
    m_nSelectedIndex = CellAt(LParam);
    ZCItem* Item = GetItem(m_nSelectedIndex);
    if (!Item) return 1;
    // Clears every mark first, so only the clicked item shows as selected.
    for (ZCItem* Other : m_Items)
        if (Other) Other->ClearSelect();
    Item->Select();
    // The grid path passes bFromGrid=1, which turns on the hair and dress slot rules in EquipItem.
    if (ZCPawnViewrWnd* Owner = Viewer()) Owner->EquipItem(Item, 1);
    return 1;
    unguard;
}

INT ZCPawnView_InvenItemWnd::OnLButtonDblClick(WPARAM WParam, LPARAM LParam) {
    guard(ZCPawnView_InvenItemWnd::OnLButtonDblClick);
    return OnRButtonDown(WParam, LParam);
    unguard;
}

// ---- ZCPawnView_InvenTextWnd ------------------------------------------------------------------------

ZCPawnView_InvenTextWnd::ZCPawnView_InvenTextWnd() = default;

ZCPawnView_InvenTextWnd::~ZCPawnView_InvenTextWnd() { ConditionalDestroy(); }

ZCPawnViewrWnd* ZCPawnView_InvenTextWnd::Viewer() const { return Cast<ZCPawnViewrWnd>(GetParentWnd()); }

INT ZCPawnView_InvenTextWnd::OnCreate() {
    guard(ZCPawnView_InvenTextWnd::OnCreate);
    ZCWnd::OnCreate();
    ZCListBox* List = new ZCListBox(LIST_MAX_ROWS, LIST_SHOW_ROWS);
    List->SetControlID(LIST_ID);
    List->SetPosition(0, 0, TextPageListW, TextPageListH, 0, 0, 3);
    m_pList = AdoptChild(List, TextPageListStyle);
    return 1;
    unguard;
}

INT ZCPawnView_InvenTextWnd::OnDestroy() {
    guard(ZCPawnView_InvenTextWnd::OnDestroy);
    Clear();
    m_pList = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

// m_RowItems is kept parallel to the list rows: row i's item is m_RowItems(i). Each ZCItem is
// created by AddItem and destroyed here or when its row is dropped.
void ZCPawnView_InvenTextWnd::Clear() {
    guard(ZCPawnView_InvenTextWnd::Clear);
    if (m_pList) m_pList->Clear();
    for (ZCItem* Item : m_RowItems)
        if (Item) Item->ConditionalDestroy();
    m_RowItems.Empty();
    unguard;
}

INT ZCPawnView_InvenTextWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCPawnView_InvenTextWnd::WindowProc);
    if (ZCWnd::WindowProc(Msg, WParam, LParam)) return 1;
    // List notifications carry the clicked row in LParam.
    if (Msg == WM_Q5_CONTROLNOTIFY && (INT)WParam == LIST_ID) return OnInvenItemList((INT)LParam);
    return 0;
    unguard;
}

void ZCPawnView_InvenTextWnd::AddItem(const ZItemInfo& Info) {
    guard(ZCPawnView_InvenTextWnd::AddItem);
    if (!m_pList) return;
    // At the row limit the list lets its oldest row go: so does the row's item.
    if (m_pList->GetRowNum() >= m_pList->GetMaxRow() && m_RowItems.Num() > 0) {
        if (m_RowItems(0)) m_RowItems(0)->ConditionalDestroy();
        m_RowItems.Remove(0);
    }
    m_RowItems.AddItem(new ZCItem(Info));
    m_pList->AddString(Info.Name, ROW_COLOR, 0);
    unguard;
}

ZCItem* ZCPawnView_InvenTextWnd::GetRowItem(INT Row) const { return m_RowItems.IsValidIndex(Row) ? m_RowItems(Row) : nullptr; }

INT ZCPawnView_InvenTextWnd::OnInvenItemList(INT Row) {
    guard(ZCPawnView_InvenTextWnd::OnInvenItemList);
    ZCPawnViewrWnd* Owner = Viewer();
    ZCItem* Item = GetRowItem(Row);
    // The list path passes bFromGrid=0, which skips the grid-only slot rules in EquipItem.
    if (Owner && Item) Owner->EquipItem(Item, 0);
    return 1;
    unguard;
}

// ---- Character types ----------------------------------------------------------------------------

void ZCPawnViewrWnd::AddAllCharacter() {
    guard(ZCPawnViewrWnd::AddAllCharacter);
    // Fills one record per character type. Each name entry carries its body type as item data,
    // which GetCurrentBodyType reads back with GetReserved.
    for (INT i = 0; i < CHARTYPE_COUNT; i++) MakeCharacterRecord(i, m_Records[i]);
    if (ZCComboBox* Names = m_pCharacterWnd ? m_pCharacterWnd->GetNameCombo() : nullptr)
        for (INT i = 0; i < CHARTYPE_COUNT; i++) Names->AddString(*GetCharacterTypeLabel(i), GetCharacterType(i).BodyType);
    unguard;
}

INT ZCPawnViewrWnd::GetCurrentIndex() const { return m_pCharacterWnd ? m_pCharacterWnd->GetCurrentIndex() : -1; }

User* ZCPawnViewrWnd::GetCurrentRecord() {
    const INT Index = GetCurrentIndex();
    // Null for any index outside 0..CHARTYPE_COUNT-1, including the -1 given when there is no
    // character window.
    return Index >= 0 && Index < CHARTYPE_COUNT ? &m_Records[Index] : nullptr;
}

INT ZCPawnViewrWnd::GetCurrentBodyType() const {
    ZCComboBox* Names = m_pCharacterWnd ? m_pCharacterWnd->GetNameCombo() : nullptr;
    return Names ? Names->GetReserved(Names->GetSelectedNum()) : -1;
}

// ---- Pages ----------------------------------------------------------------------------------------

void ZCPawnViewrWnd::MakeItemInfo(const FQ5ItemData& Data, ZItemInfo& Out) {
    // Resets Out first, so an item with an empty name yields default info.
    Out = ZItemInfo();
    if (Data.Name.IsEmpty()) return;
    MakeViewerItemInfo(Data, Out);
    UseIconOrNoImage(Out, 1, 0);
}

INT ZCPawnViewrWnd::GetItemPage(const FQ5ItemData& Data) {
    if (Data.Kind == PAWNITEM_Armour) {
        switch (Data.BodyPart) {
        case ST_CHEST:
        case ST_ONEPIECE:
        case ST_ALLDRESS: return PAGE_Chest;
        case ST_LEGS: return PAGE_Legs;
        case ST_GLOVES: return PAGE_Gloves;
        case ST_FEET: return PAGE_Feet;
        case ST_HEAD: return PAGE_Head;
        default: return PAGE_Others;
        }
    }
    if (Data.Kind != PAWNITEM_Weapon) return PAGE_Others;
    const INT Kind = Data.WeaponKind;
    // As a side effect, keeps the first weapon of each kind met, in GetItemIDs order, as that
    // kind's representative while its slot is -1. For DualKind only an ST_RLHAND weapon qualifies.
    // OnSearchBtnClick also calls this.
    if (Kind >= 0 && Kind < WEAPON_KINDS && m_RepWeapons[Kind] == -1 && (Kind != DualKind || Data.BodyPart == ST_RLHAND))
        m_RepWeapons[Kind] = Data.ClassID;
    return PAGE_Weapons;
}

void ZCPawnViewrWnd::AddItem(INT Page, const ZItemInfo& Info) {
    guard(ZCPawnViewrWnd::AddItem);
    // Each page index has a grid and a list, and an item goes into both.
    if (Page < 0 || Page >= PAGE_COUNT) return;
    if (m_pItemPages[Page]) m_pItemPages[Page]->AddItem(Info);
    if (m_pTextPages[Page]) m_pTextPages[Page]->AddItem(Info);
    unguard;
}

void ZCPawnViewrWnd::AddAllItem() {
    guard(ZCPawnViewrWnd::AddAllItem);
    for (INT ClassID : GQ5GameData.GetItemIDs()) {
        const FQ5ItemData* Data = GQ5GameData.GetItemData(ClassID);
        if (!Data) continue;
        ZItemInfo Info;
        MakeItemInfo(*Data, Info);
        const INT Page = GetItemPage(*Data);
        AddItem(Page, Info);
        if (m_pItemPages[Page]) m_pItemPages[Page]->m_nMaxItem++;
    }
    unguard;
}

INT ZCPawnViewrWnd::OnSearchBtnClick() {
    guard(ZCPawnViewrWnd::OnSearchBtnClick);
    // Empties the current page and the search page. Empty text leaves both empty. An item matches
    // when its name contains the text or its class ID equals the text read as a number.
    const FString Text = EditText(m_pSearchEdit);
    HideAllPages();
    ShowPageView(m_nCurrentPage);
    for (INT Page : {m_nCurrentPage, (INT)PAGE_Search}) {
        if (ZCPawnView_InvenItemWnd* Grid = GetPageGrid(Page)) Grid->Clear();
        if (ZCPawnView_InvenTextWnd* List = GetPageList(Page)) List->Clear();
    }
    if (Text.IsEmpty()) return 1;
    const INT WantedID = appAtoi(*Text);
    for (INT ClassID : GQ5GameData.GetItemIDs()) {
        const FQ5ItemData* Data = GQ5GameData.GetItemData(ClassID);
        if (!Data || Data->Name.IsEmpty()) continue;
        if (Data->Name.InStr(Text) == INDEX_NONE && WantedID != ClassID) continue;
        ZItemInfo Info;
        MakeItemInfo(*Data, Info);
        AddItem(PAGE_Search, Info);
        if (m_pItemPages[PAGE_Search]) m_pItemPages[PAGE_Search]->m_nMaxItem++;
        // Matches that belong to the current page also refill that page, so it shows the filtered
        // contents.
        if (m_nCurrentPage != PAGE_Search && GetItemPage(*Data) == m_nCurrentPage) AddItem(m_nCurrentPage, Info);
    }
    return 1;
    unguard;
}

INT ZCPawnViewrWnd::OnReloadBtnClick() {
    guard(ZCPawnViewrWnd::OnReloadBtnClick);
    // Reloads only the pages before PAGE_Search; search results stay.
    for (INT Page = 0; Page < PAGE_Search; Page++) {
        if (m_pItemPages[Page]) m_pItemPages[Page]->Clear();
        if (m_pTextPages[Page]) m_pTextPages[Page]->Clear();
    }
    AddAllItem();
    return 1;
    unguard;
}

// ---- Equipping ------------------------------------------------------------------------------------

void ZCPawnViewrWnd::ShowItemResources(INT ClassID) {
    const FQ5ItemData* Data = GQ5GameData.GetItemData(ClassID);
    if (!Data) return;
    // Shows the mesh and both texture names for the selected body type, each cut to
    // INFO_LINE_CHARS characters.
    const INT Body = GetCurrentBodyType();
    m_InfoLines[0] = Data->GetMeshName(Body).Left(INFO_LINE_CHARS);
    m_InfoLines[1] = Data->GetTextureName(Body, 0).Left(INFO_LINE_CHARS);
    m_InfoLines[2] = Data->GetTextureName(Body, 1).Left(INFO_LINE_CHARS);
}

void ZCPawnViewrWnd::EquipItem(ZCItem* Item, UBOOL bFromGrid) {
    guard(ZCPawnViewrWnd::EquipItem);
    User* Record = GetCurrentRecord();
    if (!Item || !Record) return;
    // Empties the given slots of the current record.
    auto Clear = [&](std::initializer_list<INT> Slots) {
        for (INT Slot : Slots) *Record->EquipWord(Slot) = 0;
    };
    const INT Part = Item->BodyPart;
    ClearOtherHands(*Record, Part);
    INT Target = Part;
    // Only the grid path applies these slot rules. For ST_ALLDRESS, legs, gloves and feet are
    // emptied and the item goes into the chest slot; ST_HAIRALL empties ST_HAIR2 and goes into
    // ST_HAIR.
    if (bFromGrid) {
        switch (Part) {
        case ST_HAIR: Clear({ST_HAIR2, ST_HAIRALL}); break;
        case ST_HAIR2: Clear({ST_HAIR, ST_HAIRALL}); break;
        case ST_ONEPIECE:
            Clear({ST_LEGS});
            Target = ST_CHEST;
            break;
        case ST_ALLDRESS:
            Clear({ST_LEGS, ST_GLOVES, ST_FEET});
            Target = ST_CHEST;
            break;
        case ST_HAIRALL:
            Clear({ST_HAIR2});
            Target = ST_HAIR;
            break;
        default: break;
        }
    }
    // Equipping the item already in the slot empties it, so a second click takes it off. A part
    // with no equip word stores nothing.
    if (INT* Word = Record->EquipWord(Target)) *Word = *Word == Item->ClassID ? 0 : Item->ClassID;

    AQ5Pawn* Player = GetPlayerPawn();
    if (bFromGrid) {
        // Uses the pawn the record pointed to before it is replaced below. For a hand item, the
        // current weapon follows the slot and becomes 0 when the item was taken off.
        if (AQ5Pawn* Worn = appWorldPawnFromLink(Record->Pawn)) {
            if (Worn->CurrentWeapon > 0) Worn->PreviousWeapon = Worn->CurrentWeapon;
            if (Part == ST_RLHAND || Part == ST_RHAND || Part == ST_LHAND) Worn->CurrentWeapon = Record->GetEquip(Part);
        }
    }
    Record->Pawn = Player;
    Record->SetPawnResource();
    ShowItemResources(Item->ClassID);
    if (!bFromGrid || !Player) return;

    const FQ5ItemData* Data = GQ5GameData.GetItemData(Item->ClassID);
    if (Data && Data->Kind == PAWNITEM_Weapon) {
        // A weapon with StanceValue of 0 or more turns on the weapon stance; one below 0 turns it
        // off.
        if (Data->StanceValue >= 0) Player->PawnFlags |= PAWNF_WeaponStance;
        else Player->PawnFlags &= ~(DWORD)PAWNF_WeaponStance;
    }
    // Relies on the hair parts lying between ST_HAIR and ST_HAIRALL. ST_HAIR2 shows the second
    // hair attachment and any other hair part shows the first.
    if (Part >= ST_HAIR && Part <= ST_HAIRALL && m_pHairTab) {
        const INT Index = Part == ST_HAIR2 ? AQ5Pawn::ATTACH_HairSecond : AQ5Pawn::ATTACH_HairFirst;
        FPawnAttachment* Attachment = Player->GetAttachment(Index);
        if (Attachment && Attachment->bPresent) m_pHairTab->ShowAccessory(*Attachment);
    }
    unguard;
}

INT ZCPawnViewrWnd::OnWeaponKindBtnClick() {
    guard(ZCPawnViewrWnd::OnWeaponKindBtnClick);
    User* Record = GetCurrentRecord();
    if (!Record || !m_pWeaponKindCombo) return 1;
    const INT Entry = m_pWeaponKindCombo->GetSelectedNum();
    // Entry numbers equal weapon kinds except the last entry: entry 6 selects kind 7.
    const INT Kind = Entry == DualFistEntry ? DualFistKind : Entry;
    const INT Weapon = GetRepresentativeWeapon(Kind);
    // Kind 0, or a kind with no representative weapon, empties all three hand slots instead of
    // equipping.
    const FQ5ItemData* Data = Kind != 0 && Weapon >= 0 ? GQ5GameData.GetItemData(Weapon) : nullptr;
    if (Data && Record->EquipWord(Data->BodyPart)) {
        ClearOtherHands(*Record, Data->BodyPart);
        *Record->EquipWord(Data->BodyPart) = Weapon;
    } else {
        *Record->EquipWord(ST_RHAND) = *Record->EquipWord(ST_LHAND) = *Record->EquipWord(ST_RLHAND) = 0;
    }
    Record->Pawn = GetPlayerPawn();
    Record->SetPawnResource();
    return 1;
    unguard;
}
