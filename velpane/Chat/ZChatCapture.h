// ZCChatCapture: writes the chat to a log file while the engine asks for it. The engine sets
// GQ5TextCapture to 1 to start and to 3 to stop; the chat window's frame tick (ProcessEvent)
// opens or closes the file and answers with 2 (running) or 0 (idle).
//
// The file is "Q5_<month>_<day>_<hour>_<minute>.log" in the working folder, always a new
// file: a later capture in the same minute takes "Q5_..._2.log", "_3" and so on, and a link
// in a name's place is passed over like any file, never written through. UTF-16
// little-endian: the byte-order mark FF FE, a header line with the start time, then one line
// per captured chat line; every line ends with CR LF. The chat window captures each line it
// receives that its current tab shows (the filter it passes decides); notices about the
// capture go to the chat, never into the file.
//
//   GQ5TextCapture | ProcessEvent
//   0 idle         | nothing
//   1 start asked  | file made: header written, start notice, 2
//                  | file not made: failure notice, back to 0 (nothing is captured)
//   2 running      | nothing (lines are appended as they arrive)
//   3 stop asked   | file closed, end notice, 0
#pragma once

#include <functional>
#include <memory>

#include "Core.h"

enum ETextCaptureState {
    TEXTCAPTURE_Idle = 0,
    TEXTCAPTURE_StartAsked = 1,
    TEXTCAPTURE_Running = 2,
    TEXTCAPTURE_StopAsked = 3,
};

// The colour, user data and indent of the capture notices in the chat.
constexpr DWORD TEXTCAPTURE_NoticeColor = 0xFFDCDCDC;
constexpr INT TEXTCAPTURE_NoticeUserData = -1;
constexpr INT TEXTCAPTURE_NoticeIndent = 12;

class ZCChatCapture {
public:
    // Adds a notice line to the current tab's list.
    using FNoticeSink = std::function<void(const FString& Text)>;
    // 1 when the current tab's list shows a line of (chat type, kind).
    using FLineFilter = std::function<INT(INT ChatType, INT Kind)>;

    explicit ZCChatCapture(FNoticeSink Notices);
    ~ZCChatCapture();

    // Once a frame: state 1 opens, state 3 closes, any other state does nothing.
    void ProcessEvent();
    // Act only in states 1 and 3 respectively.
    void OpenTextCapture();
    void CloseTextCapture();
    // Appends one line (its UTF-16 code units, then CR LF) when a file is open.
    void CaptureString(const TCHAR* Text);
    // While running: appends the line when the filter says the current tab shows it. The
    // filter is asked at each line, so the tab current at that moment decides.
    void CaptureString(const TCHAR* Text, INT ChatType, INT Kind, const FLineFilter& Filter);

    UBOOL IsFileOpen() const { return m_Writer != nullptr; }
    // The name of the file opened last ("" before the first).
    const FString& GetFileName() const { return m_FileName; }

private:
    void Notice(const FString& Text) const;

    FNoticeSink m_Notices;
    std::unique_ptr<FArchive> m_Writer;
    FString m_FileName;
};
