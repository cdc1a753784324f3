// The host's writable copy of the game folder: made from the content folder without leaving
// it, and gone again however the run ends, as far as the host has a say in it.
//
// Copy rules:
//   regular file                          copied
//   folder                                copied, entry by entry
//   link to a file or folder inside       copied as what it points to (a link to a folder
//     the content folder                  that holds the link itself is left out: a loop)
//   link that leads outside, or nowhere   left out, with a log line
//   anything else (FIFO, device, socket)  left out, with a log line
//   System/WindowsInfo.ini, Option.ini     kept: they hold the window layout and the options
//     when the work folder has them        an earlier run in that work folder saved
//     as files
// A file is judged as opened, not by the names looked at before: one that turns out to lie
// outside the content folder (a link on its way was swapped since) is left out with a log
// line, and one that is not a regular file is never waited on.
//
// Writing into a reused work folder (--work DIR) is done as the module writes its files, below
// DIR never through a link: a link standing where a folder goes is replaced by a real folder,
// and a file is written into a new file beside its place and renamed over whatever stands
// there (a link is replaced, what it leads to is left alone).
//
// Removal, for a folder the host made itself (not --work DIR, not --keep-work):
//   end of the run, an early return, an exception    FHostApp's shutdown
//   exit() from anywhere                             an exit handler
//   SIGINT, SIGTERM, SIGHUP, SIGQUIT during frames   the run stops after its frame and shuts
//                                                    down as usual; a second one acts at once
//   the same signals outside the frames, SIGABRT     removed in the handler, then the signal
//   (a failed assertion), and SIGSEGV, SIGBUS,       takes its usual course (the fatal ones
//   SIGFPE, SIGILL when no sanitizer handles them    only when nothing else handles them)
//   a sanitizer's report that ends the run           the sanitizer's death callback (it
//                                                    leaves without exit handlers or signals)
// SIGKILL and a power cut are beyond any program.
#pragma once

#include <filesystem>
#include <string>

// True when Inner is Outer or lies below it, compared name by name (both already canonical;
// empty names in Outer, as from a trailing slash, are skipped).
bool PathIsInside(const std::filesystem::path& Inner, const std::filesystem::path& Outer);

// Copies Content (a folder) into Work (an existing folder) by the rules above. False with
// Error when a file could not be copied; Skipped counts the entries left out.
bool CopyContentFolder(const std::string& Content, const std::string& Work, int& Skipped, std::string& Error);

// The folder the host removes however it ends ("" for none). Installs the exit and signal
// handlers on first use.
void SetOwnedWorkFolder(const std::string& Path);
// Removes the owned folder now (if any) and forgets it.
void RemoveOwnedWorkFolder();

// While frames run, the first stop signal only asks the run to stop (so that it shuts down
// as usual); outside them a signal ends the process at once.
void SetGracefulStop(bool bInFrames);
// The stop signal that arrived while frames ran, or 0.
int PendingStopSignal();
