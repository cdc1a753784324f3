// ZCHtmlTable (see HtmlTable.h): loading rows and columns, the column and row arithmetic,
// placement in columns and drawing of background and borders.
#include "HtmlTable.h"

#include "ZGDevice.h"

ZCHtmlTable::~ZCHtmlTable() {
    ZCHtmlTable::Release();
}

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
    Border = T.GetAttributeInt(HA_Table_Border, 0);
    if (const TCHAR* V = T.GetAttribute(HA_Table_Width)) {
        WidthValue = HtmlAtoi(V);
        const INT Len = appStrlen(V);
        bWidthPercent = Len > 0 && V[Len - 1] == '%';
    }
    Height = T.GetAttributeInt(HA_Table_Height, 0);
    const TCHAR* Bg = T.GetAttribute(HA_Table_BgColor);
    bHasBackground = Bg != nullptr;
    BackgroundColor = Bg ? GetMatchedColor(Bg) : 0;
    Padding = T.GetAttributeInt(HA_Table_CellPadding, 1);
    Spacing = T.GetAttributeInt(HA_Table_CellSpacing, 2);

    TArray<ZCHtmlFrame*>* Row = nullptr;
    while (Cursor < List.Num()) {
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
            ZCHtmlFrame* Cell = CreateCell(List, Cursor);
            Row = &Rows.Last();
            Cell->Padding = Padding;
            Cell->Border = Border;
            Row->AddItem(Cell);
            if (ColumnCursor < NaturalColumnWidths.Num()) {
                NaturalColumnWidths[ColumnCursor] = Max(NaturalColumnWidths[ColumnCursor], Cell->Width);
                ColumnMinWidths[ColumnCursor] = Max(ColumnMinWidths[ColumnCursor], Cell->MinWidth);
            } else {
                NaturalColumnWidths.AddItem(Cell->Width - 2 * Padding);
                ColumnMinWidths.AddItem(Cell->MinWidth - 2 * Padding);
            }
            ColumnCursor++;
            continue;
        }
        Cursor++;
    }
    INT W = 0, MinW = 0;
    for (INT j = 0; j < NaturalColumnWidths.Num(); j++) {
        W += NaturalColumnWidths[j] + Spacing + 2 * (Padding + Border);
        MinW += ColumnMinWidths[j];
    }
    Width = W + Spacing + 2 * Border;
    MinWidth = MinW + Spacing + 2 * Border;
    NaturalWidth = Width;
}

void ZCHtmlTable::Align(INT A, INT AvailHeight) {
    (void)AvailHeight;
    RowHeights.Empty();
    const INT Natural = NaturalWidth;
    if (bWidthPercent) WidthValue = (INT)((SQWORD)WidthValue * A / 100);
    if (Natural >= A && WidthValue == 0) WidthValue = A;
    INT Y0 = Padding + 2 * Border + Spacing;
    INT Total = 0, Widest = 0;
    for (INT r = 0; r < Rows.Num(); r++) {
        TArray<ZCHtmlFrame*>& Row = Rows[r];
        INT X0 = Padding + 2 * Border + Spacing;
        INT RowHeight = 0;
        for (INT j = 0; j < Row.Num(); j++) {
            ZCHtmlFrame* Cell = Row[j];
            const INT Col = j < NaturalColumnWidths.Num() ? NaturalColumnWidths[j] : 0;
            INT CellWidth;
            if (A > Natural && WidthValue == 0)
                CellWidth = Col;
            else
                CellWidth = Natural != 0 ? (INT)((SQWORD)Col * WidthValue / Natural) : Col * WidthValue;
            Cell->Align(CellWidth, AvailHeight);
            Cell->X = X0;
            Cell->Y = Y0;
            Cell->Height -= 6;
            RowHeight = Max(RowHeight, Cell->Height);
            X0 += Cell->Width + 2 * (Border + Padding) + Spacing;
            if (j >= FinalColumnWidths.Num()) FinalColumnWidths.AddItem(0);
            FinalColumnWidths[j] = Max(FinalColumnWidths[j], Cell->Width);
        }
        for (INT j = 0; j < Row.Num(); j++) {
            ZCHtmlFrame* Cell = Row[j];
            if (Cell->VAlign == HVA_Center)
                Cell->OffsetY = RowHeight / 2 - Cell->Height / 2;
            else if (Cell->VAlign == HVA_Bottom)
                Cell->OffsetY = RowHeight - Cell->Height;
        }
        RowHeights.AddItem(RowHeight);
        Total += RowHeight;
        Y0 += RowHeight + Spacing + 2 * (Padding + Border);
        Widest = Max(Widest, X0 - Padding);
    }
    const INT Bottom = Y0 - Padding;
    if (Bottom >= Height) {
        Height = Bottom;
        Width = Widest;
        return;
    }
    // Stretch the rows to the requested height, each in proportion to its own.
    if (Total == 0) return;
    const INT N = Rows.Num();
    const INT Avail = Height - 2 * ((Padding + Border) * N + Border) - Spacing * (N + 1);
    INT Y1 = Padding + 2 * Border + Spacing;
    for (INT r = 0; r < N; r++) {
        TArray<ZCHtmlFrame*>& Row = Rows[r];
        for (INT j = 0; j < Row.Num(); j++) {
            ZCHtmlFrame* Cell = Row[j];
            const INT H = (INT)((SQWORD)RowHeights[r] * Avail / Total);
            if (Cell->VAlign == HVA_Center)
                Cell->OffsetY = H / 2 - Cell->Height / 2;
            else if (Cell->VAlign == HVA_Bottom)
                Cell->OffsetY = H - Cell->Height;
            Cell->Height = H;
            Cell->Y = Y1;
        }
        if (Row.Num()) RowHeights[r] = Row[0]->Height;
        Y1 += RowHeights[r] + 2 * (Border + Padding) + Spacing;
    }
    Width = Widest;
}

void ZCHtmlTable::AlignPosition(INT W, INT H) {
    (void)H;
    ApplyHorizontalAlign(W);
    for (INT r = 0; r < Rows.Num(); r++) {
        INT X0 = Spacing + 2 * Border + Padding;
        TArray<ZCHtmlFrame*>& Row = Rows[r];
        for (INT j = 0; j < Row.Num(); j++) {
            const INT Col = j < FinalColumnWidths.Num() ? FinalColumnWidths[j] : 0;
            Row[j]->X = X0;
            Row[j]->AlignPosition(Col, r < RowHeights.Num() ? RowHeights[r] : 0);
            X0 += Spacing + 2 * Padding + 2 * Border + Col;
        }
    }
}

void ZCHtmlTable::Draw(ZCGDevice* Device) {
    if (!Device) return;
    if (bHasBackground) Device->FillRect(X, Y, Width, Height, BackgroundColor);
    for (INT i = 0; i < Border; i++) {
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
