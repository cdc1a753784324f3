// ZCCoolTimeIcon: the cool-down sweep drawn over an icon. A sweep runs 360 clock-hand
// frames over the cool-down time, then a short flash of the end frames. The frame textures
// ("Q5_SkillTime.Rotation_Type.cooltime0" .. 359 and "Q5_SkillTime.CooltimeEnd.CooltimeEnd001"
// .. 009) are shared by every icon and loaded by the first one made.
//
// A plain member object (no engine class). Whoever holds one calls, each time it paints:
// while flashing, GetCoolTimeTexture (and, when the end signal is set, plays the end sound
// once and clears the signal); while sweeping, UpdateCoolTime. Both take the time from
// appSecondsQPC, so tests drive them with the test clock.
#pragma once

#include "Velpane.h"

class UTexture;

class ZCCoolTimeIcon {
public:
    static constexpr INT SWEEP_FRAMES = 360;
    static constexpr INT END_FRAMES = 9;
    // Bits of the flag word.
    enum {
        CTF_LOOP = 0x1,    // times beyond the length wrap around
        CTF_FROZEN = 0x2,  // frame choices change nothing
    };

    // Flags cleared, flash length 0.5 s, idle; loads the shared frames when they are not
    // loaded yet.
    ZCCoolTimeIcon();

    // The duration of one frame.
    void SetTime(DOUBLE Seconds) { m_FrameTime = Seconds; }
    // Starts a sweep of Total seconds of which Remaining are left (0: all of it). The sweep
    // starts at the frame of the time already passed and runs Remaining seconds. A total
    // that is not positive starts nothing (the icon stops).
    void StartCoolTime(DOUBLE Total, DOUBLE Remaining);
    // Runs the same sweep as Other (its timing, start and first frame); nothing for null.
    void StartCoolTime(const ZCCoolTimeIcon* Other);
    // Ends the sweep and starts the end flash.
    void EndCoolTime();
    // Starts the end flash of Seconds and sets the end signal.
    void StartFlash(DOUBLE Seconds);
    // Idle: not sweeping, no time left.
    void StopCoolTime();
    // 1 when no sweep runs.
    INT IsCoolTimeEnd() const { return m_bSweeping ? 0 : 1; }
    // Chooses the frame for T seconds since the start (nothing while frozen).
    void PreSetMaterial(DOUBLE T);
    // The frame update while sweeping: the frame of now, or null once the sweep is over
    // (within the flash length after its end the flash starts; later the icon just stops).
    // Null and no change while no sweep runs.
    UTexture* UpdateCoolTime();
    // The frame update while flashing: the end frame of now, or null (flashing cleared)
    // once the flash is over.
    UTexture* GetCoolTimeTexture();

    // ---- State ----
    UTexture* GetFrame() const { return m_pFrame; }
    DWORD GetFlags() const { return m_Flags; }
    void SetFlags(DWORD Flags) { m_Flags = Flags; }
    INT IsSweeping() const { return m_bSweeping; }
    INT IsFlashing() const { return m_bFlashing; }
    INT GetEndSignal() const { return m_bEndSignal; }
    void ClearEndSignal() { m_bEndSignal = 0; }
    INT GetFirstFrame() const { return m_FirstFrame; }
    DOUBLE GetLength() const { return m_Length; }
    DOUBLE GetStartTime() const { return m_StartTime; }
    DOUBLE GetFrameTime() const { return m_FrameTime; }
    DOUBLE GetFullTime() const { return m_FullTime; }
    DOUBLE GetRest() const { return m_Rest; }
    FLOAT GetCurrentTime() const { return m_CurrentTime; }

    // ---- The shared frames ----
    // Loads them when the sweep table is empty: the sweep names in order, then the end
    // names; after the first name that cannot be loaded no further name is looked up (the
    // rest of the sweep table repeats the last sweep frame found).
    static void LoadSharedFrames();
    // Forgets them (their textures belong to the engine side; a restart of it makes them
    // stale). The framework's reset of its process-wide state calls it.
    static void ReleaseSharedFrames();
    static INT GetSweepFrameCount();
    static INT GetEndFrameCount();
    // The shared frame I, null outside the table.
    static UTexture* GetSweepFrame(INT I);
    static UTexture* GetEndFrame(INT I);

private:
    // The index of the frame for the current time among Count frames of FrameTime each,
    // starting at First; -1 when none matches (the frame stays).
    INT ChooseFrame(INT First, INT Count, DOUBLE FrameTime, UBOOL bRest);

    // Fields, in the icon record's order.
    UTexture* m_pFrame = nullptr;
    DWORD m_Flags = 0;
    FLOAT m_CurrentTime = 0.f;
    DOUBLE m_Length = 0.0;
    DOUBLE m_StartTime = 0.0;
    DOUBLE m_FlashLength = 0.5;
    INT m_FirstFrame = 0;
    INT m_bSweeping = 0;
    INT m_bFlashing = 0;
    INT m_bEndSignal = 0;
    DOUBLE m_FullTime = 0.0;
    DOUBLE m_Rest = 0.0;
    DOUBLE m_FrameTime = 0.0;
};
