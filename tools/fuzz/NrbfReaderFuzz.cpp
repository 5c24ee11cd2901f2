// libFuzzer target over the store's stream reader. Any input must either be rejected with the
// reader's own errors or read into a table that writes and reads back equal; anything else (a
// crash, a sanitizer report, another exception, a hang) is a finding.

#include <cstddef>
#include <cstdint>
#include <span>

#include "sdk/store/GameConfig.h"
#include "sdk/store/NrbfError.h"
#include "sdk/store/NrbfReader.h"
#include "sdk/store/NrbfWriter.h"
#include "sdk/store/RecordRegistry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Orvanta::RecordRegistry registry = [] {
        Orvanta::RecordRegistry r;
        r.Add<Orvanta::GameConfig>();
        return r;
    }();
    try {
        auto table = Orvanta::NrbfReader::ReadTable(std::span(data, size), registry);
        auto again = Orvanta::NrbfWriter::WriteTable(table, registry);
        if (!(Orvanta::NrbfReader::ReadTable(again, registry) == table)) {
            __builtin_trap();
        }
    } catch (const Orvanta::NrbfError&) {
    } catch (const Orvanta::TypeMismatchError&) {
    }
    return 0;
}
