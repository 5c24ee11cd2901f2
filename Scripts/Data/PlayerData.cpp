#include "Scripts/Data/PlayerData.h"

#include <algorithm>
#include <string>

#include "engine/system/Log.h"
#include "engine/system/PreferenceStore.h"

int PlayerData::CurrentLevelId() {
    const int stored = engine::PreferenceStore::Current().GetInt(kCurrentLevelIdKey, 1);
    const int held = std::clamp(stored, 1, kMostLevelId);
    if (held != stored) {
        engine::Log::Error("stored level " + std::to_string(stored) + " is outside 1 to " +
                           std::to_string(kMostLevelId) + "; level " + std::to_string(held) +
                           " is stored instead");
        CurrentLevelId(held);
    }
    return held;
}

void PlayerData::CurrentLevelId(int value) {
    engine::PreferenceStore::Current().SetInt(kCurrentLevelIdKey,
                                              std::clamp(value, 1, kMostLevelId));
}

int PlayerData::CurrentHandType() {
    return engine::PreferenceStore::Current().GetInt(kCurrentHandTypeKey, 1);
}

void PlayerData::CurrentHandType(int value) {
    engine::PreferenceStore::Current().SetInt(kCurrentHandTypeKey, value);
}
