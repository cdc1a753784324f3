// The Thai page word-wrap tool as the console window keeps it (m_pWordWrapperWnd) and the
// page layout reaches it: in Thai page mode every run of page text laid out goes to the
// tool with the width it may take. The tool window of the developer tools implements it;
// start-up makes it in Thai page mode only.
#pragma once

#include "Core.h"

class ZConsoleWordWrapper {
public:
    virtual ~ZConsoleWordWrapper() = default;
    // One run of page text (several adjacent text pieces joined) and its width in pixels.
    // The layout uses nothing of what the tool does with it.
    virtual void WrapText(const TCHAR* Text, INT Width) = 0;
};
