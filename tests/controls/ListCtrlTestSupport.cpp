/*
 * Builds a three-column list control from fixed column widths and row height, and fills it with
 * records whose level cells count up from 1. It reads the list back one column at a time and finds
 * the midpoints of the headers. The system strings 300 to 302 parsed in SetUp are the column
 * titles.
 */
#include "ListCtrlTestSupport.h"

#include "GameData.h"

void FListCtrlTest::SetUp() {
    FSimpleControlTest::SetUp();
    GQ5GameData.ParseSystemStrings(TEXT("id\ttext\n300\tName\n301\tLevel\n302\tCrest\n"), TEXT("test"));
}

ZCListCtrl* FListCtrlTest::MakeList(INT MaxRows, INT ShownRows, DWORD Style, INT bColumns) {
    // Three cells per record and a row height of RowH match AddColumns and the layout constants.
    // ListH gives 20 + 10 * 17 = 190 pixels for ten shown rows.
    ZCListCtrl* List = NewWnd<ZCListCtrl>(MaxRows, ShownRows, 3, 0, 0, (INT)RowH);
    Add(List, "Roster", ID, 10, 10, ListW, ListH(ShownRows), Style);
    if (bColumns) AddColumns(List);
    return List;
}

void FListCtrlTest::AddColumns(ZCListCtrl* List) {
    const INT Widths[3] = {NameW, LevelW, CrestW};
    for (INT c = 0; c < 3; c++) {
        ZCLVColumn Col;
        Col.m_nWidth = Widths[c];
        Col.m_nHeight = HeaderH;
        Col.SetSystemStringIndex(300 + c);
        // Only Level is numeric; Name and Level are clickable, Crest is not.
        Col.m_bNumeric = c == 1;
        Col.m_bClickable = c != 2;
        List->InsertColumn(Col);
    }
}

ZCLVRecord* FListCtrlTest::Row(const char* Name, const char* Level) {
    ZCLVRecord* R = new ZCLVRecord(3);
    R->GetData(0)->SetText(*Wide(Name));
    R->GetData(1)->SetText(*Wide(Level));
    return R;
}

void FListCtrlTest::Fill(ZCListCtrl* List, const std::vector<const char*>& Names) {
    INT Level = 1;
    for (const char* N : Names) {
        ZCLVRecord* R = Row(N);
        // Overwrites the level text with a running count: {"a", "b"} get 1 and 2. The count still
        // advances when a record is refused.
        R->GetData(1)->SetTextInt(Level++);
        // A refused record stays the caller's and is deleted here; an accepted one belongs to the
        // list.
        if (!List->AddRecord(R)) delete R;
    }
}

std::string FListCtrlTest::Column(ZCListCtrl* List, INT Column) {
    std::string Out;
    for (INT i = 0; i < List->GetRecordCount(); i++) {
        const ZCLVData* D = List->GetRecordArray()(i)->GetData(Column);
        // A missing cell reads "?" so the output keeps one word per record.
        Out += (Out.empty() ? "" : " ") + ToUtf8(D ? D->GetText() : TEXT("?"));
    }
    return Out;
}

INT FListCtrlTest::HeaderX(INT C) {
    const INT Widths[3] = {NameW, LevelW, CrestW};
    INT X = ListX;
    // Sums the widths of the columns before C: column 2's midpoint is ListX + 120 + 60 + 30 =
    // ListX + 210.
    for (INT i = 0; i < C; i++) X += Widths[i];
    return X + Widths[C] / 2;
}
