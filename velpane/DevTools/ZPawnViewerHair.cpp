// The pawn viewer's hair and face tab (ZPawnViewerTabs.h).
#include "GameData.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZCheckBox.h"
#include "ZComboBox.h"
#include "ZEditBox.h"
#include "ZGDevice.h"
#include "ZPawnViewerPanels.h"
#include "ZPawnViewerTabs.h"
#include "ZPawnViewerWnd.h"
#include "ZViewerWorld.h"

using namespace ViewerWorld;

namespace {

const TCHAR* const NoMeshEntry = TEXT("No Mesh");
// Button name ids passed to SetButtonName for the reset and apply buttons.
constexpr INT HairResetTitle = 141, HairApplyTitle = 424;

// The combos: id, place (x, y, width).
struct FHairComboRow {
    INT ID;
    INT X, Y, W;
};
// OnCreate makes one combo per row, in this order, and stores each in its member by ID; any ID
// other than the first four lands in the face combo. The Y values leave rows 65 and 105 free for
// the texture names that OnPaint draws under each hair combo.
const FHairComboRow GHairCombos[] = {
    {ZCPawnViewr_HairChangeWnd::HELM_COMBO_ID, 55, 25, 35},   {ZCPawnViewr_HairChangeWnd::COLOR_COMBO_ID, 155, 25, 35},
    {ZCPawnViewr_HairChangeWnd::AH_COMBO_ID, 55, 45, 155},    {ZCPawnViewr_HairChangeWnd::BH_COMBO_ID, 55, 85, 155},
    {ZCPawnViewr_HairChangeWnd::FACE_COMBO_ID, 55, 125, 155},
};
// Same order as the texts ShowAccessory writes into m_pAccessoryEdits, so label i names edit i.
const TCHAR* const AccessoryLabels[ZCPawnViewr_HairChangeWnd::ACCESSORY_FIELDS] = {TEXT("X"),     TEXT("Y"),   TEXT("Z"),
                                                                                    TEXT("Pitch"), TEXT("Yaw"), TEXT("Roll")};

// A missing combo gives -1, the same value as no selection, so callers either clamp it with Max(…,
// 0) or test it with IsValidIndex.
INT SelectedOf(ZCComboBox* Combo) { return Combo ? Combo->GetSelectedNum() : -1; }

}  // namespace

ZCPawnViewr_HairChangeWnd::ZCPawnViewr_HairChangeWnd() = default;

ZCPawnViewr_HairChangeWnd::~ZCPawnViewr_HairChangeWnd() { ConditionalDestroy(); }

// ---- Resource names ---------------------------------------------------------------------------------

FString ZCPawnViewr_HairChangeWnd::FrontHairShortName(INT BodyType, INT Number, INT Helm) {
    // For body name S, number 3 and helm 1 this gives "S_m003_m01_ah"; number 12 gives
    // "S_m0012_m01_ah". An unknown body type gives an empty string, which MeshExists rejects
    // without a lookup.
    const TCHAR* S = appBodyTypeName(BodyType);
    return S ? FString::Printf(TEXT("%s_m00%d_m0%d_ah"), S, Number, Helm) : FString();
}

FString ZCPawnViewr_HairChangeWnd::BackHairShortName(INT BodyType, INT Number, INT Helm) {
    const TCHAR* S = appBodyTypeName(BodyType);
    return S ? FString::Printf(TEXT("%s_m00%d_m0%d_bh"), S, Number, Helm) : FString();
}

// Qualifies a short name with the body type's package as "Package.Short"; ApplyHair also passes
// combo captions through it.
FString ZCPawnViewr_HairChangeWnd::HairMeshFullName(INT BodyType, const FString& ShortName) {
    const TCHAR* P = appBodyTypePackage(BodyType);
    return P ? FString::Printf(TEXT("%s.%s"), P, *ShortName) : FString();
}

// For body name S, number 3, colour 2 and helm 1 this gives "S.S_m003_t02_m01_ah".
FString ZCPawnViewr_HairChangeWnd::FrontHairTextureName(INT BodyType, INT Number, INT Color, INT Helm) {
    const TCHAR* S = appBodyTypeName(BodyType);
    return S ? FString::Printf(TEXT("%s.%s_m00%d_t0%d_m0%d_ah"), S, S, Number, Color, Helm) : FString();
}

FString ZCPawnViewr_HairChangeWnd::BackHairTextureName(INT BodyType, INT Number, INT Color, INT Helm) {
    const TCHAR* S = appBodyTypeName(BodyType);
    return S ? FString::Printf(TEXT("%s.%s_m00%d_t0%d_m0%d_bh"), S, S, Number, Color, Helm) : FString();
}

// The face number goes in the t0 slot and the mesh part is fixed at m000, so number 4 gives
// "S_m000_t04_f".
FString ZCPawnViewr_HairChangeWnd::FaceShortName(INT BodyType, INT Number) {
    const TCHAR* S = appBodyTypeName(BodyType);
    return S ? FString::Printf(TEXT("%s_m000_t0%d_f"), S, Number) : FString();
}

// Face materials live under the body name's "face" group: "S.face.S_m000_t04_f".
FString ZCPawnViewr_HairChangeWnd::FaceFullName(INT BodyType, const FString& ShortName) {
    const TCHAR* S = appBodyTypeName(BodyType);
    return S ? FString::Printf(TEXT("%s.face.%s"), S, *ShortName) : FString();
}

// Looks in loaded objects of any package first and loads only when none is found. LOAD_NoWarn
// keeps the scan over every candidate number from warning on each one that is absent. A successful
// probe leaves the mesh loaded.
UBOOL ZCPawnViewr_HairChangeWnd::MeshExists(const FString& FullName) {
    if (FullName.IsEmpty()) return 0;
    return UObject::StaticFindObject(USkeletalMesh::StaticClass(), ANY_PACKAGE, *FullName) ||
           UObject::StaticLoadObject(USkeletalMesh::StaticClass(), nullptr, *FullName, nullptr, LOAD_NoWarn);
}

UBOOL ZCPawnViewr_HairChangeWnd::MaterialExists(const FString& FullName) {
    if (FullName.IsEmpty()) return 0;
    return UObject::StaticFindObject(UMaterial::StaticClass(), ANY_PACKAGE, *FullName) ||
           UObject::StaticLoadObject(UMaterial::StaticClass(), nullptr, *FullName, nullptr, LOAD_NoWarn);
}

// ---- Making and messages ------------------------------------------------------------------------

INT ZCPawnViewr_HairChangeWnd::OnCreate() {
    guard(ZCPawnViewr_HairChangeWnd::OnCreate);
    ZCWnd::OnCreate();
    for (const FHairComboRow& Row : GHairCombos) {
        ZCComboBox* Combo = new ZCComboBox();
        Combo->SetControlID(Row.ID);
        Combo->SetPosition(Row.X, Row.Y, Row.W, 16, 0, 0, 3);
        // The pointer AdoptChild returns is the one kept, not the local.
        Combo = AdoptChild(Combo, 0x12);
        switch (Row.ID) {
        case HELM_COMBO_ID: m_pHelmCombo = Combo; break;
        case COLOR_COMBO_ID: m_pColorCombo = Combo; break;
        case AH_COMBO_ID: m_pAHCombo = Combo; break;
        case BH_COMBO_ID: m_pBHCombo = Combo; break;
        default: m_pFaceCombo = Combo; break;
        }
    }
    // Entries are the indices written as text, so the selected entry number is the helm or colour
    // value itself.
    if (m_pHelmCombo)
        for (INT i = 0; i < HELMS; i++) m_pHelmCombo->AddString(*appItoa(i));
    if (m_pColorCombo)
        for (INT i = 0; i < COLORS; i++) m_pColorCombo->AddString(*appItoa(i));
    ZCCheckBox* Link = new ZCCheckBox(TEXT("AH & BH TOGETHER"), 1, 0, 0);
    Link->SetControlID(LINK_CHECK_ID);
    Link->SetPosition(20, 10, 150, 16, 0, 0, 3);
    m_pLinkCheck = AdoptChild(Link, ZWS_SHOW);
    // Wide enough for its caption ("Cancel") to show whole.
    if ((m_pResetBtn = AddSmallButton(this, RESET_BTN_ID, 160, 8, 42, 16))) m_pResetBtn->SetButtonName(HairResetTitle);
    if ((m_pApplyBtn = AddSmallButton(this, APPLY_BTN_ID, 110, 150, 38, 16))) m_pApplyBtn->SetButtonName(HairApplyTitle);
    // X, Y and Z sit in the column at x=35 and Pitch, Yaw and Roll in the column at x=150, with
    // rows at y=170, 190 and 210. For example i=4 (Yaw) goes to x=150, y=190.
    for (INT i = 0; i < ACCESSORY_FIELDS; i++)
        m_pAccessoryEdits[i] = AddEdit(this, ACCESSORY_EDIT_ID + i, i < 3 ? 35 : 150, 170 + 20 * (i % 3), 80, 16);
    // Links the six edits into a ring for tabbing: edit 0's previous is edit 5 and edit 5's next
    // is edit 0. An edit is linked only when it and both neighbours exist.
    for (INT i = 0; i < ACCESSORY_FIELDS; i++) {
        ZCEditBox* Next = m_pAccessoryEdits[(i + 1) % ACCESSORY_FIELDS];
        ZCEditBox* Pre = m_pAccessoryEdits[(i + ACCESSORY_FIELDS - 1) % ACCESSORY_FIELDS];
        if (m_pAccessoryEdits[i] && Next && Pre) m_pAccessoryEdits[i]->SetTabOrder(Next->GetHandle(), Pre->GetHandle());
    }
    return 1;
    unguard;
}

INT ZCPawnViewr_HairChangeWnd::OnDestroy() {
    guard(ZCPawnViewr_HairChangeWnd::OnDestroy);
    // Nulls every control pointer so the null checks throughout this class skip the controls after
    // destruction.
    m_pHelmCombo = m_pColorCombo = m_pAHCombo = m_pBHCombo = m_pFaceCombo = nullptr;
    m_pLinkCheck = nullptr;
    m_pResetBtn = m_pApplyBtn = nullptr;
    for (ZCEditBox*& Edit : m_pAccessoryEdits) Edit = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

INT ZCPawnViewr_HairChangeWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCPawnViewr_HairChangeWnd::WindowProc);
    // The base class gets the first chance; only control notifications that it leaves unhandled
    // reach this window. In these, WParam is the control ID and LParam the combo entry or edit
    // notification code.
    if (ZCWnd::WindowProc(Msg, WParam, LParam)) return 1;
    if (Msg != WM_Q5_CONTROLNOTIFY) return 0;
    const INT ID = (INT)WParam, Value = (INT)LParam;
    // The six edit IDs are consecutive from ACCESSORY_EDIT_ID, so a range test routes all of them.
    if (ID >= ACCESSORY_EDIT_ID && ID < ACCESSORY_EDIT_ID + ACCESSORY_FIELDS) return OnAccessoryEditNotify(Value);
    switch (ID) {
    // The helm and colour handlers read their own combos and ignore Value.
    case HELM_COMBO_ID: return OnHelmChange();
    case AH_COMBO_ID: return OnAHChange(Value);
    case BH_COMBO_ID: return OnBHChange(Value);
    case RESET_BTN_ID: return OnResetBtnClick();
    case FACE_COMBO_ID: return OnFaceChange(Value);
    case COLOR_COMBO_ID: return OnColorChange();
    case APPLY_BTN_ID: return ApplyAccessory();
    default: return 0;
    }
    unguard;
}

ZCComboBox* ZCPawnViewr_HairChangeWnd::GetCombo(INT ID) const {
    switch (ID) {
    case HELM_COMBO_ID: return m_pHelmCombo;
    case COLOR_COMBO_ID: return m_pColorCombo;
    case AH_COMBO_ID: return m_pAHCombo;
    case BH_COMBO_ID: return m_pBHCombo;
    case FACE_COMBO_ID: return m_pFaceCombo;
    default: return nullptr;
    }
}

// -1 when there is no player pawn.
INT ZCPawnViewr_HairChangeWnd::BodyType() const {
    AQ5Pawn* Pawn = GetPlayerPawn();
    return Pawn ? Pawn->BodyType : -1;
}

// While the pawn's bHairLock is set, every hair and face handler returns without touching lists,
// pawn or record.
UBOOL ZCPawnViewr_HairChangeWnd::HairLocked() const {
    AQ5Pawn* Pawn = GetPlayerPawn();
    return Pawn && Pawn->bHairLock;
}

// ---- Lists ----------------------------------------------------------------------------------------

void ZCPawnViewr_HairChangeWnd::RebuildHairLists() {
    guard(ZCPawnViewr_HairChangeWnd::RebuildHairLists);
    // A locked pawn or missing hair combo leaves the lists and textures exactly as they were.
    if (HairLocked() || !m_pAHCombo || !m_pBHCombo) return;
    // Gives an unselected helm or colour combo entry 0, so the m_nHelm and m_nColor read below
    // come from a real entry.
    for (ZCComboBox* Combo : {m_pHelmCombo, m_pColorCombo})
        if (Combo && Combo->GetSelectedNum() < 0) Combo->SetSelectedNum(0);
    // Both texture names are cleared as well, so callers follow this with OnAHChange and
    // OnBHChange to pick and show hair again.
    m_pAHCombo->Clear();
    m_pBHCombo->Clear();
    m_AHNumbers.Empty();
    m_BHNumbers.Empty();
    m_AHTexture.Empty();
    m_BHTexture.Empty();
    m_nHelm = Max(SelectedOf(m_pHelmCombo), 0);
    m_nColor = Max(SelectedOf(m_pColorCombo), 0);
    const INT Body = BodyType();
    INT Found = 0;
    // Each combo's entries are kept parallel to its numbers array: entry i's number is
    // m_AHNumbers(i). If front meshes exist only for numbers 0, 2 and 5, the combo holds those
    // three names and m_AHNumbers is {0, 2, 5}.
    for (INT n = 0; n < RESOURCE_NUMBERS; n++) {
        const FString Front = FrontHairShortName(Body, n, m_nHelm);
        if (MeshExists(HairMeshFullName(Body, Front))) {
            m_pAHCombo->AddString(*Front);
            m_AHNumbers.AddItem(n);
            GLog->Logf(TEXT("HAIRTEST %d - %s"), Found++, *Front);
        }
        const FString Back = BackHairShortName(Body, n, m_nHelm);
        if (MeshExists(HairMeshFullName(Body, Back))) {
            m_pBHCombo->AddString(*Back);
            m_BHNumbers.AddItem(n);
        }
    }
    // "No Mesh" is always appended last, so each hair list has at least one entry and FindNumber
    // can fall back to it.
    m_pAHCombo->AddString(NoMeshEntry, NO_MESH);
    m_AHNumbers.AddItem(NO_MESH);
    m_pBHCombo->AddString(NoMeshEntry, NO_MESH);
    m_BHNumbers.AddItem(NO_MESH);
    unguard;
}

void ZCPawnViewr_HairChangeWnd::RebuildFaceList() {
    guard(ZCPawnViewr_HairChangeWnd::RebuildFaceList);
    // Unlike the hair lists, the face list has no "No Mesh" entry and can end up empty.
    if (HairLocked() || !m_pFaceCombo) return;
    if (m_pFaceCombo->GetSelectedNum() < 0) m_pFaceCombo->SetSelectedNum(0);
    m_pFaceCombo->Clear();
    m_FaceNumbers.Empty();
    const INT Body = BodyType();
    for (INT n = 0; n < RESOURCE_NUMBERS; n++) {
        const FString Face = FaceShortName(Body, n);
        if (!MaterialExists(FaceFullName(Body, Face))) continue;
        m_pFaceCombo->AddString(*Face);
        m_FaceNumbers.AddItem(n);
    }
    unguard;
}

// Returns the first entry whose number matches or is NO_MESH. Because NO_MESH comes last, a number
// that is not listed maps to "No Mesh": in {0, 2, 5, NO_MESH} number 3 gives 3. It gives -1 for an
// empty list, or when the entry lies beyond the first RESOURCE_NUMBERS entries.
INT ZCPawnViewr_HairChangeWnd::FindNumber(const TArray<INT>& Numbers, INT Number) {
    for (INT i = 0; i < Numbers.Num() && i < RESOURCE_NUMBERS; i++)
        if (Numbers(i) == Number || Numbers(i) == NO_MESH) return i;
    return -1;
}

INT ZCPawnViewr_HairChangeWnd::FindAH(INT Number) const { return FindNumber(m_AHNumbers, Number); }

INT ZCPawnViewr_HairChangeWnd::FindBH(INT Number) const { return FindNumber(m_BHNumbers, Number); }

// ---- Changes --------------------------------------------------------------------------------------

INT ZCPawnViewr_HairChangeWnd::OnHairChange(UBOOL bFront, INT Entry) {
    const TArray<INT>& Numbers = bFront ? m_AHNumbers : m_BHNumbers;
    // An out-of-range entry, such as the -1 of an unselected combo, changes nothing.
    if (HairLocked() || !Numbers.IsValidIndex(Entry)) return 1;
    const INT Number = Numbers(Entry);
    FString& Texture = bFront ? m_AHTexture : m_BHTexture;
    if (Number == NO_MESH) {
        // "No Mesh" clears only this side's texture; m_nHairStyle keeps the last real number.
        Texture.Empty();
    } else {
        // Either side's last real pick becomes the style that ApplyHair writes into the record.
        m_nHairStyle = Number;
        // The texture uses the current colour and helm, so OnColorChange re-runs this to recolour.
        // It is cut to TEXTURE_NAME_CHARS characters.
        Texture = (bFront ? FrontHairTextureName(BodyType(), Number, m_nColor, m_nHelm)
                          : BackHairTextureName(BodyType(), Number, m_nColor, m_nHelm)).Left(TEXTURE_NAME_CHARS);
    }
    ApplyHair();
    // Front and back hair of one number go together; a number the other list lacks shows
    // its "No Mesh".
    if (!m_pLinkCheck || !m_pLinkCheck->IsChecked() || Number == NO_MESH) return 1;
    ZCComboBox* Other = bFront ? m_pBHCombo : m_pAHCombo;
    const INT OtherEntry = bFront ? FindBH(Number) : FindAH(Number);
    // This check ends the mutual calls. Say front picks number 2 and the back list is {2, 5,
    // NO_MESH}: back is set to entry 0 and OnBHChange(0) runs; its FindAH(2) is the front entry
    // already selected, so it returns.
    if (!Other || OtherEntry < 0 || Other->GetSelectedNum() == OtherEntry) return 1;
    Other->SetSelectedNum(OtherEntry);
    return bFront ? OnBHChange(OtherEntry) : OnAHChange(OtherEntry);
}

INT ZCPawnViewr_HairChangeWnd::OnAHChange(INT Entry) {
    guard(ZCPawnViewr_HairChangeWnd::OnAHChange);
    return OnHairChange(1, Entry);
    unguard;
}

INT ZCPawnViewr_HairChangeWnd::OnBHChange(INT Entry) {
    guard(ZCPawnViewr_HairChangeWnd::OnBHChange);
    return OnHairChange(0, Entry);
    unguard;
}

// Re-runs both sides with their current entries so each texture name takes the new colour; with
// the link box checked these calls may also resync the other side.
INT ZCPawnViewr_HairChangeWnd::OnColorChange() {
    guard(ZCPawnViewr_HairChangeWnd::OnColorChange);
    if (HairLocked()) return 1;
    m_nColor = Max(SelectedOf(m_pColorCombo), 0);
    OnAHChange(SelectedOf(m_pAHCombo));
    OnBHChange(SelectedOf(m_pBHCombo));
    ApplyHair();
    return 1;
    unguard;
}

// Any helm choice is put back to entry 0 and the lists are not rebuilt, so m_nHelm keeps its
// value.
INT ZCPawnViewr_HairChangeWnd::OnHelmChange() {
    guard(ZCPawnViewr_HairChangeWnd::OnHelmChange);
    if (HairLocked()) return 1;
    if (m_pHelmCombo) m_pHelmCombo->SetSelectedNum(0);
    return 1;
    unguard;
}

void ZCPawnViewr_HairChangeWnd::ApplyHair() {
    guard(ZCPawnViewr_HairChangeWnd::ApplyHair);
    AQ5Pawn* Pawn = GetPlayerPawn();
    const INT AH = SelectedOf(m_pAHCombo), BH = SelectedOf(m_pBHCombo);
    // Needs a player pawn and a valid entry in both hair combos; otherwise nothing changes.
    if (!Pawn || !m_AHNumbers.IsValidIndex(AH) || !m_BHNumbers.IsValidIndex(BH)) return;
    const INT Body = Pawn->BodyType;
    // The combo captions are the short names, so the mesh names are rebuilt from the text of the
    // selected entries.
    const TCHAR* FrontText = m_pAHCombo->GetString(AH);
    const TCHAR* BackText = m_pBHCombo->GetString(BH);
    Pawn->FrontHair.Mesh = LoadObject<USkeletalMesh>(nullptr, *HairMeshFullName(Body, FrontText), nullptr, LOAD_NoWarn);
    // The material is the stored texture name, which is empty after "No Mesh".
    Pawn->FrontHair.Material = m_AHTexture;
    Pawn->BackHair.Mesh = LoadObject<USkeletalMesh>(nullptr, *HairMeshFullName(Body, BackText), nullptr, LOAD_NoWarn);
    Pawn->BackHair.Material = m_BHTexture;
    ZCPawnViewrWnd* Owner = Viewer();
    // Storing style and colour in the record lets Refresh restore them later.
    if (User* Record = Owner ? Owner->GetCurrentRecord() : nullptr) {
        Record->HairStyle = m_nHairStyle;
        Record->HairColor = m_nColor;
    }
    unguard;
}

INT ZCPawnViewr_HairChangeWnd::OnFaceChange(INT Entry) {
    guard(ZCPawnViewr_HairChangeWnd::OnFaceChange);
    if (HairLocked()) return 1;
    // An invalid entry falls back to entry 0. If the face list is empty, the face becomes 0.
    if (!m_FaceNumbers.IsValidIndex(Entry)) {
        Entry = 0;
        if (m_pFaceCombo) m_pFaceCombo->SetSelectedNum(0);
    }
    m_nFace = m_FaceNumbers.IsValidIndex(Entry) ? m_FaceNumbers(Entry) : 0;
    ZCPawnViewrWnd* Owner = Viewer();
    User* Record = Owner ? Owner->GetCurrentRecord() : nullptr;
    if (!Record) return 1;
    // Points the record at the current player pawn before SetPawnResource, the same order used in
    // ZCPawnViewrWnd::EquipItem.
    Record->Pawn = GetPlayerPawn();
    Record->Face = m_nFace;
    Record->SetPawnResource();
    return 1;
    unguard;
}

INT ZCPawnViewr_HairChangeWnd::OnResetBtnClick() {
    guard(ZCPawnViewr_HairChangeWnd::OnResetBtnClick);
    // Helm and colour go to 0 before RebuildHairLists, which reads both combos, so the lists are
    // built for helm 0 and colour 0. The face list is not rebuilt here.
    if (m_pHelmCombo) m_pHelmCombo->SetSelectedNum(0);
    if (m_pColorCombo) m_pColorCombo->SetSelectedNum(0);
    m_nHelm = m_nColor = 0;
    RebuildHairLists();
    m_nHairStyle = 0;
    if (m_pAHCombo) m_pAHCombo->SetSelectedNum(0);
    if (m_pBHCombo) m_pBHCombo->SetSelectedNum(0);
    OnAHChange(0);
    OnBHChange(0);
    if (m_pFaceCombo) m_pFaceCombo->SetSelectedNum(0);
    OnFaceChange(0);
    return 1;
    unguard;
}

// Loads the tab from the current character record. The colour is selected before RebuildHairLists
// so the lists and textures use it. A style missing from a list lands on that list's "No Mesh"
// entry through FindAH or FindBH.
void ZCPawnViewr_HairChangeWnd::Refresh() {
    guard(ZCPawnViewr_HairChangeWnd::Refresh);
    ZCPawnViewrWnd* Owner = Viewer();
    User* Record = Owner ? Owner->GetCurrentRecord() : nullptr;
    if (!Record) return;
    m_nHelm = 0;
    if (m_pHelmCombo) m_pHelmCombo->SetSelectedNum(0);
    m_nColor = Record->HairColor;
    if (m_pColorCombo) m_pColorCombo->SetSelectedNum(m_nColor);
    RebuildHairLists();
    m_nHairStyle = Record->HairStyle;
    const INT AH = FindAH(m_nHairStyle), BH = FindBH(m_nHairStyle);
    if (m_pAHCombo) m_pAHCombo->SetSelectedNum(AH);
    if (m_pBHCombo) m_pBHCombo->SetSelectedNum(BH);
    OnAHChange(AH);
    OnBHChange(BH);
    // Only this method rebuilds the face list, so faces reflect the body type at the last Refresh.
    RebuildFaceList();
    const INT Face = Record->Face;
    // A stored face that is no longer in the list shows entry 0.
    INT FaceEntry = m_FaceNumbers.FindItemIndex(Face);
    if (FaceEntry < 0) FaceEntry = 0;
    if (m_pFaceCombo) m_pFaceCombo->SetSelectedNum(FaceEntry);
    OnFaceChange(FaceEntry);
    unguard;
}

// ---- Accessories ------------------------------------------------------------------------------------

void ZCPawnViewr_HairChangeWnd::ShowAccessory(const FPawnAttachment& Attachment) {
    // A zero field counts as unset and shows the default. Offset.X 0 with DefaultOffset.X 12.5
    // shows "12.500000".
    auto Or = [](FLOAT Value, FLOAT Default) { return Value != 0.f ? Value : Default; };
    auto OrInt = [](INT Value, INT Default) { return Value != 0 ? Value : Default; };
    const FVector& O = Attachment.Offset;
    const FVector& D = Attachment.DefaultOffset;
    const FRotator& R = Attachment.RotOffset;
    const FRotator& DR = Attachment.DefaultRotOffset;
    const FString Texts[ACCESSORY_FIELDS] = {
        FString::Printf(TEXT("%f"), Or(O.X, D.X)),       FString::Printf(TEXT("%f"), Or(O.Y, D.Y)),
        FString::Printf(TEXT("%f"), Or(O.Z, D.Z)),       FString::Printf(TEXT("%d"), OrInt(R.Pitch, DR.Pitch)),
        FString::Printf(TEXT("%d"), OrInt(R.Yaw, DR.Yaw)), FString::Printf(TEXT("%d"), OrInt(R.Roll, DR.Roll)),
    };
    for (INT i = 0; i < ACCESSORY_FIELDS; i++) SetEditText(m_pAccessoryEdits[i], Texts[i]);
}

// Parses all six edits and writes the same offset and rotation to every present hair attachment.
// Rotation values are cast to INT, so "1024.9" becomes 1024.
INT ZCPawnViewr_HairChangeWnd::ApplyAccessory() {
    guard(ZCPawnViewr_HairChangeWnd::ApplyAccessory);
    AQ5Pawn* Pawn = GetPlayerPawn();
    if (!Pawn) return 1;
    FLOAT V[ACCESSORY_FIELDS];
    for (INT i = 0; i < ACCESSORY_FIELDS; i++) V[i] = appAtof(*EditText(m_pAccessoryEdits[i]));
    for (FPawnAttachment& Attachment : Pawn->HairAttachments) {
        if (!Attachment.bPresent) continue;
        Attachment.Offset = FVector(V[ACC_X], V[ACC_Y], V[ACC_Z]);
        Attachment.RotOffset = FRotator((INT)V[ACC_Pitch], (INT)V[ACC_Yaw], (INT)V[ACC_Roll]);
    }
    return 1;
    unguard;
}

INT ZCPawnViewr_HairChangeWnd::OnAccessoryEditNotify(INT Value) {
    guard(ZCPawnViewr_HairChangeWnd::OnAccessoryEditNotify);
    // Only EBN_Complete applies the values; other edit notifications are accepted and ignored.
    if (Value == EBN_Complete) ApplyAccessory();
    return 1;
    unguard;
}

// ---- Painting -------------------------------------------------------------------------------------

INT ZCPawnViewr_HairChangeWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCPawnViewr_HairChangeWnd::OnPaint);
    // Labels are drawn on top of the base painting, in coordinates relative to m_Rect. The origin
    // and clip are reset at the end so later painting is not offset.
    ZCWnd::OnPaint(Device);
    if (!Device) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    // The counts include the "No Mesh" entry, so "AH(4):" means three front meshes were found.
    auto Count = [](ZCComboBox* Combo) { return Combo ? Combo->GetElementCount() : 0; };
    DrawLabel(Device, 15, 25, 40, 16, LABEL_COLOR, TEXT("HELM:"));
    DrawLabel(Device, 95, 25, 55, 16, LABEL_COLOR, TEXT("COLOR:"));
    DrawLabel(Device, 15, 45, 40, 16, LABEL_COLOR, *FString::Printf(TEXT("AH(%d):"), Count(m_pAHCombo)));
    DrawLabel(Device, 15, 85, 40, 16, LABEL_COLOR, *FString::Printf(TEXT("BH(%d):"), Count(m_pBHCombo)));
    if (!m_AHTexture.IsEmpty()) DrawLabel(Device, 15, 65, 220, 16, TEXTURE_COLOR, *m_AHTexture);
    if (!m_BHTexture.IsEmpty()) DrawLabel(Device, 15, 105, 220, 16, TEXTURE_COLOR, *m_BHTexture);
    // Centred a little further left than the others: the longer label would run into its combo.
    DrawLabel(Device, 6, 125, 40, 16, LABEL_COLOR, *FString::Printf(TEXT("FACE(%d):"), Count(m_pFaceCombo)));
    DrawLabel(Device, 20, 150, 0, 16, LABEL_COLOR, TEXT("Hair Accessary"), 0);
    // Each label sits beside its edit: x 20 or 120 against the edits at 35 or 150, with the same
    // row arithmetic as OnCreate.
    for (INT i = 0; i < ACCESSORY_FIELDS; i++)
        DrawLabel(Device, i < 3 ? 20 : 120, 170 + 20 * (i % 3), 0, 16, LABEL_COLOR, AccessoryLabels[i], 0);
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}
