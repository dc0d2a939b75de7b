/*
 * Loads the text dictionaries into the shared LocalizedDict, one per call; each string names the
 * dictionary to load.
 */
#include "game/screens/menu/LString.h"

#include "framework/localization/LocalizedDict.h"

using kitbase::localization::LocalizedDict;

void LString::Load_TarnText() {
    LocalizedDict::Ins().Load("TarnText");
}

void LString::Load_ScriptText() {
    LocalizedDict::Ins().Load("ScriptText");
}

void LString::Load_UIPrefabText() {
    LocalizedDict::Ins().Load("UIPrefabText");
}
