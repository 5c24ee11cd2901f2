#include "Scripts/Data/PlayerData.h"

#include "engine/system/PreferenceStore.h"

int PlayerData::CurrentLevelId() {
    return engine::PreferenceStore::Current().GetInt("CurrentLevelId", 1);
}

void PlayerData::CurrentLevelId(int value) {
    engine::PreferenceStore::Current().SetInt("CurrentLevelId", value);
}

int PlayerData::CurrentHandType() {
    return engine::PreferenceStore::Current().GetInt("CurrentHandType", 1);
}

void PlayerData::CurrentHandType(int value) {
    engine::PreferenceStore::Current().SetInt("CurrentHandType", value);
}
