#pragma once
// Stored player data, written at once to the preference store.

class PlayerData {
public:
    // The preference keys.
    static constexpr const char* kCurrentLevelIdKey = "CurrentLevelId";
    static constexpr const char* kCurrentHandTypeKey = "CurrentHandType";

    // The stored level is held to 1 ... kMostLevelId, so that the next level's number is
    // always a number.
    static constexpr int kMostLevelId = 1'000'000;
    // 1-based; 1 when absent. A stored value outside the range is logged and stored clamped.
    static int CurrentLevelId();
    static void CurrentLevelId(int value);
    // The colourway the survivor wears (the wardrobe); 1, the first, when absent.
    static int CurrentHandType();
    static void CurrentHandType(int value);
};
