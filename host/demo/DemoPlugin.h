// What velpane-host and its demo plugin (libvelpane-demo.so, loaded with --demo) share: two
// C entry points looked up by name. The plugin builds a small interface out of the module's
// public window classes after the console window's Init, and takes it down again before the
// console window goes. Nothing of it lives in the module.
#pragma once

class UQ5ConsoleWnd;

// Builds the demo windows on the console window's root window manager for a viewport of
// Width x Height pixels. Returns 1 when they were built, 0 (with a log line) when the
// console window is not the module's or is not started.
#define VELPANE_DEMO_START_NAME "VelpaneDemoStart"
typedef int (*FVelpaneDemoStart)(UQ5ConsoleWnd* Console, int Width, int Height);

// Unregisters and deletes every demo window. Call it while the console window is still
// started; a second call does nothing.
#define VELPANE_DEMO_STOP_NAME "VelpaneDemoStop"
typedef void (*FVelpaneDemoStop)();
