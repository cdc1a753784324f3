// The sample game's UI scripts: the script package "Interface", whose classes the XML
// windows name in their script attribute (a frame window makes an object of
// "Interface.<script>" and raises its events on it).
//
// The classes are written in C++ in place of compiled scripts. Like compiled scripts they
// know the module only through the script machine: they extend the module's class
// "Velpane.UIScript" by name, override the events they handle, and reach windows only by
// calling natives by name (FScriptCall) on objects of the module's API classes
// ("Velpane.UIAPI_TEXTBOX" ...). Nothing here includes a module header.
//
// Classes:
//   ScriptSample  the window of Samples/ScriptSample.xml: a click on its button
//                 ("ScriptSampleButton") counts, writes the count into the text box
//                 ("ScriptSampleText") and adds a row to the list ("ScriptSampleList").
//   MinimapScript the map window of Maps/MapWindows.xml ("MinimapWnd" with its minimap
//                 "MinimapCtrl"): the minimap key (UI event 67) shows it centred on the
//                 player, or hides it; the quest display (71 on, 72 off) shows the quest
//                 target on it; the map-kind radar marks (68, 69, 70) are its targets.
//   EffectStripScript  the player's status effects (Status/EffectWindows.xml) from the
//                 three status lists (UI events 40, 41, 42).
//   ShortcutScript the hot bar (Status/HotBarWindows.xml): its slots show the current page
//                 (UI events 59 and 60, and 13 on entering the game); leaving the game (14)
//                 turns it back to the first page.
//   OptionScript  the options window (OptionWindows.xml, "OptionWnd"): every control shows
//                 its option of Option.ini when the window shows, and a change is written
//                 at once through the option natives; the joypad box follows UI event 61.
#pragma once

// Registers the package (its loader runs at the first LoadPackage("Interface"), after the
// module is loaded). Registering again replaces it; unregistering frees its classes.
void RegisterInterfaceScripts();
void UnregisterInterfaceScripts();
