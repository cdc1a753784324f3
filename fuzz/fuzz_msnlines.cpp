// The messenger's line and payload reader takes whatever the service's servers send, in
// whatever pieces the network cuts it into: the notification connection's handlers (lists,
// presence, groups, challenges, e-mail notices) run on every whole line. The first four bytes
// seed where the rest is cut.
#include "Msn.h"
#include "NotificationProcess.h"

namespace {

// Invitations to conversations would connect to the address they name: not from a fuzzer.
class FFuzzNotification : public NotificationProcess {
public:
    using NotificationProcess::NotificationProcess;
    void HandleAsyncCommand(MsnCommand& Command) override {
        if (!Command.Word.ExactEquals(TEXT("RNG"))) NotificationProcess::HandleAsyncCommand(Command);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const BYTE* Data, size_t Size) {
    if (Size < 4) return 0;
    static Msn* Owner = [] {
        appSetLogEcho(0);
        return new Msn(nullptr);
    }();
    DWORD Seed = Data[0] | (Data[1] << 8) | (Data[2] << 16) | ((DWORD)Data[3] << 24);
    Data += 4;
    Size -= 4;
    {
        FFuzzNotification Connection(Owner, TEXT("127.0.0.1"), 1);
        size_t At = 0;
        while (At < Size) {
            Seed = Seed * 1103515245u + 12345u;
            const size_t Piece = 1 + (Seed >> 16) % 64;
            const size_t Take = Piece < Size - At ? Piece : Size - At;
            Connection.OnBytesReceived((const char*)Data + At, Take);
            At += Take;
        }
    }
    Owner->GetFriendLists()->ClearAll();
    return 0;
}
