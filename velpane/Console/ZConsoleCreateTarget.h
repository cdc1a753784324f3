// What the console's character-creation events need of the creation screen, which lives in
// the log-on area above the console. The window of the in-game root's row CWND_PawnCreate
// implements it; the console finds it by row and asks with dynamic_cast, so a root without
// it (tests, a reduced layout) drops the events.
#pragma once

#include "UnConsole.h"

class ZCPawnCreateTarget {
public:
    // One recommended-character row: the 20 values replace the ones held.
    virtual void SetRecommandedData(const INT (&Values)[UQ5ConsoleWnd::RECOMMENDED_DATA_VALUES]) = 0;
    // The server refused the new character: the whole setup panel starts over, or only the
    // name box is emptied and takes the focus.
    virtual void ClearSetup() = 0;
    virtual void ClearNameAndFocus() = 0;

protected:
    ~ZCPawnCreateTarget() = default;
};
