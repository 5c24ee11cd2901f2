// libFuzzer target over the typed JSON that `keppa write` reads. Any JSON must be rejected as
// not a table or give a table that serialises and reads back equal, and whose typed JSON reads
// back to the same table.

#include <cstddef>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "sdk/store/GameConfig.h"
#include "sdk/store/KeppaUtils.h"
#include "sdk/store/NrbfError.h"
#include "sdk/store/RecordRegistry.h"
#include "sdk/store/TypeMismatchError.h"
#include "tools/keppa/TableJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool registered = [] {
        Orvanta::RecordRegistry::Global().Add<Orvanta::GameConfig>();
        return true;
    }();
    (void)registered;
    auto json = nlohmann::json::parse(data, data + size, nullptr, false);
    if (json.is_discarded()) {
        return 0;
    }
    const auto& registry = Orvanta::RecordRegistry::Global();
    Orvanta::Hashtable table;
    try {
        table = keppa::TableFromJson(json, registry);
    } catch (const keppa::JsonTableError&) {
        return 0;
    }
    try {
        auto bytes = Orvanta::KeppaUtils::Serialize(table);
        if (!(Orvanta::KeppaUtils::Deserialize(bytes) == table)) {
            __builtin_trap();
        }
    } catch (const Orvanta::NrbfError&) {
        // A table the stream cannot hold (keppa reports it as not a valid table).
    }
    if (!(keppa::TableFromJson(keppa::TableToJson(table), registry) == table)) {
        __builtin_trap();
    }
    return 0;
}
