// ZCOptionManager: the player's option file Option.ini, read and written through the
// engine's configuration cache (GConfig, file "Option.ini"), and the engine settings that
// mirror the options the interface knows.
//
// Setting an option applies it to the running engine when its section and key are in the
// apply table of its type (ZOptionManager.cpp; section and key compared without regard to
// case), then writes it to the file with the section and key exactly as passed, known or
// not. Reading an option answers the file's value; when the file has none, the engine's
// current value for the pairs of the engine-value table; otherwise false with the out value
// untouched, so the caller's initial value is the default.
//
// The sections and keys the interface itself uses (scripts may add any others):
//   [Video]          GamePlayViewportX, GamePlayViewportY, ColorBits, RefreshRate (written as
//                    text by the resolution change), ISKEEPMINFRAMERATE, USETRILINEAR,
//                    USECOLORCURSOR, GPUANIMATION (bool), RENDERACTORLIMITED, ANTIALIASING,
//                    TEXTUREDETAIL (int), GAMMA (float)
//   [ClippingRange]  Terrain, Actor, StaticMesh, StaticMeshLod, Pawn (float)
//   [Game]           IsLockShortcutWnd, SystemMsgWnd, SystemMsgWndDamage,
//                    SystemMsgWndExpendableItem, ShowZoneTitle, ISNATIVE, MYNAME, NPCNAME,
//                    OTHERPCNAME, PLEDGEMEMBERNAME, PARTYMEMBERNAME, GROUPNAME,
//                    TRANSPARENCYMODE, ARROWMODE, AUTOTRACKINGPAWN, ENTERCHATTING,
//                    OLDCHATTING, USEJOYSTICK, HIDEDROPITEM (bool), PARTYLOOTING,
//                    SCREENSHOTQUALITY (int)
//   [Q5WaterEffect]  ISUSEEFFECT (bool)
//   [Audio]          SOUNDVOLUME, MUSICVOLUME, WAVVOICEVOLUME, OGGVOICEVOLUME (float)
//   [Msn]            LoginAlarm, MessageAlarm, NewEMailAlarm, SoundAlarm, DontDisturb,
//                    HideAll (bool, written by the messenger's option window)
// Other keys already in the file are kept: the cache writes back what it read.
//
// The console window owns the one instance (ZConsoleServices::GetOptionManager). What a
// changed option asks of the console (fog, cursor, language, the chat's system-message
// window, joypad) goes through ZConsoleServices; the engine objects (client gamma, render
// device, audio) are the console's engine object's. Without them the apply step does that
// much less; the file is written all the same.
#pragma once

#include "Velpane.h"

// The file the manager reads and writes.
#define OPTION_FILE_NAME TEXT("Option.ini")

class ZCOptionManager {
public:
    ZCOptionManager() { Init(); }
    ~ZCOptionManager() { Destroy(); }
    void Init() {}
    void Destroy() {}

    // Apply, then write.
    void SetOptionBool(const FString& Section, const FString& Key, UBOOL Value);
    void SetOptionInt(const FString& Section, const FString& Key, INT Value);
    void SetOptionFloat(const FString& Section, const FString& Key, FLOAT Value);
    void SetOptionString(const FString& Section, const FString& Key, const FString& Value);
    // The file's value, else the engine's (known pairs), else false with Value untouched.
    UBOOL GetOptionBool(const FString& Section, const FString& Key, UBOOL& Value);
    UBOOL GetOptionInt(const FString& Section, const FString& Key, INT& Value);
    UBOOL GetOptionFloat(const FString& Section, const FString& Key, FLOAT& Value);
    // Into the caller's buffer of Size characters; no text option has an engine value.
    UBOOL GetOptionString(const FString& Section, const FString& Key, TCHAR* Value, INT Size);

    // The apply steps (no text option is known: SetOptionStringToGlobal does nothing).
    void SetOptionBoolToGlobal(const FString& Section, const FString& Key, UBOOL Value);
    void SetOptionIntToGlobal(const FString& Section, const FString& Key, INT Value);
    void SetOptionFloatToGlobal(const FString& Section, const FString& Key, FLOAT Value);
    void SetOptionStringToGlobal(const FString& Section, const FString& Key, const FString& Value);
    // The engine-value steps: whether the pair has an engine value.
    UBOOL GetOptionBoolFromGlobal(const FString& Section, const FString& Key, UBOOL& Value);
    UBOOL GetOptionIntFromGlobal(const FString& Section, const FString& Key, INT& Value);
    UBOOL GetOptionFloatFromGlobal(const FString& Section, const FString& Key, FLOAT& Value);
    UBOOL GetOptionStringFromGlobal(const FString& Section, const FString& Key, FString& Value);
};
