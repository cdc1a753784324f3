// Q5WordWrapperWnd: the Thai page word-wrap tool window, its server exchange and its folder
// run (see Q5WordWrapperWnd.h). The text work is Q5WordWrap.cpp.
#include "Q5WordWrapperWnd.h"

#include <filesystem>
#include <system_error>

#include "BlockingSocket.h"
#include "UnConfig.h"
#include "UnFile.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZComboBox.h"
#include "ZConsole.h"
#include "ZConsoleLogonWnds.h"
#include "ZConsoleWindow.h"
#include "ZHtmlViewer.h"
#include "ZPetitionWnd.h"
#include "ZServerSelectWnd.h"

// The Thai page word-wrap tool window: OnCreate builds a generate button and a viewer-kind list
// and makes the one connection attempt, and the button's notification runs ConvertAll over the
// input folder. For each file, LoadHtmlFile fills m_Page.Text, the selected viewer lays a copy out
// while its text runs come to WrapText, and WrapText exchanges each run with the server through
// SendAndReceive and has m_Page put in the breaks. FixTags, SaveHtmlFile and ResetPosition then
// finish the page. A failed exchange releases m_Socket, so the rest of the run writes pages
// without new breaks.
VELPANE_CONSOLE_WINDOW(Q5WordWrapperWnd)

namespace {

namespace fs = std::filesystem;

// The configuration section that WordWrapSetting reads Port and TimeoutMs from.
const TCHAR* const WordWrapSettings = TEXT("ThaiHtmlWordWrap");
// Only the loopback host is ever dialled; OnCreate passes this to ConnectServer.
const TCHAR* const WordWrapServerHost = TEXT("127.0.0.1");
// The Windows sockets version the exchange asks for (1.1).
constexpr WORD WordWrapSocketVersion = 0x0101;

// Indexed by EViewerKind: OnCreate adds the names in this order and GetSelectedViewer switches on
// the selected index, so the order must stay Npc, Petition, Help, ServerInfo.
const TCHAR* const WordWrapKindNames[Q5WordWrapperWnd::KIND_Count] = {
    TEXT("Npc HTML"), TEXT("Petition HTML"), TEXT("Help HTML"), TEXT("ServerInfo HTML")};

// Each line is flushed at once, so the log shows how far a long folder run got.
void WordWrapLog(const FString& Line) {
    if (!GLog) return;
    GLog->Log(*Line);
    GLog->Flush();
}

// Default is returned both without a configuration and when GetInt does not read the key.
INT WordWrapSetting(const TCHAR* Key, INT Default) {
    INT Value = Default;
    if (GConfig && GConfig->GetInt(WordWrapSettings, Key, Value)) return Value;
    return Default;
}

// Null without a console window; every caller checks before use.
ZCConsole* WordWrapRoot() { return GConsoleWnd ? GConsoleWnd->GetInGameConsole() : nullptr; }

// The viewer of an NPC page window of the root's row (null without that window).
ZCHtmlViewer* WordWrapPageViewer(ZCConsole* Root, INT Row) {
    // The dynamic_cast gives null when the row holds a window of another class, so a wrong row
    // cannot be used as a page viewer; Root must not be null.
    ZCNPCHtmlViewer* Wnd = dynamic_cast<ZCNPCHtmlViewer*>(Root->GetWnd(Row));
    return Wnd ? Wnd->GetViewer() : nullptr;
}

// fs::equivalent compares the two by file identity, so a relative and an absolute spelling of one
// folder match; any error, such as a path that does not exist, counts as not the same folder.
UBOOL WordWrapSameFolder(const fs::path& A, const fs::path& B) {
    std::error_code Ec;
    return fs::equivalent(A, B, Ec) && !Ec;
}

}  // namespace

// ---- Creation ------------------------------------------------------------------------------

Q5WordWrapperWnd::Q5WordWrapperWnd() = default;

Q5WordWrapperWnd::~Q5WordWrapperWnd() = default;

INT Q5WordWrapperWnd::OnCreate() {
    guard(Q5WordWrapperWnd::OnCreate);
    ZCWnd::OnCreate();
    ZCButton* Generate = new ZCButton(TEXT("Q5UI.control.DefaultButton"), TEXT("Q5UI.control.DefaultButton_click"), 0);
    Generate->SetControlID(ID_Generate);
    Generate->SetPosition(0, 0, 67, 19, 0, 0, 3);
    Generate->SetButtonName(TEXT("Generate!"));
    m_pGenerateBtn = AdoptChild(Generate, ZWS_SHOW);

    ZCComboBox* Kinds = new ZCComboBox();
    Kinds->SetControlID(ID_KindList);
    Kinds->SetPosition(0, 24, 125, 17, 0, 0, 3);
    m_pKindList = AdoptChild(Kinds, ZWS_SHOW | ZWS_CLICKALL);
    // AdoptChild's result can be null, so the list is filled only when it was adopted.
    if (m_pKindList) {
        for (const TCHAR* Name : WordWrapKindNames) m_pKindList->AddString(Name);
        // The NPC viewer is the default kind.
        m_pKindList->SetSelectedNum(KIND_Npc);
    }

    m_Socket.reset();
    // One attempt, at creation: without a server the pages are still written, with their
    // blanks collapsed and no breaks.
    if (ConnectServer(WordWrapServerHost, WordWrapSetting(TEXT("Port"), DEFAULT_PORT)))
        ShowLine(TEXT("Connection O~~~K~~~~ to WordWrap Server!!!!!"));
    else
        ShowLine(TEXT("Connection Failed to WordWrap Server!!!!!"));
    // Creation succeeds with or without a server.
    return 1;
    unguard;
}

// The children are gone after the base destroy, so the pointers are cleared; GetSelectedViewer and
// the getters then see null, not freed windows.
INT Q5WordWrapperWnd::OnDestroy() {
    const INT Result = ZCWnd::OnDestroy();
    m_pGenerateBtn = nullptr;
    m_pKindList = nullptr;
    return Result;
}

INT Q5WordWrapperWnd::OnPaint(ZCGDevice* Device) {
    // The button and the kind list draw themselves.
    (void)Device;
    return 1;
}

// The base handles every message first; only the generate button's notification starts ConvertAll,
// which converts the whole folder before the handler returns.
INT Q5WordWrapperWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    const INT Result = ZCWnd::WindowProc(Msg, WParam, LParam);
    if (Msg == WM_Q5_CONTROLNOTIFY && (DWORD)WParam == ID_Generate) ConvertAll();
    return Result;
}

// Silent when there is no console or its message row is not a message line.
void Q5WordWrapperWnd::ShowLine(const TCHAR* Text) {
    if (ZCConsole* Root = WordWrapRoot())
        if (ZConsoleMessageLine* Line = dynamic_cast<ZConsoleMessageLine*>(Root->GetWnd(CWND_Message)))
            Line->SetMessageText(Text);
}

// ---- The server exchange -------------------------------------------------------------------

UBOOL Q5WordWrapperWnd::IsConnected() const { return m_Socket && m_Socket->IsOpen(); }

// m_Socket is released first and set only after a successful connect, so any failed step leaves
// IsConnected false; a failed socket start-up returns 0 without a log line.
UBOOL Q5WordWrapperWnd::ConnectServer(const TCHAR* Host, INT Port) {
    guard(Q5WordWrapperWnd::ConnectServer);
    m_Socket.reset();
    if (PlatformSocketStartup(WordWrapSocketVersion) != 0) return 0;
    auto Socket = std::make_unique<FBlockingSocket>();
    FString Why;
    if (!Socket->Connect(Host, Port, WordWrapSetting(TEXT("TimeoutMs"), DEFAULT_TIMEOUT_MS), &Why)) {
        // Host is only formatted here; a null Host logs as empty.
        WordWrapLog(FString::Printf(TEXT("Word-wrap server %s:%d: %s"), Host ? Host : TEXT(""), Port, *Why));
        return 0;
    }
    m_Socket = std::move(Socket);
    return 1;
    unguard;
}

// After this IsConnected is false, so every later WrapText returns at once.
void Q5WordWrapperWnd::Disconnect(const TCHAR* Why) {
    WordWrapLog(FString::Printf(TEXT("Word-wrap server: %s; the connection is closed"), Why));
    m_Socket.reset();
}

// Reply is emptied first, so a call refused for lack of a connection or an empty request returns
// it empty.
UBOOL Q5WordWrapperWnd::SendAndReceive(const TArray<BYTE>& Request, FString& Reply) {
    guard(Q5WordWrapperWnd::SendAndReceive);
    Reply.Empty();
    if (!IsConnected() || Request.Num() == 0) return 0;
    if (!m_Socket->SendAll(Request.GetData(), Request.Num())) {
        ShowLine(TEXT("Disconnect!!!!"));
        Disconnect(TEXT("the request could not be sent"));
        return 0;
    }
    FString Why;
    // The reader captures the raw socket; it is called only inside WordWrapReadReply, before any
    // Disconnect below releases that socket.
    FBlockingSocket* Socket = m_Socket.get();
    if (!WordWrapReadReply([Socket](void* Data, INT Length) { return Socket->ReceiveAll(Data, Length); }, Reply, Why)) {
        ShowLine(TEXT("Disconnect!!!!"));
        Disconnect(*FString::Printf(TEXT("answer refused: %s"), *Why));
        return 0;
    }
    return 1;
    unguard;
}

// A null run or a missing connection leaves the page untouched. Example: a run of 3000 characters
// exceeds WORDWRAP_MAX_RUN_CHARS, (4096 - 8) / 2 = 2044, so it is logged and gets no breaks, while
// later runs are still sent.
void Q5WordWrapperWnd::WrapText(const TCHAR* Text, INT Width) {
    guard(Q5WordWrapperWnd::WrapText);
    if (!Text || !IsConnected()) return;
    const INT Length = appStrlen(Text);
    TArray<BYTE> Request;
    if (!WordWrapBuildRequest(Text, Length, Width, Request)) {
        WordWrapLog(FString::Printf(TEXT("Word-wrap: a run of %d characters is longer than a request takes (%d); it gets no breaks"),
                                    Length, (INT)WORDWRAP_MAX_RUN_CHARS));
        return;
    }
    FString Wrapped;
    // A failed exchange or an empty reply places nothing; otherwise the reply's lines are searched
    // from m_Page's scan position on, so each run's lines are matched only after the previous
    // run's.
    if (!SendAndReceive(Request, Wrapped) || Wrapped.IsEmpty()) return;
    m_Page.InsertBreaks(Wrapped);
    unguard;
}

// ---- The folder run ------------------------------------------------------------------------

ZCHtmlViewer* Q5WordWrapperWnd::GetSelectedViewer() const {
    ZCConsole* Root = WordWrapRoot();
    if (!Root || !m_pKindList) return nullptr;
    // The selected index is an EViewerKind; any other value gives null.
    switch (m_pKindList->GetSelectedNum()) {
        case KIND_Npc: return WordWrapPageViewer(Root, CWND_NPCHtmlViewer);
        // The root's second NPC page window.
        case KIND_Help: return WordWrapPageViewer(Root, CWND_ItemHtmlViewer);
        case KIND_Petition: {
            // Null when the row holds no petition form.
            ZCPetitionBeginWnd* Form = dynamic_cast<ZCPetitionBeginWnd*>(Root->GetWnd(CWND_PetitionBegin));
            return Form ? Form->GetHelpPage() : nullptr;
        }
        case KIND_ServerInfo: {
            ZCLoginServerWnd* List = dynamic_cast<ZCLoginServerWnd*>(Root->GetWnd(CWND_LoginServer));
            // Both the login server window and its info window must exist, or the result is null.
            return List && List->GetInfoWnd() ? List->GetInfoWnd()->GetViewer() : nullptr;
        }
        default: return nullptr;
    }
}

// Checks run in order: a plain name, a real folder, a file whose parent is that folder by
// identity, then, for a link, a target inside it.
UBOOL Q5WordWrapperWnd::ResolveInFolder(const TCHAR* Folder, const TCHAR* Name, UBOOL bForWrite, std::string& Out,
                                        FString& Why) {
    Out.clear();
    // Only a name that appSanitizeFilename returns unchanged passes; "." and ".." are refused by
    // name too.
    const FString Plain(Name ? Name : TEXT(""));
    if (Plain.IsEmpty() || Plain.ExactEquals(TEXT(".")) || Plain.ExactEquals(TEXT("..")) ||
        !appSanitizeFilename(*Plain).ExactEquals(Plain)) {
        Why = TEXT("not a plain file name");
        return 0;
    }
    std::error_code Ec;
    const std::string Dir = FFileManager::ResolvePath(Folder);
    // canonical resolves links and relative parts, so RealDir is where the folder really is;
    // failures set Ec instead of throwing.
    const fs::path RealDir = Dir.empty() ? fs::path() : fs::canonical(Dir, Ec);
    if (Dir.empty() || Ec || !fs::is_directory(RealDir, Ec)) {
        Why = TEXT("the folder is missing");
        return 0;
    }
    const std::string File = FFileManager::ResolvePath(*(FString(Folder) * Plain), bForWrite);
    if (File.empty()) {
        Why = TEXT("not found");
        return 0;
    }
    const fs::path Path(File);
    // The joined path must sit directly in the same folder, compared by identity.
    if (!WordWrapSameFolder(Path.parent_path(), RealDir)) {
        Why = TEXT("outside its folder");
        return 0;
    }
    // symlink_status looks at the entry itself without following a link, so a link is seen as a
    // link here.
    const fs::file_status Status = fs::symlink_status(Path, Ec);
    if (Ec || !fs::exists(Status)) {
        // A file that does not exist yet is accepted for writing only; the writer creates it.
        if (bForWrite) {
            Out = File;
            return 1;
        }
        Why = TEXT("not found");
        return 0;
    }
    // A dangling link exists as an entry, but canonical fails on it, so it is refused even for
    // writing.
    if (fs::is_symlink(Status)) {
        // A link may stand for a file of the same folder, never for one elsewhere.
        const fs::path Target = fs::canonical(Path, Ec);
        if (Ec || !WordWrapSameFolder(Target.parent_path(), RealDir)) {
            Why = TEXT("a link leading out of its folder");
            return 0;
        }
    }
    Out = File;
    return 1;
}

INT Q5WordWrapperWnd::LoadHtmlFile(const TCHAR* Name, FString* Why) {
    guard(Q5WordWrapperWnd::LoadHtmlFile);
    FString Problem;
    std::string Path;
    TArray<BYTE> Bytes;
    // Each refusal hands over the reason the failing step left in Problem.
    auto Refuse = [&]() {
        if (Why) *Why = Problem;
        return 0;
    };
    if (!ResolveInFolder(InputFolder(), Name, 0, Path, Problem)) return Refuse();
    // The file opened must lie in the folder too: the look above was at names, and a link on
    // the way swapped since would lead the opening elsewhere.
    SQWORD Size = 0;
    EOpenIn Opened = OPENIN_Opened;
    FILE* File = appOpenRegularFileIn(Path, FFileManager::ResolvePath(InputFolder()), FOLDERREACH_Itself, Opened, &Size,
                                      &Problem);
    // Either verdict on where the opened file lies replaces the opener's own reason with the link
    // message.
    if (Opened == OPENIN_Outside || Opened == OPENIN_Untold) Problem = TEXT("a link leading out of its folder");
    if (!File) return Refuse();
    // Files larger than WORDWRAP_MAX_FILE_BYTES (1 MiB) are not read.
    if (!appReadOpenedFile(File, Size, Bytes, Problem, WORDWRAP_MAX_FILE_BYTES)) return Refuse();
    // UTF-16LE up to the first zero character; an odd last byte is a character of its own.
    std::u16string Text;
    // Rounded up: 5 bytes give room for 3 characters.
    Text.reserve((size_t)(Bytes.Num() + 1) / 2);
    for (INT i = 0; i < Bytes.Num(); i += 2) {
        // Low byte first: bytes 0x41 0x0E give 0x0E41; a final lone 0x41 gives 0x0041.
        const TCHAR C = (TCHAR)(Bytes(i) | (i + 1 < Bytes.Num() ? Bytes(i + 1) << 8 : 0));
        // A zero character ends the text; whatever follows in the file is dropped.
        if (C == 0) break;
        Text.push_back(C);
    }
    // ScanPos is not reset here; ConvertAll resets it after each loaded page.
    m_Page.Text = FString(std::move(Text));
    WordWrapCollapseBlanks(m_Page.Text);
    return 1;
    unguard;
}

INT Q5WordWrapperWnd::SaveHtmlFile(const TCHAR* Name, FString* Why) {
    guard(Q5WordWrapperWnd::SaveHtmlFile);
    FString Problem;
    std::string Path;
    if (!ResolveInFolder(OutputFolder(), Name, 1, Path, Problem)) {
        if (Why) *Why = Problem;
        return 0;
    }
    // Without a file manager the file counts as not creatable.
    FArchive* Writer = GFileManager ? GFileManager->CreateFileWriter(*appFromUTF8(Path)) : nullptr;
    if (!Writer) {
        if (Why) *Why = TEXT("the output file cannot be created");
        return 0;
    }
    TArray<BYTE> Bytes;
    // Two bytes per character, low byte first, with no byte-order mark; an empty page makes an
    // empty file.
    Bytes.Add(m_Page.Text.Len() * 2);
    for (INT i = 0; i < m_Page.Text.Len(); i++) {
        Bytes(2 * i) = (BYTE)(m_Page.Text[i] & 0xFF);
        Bytes(2 * i + 1) = (BYTE)(m_Page.Text[i] >> 8);
    }
    if (Bytes.Num()) Writer->Serialize(Bytes.GetData(), Bytes.Num());
    // Success is Close's result alone; the writer is deleted whether or not it succeeded.
    const UBOOL bOk = Writer->Close();
    delete Writer;
    if (!bOk && Why) *Why = TEXT("the output file could not be written");
    return bOk;
    unguard;
}

void Q5WordWrapperWnd::ConvertAll() {
    guard(Q5WordWrapperWnd::ConvertAll);
    if (!GFileManager) return;
    TArray<FString> Names;
    GFileManager->FindFiles(Names, *(FString(InputFolder()) * FString(TEXT("*.*"))), 1, 1);
    for (const FString& Name : Names) {
        // The folder's own entries are no pages.
        if (Name.ExactEquals(TEXT(".")) || Name.ExactEquals(TEXT(".."))) continue;
        WordWrapLog(FString::Printf(TEXT("%s parsing begin....."), *Name));
        FString Why;
        // Stays 0 when loading fails, so the load's reason is what gets logged.
        UBOOL bDone = 0;
        if (LoadHtmlFile(*Name, &Why)) {
            // Laying the page out hands its text runs to WrapText, which puts the breaks into
            // the page text; the viewer gets a copy, since the text grows meanwhile.
            if (ZCHtmlViewer* Viewer = GetSelectedViewer()) {
                const FString Page = m_Page.Text;
                Viewer->LoadHtmlFormString(*Page);
            } else {
                WordWrapLog(FString::Printf(TEXT("%s: no viewer of kind %d in this interface; the page gets no breaks"),
                                            *Name, m_pKindList ? m_pKindList->GetSelectedNum() : -1));
            }
            // Runs even without a viewer, so such a page is written with collapsed blanks and no
            // breaks.
            FixTags();
            bDone = SaveHtmlFile(*Name, &Why);
            // Runs even after a failed save, so the next page's scan starts at its beginning.
            ResetPosition();
        }
        if (bDone)
            WordWrapLog(FString::Printf(TEXT("%s parsing SUCCESS!!"), *Name));
        else
            WordWrapLog(FString::Printf(TEXT("%s parsing FAILED: %s"), *Name, *Why));
    }
    unguard;
}
