// ZCChatCapture: the chat log file (see ZChatCapture.h).
#include "ZChatCapture.h"

#include "EngineGlobals.h"
#include "UnTime.h"

namespace {

// The file manager's writer flags for the log: the engine's unbuffered writer, and always a
// new file, so that no capture ever replaces another file or writes through a link.
constexpr DWORD ChatCaptureWriteFlags = FILEWRITE_Unbuffered | FILEWRITE_NoReplaceExisting;
// A capture started in a minute that already has one takes the name with "_2", "_3", ...
// before ".log"; this many names are tried.
constexpr INT ChatCaptureMaxNames = 100;

void ChatCaptureWriteUnits(FArchive& Ar, const TCHAR* Text, INT Count) {
    for (INT i = 0; i < Count; i++) {
        WORD Unit = (WORD)Text[i];
        Ar << Unit;  // little-endian, two bytes each
    }
}

}  // namespace

ZCChatCapture::ZCChatCapture(FNoticeSink Notices) : m_Notices(std::move(Notices)) {}

ZCChatCapture::~ZCChatCapture() {
    if (m_Writer) m_Writer->Close();
}

void ZCChatCapture::Notice(const FString& Text) const {
    if (m_Notices) m_Notices(Text);
}

void ZCChatCapture::ProcessEvent() {
    if (GQ5TextCapture == TEXTCAPTURE_StartAsked) OpenTextCapture();
    else if (GQ5TextCapture == TEXTCAPTURE_StopAsked) CloseTextCapture();
}

void ZCChatCapture::OpenTextCapture() {
    guard(ZCChatCapture::OpenTextCapture);
    if (GQ5TextCapture != TEXTCAPTURE_StartAsked) return;
    INT Year, Month, DayOfWeek, Day, Hour, Minute, Second, MSec;
    appSystemTime(Year, Month, DayOfWeek, Day, Hour, Minute, Second, MSec);
    const FString Stem = FString::Printf(TEXT("Q5_%02d_%02d_%02d_%02d"), Month, Day, Hour, Minute);
    if (m_Writer) m_Writer->Close();
    m_Writer.reset();
    // The first free name of the minute. A name taken by a file or a link (an earlier capture,
    // or anything placed there) is passed over; a folder in the way is a failure.
    for (INT N = 1; N <= ChatCaptureMaxNames && !m_Writer; N++) {
        m_FileName = N == 1 ? Stem + TEXT(".log") : FString::Printf(TEXT("%s_%d.log"), *Stem, N);
        if (GFileManager->DirectoryExists(*m_FileName)) break;
        m_Writer.reset(GFileManager->CreateFileWriter(*m_FileName, ChatCaptureWriteFlags, GNull));
    }
    if (!m_Writer) {
        m_FileName = Stem + TEXT(".log");
        // Without a file nothing could be captured: say so and stay idle rather than show a
        // capture that writes nothing.
        Notice(FString::Printf(TEXT("[ Text Capture Failed ][ FileName : %s ]"), *m_FileName));
        GQ5TextCapture = TEXTCAPTURE_Idle;
        return;
    }
    const TCHAR Mark = 0xFEFF;
    ChatCaptureWriteUnits(*m_Writer, &Mark, 1);
    CaptureString(*FString::Printf(TEXT("[ Q5 Text Capture] [ %02d/%02d %02d:%02d:%02d ]"), Month, Day, Hour, Minute,
                                   Second));
    Notice(FString::Printf(TEXT("[ Text Capture Start ][ FileName : %s ]"), *m_FileName));
    GQ5TextCapture = TEXTCAPTURE_Running;
    unguard;
}

void ZCChatCapture::CloseTextCapture() {
    guard(ZCChatCapture::CloseTextCapture);
    if (GQ5TextCapture != TEXTCAPTURE_StopAsked) return;
    if (m_Writer) {
        m_Writer->Close();
        m_Writer.reset();
    }
    Notice(FString(TEXT("=====[ Text Capture End ]=====")));
    GQ5TextCapture = TEXTCAPTURE_Idle;
    unguard;
}

void ZCChatCapture::CaptureString(const TCHAR* Text) {
    if (!m_Writer || !Text) return;
    ChatCaptureWriteUnits(*m_Writer, Text, appStrlen(Text));
    static const TCHAR LineEnd[2] = {0x000D, 0x000A};
    ChatCaptureWriteUnits(*m_Writer, LineEnd, 2);
}

void ZCChatCapture::CaptureString(const TCHAR* Text, INT ChatType, INT Kind, const FLineFilter& Filter) {
    if (GQ5TextCapture != TEXTCAPTURE_Running) return;
    if (Filter && !Filter(ChatType, Kind)) return;
    CaptureString(Text);
}
