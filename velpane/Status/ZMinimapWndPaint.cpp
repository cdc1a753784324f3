// ZCMinimapWnd: painting, in the order the marks stack, and the hover tips (ZMinimapWnd.h).
#include "ZMinimapWnd.h"

#include "Engine.h"
#include "GameData.h"
#include "UnCanvas.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZConsoleWindow.h"
#include "ZGDevice.h"
#include "ZMapDraw.h"
#include "ZMapWnds.h"
#include "ZOutsideNumbers.h"
#include "ZPartyWnd.h"
#include "ZConsole.h"
#include "ZTooltip.h"

namespace {

// The shadow strip is drawn across the minimap at this y and size, and the clock icon is a square
// this many pixels wide. MinimapTipBorder is the width of each edge piece of a hover tip's frame,
// so a tip is its text plus 2 * 8 pixels each way.
constexpr INT MinimapShadowY = 310, MinimapShadowW = 329, MinimapShadowH = 23;
constexpr INT MinimapClockIcon = 25;
constexpr INT MinimapTipBorder = 8;




// The party window's member panel of an object id; null when none shows it.
const ZCPartyStatusWnd* MinimapFindPartyPanel(INT ObjectID) {
    // Each link from the console to the party window may be missing, and any missing link gives
    // null instead of a panel. Panels are matched by object id across all MAX_MEMBERS slots, not
    // only the listed ones.
    ZCConsole* Root = GConsoleWnd ? GConsoleWnd->GetInGameConsole() : nullptr;
    ZCPartyWnd* Party = Root ? Cast<ZCPartyWnd>(Root->GetWnd(CWND_Party)) : nullptr;
    if (!Party) return nullptr;
    for (INT i = 0; i < ZCPartyWnd::MAX_MEMBERS; i++)
        if (const ZCPartyStatusWnd* Panel = Party->GetPanel(i))
            if (Panel->GetObjectID() == ObjectID) return Panel;
    return nullptr;
}

}  // namespace

// ---- The world tiles -------------------------------------------------------------------------

ZCMinimapWnd::FTilePiece ZCMinimapWnd::GetWorldmapCoords(INT Column, INT Row, INT ScrollX, INT ScrollY, INT ViewW,
                                                         INT ViewH) {
    // Works out which part of the tile at (Column, Row) lands in the view, and where. On each axis
    // the tile either holds the view's edge or begins just after it inside the view. Example with
    // tiles T wide, a view 300 wide and Scroll 100: tile 0 gives Source 100, Dest 0 and Size
    // min(300, T - 100). Tile 1 (Start T, with T > 100) gives Source 0, Size 400 - T and Dest T -
    // 100. In neither case the axis keeps FTilePiece's own values, and PaintBackground draws only
    // pieces with positive width and height.
    FTilePiece P;
    // One axis: the tile starts at Start; the view's edge lies at Scroll.
    auto Axis = [](INT Start, INT Scroll, INT View, INT& Dest, INT& Size, INT& Source) {
        if (Start <= Scroll && Scroll < Start + WORLD_TILE) {
            Source = Scroll - Start;
            Size = View < WORLD_TILE - Source ? View : WORLD_TILE - Source;
            Dest = 0;
        } else if (Start - WORLD_TILE <= Scroll && Scroll < Start) {
            Size = View + Scroll - Start;
            Dest = View - Size;
            Source = 0;
        }
    };
    Axis(Column * WORLD_TILE, ScrollX, ViewW, P.DestX, P.Width, P.SourceX);
    Axis(Row * WORLD_TILE, ScrollY, ViewH, P.DestY, P.Height, P.SourceY);
    return P;
}

// ---- Paint -----------------------------------------------------------------------------------

INT ZCMinimapWnd::OnPaint(ZCGDevice* Device) {
    // Painting goes in stacking order, each later mark over the earlier ones: map, grid icons and
    // grid (only when m_CurrentMap is 0), party marks, own location, targets, quest marks, the
    // shadow strip, the texts and the clock. Origin and clip are set to the window first and put
    // back at the end.
    guard(ZCMinimapWnd::OnPaint);
    if (!Device) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);

    PaintBackground(Device);
    if (m_CurrentMap == 0) {
        PaintGridIcons(Device);
        if (m_Flags[FLAG_ShowGrid]) PaintGrid(Device);
    }
    PaintPartyMarks(Device);
    if (m_Flags[FLAG_ShowMyLocMark]) {
        // After this, m_MyLocX and m_MyLocY hold view coordinates. OnPostPaint places the name tip
        // from them, so the tip follows the mark painted here.
        GetPlayerMapPosition(m_MyLocX, m_MyLocY, m_CurrentMap);
        m_MyLocX -= m_ScrollX;
        m_MyLocY -= m_ScrollY;
        if (IsInsideView(m_MyLocX, m_MyLocY) && m_pMyLocTexture) Device->DrawMinimapLoc(m_MyLocX, m_MyLocY, m_pMyLocTexture, 255);
    }
    for (const FMapLoc& Target : m_Targets) {
        INT VX, VY;
        WorldToMap(Target.X, Target.Y, VX, VY, m_CurrentMap);
        VX -= m_ScrollX;
        VY -= m_ScrollY;
        if (IsInsideView(VX, VY))
            MapDrawWhole(Device, VX - TARGET_MARK_SIZE / 2, VY - 31, TARGET_MARK_SIZE, TARGET_MARK_SIZE, m_pTargetTexture);
    }
    PaintQuestMarks(Device);
    MapDrawWhole(Device, 0, MinimapShadowY, MinimapShadowW, MinimapShadowH, m_pShadowTexture);
    PaintTexts(Device);
    if (m_Flags[FLAG_ShowTime]) PaintClock(Device);

    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

void ZCMinimapWnd::PaintBackground(ZCGDevice* Device) {
    const INT W = ViewWidth(), H = ViewHeight();
    // A town map for the current zone fills the whole view and ends painting at the first match.
    // The world tiles are drawn only when no town matches.
    for (const FTownMap& Town : m_TownMaps) {
        if (Town.ZoneID != m_CurrentMap) continue;
        // The game data can be loaded again (a language change) and lose the zone: its map
        // then shows nothing, once reported, rather than stopping the game.
        if (!GQ5GameData.GetZoneNameInfo(m_CurrentMap)) {
            if (!m_bReportedMissingZone && GWarn)
                GWarn->Logf(TEXT("ZCMinimapWnd: zone %d has no map record any more; its map is not drawn"), m_CurrentMap);
            // The flag is set here and not cleared in this code, so the warning is logged once.
            m_bReportedMissingZone = 1;
            return;
        }
        // The source offset is the scroll, so the town texture moves under a view W by H.
        if (Town.Texture) Device->DrawTexture(0, 0, W, H, m_ScrollX, m_ScrollY, W, H, Town.Texture, 255);
        return;
    }
    // Tiles are stored row by row, at index C + WORLD_TILE_COLUMNS * R. Every tile is tried, and
    // missing tiles or pieces without positive size are skipped.
    for (INT C = 0; C < WORLD_TILE_COLUMNS; C++)
        for (INT R = 0; R < WORLD_TILE_ROWS; R++) {
            UTexture* Tile = m_pWorldTiles[C + WORLD_TILE_COLUMNS * R];
            const FTilePiece P = GetWorldmapCoords(C, R, m_ScrollX, m_ScrollY, W, H);
            if (Tile && P.Width > 0 && P.Height > 0)
                Device->DrawTexture(P.DestX, P.DestY, P.Width, P.Height, P.SourceX, P.SourceY, P.Width, P.Height, Tile, 255);
        }
}

void ZCMinimapWnd::PaintGridIcons(ZCGDevice* Device) {
    const INT W = ViewWidth(), H = ViewHeight();
    for (const FGridIcon& Icon : m_GridIcons) {
        const INT VX = Icon.X - m_ScrollX, VY = Icon.Y - m_ScrollY;
        // Icons up to one grid cell beyond any edge still draw. An icon whose origin lies just
        // left of or above the view therefore shows its visible part.
        if (-GRID_CELL <= VX && VX < W + GRID_CELL && -GRID_CELL <= VY && VY < H + GRID_CELL)
            MapDrawWhole(Device, VX, VY, Icon.Width, Icon.Height, Icon.Texture);
    }
}

void ZCMinimapWnd::PaintGrid(ZCGDevice* Device) {
    const INT W = ViewWidth(), H = ViewHeight();
    const INT Step = GRID_CELL;
    // The size of the last label measured serves the lines after it.
    FTextSize Label;
    // X is the first line right of the view's left edge. If a cell were 100 pixels and m_ScrollX
    // 250, X = 100 - 50 = 50 and that line is labelled 250 / 100 + 20 = 22, the next one 23.
    // Looping to n <= W / Step draws one more line than fits, which covers the partial cell.
    INT X = Step - m_ScrollX % Step;
    INT Column = m_ScrollX / Step + 20;
    for (INT n = 0; n <= W / Step; n++) {
        if (Column >= 0) {
            const FString Text = FString::Printf(TEXT("%d"), Column);
            Label = MapMeasureText(*Text);
            // Column labels within 15 pixels of the left edge, where the row labels stand, are not
            // drawn. The line itself is drawn either way.
            if (X > 15) Device->DrawTextW(X - Label.Width / 2, 2, TextColor, *Text);
        }
        Device->DrawLine(X, Label.Height, X, H, GridLineColor);
        X += Step;
        Column++;
    }
    INT Y = Step - m_ScrollY % Step;
    // At the same scroll, rows are labelled one higher than columns would be: the same formula
    // plus 1.
    const INT FirstRow = m_ScrollY / Step + 20 + 1;
    for (INT n = 0; n <= H / Step; n++) {
        const INT Row = FirstRow + n;
        if (Row >= 0) {
            const FString Text = FString::Printf(TEXT("%d"), Row);
            Label = MapMeasureText(*Text);
            // Row labels are skipped in the top 20 pixels, where the column labels stand, and
            // horizontal lines start right of the label's width.
            if (Y > 20) Device->DrawTextW(0, Y - Label.Height / 2, TextColor, *Text);
        }
        Device->DrawLine(Label.Width, Y, W, Y, GridLineColor);
        Y += Step;
    }
}

void ZCMinimapWnd::PaintPartyMarks(ZCGDevice* Device) {
    TArray<PartyInfo> Locations;
    // Only locations that have a party panel and fall in the view get a mark. Marks are taken from
    // m_pPartyMarks in order, and the ones left over are hidden at the end, so a member who left
    // or moved out of view loses the mark from the last paint.
    ReadPartyLocations(Locations);
    const ZCMapCoverWnd* Cover = Cast<ZCMapCoverWnd>(GetParentWnd());
    INT Placed = 0;
    for (INT Entry = 0; Entry < Locations.Num(); Entry++) {
        const PartyInfo& Loc = Locations(Entry);
        // (-1, -1) stands for a member with no known position.
        if (Loc.X == -1.f && Loc.Y == -1.f) continue;
        const ZCPartyStatusWnd* Panel = MinimapFindPartyPanel(Loc.ID);
        if (!Panel) continue;
        INT VX, VY;
        WorldToMap(ZFloatToInt(Loc.X), ZFloatToInt(Loc.Y), VX, VY, m_CurrentMap);
        VX -= m_ScrollX;
        VY -= m_ScrollY;
        // Placed counts only the marks handed out, so once all PARTY_MARKS are used, further
        // members get none.
        if (Placed >= PARTY_MARKS || !IsInsideView(VX, VY)) continue;
        ZCButton* Mark = m_pPartyMarks[Placed++];
        if (!Mark) continue;
        Mark->SetPosition(VX, VY, PARTY_MARK_SIZE, PARTY_MARK_SIZE);
        Mark->ShowWindow();
        Mark->SetToolTip(Panel->GetName(), TOOLTIP_KIND_MINIMAP, 0);
        // Entry is the index into Locations, skipped entries included, so the highlight matches
        // the cover's entry even when earlier entries drew no mark.
        if (Cover && Cover->GetHighlightedEntry() == Entry) {
            // The member the cover's party button went to: its name shows on the mark.
            const INT bWasOver = Mark->m_bMouseOver;
            Mark->m_bMouseOver = 1;
            // The mark is post-painted with its mouse-over state forced on, and that state is
            // restored afterward. The minimap's origin and clip are then set again, because the
            // marks drawn later use minimap coordinates.
            Mark->WindowProc(WM_Q5_POSTPAINT, (WPARAM)Device, 0);
            Mark->m_bMouseOver = bWasOver;
            Device->SetOrigin(m_Rect.X, m_Rect.Y);
            Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
        }
    }
    for (INT i = Placed; i < PARTY_MARKS; i++)
        if (m_pPartyMarks[i]) m_pPartyMarks[i]->HideWindow();
}

void ZCMinimapWnd::PaintQuestMarks(ZCGDevice* Device) {
    // With quests off, the cached location is dropped, so turning quests on again fetches the
    // current target.
    if (!m_bQuestOn) {
        m_QuestLocs.Empty();
        return;
    }
    // The target is fetched only when nothing is cached, then kept across paints until quests are
    // turned off. A position with any coordinate equal to 0 counts as no target.
    if (!m_QuestLocs.Num() && GConsoleWnd) {
        INT X = 0, Y = 0, Z = 0;
        GConsoleWnd->GetQuestTargetPos(X, Y, Z);
        m_QuestLocs.Empty();
        if (X != 0 && Y != 0 && Z != 0) m_QuestLocs.AddItem(FMapLoc{X, Y, Z});
    }
    for (const FMapLoc& Quest : m_QuestLocs) {
        INT VX, VY;
        WorldToMap(Quest.X, Quest.Y, VX, VY, m_CurrentMap);
        // There is no view test here, and the clip cuts off marks outside the window. The mark is
        // raised 20 pixels.
        MapDrawWhole(Device, VX - m_ScrollX, VY - m_ScrollY - 20, TARGET_MARK_SIZE, TARGET_MARK_SIZE, m_pQuestTexture);
    }
}

void ZCMinimapWnd::PaintTexts(ZCGDevice* Device) {
    const INT H = ViewHeight();
    if (m_Flags[FLAG_ShowMyLocText]) {
        const TCHAR* Zone = GQ5GameData.GetCurrentZoneName();
        const FString Text = FString::Printf(TEXT("%s : %s"), MapSystemString(SYSSTR_ZoneLabel), Zone ? Zone : TEXT(""));
        Device->DrawTextW(22, H - 15, TextColor, *Text);
    }
    if (m_Flags[FLAG_ShowSSQText]) {
        FString Text = FString::Printf(TEXT("%s : "), MapSystemString(SYSSTR_SSQLabel));
        // Status 0 to 3 picks one of four consecutive system strings. Any other value leaves
        // nothing after the colon.
        if (m_SSQStatus >= 0 && m_SSQStatus <= 3) Text += MapSystemString(SYSSTR_SSQStatus0 + m_SSQStatus);
        Device->DrawTextW(22, H - 31, TextColor, *Text);
    }
}

FString ZCMinimapWnd::MakeClockText(FLOAT Hours, INT* OutHour24) {
    // Splits fractional hours into hour and minute. For example, 13.5 gives H 13 and M 30, then PM
    // and hour 1, so the text is "PM 01 : 30". Single digits are padded by printing a literal 0
    // before them, as in "AM 09 : 05" for 9.09. The minute carry catches a minute of 60 caused by
    // float rounding.
    INT H = (INT)Hours;
    INT M = (INT)((Hours - (FLOAT)H) * 60.f);
    if (M > 59) {
        M -= 60;
        H += 1;
    }
    // The caller gets the hour before the 12-hour conversion, 0 to 23 for hours below 24.
    if (OutHour24) *OutHour24 = H;
    const TCHAR* Half = TEXT("AM");
    if (H > 11) {
        Half = TEXT("PM");
        H -= 12;
    }
    // Hour 0 and hour 12 both show as 12: 0.25 gives "AM 12 : 15" and 12.25 gives "PM 12 : 15".
    if (H == 0) H = 12;
    FString Text = Half;
    if (H > 9 && M > 9) Text += FString::Printf(TEXT(" %d : %d"), H, M);
    else if (H > 9) Text += FString::Printf(TEXT(" %d : %d%d"), H, 0, M);
    else if (M > 9) Text += FString::Printf(TEXT(" %d%d : %d"), 0, H, M);
    else Text += FString::Printf(TEXT(" %d%d : %d%d"), 0, H, 0, M);
    return Text;
}

void ZCMinimapWnd::PaintClock(ZCGDevice* Device) {
    const UEngine* Engine = GConsoleWnd ? GConsoleWnd->m_Engine : nullptr;
    // Without a console or engine the time is 0, which shows "AM 12 : 00" with the moon icon.
    const FLOAT Hours = Engine ? Engine->TimeOfDay : 0.f;
    INT Hour24 = 0;
    const FString Text = MakeClockText(Hours, &Hour24);
    // The sun shows for hours 6 through 24 and the moon for 0 to 5.
    UTexture* Icon = Hour24 >= 6 && Hour24 <= 24 ? m_pSunTexture : m_pMoonTexture;
    MapDrawWhole(Device, 4, 6, MinimapClockIcon, MinimapClockIcon, Icon);
    Device->DrawTextW(29, 19, TextColor, *Text);
}

// ---- Hover tips ------------------------------------------------------------------------------

void ZCMinimapWnd::DrawTipFrame(ZCGDevice* Device, INT Left, INT Top, INT W, INT H) {
    if (!m_pTooltip) return;
    // Builds a nine-piece frame from FrameTextures 0 to 8, read row by row: B-by-B corners, edges
    // stretched along their side, and the centre filling the rest. Pieces without positive size
    // are skipped, as happens when W or H is under 2 * B. A missing tooltip draws no frame at all.
    UTexture* const* T = m_pTooltip->FrameTextures;
    const INT B = MinimapTipBorder;
    auto Piece = [&](UTexture* Tex, INT X, INT Y, INT PW, INT PH) {
        if (Tex && PW > 0 && PH > 0) Device->DrawTextureRect(X, Y, PW, PH, Tex, 0, 255);
    };
    Piece(T[0], Left, Top, B, B);
    Piece(T[1], Left + B, Top, W - 2 * B, B);
    Piece(T[2], Left + W - B, Top, B, B);
    Piece(T[3], Left, Top + B, B, H - 2 * B);
    Piece(T[4], Left + B, Top + B, W - 2 * B, H - 2 * B);
    Piece(T[5], Left + W - B, Top + B, B, H - 2 * B);
    Piece(T[6], Left, Top + H - B, B, B);
    Piece(T[7], Left + B, Top + H - B, W - 2 * B, B);
    Piece(T[8], Left + W - B, Top + H - B, B, B);
}

INT ZCMinimapWnd::OnPostPaint(ZCGDevice* Device) {
    guard(ZCMinimapWnd::OnPostPaint);
    // Returns 0 on every path. Nothing is drawn unless the own-location mark or the quest mark is
    // hovered.
    if (!Device || (!m_bMyLocHover && !m_bQuestHover)) return 0;
    const INT W = ViewWidth(), H = ViewHeight();
    const INT B = MinimapTipBorder;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    if (m_bMyLocHover) {
        const User* Player = GConsoleWnd ? GConsoleWnd->GetPlayerInfo() : nullptr;
        const FString Name = Player ? Player->Name : FString();
        const FTextSize Size = MapMeasureText(*Name);
        INT Left = m_MyLocX, Top = m_MyLocY + 10;
        // A box is the text plus 16 (2 * B) each way. If it would reach past 5 pixels from the
        // right or bottom edge, it is moved in. Example: W 300 and text 60 wide at Left 250 gives
        // 250 + 76 > 295, so Left = 300 - 21 - 60 = 219 and the right edge lands at 295.
        if (Left + Size.Width + 16 > W - 5) Left = W - 21 - Size.Width;
        if (Top + Size.Height + 16 > H - 5) Top = H - 21 - Size.Height;
        DrawTipFrame(Device, Left, Top, Size.Width + 2 * B, Size.Height + 2 * B);
        Device->DrawTextW(Left + B, Top + B, TextColor, *Name);
    }
    if (m_bQuestHover && m_QuestLocs.Num() && GConsoleWnd) {
        INT QX, QY;
        // Only the first quest location gets a tip, placed from the same map position
        // PaintQuestMarks used.
        WorldToMap(m_QuestLocs(0).X, m_QuestLocs(0).Y, QX, QY, m_CurrentMap);
        QX -= m_ScrollX;
        QY -= m_ScrollY;
        const FString Line1 = GConsoleWnd->GetQuestTargetName();
        const INT QuestID = GConsoleWnd->GetCurrentQuestID();
        const TCHAR* QuestName = QuestID > 0 ? GConsoleWnd->GetQuestName(QuestID) : nullptr;
        const FString Line2 = QuestName ? QuestName : TEXT("");
        const FTextSize S1 = MapMeasureText(*Line1), S2 = MapMeasureText(*Line2);
        const INT BoxW = S1.Width > S2.Width ? S1.Width : S2.Width;
        const INT BoxH = S1.Height + S2.Height + 2;
        // The tip starts 5 pixels left of the mark, but not left of x 5. It starts 5 pixels below
        // the mark, or at y 5 when the mark is within 10 pixels of the top.
        INT Left = QX - 5 < 5 ? 5 : QX - 5;
        INT Top = QY - 5 < 5 ? 5 : QY + 5;
        if (Left + BoxW + 16 > W - 5) Left = W - 21 - BoxW;
        if (Top + BoxH + 16 > H - 5) Top = H - 21 - BoxH;
        DrawTipFrame(Device, Left, Top, BoxW + 2 * B, BoxH + 2 * B);
        Device->DrawTextW(Left + B, Top + B, TextColor, *Line1);
        Device->DrawTextW(Left + B, Top + S1.Height + 10, TextColor, *Line2);
    }
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 0;
    unguard;
}
