#include "Scripts/Data/PlayerData.h"

#include "engine/system/PreferenceStore.h"

int PlayerData::CurrentLevelId() {
    return engine::PreferenceStore::Current().GetInt(kCurrentLevelIdKey, 1);
}

void PlayerData::CurrentLevelId(int value) {
    engine::PreferenceStore::Current().SetInt(kCurrentLevelIdKey, value);
}

int PlayerData::CurrentHandType() {
    return engine::PreferenceStore::Current().GetInt(kCurrentHandTypeKey, 1);
}

void PlayerData::CurrentHandType(int value) {
    engine::PreferenceStore::Current().SetInt(kCurrentHandTypeKey, value);
}
