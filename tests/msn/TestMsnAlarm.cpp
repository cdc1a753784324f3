// The messenger's alarm sounds go through the console window, and only while the sound
// option is on.
#include "Msn.h"
#include "TestConsoleSupport.h"
#include "UnClient.h"

namespace {

class MsnAlarmTest : public FConsoleTest {
protected:
    // Keeps only calls beginning with "PlaySound", each followed by a blank, so the expected
    // strings end in one.
    std::string Played() {
        std::string S;
        for (const FString& C : Engine->Client->Calls)
            if (C.InStr(TEXT("PlaySound")) == 0) S += ToUtf8(C) + " ";
        return S;
    }
};

}  // namespace

TEST_F(MsnAlarmTest, EachKindPlaysItsSoundWhileTheOptionIsOn) {
    Msn Client(nullptr);
    // Kinds 0 to 2 each have a sound; 3 and -1 play nothing even with the option on.
    const std::pair<INT, const char*> Kinds[] = {{0, "PlaySound(MessengerSound.online) "},
                                                 {1, "PlaySound(MessengerSound.type) "},
                                                 {2, "PlaySound(MessengerSound.newemail) "},
                                                 {3, ""},
                                                 {-1, ""}};
    // Saved so the global option is put back after the loop, whatever the expectations found.
    const INT Saved = GMsnSoundAlarm;
    for (const auto& [Kind, Sound] : Kinds) {
        // Emptied before each call, so each check sees only the sound of that one call.
        Engine->Client->Calls.Empty();
        GMsnSoundAlarm = 1;
        Client.PlayAlarmSound(Kind);
        EXPECT_EQ(Played(), Sound) << Kind;
        Engine->Client->Calls.Empty();
        GMsnSoundAlarm = 0;
        Client.PlayAlarmSound(Kind);
        EXPECT_EQ(Played(), "") << Kind << " with the sound option off";
    }
    GMsnSoundAlarm = Saved;
}
