// Q5WordWrapperWnd: the Thai page word-wrap tool. Thai has no blanks between words, so the
// page viewer cannot break a Thai text into lines by itself; this tool converts the game's
// pages offline. It reads every file of the input folder, lets a page viewer lay the page
// out, asks the word-wrap server on this machine where each run of text breaks for the
// width the layout gives it, writes "<br1>" into the page at each of those places, repairs
// the font and link spans the breaks cut, and writes the page under its own name into the
// output folder (UTF-16LE without a byte-order mark). A converted page then breaks right
// without the server.
//
// The console window makes the tool at start-up in Thai page mode only; while that mode is
// on, every viewer's layout hands its text runs to WrapText (ZConsoleWordWrap.h).
//
// The server is reached over a blocking TCP stream to the loopback host, made once at
// creation: every wait has a time-out ([ThaiHtmlWordWrap] TimeoutMs of the main
// configuration, 5000 by default), and the port is [ThaiHtmlWordWrap] Port (7778 by
// default). Files are read and written only inside the two folders: a name that leaves its
// folder (a folder part, "..", a link pointing out) is refused with a log line.
//
// Slots overridden: destructor, 25 WindowProc, 37 OnCreate, 38 OnDestroy, 89 OnPaint.
#pragma once

#include <memory>

#include "Q5WordWrap.h"
#include "ZConsoleWordWrap.h"
#include "ZWnd.h"

class FBlockingSocket;
class ZCButton;
class ZCComboBox;
class ZCHtmlViewer;

class Q5WordWrapperWnd : public ZCWnd, public ZConsoleWordWrapper {
    DECLARE_CLASS(Q5WordWrapperWnd, ZCWnd, 0, Velpane)
public:
    enum : DWORD { ID_Generate = 0xFF330001, ID_KindList = 0xFF330002 };
    // Which viewer lays a page out (the kind list's entries, in order).
    enum EViewerKind { KIND_Npc = 0, KIND_Petition = 1, KIND_Help = 2, KIND_ServerInfo = 3, KIND_Count = 4 };
    enum { DEFAULT_PORT = 7778, DEFAULT_TIMEOUT_MS = 5000 };

    Q5WordWrapperWnd();
    ~Q5WordWrapperWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    // The connection stays open: the layout may still send runs until the console ends.
    INT OnDestroy() override;                                         // 38
    INT OnPaint(ZCGDevice* Device) override;                          // 89

    // ---- ZConsoleWordWrapper ----
    // Sends the run to the server and puts the breaks of its reply into the page text.
    void WrapText(const TCHAR* Text, INT Width) override;

    // Connects to the server (numeric address or a name); 1 when connected.
    UBOOL ConnectServer(const TCHAR* Host, INT Port);
    // Sends one request and reads its reply. 0 without a connection; a send that fails shows
    // "Disconnect!!!!" on the message line; a reply that fails or does not fit is refused
    // with a log line. After a failed exchange the connection is closed (what comes next on
    // it could no longer be matched to a request).
    UBOOL SendAndReceive(const TArray<BYTE>& Request, FString& Reply);
    // The conversion run over the input folder (the generate button).
    void ConvertAll();
    // One file of the input folder (a plain name) into the page text, blanks collapsed; 0
    // when it cannot be read (the reason into Why).
    INT LoadHtmlFile(const TCHAR* Name, FString* Why = nullptr);
    void FixTags() { WordWrapFixTags(m_Page.Text); }
    // The page text into the output folder under Name; 0 when it cannot be written.
    INT SaveHtmlFile(const TCHAR* Name, FString* Why = nullptr);
    void ResetPosition() { m_Page.Reset(); }

    // The two folders, as the engine names them (relative to the game's System folder).
    static const TCHAR* InputFolder() { return TEXT("..\\INPUT_THAI_HTML"); }
    static const TCHAR* OutputFolder() { return TEXT("..\\OUTPUT_THAI_HTML"); }
    // The host path of Name inside Folder, into Out: 0 (with Why) for a name that is not a
    // plain file name, and for one whose file (or the link it is) leads out of the folder.
    // For writing the file may be new, but a link standing in its place must point inside.
    static UBOOL ResolveInFolder(const TCHAR* Folder, const TCHAR* Name, UBOOL bForWrite, std::string& Out,
                                 FString& Why);

    UBOOL IsConnected() const;
    const FWordWrapPage& GetPage() const { return m_Page; }
    FWordWrapPage& GetPage() { return m_Page; }
    ZCComboBox* GetKindList() const { return m_pKindList; }
    ZCButton* GetGenerateButton() const { return m_pGenerateBtn; }
    // The viewer the kind list selects (null when that window is not part of the interface).
    ZCHtmlViewer* GetSelectedViewer() const;

private:
    void ShowLine(const TCHAR* Text);
    void Disconnect(const TCHAR* Why);

    ZCComboBox* m_pKindList = nullptr;
    ZCButton* m_pGenerateBtn = nullptr;
    std::unique_ptr<FBlockingSocket> m_Socket;  // null when not connected
    FWordWrapPage m_Page;
};
