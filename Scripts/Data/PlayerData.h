#pragma once
// Stored player data, written at once to the preference store.

class PlayerData {
public:
    // The preference keys.
    static constexpr const char* kCurrentLevelIdKey = "CurrentLevelId";
    static constexpr const char* kCurrentHandTypeKey = "CurrentHandType";

    // 1-based; 1 when absent.
    static int CurrentLevelId();
    static void CurrentLevelId(int value);
    // Stored for compatibility; nothing reads it.
    static int CurrentHandType();
    static void CurrentHandType(int value);
};
