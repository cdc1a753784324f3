// The name control: plain and item names, shortening, and the tooltip.
#include "ZNameCtrl.h"

#include "UnCanvas.h"
#include "UnParamStack.h"
#include "ZConsoleServices.h"
#include "ZGDevice.h"
#include "ZItem.h"

namespace {
const INT GTextTooltipKind = 0x400;

// Pixel width of a one-line text in the device's default measure; an empty text is 0 without
// asking the device.
INT TextWidth(const FString& Text) {
    if (!Text.Len()) return 0;
    FTextSize Size;
    ZCGDevice::GetTextSize(&Size, *Text);
    return Size.Width;
}
}  // namespace

ZCNameCtrl::ZCNameCtrl() {
    m_bTooltipEnabled = 1;
    m_bShowStackNumber = 1;
}

ZCNameCtrl::~ZCNameCtrl() { ConditionalDestroy(); }

// Any kind, item kind included, gets the text tooltip here; a null text is stored as empty.
void ZCNameCtrl::SetNameData(const TCHAR* Text, INT Kind, INT Align, DWORD Color) {
    guard(ZCNameCtrl::SetNameData);
    m_Kind = Kind;
    m_Align = Align;
    m_Name = Text ? Text : TEXT("");
    m_Color = Color;
    m_TooltipInfo.SetTextTooltipInfo(*m_Name, GTextTooltipKind);
    unguard;
}

void ZCNameCtrl::SetNameData(Q5ParamStack* Stack, INT Kind, INT Align) {
    guard(ZCNameCtrl::SetNameData);
    // A null stack leaves kind, alignment, name and tooltip as they were.
    if (!Stack) return;
    m_Kind = Kind;
    m_Align = Align;
    m_Name = Stack->TopString();
    if (Kind == NCK_Item) {
        // The stack's reads are checked: a short stack gives 0 for what is missing.
        m_ClassID = Stack->Top();
        m_ItemType = Stack->Top();
        m_Enchant = Stack->Top();
        m_Grade = Stack->Top();
        m_Count = Stack->Top();
        // The tooltip is built from a temporary item that exists only for this call, holding the
        // name and the five values just read.
        ZItemInfo Info;
        ZItemInfo::CopyText(Info.Name, *m_Name);
        Info.ClassID = m_ClassID;
        Info.ItemType = m_ItemType;
        Info.Enchant = m_Enchant;
        Info.Grade = m_Grade;
        Info.Count = m_Count;
        ZCItem* Item = new ZCItem(Info);
        m_TooltipInfo.SetItemTooltipInfo(Item, 2, 0);
        delete Item;
    } else if (Kind == NCK_Plain) {
        m_TooltipInfo.SetTextTooltipInfo(*m_Name, GTextTooltipKind);
    }
    unguard;
}

FString ZCNameCtrl::ShortenText(const FString& Text, INT Width, INT Overflow, INT& Lost) {
    const FString Dots(TEXT(".."));
    const INT D = TextWidth(Dots);
    // Tries ever shorter prefixes, from one unit less than the whole down to one unit, and takes
    // the first whose width plus the dots leaves more than Overflow pixels unused. With Width 100,
    // Overflow 20 and dots 8 wide, a 70-pixel prefix gives 100 - 8 - 70 = 22 > 20, so the result
    // is that prefix plus "..", and Lost is 22. An empty or one-unit text skips the loop.
    for (INT Keep = Text.Len() - 1; Keep > 0; Keep--) {
        const FString Rest = Text.Left(Keep);
        const INT R = TextWidth(Rest);
        if (Width - D - R > Overflow) {
            Lost = Width - D - R;
            return Rest + Dots;
        }
    }
    // Never shorter than "..".
    Lost = Width - D;
    return Dots;
}

void ZCNameCtrl::DrawName(ZCGDevice* Device) {
    if (m_Align != 1 && m_Align != 2) return;
    const INT W = (INT)m_Rect.Width;
    const INT T = TextWidth(m_Name);
    // A name that fits is drawn as it is held: the status panels draw theirs every frame,
    // and only a shortened name needs a text of its own.
    if (T <= W) {
        // Alignment 1 draws from the left edge, 2 centres with the text width halved as an
        // integer: a 41-pixel name in a 100-pixel rect starts at 50 - 20 = 30. Other alignments
        // have already returned.
        Device->DrawTextW(m_Align == 1 ? 0 : (INT)(m_Rect.Width * 0.5f - (FLOAT)(T / 2)), 0, m_Color, *m_Name);
        return;
    }
    INT Lost = 0;
    // The overflow passed is the excess over the rect width, so the cut text with its dots fits
    // the rect.
    const FString Text = ShortenText(m_Name, T, T - W, Lost);
    const INT X = m_Align == 1 ? 0 : (INT)(m_Rect.Width * 0.5f - (FLOAT)(TextWidth(Text) / 2));
    Device->DrawTextW(X, 0, m_Color, *Text);
}

ZCNameCtrl::FItemNameLayout ZCNameCtrl::LayoutItemName() const {
    FItemNameLayout L;
    TCHAR Buf[64];
    // The "+N " prefix shows only for enchant 1 or more on item types 0 to 3, and its width counts
    // as part of the main text.
    if (m_Enchant >= 1 && m_ItemType >= 0 && m_ItemType <= 3) {
        appSnprintf(Buf, 64, TEXT("+%d "), m_Enchant);
        L.Main = FString(Buf) + m_Name;
    } else {
        L.Main = m_Name;
    }
    const INT T = TextWidth(L.Main);
    INT E = T;
    if (ZConsoleServices::HasItemAdditionalName(m_ClassID)) {
        const TCHAR* Add = ZConsoleServices::GetItemAdditionalName(m_ClassID);
        L.Additional = Add ? Add : TEXT("");
        E = T + TextWidth(L.Additional) + 2;
    }
    // E, G and H are running right ends after the additional name, the grade mark (a fixed 14
    // pixels, whatever the word's width) and the count; the additional name and count each add 2
    // pixels of spacing.
    INT G = E;
    if (m_Grade >= 0 && m_Grade <= 4)
        if (const TCHAR* Word = ZConsoleServices::GetItemGradeString(m_Grade)) {
            L.Grade = FString(TEXT("`")) + Word + TEXT("`");
            G = E + 14;
        }
    INT H = G;
    if (m_bShowStackNumber && m_Count >= 1) {
        appSnprintf(Buf, 64, TEXT("x%d"), m_Count);
        L.Count = Buf;
        H = G + TextWidth(L.Count) + 2;
    }
    // Only the main text is shortened; every later piece moves left by the same width M. With T
    // 60, additional 30, a grade and a 12-pixel count, H is 120, so a 100-pixel rect overflows by
    // 20; if M comes back as 22 the pieces start at 40, 72 and 86.
    const INT Overflow = H - (INT)m_Rect.Width;
    INT M = 0;
    if (Overflow >= 1) L.Main = ShortenText(L.Main, T, Overflow, M);
    L.MainX = 0;
    if (L.Additional.Len()) L.AdditionalX = T - M + 2;
    if (L.Grade.Len()) L.GradeX = E - M + 2;
    if (L.Count.Len()) L.CountX = G - M + 2;
    return L;
}

void ZCNameCtrl::DrawItemName(ZCGDevice* Device) {
    const FItemNameLayout L = LayoutItemName();
    // Pieces left at x -1 were not laid out and are skipped; the main text is always drawn.
    Device->DrawTextW(L.MainX, 0, 0xFFDCDCDC, *L.Main);
    if (L.AdditionalX >= 0) Device->DrawTextW(L.AdditionalX, 0, 0xFFFFD969, *L.Additional);
    if (L.GradeX >= 0) Device->DrawTextW(L.GradeX, 0, 0xFFDCDCDC, *L.Grade, 0, 0, 0, 0, 1);
    if (L.CountX >= 0) Device->DrawTextW(L.CountX, 0, 0xFFDCDCDC, *L.Count);
}

INT ZCNameCtrl::OnPaint(ZCGDevice* Device) {
    guard(ZCNameCtrl::OnPaint);
    if (!Device) return 1;
    // Drawing becomes relative to the control. The parent's rect is set as the clip after the
    // control's own, and clip and origin are reset before returning.
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, (INT)m_Rect.Width, (INT)m_Rect.Height);
    if (ZCWnd* Parent = GetParentWnd()) {
        const ZCRect P = Parent->GetWindowRect();
        Device->SetClip(P.X, P.Y, (INT)P.Width, (INT)P.Height);
    }
    if (m_Kind == NCK_Plain) DrawName(Device);
    else if (m_Kind == NCK_Item) DrawItemName(Device);
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

INT ZCNameCtrl::OnPostPaint(ZCGDevice* Device) {
    guard(ZCNameCtrl::OnPostPaint);
    if (!Device) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, (INT)m_Rect.Width, (INT)m_Rect.Height);
    if (m_bTooltipEnabled && m_pTooltip) m_pTooltip->DrawSimpleTooltip(Device, m_TooltipInfo, 0, 0, m_Rect);
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}
