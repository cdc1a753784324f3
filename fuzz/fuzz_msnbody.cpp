// Message bodies come from other users of the messenger service: the body splitter and parser
// take any payload, and a parsed message can be written back.
#include "MsnCommand.h"
#include "MsnUtil.h"

extern "C" int LLVMFuzzerTestOneInput(const BYTE* Data, size_t Size) {
    const FString Payload = Util::Utf8ToWide((const char*)Data, Size);
    TArray<FString> Lines;
    MsnMessage::SplitLines(Payload, Lines);
    MsnMessage Message;
    Message.Parse(Lines);
    Message.GetHeader(TEXT("From-Addr"));
    Message.GetHeader(TEXT("TypingUser"));
    for (INT Kind : {MsnMessage::KIND_Text, MsnMessage::KIND_Typing, MsnMessage::KIND_Invitation}) {
        Message.Kind = Kind;
        Message.Build();
    }
    MsnCommand Command;
    Command.Classify(Payload);
    Command.GetParamAddress(1);
    return 0;
}
