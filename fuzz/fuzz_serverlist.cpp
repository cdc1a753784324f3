// The server list is built from the game server's entries and from s_info.ini, a file on the
// player's disk. The input is:
//   byte 0       the last used server (low 7 bits); bit 7 switches to the Japanese list
//   bytes 1, 2   the length of the s_info.ini text that follows (little-endian)
//   the text     s_info.ini as read from disk (any bytes)
//   the rest     operations, one byte each followed by its values:
//                0 a server entry (ten 32-bit values, as the network layer pushes them),
//                1 a measured time (key, value), 2 the end of the list (sorts it),
//                3 a click on a column title (the column), 4 the sort button
// After every operation the list holds at most its rows and no negative pending count; a sort
// keeps every row, puts the last used server first and the flag-8 server last, and a column
// sort keeps the selected row selected.
#include "EngineGlobals.h"
#include "UnConfig.h"
#include "UnParamStack.h"
#include "UnTex.h"
#include "VirtualMain.h"
#include "ZServerSelectWnd.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct FFuzzServerWorld {
    ZCVirtualWndMain* Root = nullptr;
    std::string Folder;
    FFuzzServerWorld() {
        appSetLogEcho(0);
        UTexture::StaticInitTextures();
        // A game folder of its own: System/ to work in, an empty Textures/ beside it, so the
        // window's texture look-ups end there instead of searching a crowded /tmp.
        char Made[] = "/tmp/velpane-fuzz-serverlist-XXXXXX";
        if (!mkdtemp(Made)) __builtin_trap();
        Folder = std::string(Made) + "/System";
        if (mkdir(Folder.c_str(), 0700) != 0 || mkdir((std::string(Made) + "/Textures").c_str(), 0700) != 0)
            __builtin_trap();
        Root = new ZCVirtualWndMain();
    }
};

// s_info.ini is written back into the working folder: each input runs in a folder of our own,
// and the fuzzer finds its own folder again between inputs (it reads its corpus from there).
struct FFuzzServerFolder {
    std::string Saved;
    explicit FFuzzServerFolder(const std::string& Folder) {
        char Buf[4096];
        if (!getcwd(Buf, sizeof(Buf)) || chdir(Folder.c_str()) != 0) __builtin_trap();
        Saved = Buf;
    }
    ~FFuzzServerFolder() {
        if (chdir(Saved.c_str()) != 0) __builtin_trap();
    }
};

INT FuzzServerInt(const BYTE*& Data, size_t& Size) {
    INT V = 0;
    for (INT i = 0; i < 4; i++) {
        const BYTE B = Size ? *Data : 0;
        if (Size) Data++, Size--;
        V |= (INT)((DWORD)B << (8 * i));
    }
    return V;
}

std::vector<ZCLVRecord*> FuzzServerRows(ZCServerSelectListCtrl* List) {
    std::vector<ZCLVRecord*> Rows;
    for (INT i = 0; i < List->GetRecordCount(); i++) Rows.push_back(List->GetRecordArray()(i));
    return Rows;
}

// The same rows in any order.
bool FuzzServerSameRows(std::vector<ZCLVRecord*> A, std::vector<ZCLVRecord*> B) {
    std::sort(A.begin(), A.end());
    std::sort(B.begin(), B.end());
    return A == B;
}

INT FuzzServerFlags(ZCLVRecord* Row) { return Row->GetData(SERVERCOL_Load)->GetReserved(0); }

void FuzzServerCheckSorted(ZCServerSelectWnd* Wnd, const std::vector<ZCLVRecord*>& Before) {
    ZCServerSelectListCtrl* List = Wnd->GetList();
    const std::vector<ZCLVRecord*> After = FuzzServerRows(List);
    if (!FuzzServerSameRows(Before, After)) __builtin_trap();
    if (After.empty()) return;
    if (Wnd->GetFoundServerID() != -1 && After[0]->GetReserved(0) != Wnd->GetFoundServerID()) __builtin_trap();
    bool bFlagLast = false;
    for (size_t i = 1; i < After.size(); i++) bFlagLast |= (FuzzServerFlags(After[i]) & SERVERFLAG_Last) != 0;
    if (bFlagLast && !(FuzzServerFlags(After.back()) & SERVERFLAG_Last)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const BYTE* Data, size_t Size) {
    static FFuzzServerWorld World;
    if (Size < 3 || Size > (1 << 16)) return 0;
    const FFuzzServerFolder InFolder(World.Folder);
    GLanguageType = (Data[0] & 0x80) ? LANG_Japanese : LANG_English;
    const INT LastServer = Data[0] & 0x7F;
    const size_t IniSize = std::min((size_t)(Data[1] | Data[2] << 8), Size - 3);
    Data += 3;
    Size -= 3;

    GConfig->UnloadFile(ServerInfoFile::FileName);
    GConfig->Find(ServerInfoFile::FileName)->ParseBytes(Data, IniSize, ServerInfoFile::FileName, nullptr);
    Data += IniSize;
    Size -= IniSize;

    // Made for each input, as the in-game root makes it: its creation reads the stamp.
    ZCServerSelectWnd* Wnd = World.Root->AdoptTopWindow(new ZCServerSelectWnd(), ZWS_SHOW);
    if (!Wnd || !Wnd->GetList()) __builtin_trap();
    ZCServerSelectListCtrl* List = Wnd->GetList();
    Wnd->Clear();
    Wnd->SetLastServerID(LastServer);

    while (Size) {
        const BYTE Op = *Data++ % 5;
        Size--;
        if (Op == 0) {
            Q5ParamStack Stack(10);
            for (INT i = 0; i < 10; i++) Stack.PushBack(FuzzServerInt(Data, Size));
            Wnd->AddServer(&Stack);
        } else if (Op == 1) {
            const INT Key = FuzzServerInt(Data, Size);
            const INT Value = FuzzServerInt(Data, Size);
            Wnd->SetServerTime(Key, Value);
        } else if (Op == 2 || Op == 4) {
            const std::vector<ZCLVRecord*> Before = FuzzServerRows(List);
            if (Op == 2) Wnd->EndServerList();
            else Wnd->SortServerList();
            FuzzServerCheckSorted(Wnd, Before);
        } else {
            const INT Column = Size ? *Data % (SERVERCOL_Count + 1) : 0;
            if (Size) Data++, Size--;
            const std::vector<ZCLVRecord*> Before = FuzzServerRows(List);
            const INT Selected = List->GetSelectedIndex();
            ZCLVRecord* SelectedRow = Selected >= 0 && Selected < List->GetRecordCount() ? Before[Selected] : nullptr;
            List->SortByColumn(Column);
            if (!FuzzServerSameRows(Before, FuzzServerRows(List))) __builtin_trap();
            if (SelectedRow && List->GetSelectedItem() != SelectedRow) __builtin_trap();
        }
        if (List->GetRecordCount() > ZCServerSelectListCtrl::MAX_ROWS) __builtin_trap();
        if (Wnd->GetPendingMeasurements() < 0) __builtin_trap();
    }
    World.Root->UnRegisterVelpane(Wnd->GetHandle());
    delete Wnd;
    return 0;
}
