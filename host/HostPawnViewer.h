// The pawn-viewer mode of velpane-host (--pawn-viewer): the world the developer viewers act
// on, made before the console window's pawn-viewer start-up, and the engine's console
// commands that show and hide the viewers.
//
// The world: a level with its ground at height 0, the player's controller (the viewport's
// actor) with a pawn of the first character type standing on the ground, and a grey wolf a
// little in front of it as the player's target, so skills, mixes and the target's hit have
// someone to aim at.
//
// Commands (the engine's console; the shortcut bar runs them too):
//   pawnviewer N   the console window's PawnViewerFunction(N): 0/1 shows/hides the pawn
//                  viewer, 3/4 the NPC viewer, 5/6 the skill viewer
//   target         the wolf becomes the target again (after a toggle took it over)
#pragma once

class UGameEngine;
class UQ5ConsoleWnd;

class FHostPawnViewerWorld {
public:
    // Makes the world in the engine's first viewport and takes the engine's commands.
    void Build(UGameEngine* Engine, UQ5ConsoleWnd* Console);
    // Lets go of the world (before the engine goes).
    void Destroy();
    // One engine command; false when it is none of the above.
    bool Exec(const char16_t* Command);

private:
    UGameEngine* Engine = nullptr;
    UQ5ConsoleWnd* Console = nullptr;
    class ULevel* Level = nullptr;
    class AActor* Wolf = nullptr;
};
