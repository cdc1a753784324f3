// Everything of the engine module Engine that the module and the host use.
#pragma once

#include "Core.h"
#include "Platform.h"

#include "EngineGlobals.h"
#include "FColor.h"
#include "UnSubsystem.h"
#include "UnMaterial.h"
#include "UnTex.h"
#include "UnPNG.h"
#include "UnFont.h"
#include "ThaiCells.h"
#include "UnCanvas.h"
#include "FQ5TextAlignParser.h"
#include "User.h"
#include "UnURL.h"
#include "ReplayManager.h"
#include "UnInteractions.h"
#include "UnClient.h"
#include "UnNetwork.h"
#include "UnConsole.h"
#include "GameData.h"
