// The cool-down sweep of an icon and its shared frame textures.
#include "ZCoolTimeIcon.h"

#include <cmath>
#include <vector>

#include "ZWnd.h"

namespace {

// The shared frames. Plain vectors: the textures are engine objects owned by the engine
// side; the tables only point at them and are emptied when that side restarts.
std::vector<UTexture*>& SweepFrames() {
    static std::vector<UTexture*> Frames;
    return Frames;
}

std::vector<UTexture*>& EndFrames() {
    static std::vector<UTexture*> Frames;
    return Frames;
}

}  // namespace

void ZCCoolTimeIcon::LoadSharedFrames() {
    guard(ZCCoolTimeIcon::LoadSharedFrames);
    std::vector<UTexture*>& Sweep = SweepFrames();
    std::vector<UTexture*>& End = EndFrames();
    if (!Sweep.empty()) return;
    End.clear();
    UTexture* Last = nullptr;
    UBOOL bMissing = 0;
    for (INT i = 0; i < SWEEP_FRAMES; i++) {
        if (!bMissing) {
            UTexture* Tex = ZCObject::LoadTexture(*FString::Printf(TEXT("%s%d"), TEXT("Q5_SkillTime.Rotation_Type.cooltime"), i), 0);
            if (Tex) {
                Tex->TextureFlags |= TF_CoolTime;
                Last = Tex;
            } else {
                bMissing = 1;
            }
        }
        // After a miss the table repeats the last frame found (none found: it stays empty).
        if (Last) Sweep.push_back(Last);
    }
    for (INT i = 1; i <= END_FRAMES && !bMissing; i++) {
        UTexture* Tex = ZCObject::LoadTexture(*FString::Printf(TEXT("Q5_SkillTime.CooltimeEnd.CooltimeEnd00%d"), i), 0);
        if (!Tex) break;
        End.push_back(Tex);
    }
    unguard;
}

void ZCCoolTimeIcon::ReleaseSharedFrames() {
    SweepFrames().clear();
    EndFrames().clear();
}

INT ZCCoolTimeIcon::GetSweepFrameCount() { return (INT)SweepFrames().size(); }
INT ZCCoolTimeIcon::GetEndFrameCount() { return (INT)EndFrames().size(); }

UTexture* ZCCoolTimeIcon::GetSweepFrame(INT I) {
    return I >= 0 && I < (INT)SweepFrames().size() ? SweepFrames()[I] : nullptr;
}

UTexture* ZCCoolTimeIcon::GetEndFrame(INT I) {
    return I >= 0 && I < (INT)EndFrames().size() ? EndFrames()[I] : nullptr;
}

ZCCoolTimeIcon::ZCCoolTimeIcon() {
    guard(ZCCoolTimeIcon::ZCCoolTimeIcon);
    m_Flags &= ~(CTF_LOOP | CTF_FROZEN);
    m_FlashLength = 0.5;
    m_FullTime = m_Rest = 0.0;
    m_bSweeping = m_bFlashing = 0;
    m_bEndSignal = 0;
    if (SweepFrames().empty()) LoadSharedFrames();
    unguard;
}

void ZCCoolTimeIcon::StartCoolTime(DOUBLE Total, DOUBLE Remaining) {
    guard(ZCCoolTimeIcon::StartCoolTime);
    // The frame time divides the frame choice and the total divides the first frame: a sweep
    // of no time (or a time that is not a number) runs nothing.
    if (!(Total > 0.0) || !std::isfinite(Total)) {
        StopCoolTime();
        m_bFlashing = 0;
        return;
    }
    m_FullTime = Total;
    m_CurrentTime = 0.f;
    m_FirstFrame = 0;
    m_Length = Total;
    m_FrameTime = Total / SWEEP_FRAMES;
    m_bSweeping = 0;
    if (Remaining == 0.0 || !std::isfinite(Remaining)) Remaining = Total;
    // More left than the whole, or less than nothing, is held to the sweep.
    if (Remaining > Total) Remaining = Total;
    if (Remaining < 0.0) Remaining = 0.0;
    // The frame of the time already passed: (passed / frame time), worked out from the
    // whole so that 27 s of 36 s is frame 270 exactly.
    INT First = (INT)((Total - Remaining) * SWEEP_FRAMES / Total);
    if (First > SWEEP_FRAMES - 1) First = SWEEP_FRAMES - 1;
    if (First < 0) First = 0;
    m_FirstFrame = First;
    m_Length = Remaining;
    m_StartTime = appSecondsQPC();
    m_bSweeping = 1;
    m_bFlashing = 0;
    unguard;
}

void ZCCoolTimeIcon::StartCoolTime(const ZCCoolTimeIcon* Other) {
    guard(ZCCoolTimeIcon::StartCoolTime);
    if (!Other) return;
    m_Length = Other->m_Length;
    m_FrameTime = Other->m_FrameTime;
    m_StartTime = Other->m_StartTime;
    m_FlashLength = Other->m_FlashLength;
    m_FirstFrame = Other->m_FirstFrame;
    // The whole time too, so that the rest this copy keeps is that of the same sweep.
    m_FullTime = Other->m_FullTime;
    m_bSweeping = 1;
    m_bFlashing = 0;
    unguard;
}

void ZCCoolTimeIcon::EndCoolTime() {
    guard(ZCCoolTimeIcon::EndCoolTime);
    m_bSweeping = 0;
    StartFlash(m_FlashLength);
    m_Rest = 0.0;
    m_bFlashing = 1;
    m_FullTime = 0.0;
    unguard;
}

void ZCCoolTimeIcon::StartFlash(DOUBLE Seconds) {
    guard(ZCCoolTimeIcon::StartFlash);
    m_CurrentTime = 0.f;
    m_Length = Seconds;
    m_FrameTime = Seconds / END_FRAMES;
    m_Rest = 0.0;
    m_bSweeping = 0;
    m_FullTime = 0.0;
    m_bEndSignal = 1;
    m_StartTime = appSecondsQPC();
    unguard;
}

void ZCCoolTimeIcon::StopCoolTime() {
    m_bSweeping = 0;
    m_FullTime = 0.0;
    m_Rest = 0.0;
}

INT ZCCoolTimeIcon::ChooseFrame(INT First, INT Count, DOUBLE FrameTime, UBOOL bRest) {
    if (First < 0) First = 0;
    if (First >= Count) return -1;
    const UBOOL bLoop = (m_Flags & CTF_LOOP) != 0;
    const DOUBLE Now = m_CurrentTime;
    const INT Steps = Count - First;
    // Frame k (from First) runs from k x FrameTime for one frame time; the last frame also
    // takes every later time unless the time loops. Worked out directly rather than by
    // stepping through the frames.
    INT K = -1;
    if (FrameTime > 0.0 && Now >= 0.0) {
        // A time on a frame's edge belongs to that frame: the small allowance keeps a
        // quotient such as 3 / 0.1 (2.9999...) from falling into the frame before.
        const DOUBLE Q = std::floor(Now / FrameTime + 1e-6);
        if (Q < Steps) K = (INT)Q;
    }
    if (K < 0 && !bLoop) K = Steps - 1;
    if (bRest) {
        // The time of the whole cool-down beyond the start of the chosen frame.
        const DOUBLE S = (K < 0 ? Steps - 1 : K) * FrameTime;
        if (S < m_FullTime) m_Rest = m_FullTime - S;
    }
    return K < 0 ? -1 : First + K;
}

void ZCCoolTimeIcon::PreSetMaterial(DOUBLE T) {
    guard(ZCCoolTimeIcon::PreSetMaterial);
    if (m_Flags & CTF_FROZEN) return;
    m_CurrentTime = (FLOAT)T;
    if ((m_Flags & CTF_LOOP) && m_Length > 0.0 && m_CurrentTime > m_Length)
        m_CurrentTime = (FLOAT)std::fmod((DOUBLE)m_CurrentTime, m_Length);
    if (m_bSweeping) {
        const INT I = ChooseFrame(m_FirstFrame, SWEEP_FRAMES, m_FrameTime, 1);
        if (I >= 0 && !SweepFrames().empty()) m_pFrame = GetSweepFrame(I < GetSweepFrameCount() ? I : GetSweepFrameCount() - 1);
    } else if (m_bFlashing) {
        const INT I = ChooseFrame(0, END_FRAMES, m_FrameTime, 0);
        // Fewer end frames than drawn: the last one found stands for the missing ones.
        if (I >= 0 && !EndFrames().empty()) m_pFrame = GetEndFrame(I < GetEndFrameCount() ? I : GetEndFrameCount() - 1);
    }
    unguard;
}

UTexture* ZCCoolTimeIcon::UpdateCoolTime() {
    guard(ZCCoolTimeIcon::UpdateCoolTime);
    if (!m_bSweeping) return nullptr;
    const DOUBLE Now = appSecondsQPC();
    DOUBLE T = Now - m_StartTime;
    if (T < 0.0) T = 0.0;
    if (Now > m_StartTime + m_Length + m_FlashLength) {
        // Too late for the flash: the icon just stops (no end signal).
        StopCoolTime();
        return nullptr;
    }
    if (Now > m_StartTime + m_Length) {
        EndCoolTime();
        return nullptr;
    }
    PreSetMaterial(T);
    return m_pFrame;
    unguard;
}

UTexture* ZCCoolTimeIcon::GetCoolTimeTexture() {
    guard(ZCCoolTimeIcon::GetCoolTimeTexture);
    const DOUBLE Now = appSecondsQPC();
    DOUBLE T = Now - m_StartTime;
    if (T < 0.0) T = 0.0;
    if (Now <= m_StartTime + m_Length) {
        PreSetMaterial(T);
        return m_pFrame;
    }
    m_bFlashing = 0;
    return nullptr;
    unguard;
}
