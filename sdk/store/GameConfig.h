#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "sdk/store/Record.h"

namespace Orvanta {

// The example record class that the example components store.
//
// Stored as class "GameConfig" of library "Frostfinger, Version=1.0.0.0, Culture=neutral,
// PublicKeyToken=null" with the members, in order: showNotification (int32), someVersion
// (string), maxHealth (int32) and dictionary. The int-to-int dictionary has no portable form of
// its own, so it is written as one int32 primitive array (a member of type PrimitiveArray,
// Int32, referring to an ArraySinglePrimitive record) holding key, value, key, value, ... in
// ascending key order. Readers reject an odd length or a repeated key; a null array reads as
// empty, and so does a null someVersion (as "").
class GameConfig : public Record {
public:
    int showNotification = 5;
    std::string someVersion = "1.0.5.4";
    int maxHealth = 15;
    std::map<int, int> dictionary{{5, 6}, {10, 11}};

    static const RecordClass& Descriptor();

    const RecordClass& Class() const override { return Descriptor(); }
    std::vector<MemberValue> Members() const override;
    void SetMembers(std::vector<MemberValue> values) override;
};

}  // namespace Orvanta
