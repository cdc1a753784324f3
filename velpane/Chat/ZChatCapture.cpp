// ZCChatCapture: the chat log file (see ZChatCapture.h).
#include "ZChatCapture.h"

#include "EngineGlobals.h"
#include "UnTime.h"

namespace {

// The file manager's writer flags for the log (the engine's unbuffered writer).
constexpr DWORD ChatCaptureWriteFlags = FILEWRITE_Unbuffered;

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
    m_FileName = FString::Printf(TEXT("Q5_%02d_%02d_%02d_%02d.log"), Month, Day, Hour, Minute);
    if (m_Writer) m_Writer->Close();
    m_Writer.reset(GFileManager->CreateFileWriter(*m_FileName, ChatCaptureWriteFlags, GNull));
    if (!m_Writer) {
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
