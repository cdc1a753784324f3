/*
 * Defines the single engine-globals object, its reset to field defaults, and module start-up.
 */
#include "EngineGlobals.h"

FEngineGlobals GEngineGlobals;

void FEngineGlobals::Reset() { *this = FEngineGlobals(); }

#include "UnInteractions.h"
#include "UnTex.h"

void appEngineStartup() {
    UTexture::StaticInitTextures();
    UInteractions::StaticInitInputKeys();
}
