// Registers the engine classes of this area from its table, TextInputClasses.inc.
#include "VelpaneScriptPackage.h"

#include "ZCandidateBox.h"
#include "ZChineseIME.h"
#include "ZEditBox.h"
#include "ZIME.h"
#include "ZIMEManager.h"
#include "ZJapaneseIME.h"
#include "ZKoreanIME.h"
#include "ZMultiEdit.h"
#include "ZThaiIME.h"

#include "TextInputClasses.inc"
