// What the console window asks of a script-made page that shows game-data names and icons
// (the action page, m_pTabActionWnd) after a language change: reload them. The page
// implements it.
#pragma once

class ZConsoleItemLanguage {
public:
    virtual ~ZConsoleItemLanguage() = default;
    virtual void ResetItemLanguage() = 0;
};
