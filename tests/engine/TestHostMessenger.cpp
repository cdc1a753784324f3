// velpane-host and the messenger: with the sample content it starts the simulated messenger
// service on 127.0.0.1, signs in when the game starts, logs each step without secrets and
// stops the service at the end.
#include "HostRunSupport.h"

namespace {

class HostMessenger : public FHostRunTest {
protected:
    void SetUp() override {
        FHostRunTest::SetUp();
        SetUpHost("ingame.scenario");
    }
};

}  // namespace

TEST_F(HostMessenger, SignsInWhenTheGameStartsAndLogsTheSteps) {
    const FHostRun R = RunHost("--frames 90 --scenario '" + Scenario + "'");
    const std::string& Out = R.Output;
    ASSERT_EQ(R.ExitCode, 0) << Out;
    const char* Steps[] = {
        "Host: messenger service on 127.0.0.1",
        "Messenger (host): signing in as traveller@messenger.velpane-sample.invalid",
        "Messenger: the dispatch server sends the sign-in on to 127.0.0.1:",
        "Messenger: secure sign-in: ticket received",
        "Messenger (host): signed in as traveller@messenger.velpane-sample.invalid",
        "Messenger (host): online as NLN with 3 contacts in 2 groups",
        "Messenger (host): Bob the Smith is BSY",
        "Host: messenger service stopped",
    };
    size_t At = 0;
    for (const char* Step : Steps) {
        const size_t Found = Out.find(Step, At);
        ASSERT_NE(Found, std::string::npos) << "in order: " << Step << "\n" << Out;
        At = Found;
    }
    for (const char* Secret : {"pwd=", "from-PP", "Authorization", "t=", "QRY"})
        EXPECT_EQ(Out.find(Secret), std::string::npos) << Secret;
}
