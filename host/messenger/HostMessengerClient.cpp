// velpane-host's messenger client (libvelpane-messenger-client.so): until the messenger's
// windows exist, the host signs in with the module's client object itself and writes each
// step the client tells to the log. Nothing secret is logged: no password, ticket or
// challenge answer passes through here. Loaded with dlopen beside the module, like the demo
// plugin; the socket notifications reach the client through the console window.
#include <memory>

#include "Core.h"
#include "Msn.h"
#include "MsnFriend.h"
#include "SwitchboardSession.h"

namespace {

class FHostMessengerLog : public MsnWndCallbacks {
public:
    Msn* Client = nullptr;
    UBOOL bTreeBuilt = 0;
    void NotifyError(const FString& Code) override { GLog->Logf(TEXT("Messenger (host): error %s"), *Code); }
    void NotifyLogin(const MsnFriend& Me) override {
        GLog->Logf(TEXT("Messenger (host): signed in as %s"), *Me.Account);
    }
    void NotifyChangeMyName(const MsnFriend& Me) override {}
    UBOOL IsFriendTreeEmpty() override { return !bTreeBuilt; }
    void RefreshFriendTree() override {
        bTreeBuilt = 1;
        MsnFriendLists* L = Client->GetFriendLists();
        GLog->Logf(TEXT("Messenger (host): online as %s with %d contacts in %d groups"), *Client->GetCurrentStatus(),
                   L->GetFL()->Num(), L->GetGroupList()->Num());
        for (INT i = 0; i < L->GetFL()->Num(); i++) {
            MsnFriend* F = L->GetFL()->GetFriend(i);
            GLog->Logf(TEXT("Messenger (host):   %s (%s)"), *F->GetDisplayName(), *F->Status);
        }
    }
    void NotifyAddFriend(const MsnFriend& F) override {}
    void NotifyRemoveFriend(const FString&) override {}
    void NotifyAddGroup(const MsnGroup&) override {}
    void NotifyFriendOnline(const MsnFriend& F) override { LogPresence(F); }
    void NotifyFriendOffline(const MsnFriend& F) override { LogPresence(F); }
    void NotifyFriendStatus(const MsnFriend& F) override { LogPresence(F); }
    void NotifyAddedByUser(const MsnFriend& F) override {
        GLog->Logf(TEXT("Messenger (host): %s added this account to their contacts"), *F.Account);
    }
    void NotifyNewMail(const FString& From) override { GLog->Logf(TEXT("Messenger (host): new e-mail from %s"), *From); }
    void NotifySessionStart(SwitchboardSession* S) override {}
    void NotifyJoin(SwitchboardSession*, const MsnFriend&) override {}
    void NotifyLeave(SwitchboardSession*, const MsnFriend&) override {}
    void NotifyMessage(SwitchboardSession*, const MsnFriend&, const MsnMessage&) override {}
    void NotifyTyping(SwitchboardSession*, const MsnFriend&) override {}
    void NotifyInvitation(SwitchboardSession*, const MsnFriend&, const MsnMessage&) override {}
    void NotifySessionEnd(SwitchboardSession*) override {}
    void NotifyLogout(const FString& Reason) override {
        bTreeBuilt = 0;
        GLog->Logf(TEXT("Messenger (host): signed out%s%s"), Reason.IsEmpty() ? TEXT("") : TEXT(": "), *Reason);
    }

private:
    void LogPresence(const MsnFriend& F) {
        MsnFriend Copy = F;
        GLog->Logf(TEXT("Messenger (host): %s is %s"), *Copy.GetDisplayName(), *F.Status);
    }
};

FHostMessengerLog GLogSink;
std::unique_ptr<Msn> GClient;

}  // namespace

// Signs in with the account (the settings of section Messenger name the service). 1 when the
// sign-in started.
extern "C" DLL_EXPORT int VelpaneMessengerSignIn(const char* Account, const char* Password) {
    if (!Account || !Password) return 0;
    if (!GClient) {
        GClient = std::make_unique<Msn>(&GLogSink);
        GLogSink.Client = GClient.get();
    }
    GLog->Logf(TEXT("Messenger (host): signing in as %s"), *appFromUTF8(Account));
    GClient->Login(appFromUTF8(Account), appFromUTF8(Password));
    return 1;
}

// Whether the client is signed in.
extern "C" DLL_EXPORT int VelpaneMessengerIsSignedIn() { return GClient && GClient->IsSignedIn(); }

// Signs out and lets the client go (its connections close with it).
extern "C" DLL_EXPORT void VelpaneMessengerStop() {
    if (!GClient) return;
    GClient.reset();
    GLogSink.Client = nullptr;
    GLog->Log(TEXT("Messenger (host): client closed"));
}
