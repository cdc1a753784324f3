// ZCHtmlTable: a table of an HTML page, rows of cells, each cell a ZCHtmlFrame flowing its
// own content (HtmlObject.h). Columns take the widest natural width of their cells, are
// scaled to the available or requested width, rows stack with each cell's content aligned
// vertically in its row, and rows can be stretched to a requested height. No spanning.
//
// A column is never laid out narrower than its cells' keep widths (a width declared in
// pixels, the widest word) while the table can afford it: a column short of it takes the
// room the available width leaves beside the table, then what the other columns have beyond
// their own keep widths, in proportion to that. Only when even that is not enough do the widths stay
// as scaled, and words wider than their column are broken between characters.
#pragma once

#include "HtmlObject.h"

class ZCHtmlTable : public ZCHtmlFrame {
public:
    ~ZCHtmlTable() override;

    // From the TABLE tag at Cursor through the table's end tag (or the end of the list).
    void LoadHtml(const FHtmlElementList& List, INT& Cursor, UBOOL bHasBorderFlag) override;
    ZCHtmlFrame* CreateCell(const FHtmlElementList& List, INT& Cursor);

    void Align(INT Width, INT Height) override;
    // The width each cell position of a row is flowed in, for the available width A (the
    // scaled widths, then the keep widths met as far as the table can afford).
    void ColumnWidths(INT A, TArray<INT>& Out) const;
    void AlignPosition(INT Width, INT Height) override;
    void Draw(ZCGDevice* Device) override;
    void Release() override;

    TArray<TArray<ZCHtmlFrame*>> Rows;  // cells owned
    INT ColumnCursor = 0;
    TArray<INT> NaturalColumnWidths;
    TArray<INT> ColumnMinWidths;
    TArray<INT> FinalColumnWidths;
    TArray<INT> RowHeights;
    INT Spacing = 2;
    UBOOL bHasBackground = 0;
    DWORD BackgroundColor = 0;
    // The natural width the columns were measured at (Width is overwritten by Align).
    INT NaturalWidth = 0;
};
