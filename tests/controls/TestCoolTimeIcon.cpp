// The cool-time icon against the test clock: the shared frame tables, where a sweep starts
// for a cool-down already partly passed, the sweep, the end flash and the late stop, the
// loop and frozen bits, copying a running sweep, and a slot holder's drawing protocol.
#include <filesystem>

#include "FrameworkTest.h"
#include "UnTex.h"
#include "ZCoolTimeIcon.h"

namespace {

class CoolTimeIconTest : public FFrameworkTest {
protected:
    void SetUp() override {
        FFrameworkTest::SetUp();
        appSetTestClock(100.0, nullptr);
    }
    void TearDown() override {
        appUseRealClock();
        FFrameworkTest::TearDown();
    }
    static void At(DOUBLE Seconds) { appSetTestClock(Seconds, nullptr); }
    // Drops a texture an earlier test may have loaded, so that its file is looked up again.
    static void ForgetTexture(const TCHAR* Name) {
        if (UObject* T = UObject::StaticFindObject(UTexture::StaticClass(), ANY_PACKAGE, Name)) T->ConditionalDestroy();
        UObject::CollectGarbage();
        ASSERT_EQ(UObject::StaticFindObject(UTexture::StaticClass(), ANY_PACKAGE, Name), nullptr);
    }
    // The sweep frame index a texture is in the table (-1 when it is none of them).
    static INT SweepIndex(UTexture* Tex) {
        for (INT i = 0; i < ZCCoolTimeIcon::SWEEP_FRAMES; i++)
            if (Tex && ZCCoolTimeIcon::GetSweepFrame(i) == Tex) return i;
        return -1;
    }
    static INT EndIndex(UTexture* Tex) {
        for (INT i = 0; i < ZCCoolTimeIcon::GetEndFrameCount(); i++)
            if (Tex && ZCCoolTimeIcon::GetEndFrame(i) == Tex) return i;
        return -1;
    }
};

TEST_F(CoolTimeIconTest, FirstIconLoadsTheSharedFramesInOrder) {
    ASSERT_EQ(ZCCoolTimeIcon::GetSweepFrameCount(), 0);
    ZCCoolTimeIcon Icon;
    ASSERT_EQ(ZCCoolTimeIcon::GetSweepFrameCount(), 360);
    ASSERT_EQ(ZCCoolTimeIcon::GetEndFrameCount(), 9);
    for (INT i : {0, 1, 270, 359}) {
        UTexture* T = ZCCoolTimeIcon::GetSweepFrame(i);
        ASSERT_NE(T, nullptr);
        EXPECT_EQ(FString(T->GetName()), FString::Printf(TEXT("cooltime%d"), i));
        EXPECT_TRUE(T->TextureFlags & TF_CoolTime);
        EXPECT_TRUE(T->HasAnyFlags(RF_Native));
    }
    EXPECT_EQ(FString(ZCCoolTimeIcon::GetEndFrame(8)->GetName()), FString(TEXT("CooltimeEnd009")));
    EXPECT_FALSE(ZCCoolTimeIcon::GetEndFrame(0)->TextureFlags & TF_CoolTime);
    // A second icon shares them.
    UTexture* First = ZCCoolTimeIcon::GetSweepFrame(0);
    ZCCoolTimeIcon Other;
    EXPECT_EQ(ZCCoolTimeIcon::GetSweepFrame(0), First);
    EXPECT_EQ(ZCCoolTimeIcon::GetSweepFrame(360), nullptr);
    EXPECT_EQ(ZCCoolTimeIcon::GetEndFrame(-1), nullptr);
}

TEST_F(CoolTimeIconTest, AMissingSweepFrameRepeatsTheLastOneAndStopsTheLookUps) {
    namespace fs = std::filesystem;
    std::error_code Ec;
    fs::remove(fs::path(GameDir()) / "Textures/Q5_SkillTime/Rotation_Type/cooltime100.png", Ec);
    ASSERT_FALSE(Ec);
    ForgetTexture(TEXT("Q5_SkillTime.Rotation_Type.cooltime100"));
    ZCCoolTimeIcon Icon;
    ASSERT_EQ(ZCCoolTimeIcon::GetSweepFrameCount(), 360);
    EXPECT_EQ(FString(ZCCoolTimeIcon::GetSweepFrame(99)->GetName()), FString(TEXT("cooltime99")));
    EXPECT_EQ(ZCCoolTimeIcon::GetSweepFrame(100), ZCCoolTimeIcon::GetSweepFrame(99));
    EXPECT_EQ(ZCCoolTimeIcon::GetSweepFrame(359), ZCCoolTimeIcon::GetSweepFrame(99));
    EXPECT_EQ(ZCCoolTimeIcon::GetEndFrameCount(), 0);

    // With no frames at all the icon runs and shows nothing.
    ZCCoolTimeIcon::ReleaseSharedFrames();
    fs::remove(fs::path(GameDir()) / "Textures/Q5_SkillTime/Rotation_Type/cooltime0.png", Ec);
    ForgetTexture(TEXT("Q5_SkillTime.Rotation_Type.cooltime0"));
    ZCCoolTimeIcon Bare;
    EXPECT_EQ(ZCCoolTimeIcon::GetSweepFrameCount(), 0);
    Bare.StartCoolTime(10.0, 0.0);
    EXPECT_EQ(Bare.UpdateCoolTime(), nullptr);
    EXPECT_EQ(Bare.IsSweeping(), 1);
}

TEST_F(CoolTimeIconTest, StartCoolTimeBeginsAtTheFrameOfTheTimeAlreadyPassed) {
    struct Case {
        DOUBLE Total, Remaining;
        INT bSweeping, FirstFrame;
        DOUBLE Length;
    } Cases[] = {
        {36.0, 9.0, 1, 270, 9.0},
        {36.0, 0.0, 1, 0, 36.0},   // nothing passed: 0 means all of it
        {36.0, 36.0, 1, 0, 36.0},
        {10.0, 2.5, 1, 270, 2.5},
        {3.0, 1.0, 1, 240, 1.0},
        {36.0, 40.0, 1, 0, 36.0},  // more left than the whole is held to the whole
        {36.0, -5.0, 1, 359, 0.0}, // less than nothing: the last frame, nothing left
        {0.0, 5.0, 0, 0, 0.0},     // no cool-down: nothing runs (no division by zero)
        {-4.0, 0.0, 0, 0, 0.0},
    };
    for (const Case& C : Cases) {
        ZCCoolTimeIcon Icon;
        Icon.StartCoolTime(C.Total, C.Remaining);
        SCOPED_TRACE(std::to_string(C.Total) + " / " + std::to_string(C.Remaining));
        EXPECT_EQ(Icon.IsSweeping(), C.bSweeping);
        EXPECT_EQ(Icon.IsCoolTimeEnd(), C.bSweeping ? 0 : 1);
        if (!C.bSweeping) continue;
        EXPECT_EQ(Icon.GetFirstFrame(), C.FirstFrame);
        EXPECT_DOUBLE_EQ(Icon.GetLength(), C.Length);
        EXPECT_DOUBLE_EQ(Icon.GetFrameTime(), C.Total / 360.0);
        EXPECT_DOUBLE_EQ(Icon.GetStartTime(), 100.0);
        EXPECT_EQ(Icon.IsFlashing(), 0);
    }
}

TEST_F(CoolTimeIconTest, SweepRunsItsFramesThenFlashesAndGoesIdle) {
    ZCCoolTimeIcon Icon;
    Icon.StartCoolTime(36.0, 9.0);
    struct Step {
        DOUBLE At;
        INT Frame;  // sweep index, -1 for null
    } Steps[] = {{100.0, 270}, {100.05, 270}, {100.1, 271}, {104.5, 315}, {108.95, 359}, {109.0, 359}};
    for (const Step& S : Steps) {
        At(S.At);
        EXPECT_EQ(SweepIndex(Icon.UpdateCoolTime()), S.Frame) << "at " << S.At;
    }
    EXPECT_NEAR(Icon.GetRest(), 36.0 - 8.9, 1e-6);  // the whole time beyond the frame's start

    // 0.2 s after the end: the flash starts (its own clock) and this update shows nothing.
    At(109.2);
    EXPECT_EQ(Icon.UpdateCoolTime(), nullptr);
    EXPECT_EQ(Icon.IsSweeping(), 0);
    EXPECT_EQ(Icon.IsFlashing(), 1);
    EXPECT_EQ(Icon.GetEndSignal(), 1);
    EXPECT_DOUBLE_EQ(Icon.GetFullTime(), 0.0);
    // The holder then asks for end frames for 0.5 s.
    struct Flash {
        DOUBLE At;
        INT Frame;
    } Flashes[] = {{109.2, 0}, {109.3, 1}, {109.5, 5}, {109.69, 8}};
    for (const Flash& F : Flashes) {
        At(F.At);
        EXPECT_EQ(EndIndex(Icon.GetCoolTimeTexture()), F.Frame) << "at " << F.At;
        EXPECT_EQ(Icon.IsFlashing(), 1);
    }
    At(109.71);
    EXPECT_EQ(Icon.GetCoolTimeTexture(), nullptr);
    EXPECT_EQ(Icon.IsFlashing(), 0);
    // Idle: updates change nothing.
    EXPECT_EQ(Icon.UpdateCoolTime(), nullptr);
    EXPECT_EQ(Icon.IsFlashing(), 0);
}

TEST_F(CoolTimeIconTest, UpdateLongAfterTheEndStopsWithoutAFlash) {
    ZCCoolTimeIcon Icon;
    Icon.StartCoolTime(10.0, 0.0);
    At(110.6);
    EXPECT_EQ(Icon.UpdateCoolTime(), nullptr);
    EXPECT_EQ(Icon.IsSweeping(), 0);
    EXPECT_EQ(Icon.IsFlashing(), 0);
    EXPECT_EQ(Icon.GetEndSignal(), 0);
    EXPECT_EQ(Icon.IsCoolTimeEnd(), 1);
}

TEST_F(CoolTimeIconTest, FrameChoiceWithTheLoopAndFrozenBits) {
    struct Case {
        DWORD Flags;
        DOUBLE T;
        INT Frame;  // -1: the frame stays as it was (null here)
    } Cases[] = {
        {0, 5.0, 180},
        {0, 0.0, 0},
        {0, 25.0, 359},                        // past the end: the last frame
        {ZCCoolTimeIcon::CTF_LOOP, 25.0, 180},  // wraps: the frame for 5
        {ZCCoolTimeIcon::CTF_LOOP, 10.0, -1},   // not above the length, past every frame
        {ZCCoolTimeIcon::CTF_FROZEN, 5.0, -1},
        {ZCCoolTimeIcon::CTF_LOOP | ZCCoolTimeIcon::CTF_FROZEN, 25.0, -1},
    };
    for (const Case& C : Cases) {
        ZCCoolTimeIcon Icon;
        Icon.StartCoolTime(10.0, 0.0);
        Icon.SetFlags(C.Flags);
        Icon.PreSetMaterial(C.T);
        EXPECT_EQ(SweepIndex(Icon.GetFrame()), C.Frame) << "flags " << C.Flags << " t " << C.T;
    }
}

TEST_F(CoolTimeIconTest, CopyRunsTheSameSweep) {
    ZCCoolTimeIcon Source;
    Source.StartCoolTime(36.0, 9.0);
    At(102.0);
    ZCCoolTimeIcon Copy;
    Copy.StartCoolTime(nullptr);
    EXPECT_EQ(Copy.IsSweeping(), 0);
    Copy.StartCoolTime(&Source);
    EXPECT_EQ(Copy.IsSweeping(), 1);
    EXPECT_DOUBLE_EQ(Copy.GetStartTime(), 100.0);
    At(105.0);
    EXPECT_EQ(SweepIndex(Copy.UpdateCoolTime()), 320);
    EXPECT_EQ(Copy.UpdateCoolTime(), Source.UpdateCoolTime());
    EXPECT_NEAR(Copy.GetRest(), Source.GetRest(), 1e-9);
}

TEST_F(CoolTimeIconTest, SlotHolderDrawsTheSweepThenTheFlashAndPlaysTheEndSoundOnce) {
    // What a hot-bar slot does each time it paints.
    ZCCoolTimeIcon Icon;
    INT Sounds = 0;
    auto Paint = [&]() -> UTexture* {
        if (Icon.IsFlashing()) {
            UTexture* Frame = Icon.GetCoolTimeTexture();
            if (Icon.GetEndSignal()) {
                Sounds++;
                Icon.ClearEndSignal();
            }
            return Frame;
        }
        if (Icon.IsSweeping()) return Icon.UpdateCoolTime();
        return nullptr;
    };
    Icon.StartCoolTime(2.0, 0.0);
    std::vector<std::string> Seen;
    for (DOUBLE T = 100.0; T < 103.0; T += 0.25) {
        At(T);
        UTexture* F = Paint();
        Seen.push_back(F ? (SweepIndex(F) >= 0 ? "s" : "e") : "-");
    }
    // The sweep up to its end (2 s), the update that starts the flash, the 0.5 s flash.
    std::string Line;
    for (const std::string& S : Seen) Line += S;
    EXPECT_EQ(Line, "sssssssss" "-" "ee");
    EXPECT_EQ(Sounds, 1);
}

}  // namespace
