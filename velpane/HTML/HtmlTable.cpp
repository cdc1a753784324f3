// ZCHtmlTable (see HtmlTable.h): loading rows and columns, the column and row arithmetic,
// placement in columns and drawing of background and borders. Sizes come from the page and
// are held to HTML_MAX_SIZE; every sum is made with HtmlAddExtent.
#include "HtmlTable.h"

#include "ZGDevice.h"

ZCHtmlTable::~ZCHtmlTable() {
    ZCHtmlTable::Release();
}

namespace {
// A table attribute in pixels, held to [Lo, Hi].
INT HtmlTableSize(const HtmlElement& E, INT Number, INT Default, INT Lo = -HTML_MAX_SIZE, INT Hi = HTML_MAX_SIZE) {
    return HtmlClampInt(E.GetAttributeInt(Number, Default), Lo, Hi);
}

// A cell's keep width: its declared width (WIDTH in pixels or FIXWIDTH) less the padding on
// both sides, as its column's natural width counts it, and its widest word.
INT HtmlTableKeepWidth(const ZCHtmlFrame* Cell, INT Padding) {
    INT Keep = 0;
    if (!Cell->bWidthPercent && Cell->WidthValue > 0) Keep = HtmlAddExtent(Cell->WidthValue, -2 * Padding);
    if (Cell->FixedWidth > 0) Keep = Max(Keep, HtmlAddExtent(Cell->FixedWidth, -2 * Padding));
    for (INT i = 0; i < Cell->Children.Num(); i++) {
        const ZCHtmlObject* Child = Cell->Children[i];
        // A chain of plain runs is one text: a word may run across them.
        if (!Child->IsText() || (Child->IsPlainText() && Child->Previous && Child->Previous->IsPlainText())) continue;
        const FString Text = static_cast<const ZCHtmlTagInfo*>(Child)->ChainText();
        Keep = Max(Keep, ZCGDevice::GetWidestWord(*Text, Cell->Font));
    }
    return Keep;
}
}  // namespace

ZCHtmlFrame* ZCHtmlTable::CreateCell(const FHtmlElementList& List, INT& Cursor) {
    ZCHtmlFrame* Cell = new ZCHtmlFrame;
    Cell->Parent = this;
    Cell->Viewer = Viewer;
    Cell->Font = Font;
    Cell->ZCHtmlFrame::LoadHtml(List, Cursor, Border > 0);
    return Cell;
}

void ZCHtmlTable::LoadHtml(const FHtmlElementList& List, INT& Cursor, UBOOL bHasBorderFlag) {
    (void)bHasBorderFlag;
    FHtmlBuildState& S = GHtmlBuildState();
    HAlign = S.TopAlign();
    VAlign = S.TopVAlign();
    Kind = HEK_Table;
    NaturalColumnWidths.Empty();
    ColumnMinWidths.Empty();
    Padding = 1;
    Spacing = 2;
    Border = 0;
    if (Cursor < 0 || Cursor >= List.Num()) return;
    const HtmlElement& T = *List[Cursor];
    // A border wider than HTML_MAX_BORDER would show nothing more and cost lines every frame.
    Border = HtmlTableSize(T, HA_Table_Border, 0, 0, HTML_MAX_BORDER);
    if (const TCHAR* V = T.GetAttribute(HA_Table_Width)) {
        WidthValue = HtmlClampInt(HtmlAtoi(V), -HTML_MAX_SIZE, HTML_MAX_SIZE);
        const INT Len = appStrlen(V);
        bWidthPercent = Len > 0 && V[Len - 1] == '%';
    }
    Height = HtmlTableSize(T, HA_Table_Height, 0);
    const TCHAR* Bg = T.GetAttribute(HA_Table_BgColor);
    bHasBackground = Bg != nullptr;
    BackgroundColor = Bg ? GetMatchedColor(Bg) : 0;
    Padding = HtmlTableSize(T, HA_Table_CellPadding, 1);
    Spacing = HtmlTableSize(T, HA_Table_CellSpacing, 2);

    TArray<ZCHtmlFrame*>* Row = nullptr;
    while (Cursor < List.Num() && !S.bOverBudget) {
        const HtmlElement& E = *List[Cursor];
        if (E.Kind == HEK_Table && !E.IsStart) {
            Cursor++;
            break;
        }
        if (E.Kind == HEK_Tr) {
            if (E.IsStart) {
                Rows.AddItem(TArray<ZCHtmlFrame*>());
                Row = &Rows.Last();
            } else {
                // Only the end tag starts the columns again: rows written without it go on
                // counting columns from where the row before stopped.
                ColumnCursor = 0;
            }
            Cursor++;
            continue;
        }
        if (E.Kind == HEK_Td && E.IsStart && Row) {
            if (!S.AdmitObject()) break;
            ZCHtmlFrame* Cell = CreateCell(List, Cursor);
            Row = &Rows.Last();
            Cell->Padding = Padding;
            Cell->Border = Border;
            Cell->KeepWidth = HtmlTableKeepWidth(Cell, Padding);
            Row->AddItem(Cell);
            if (ColumnCursor < NaturalColumnWidths.Num()) {
                NaturalColumnWidths[ColumnCursor] = Max(NaturalColumnWidths[ColumnCursor], Cell->Width);
                ColumnMinWidths[ColumnCursor] = Max(ColumnMinWidths[ColumnCursor], Cell->MinWidth);
            } else {
                NaturalColumnWidths.AddItem(HtmlAddExtent(Cell->Width, -2 * Padding));
                ColumnMinWidths.AddItem(HtmlAddExtent(Cell->MinWidth, -2 * Padding));
            }
            ColumnCursor++;
            continue;
        }
        Cursor++;
    }
    INT W = 0, MinW = 0;
    for (INT j = 0; j < NaturalColumnWidths.Num(); j++) {
        W = HtmlAddExtent(W, NaturalColumnWidths[j], Spacing + 2 * (Padding + Border));
        MinW = HtmlAddExtent(MinW, ColumnMinWidths[j]);
    }
    Width = HtmlAddExtent(W, Spacing, 2 * Border);
    MinWidth = HtmlAddExtent(MinW, Spacing, 2 * Border);
    NaturalWidth = Width;
}

void ZCHtmlTable::ColumnWidths(INT A, TArray<INT>& Out) const {
    Out.Empty();
    const INT Natural = NaturalWidth;
    INT Positions = 0;
    for (INT r = 0; r < Rows.Num(); r++) Positions = Max(Positions, Rows[r].Num());
    TArray<INT> Keep;
    for (INT j = 0; j < Positions; j++) {
        const INT Col = j < NaturalColumnWidths.Num() ? NaturalColumnWidths[j] : 0;
        INT CellWidth;
        if (A > Natural && WidthValue == 0)
            CellWidth = Col;
        else
            CellWidth = HtmlExtent(Natural != 0 ? (SQWORD)Col * WidthValue / Natural : (SQWORD)Col * WidthValue);
        Out.AddItem(CellWidth);
        Keep.AddItem(0);
    }
    for (INT r = 0; r < Rows.Num(); r++)
        for (INT j = 0; j < Rows[r].Num(); j++) Keep[j] = Max(Keep[j], Rows[r][j]->KeepWidth);
    SQWORD Deficit = 0, Slack = 0;
    for (INT j = 0; j < Positions; j++) {
        if (Out[j] < Keep[j])
            Deficit += Keep[j] - Out[j];
        else
            Slack += Out[j] - Keep[j];
    }
    if (Deficit == 0) return;
    // The room the available width leaves beside the table at these widths (a table with
    // room to spare, or one scaled to a width of its own narrower than the room).
    SQWORD Used = (SQWORD)Spacing + 2 * Border;
    for (INT j = 0; j < Positions; j++) Used += (SQWORD)Out[j] + Spacing + 2 * (Padding + Border);
    const SQWORD Spare = A > Used ? (SQWORD)A - Used : 0;
    const SQWORD Take = Deficit > Spare ? Deficit - Spare : 0;
    if (Take > Slack) return;
    SQWORD Given = 0, Seen = 0;
    for (INT j = 0; j < Positions; j++) {
        if (Out[j] < Keep[j]) {
            Out[j] = Keep[j];
        } else if (Take > 0 && Slack > 0) {
            // Each column gives its share of the slack seen so far, rounded so that the
            // shares add up to exactly what is taken.
            Seen += Out[j] - Keep[j];
            const SQWORD Due = Take * Seen / Slack;
            Out[j] = HtmlExtent(Out[j] - (Due - Given));
            Given = Due;
        }
    }
}

void ZCHtmlTable::Align(INT A, INT AvailHeight) {
    (void)AvailHeight;
    RowHeights.Empty();
    if (bWidthPercent) WidthValue = HtmlExtent((SQWORD)WidthValue * A / 100);
    if (NaturalWidth >= A && WidthValue == 0) WidthValue = A;
    TArray<INT> Widths;
    ColumnWidths(A, Widths);
    const INT Gap = Spacing + 2 * (Padding + Border);  // between two cells of a row or column
    INT Y0 = HtmlAddExtent(Padding, 2 * Border, Spacing);
    INT Total = 0, Widest = 0;
    for (INT r = 0; r < Rows.Num(); r++) {
        TArray<ZCHtmlFrame*>& Row = Rows[r];
        INT X0 = HtmlAddExtent(Padding, 2 * Border, Spacing);
        INT RowHeight = 0;
        for (INT j = 0; j < Row.Num(); j++) {
            ZCHtmlFrame* Cell = Row[j];
            Cell->Align(Widths[j], AvailHeight);
            Cell->X = X0;
            Cell->Y = Y0;
            Cell->Height = HtmlAddExtent(Cell->Height, -6);
            RowHeight = Max(RowHeight, Cell->Height);
            X0 = HtmlAddExtent(X0, Cell->Width, Gap);
            if (j >= FinalColumnWidths.Num()) FinalColumnWidths.AddItem(0);
            FinalColumnWidths[j] = Max(FinalColumnWidths[j], Cell->Width);
        }
        for (INT j = 0; j < Row.Num(); j++) {
            ZCHtmlFrame* Cell = Row[j];
            if (Cell->VAlign == HVA_Center)
                Cell->OffsetY = RowHeight / 2 - Cell->Height / 2;
            else if (Cell->VAlign == HVA_Bottom)
                Cell->OffsetY = HtmlAddExtent(RowHeight, -Cell->Height);
        }
        RowHeights.AddItem(RowHeight);
        Total = HtmlAddExtent(Total, RowHeight);
        Y0 = HtmlAddExtent(Y0, RowHeight, Gap);
        Widest = Max(Widest, HtmlAddExtent(X0, -Padding));
    }
    const INT Bottom = HtmlAddExtent(Y0, -Padding);
    if (Bottom >= Height) {
        Height = Bottom;
        Width = Widest;
        return;
    }
    // Stretch the rows to the requested height, each in proportion to its own.
    if (Total == 0) return;
    const INT N = Rows.Num();
    const SQWORD Avail = (SQWORD)Height - 2 * ((SQWORD)(Padding + Border) * N + Border) - (SQWORD)Spacing * (N + 1);
    INT Y1 = HtmlAddExtent(Padding, 2 * Border, Spacing);
    for (INT r = 0; r < N; r++) {
        TArray<ZCHtmlFrame*>& Row = Rows[r];
        for (INT j = 0; j < Row.Num(); j++) {
            ZCHtmlFrame* Cell = Row[j];
            const INT H = HtmlExtent((SQWORD)RowHeights[r] * Avail / Total);
            if (Cell->VAlign == HVA_Center)
                Cell->OffsetY = H / 2 - Cell->Height / 2;
            else if (Cell->VAlign == HVA_Bottom)
                Cell->OffsetY = HtmlAddExtent(H, -Cell->Height);
            Cell->Height = H;
            Cell->Y = Y1;
        }
        if (Row.Num()) RowHeights[r] = Row[0]->Height;
        Y1 = HtmlAddExtent(Y1, RowHeights[r], Gap);
    }
    Width = Widest;
}

void ZCHtmlTable::AlignPosition(INT W, INT H) {
    (void)H;
    ApplyHorizontalAlign(W);
    const INT Gap = Spacing + 2 * (Padding + Border);
    for (INT r = 0; r < Rows.Num(); r++) {
        INT X0 = HtmlAddExtent(Spacing, 2 * Border, Padding);
        TArray<ZCHtmlFrame*>& Row = Rows[r];
        for (INT j = 0; j < Row.Num(); j++) {
            const INT Col = j < FinalColumnWidths.Num() ? FinalColumnWidths[j] : 0;
            Row[j]->X = X0;
            Row[j]->AlignPosition(Col, r < RowHeights.Num() ? RowHeights[r] : 0);
            X0 = HtmlAddExtent(X0, Gap, Col);
        }
    }
}

void ZCHtmlTable::Draw(ZCGDevice* Device) {
    if (!Device) return;
    if (bHasBackground) Device->FillRect(X, Y, Width, Height, BackgroundColor);
    // Past half the table's smaller side the rectangles would only be drawn again.
    const INT Lines = Min(Border, (Min(Width, Height) + 1) / 2);
    for (INT i = 0; i < Lines; i++) {
        const INT L = X + i, T = Y + i, R = X + Width - i - 1, B = Y + Height - i - 1;
        Device->DrawLine(L, T, R, T, HTML_COLOR_BORDER);
        Device->DrawLine(R, T, R, B, HTML_COLOR_BORDER);
        Device->DrawLine(R, B, L, B, HTML_COLOR_BORDER);
        Device->DrawLine(L, B, L, T, HTML_COLOR_BORDER);
    }
    Device->PushOrigin(X, Y);
    for (INT r = 0; r < Rows.Num(); r++)
        for (INT j = 0; j < Rows[r].Num(); j++) Rows[r][j]->Draw(Device);
    Device->PopOrigin();
}

void ZCHtmlTable::Release() {
    for (INT r = 0; r < Rows.Num(); r++) {
        for (INT j = 0; j < Rows[r].Num(); j++) {
            Rows[r][j]->Release();
            delete Rows[r][j];
        }
    }
    Rows.Empty();
    NaturalColumnWidths.Empty();
    ColumnMinWidths.Empty();
    FinalColumnWidths.Empty();
    RowHeights.Empty();
    ZCHtmlFrame::Release();
}
