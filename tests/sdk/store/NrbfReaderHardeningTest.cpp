// The reader on hand-made streams: what it must accept, and hostile or broken input that it
// must reject with an error, never a crash, an overrun or a huge allocation.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "StoreTestSupport.h"
#include "sdk/store/ByteOutput.h"
#include "sdk/store/NrbfError.h"
#include "sdk/store/NrbfReader.h"

namespace Orvanta::test {
namespace {

constexpr std::uint8_t kString = 6, kPrimitive = 8, kRef = 9, kNull = 10, kEnd = 11, kLibrary = 12,
                       kNulls256 = 13, kNulls = 14, kInts = 15, kArray = 16;

// Builds streams record by record.
class Stream {
public:
    Stream& U8(std::uint8_t v) {
        return Do([&] { out_.U8(v); });
    }
    Stream& I32(std::int32_t v) {
        return Do([&] { out_.I32(v); });
    }
    Stream& Str(std::string_view s) {
        return Do([&] { out_.String(s); });
    }
    Stream& Header(std::int32_t major = 1) { return U8(0).I32(1).I32(-1).I32(major).I32(0); }
    // The table's class record with its two array references.
    Stream& Table(std::int32_t id = 1, std::int32_t keys = 2, std::int32_t values = 3,
                  std::string_view name = "System.Collections.Hashtable") {
        U8(4).I32(id).Str(name).I32(7);
        for (auto member : {"LoadFactor", "Version", "Comparer", "HashCodeProvider", "HashSize",
                            "Keys", "Values"}) {
            Str(member);
        }
        for (std::uint8_t type : {0, 0, 3, 3, 0, 5, 5}) {
            U8(type);
        }
        U8(11)
            .U8(8)
            .Str("System.Collections.IComparer")
            .Str("System.Collections.IHashCodeProvider");
        U8(8);
        return I32(0x3f3851ec)
            .I32(0)
            .U8(kNull)
            .U8(kNull)
            .I32(3)
            .U8(kRef)
            .I32(keys)
            .U8(kRef)
            .I32(values);
    }
    Stream& Array(std::int32_t id, std::int32_t length) { return U8(kArray).I32(id).I32(length); }
    Stream& String(std::int32_t id, std::string_view text) { return U8(kString).I32(id).Str(text); }
    Stream& Int(std::int32_t v) { return U8(kPrimitive).U8(8).I32(v); }
    // Header, table, one key "k" and its value written by valueRecords, message end.
    Stream& OneEntry(const std::function<void(Stream&)>& valueRecords) {
        Header().Table().Array(2, 1).String(4, "k").Array(3, 1);
        valueRecords(*this);
        return U8(kEnd);
    }
    Bytes bytes() { return out_.bytes(); }

private:
    Stream& Do(const std::function<void()>& f) {
        f();
        return *this;
    }
    ByteOutput out_;
};

Hashtable Read(const Bytes& bytes) {
    return NrbfReader::ReadTable(bytes, RecordRegistry::Global());
}

// GameConfig's class record with members and types, for streams with record objects.
void GameConfigRecord(Stream& s, std::int32_t id, std::int32_t library, std::string_view name) {
    s.U8(5).I32(id).Str(name).I32(4);
    for (auto member : {"showNotification", "someVersion", "maxHealth", "dictionary"}) {
        s.Str(member);
    }
    s.U8(0).U8(1).U8(0).U8(7).U8(8).U8(8).U8(8).I32(library);
}

TEST(NrbfReaderAccepts, GapsForwardReferencesAndTrailingBytes) {
    Stream s;
    s.Header().Table(1, 20, 10);
    s.Array(10, 3).U8(kRef).I32(99).U8(kNulls256).U8(2);  // values before keys, a forward ref
    s.Array(20, 3).String(30, "a").String(31, "b").U8(kRef).I32(40);
    s.String(40, "c").String(99, "value").U8(kEnd);
    Bytes bytes = s.bytes();
    bytes.insert(bytes.end(), {0xFF, 0x00, 0x13, 0x37});  // ignored after the message end
    Hashtable table = Read(bytes);
    ASSERT_EQ(table.Count(), 3u);
    EXPECT_EQ(table.Find("a")->As<std::string>(), "value");
    EXPECT_TRUE(table.Find("b")->IsNull());
    EXPECT_TRUE(table.Find("c")->IsNull());
}

// Ids far beyond what a stream of this size numbers, and negative ones, are ids like any other.
TEST(NrbfReaderAccepts, IdsFarFromTheUsualNumbering) {
    Stream s;
    s.Header().Table(1, -2, 0x7FFFFFFE);
    s.Array(-2, 3).String(0x7FFFFFFF, "a").String(-9, "b").String(5, "c");
    s.Array(0x7FFFFFFE, 3).U8(kRef).I32(-9).U8(kRef).I32(0x7FFFFFFF).U8(kRef).I32(-9).U8(kEnd);
    Hashtable table = Read(s.bytes());
    ASSERT_EQ(table.Count(), 3u);
    EXPECT_EQ(table.Find("a")->As<std::string>(), "b");
    EXPECT_EQ(table.Find("b")->As<std::string>(), "a");
    EXPECT_EQ(table.Find("a")->As<SharedString>(), table.Find("c")->As<SharedString>());

    Stream twice;
    twice.Header().Table().Array(2, 2).String(0x7FFFFFFF, "a").String(0x7FFFFFFF, "b");
    twice.Array(3, 2).Int(1).Int(2).U8(kEnd);
    EXPECT_THROW(Read(twice.bytes()), NrbfError);
}

TEST(NrbfReaderAccepts, RecordObjectsWithLibraryAndClassReuse) {
    RecordRegistry::Global().Add<GameConfig>();
    Stream s;
    s.Header().Table().Array(2, 2).String(4, "a").String(5, "b");
    s.Array(3, 2).U8(kRef).I32(6).U8(kRef).I32(8);
    s.U8(kLibrary).I32(7).Str("Some.Library");
    GameConfigRecord(s, 6, 7, "GameConfig");
    s.I32(1).String(9, "v1").I32(2).U8(kNull);
    s.U8(1).I32(8).I32(6).I32(3).U8(kRef).I32(9).I32(4).U8(kRef).I32(10);  // same layout as 6
    s.U8(kInts).I32(10).I32(2).U8(8).I32(5).I32(50).U8(kEnd);
    Hashtable table = Read(s.bytes());
    auto a = table.Find("a")->As<std::shared_ptr<GameConfig>>();
    auto b = table.Find("b")->As<std::shared_ptr<GameConfig>>();
    EXPECT_EQ(a->showNotification, 1);
    EXPECT_EQ(a->someVersion, "v1");
    EXPECT_TRUE(a->dictionary.empty());
    EXPECT_EQ(b->someVersion, "v1");
    EXPECT_EQ(b->dictionary, (std::map<int, int>{{5, 50}}));
}

struct BadStream {
    const char* what;
    std::function<void(Stream&)> build;
};

TEST(NrbfReaderRejects, MalformedAndHostileStreams) {
    RecordRegistry::Global().Add<GameConfig>();
    const BadStream cases[] = {
        {"empty input", [](Stream&) {}},
        {"no header", [](Stream& s) { s.Table().U8(kEnd); }},
        {"truncated header", [](Stream& s) { s.U8(0).I32(1); }},
        {"other version", [](Stream& s) { s.Header(2).U8(kEnd); }},
        {"no message end", [](Stream& s) { s.Header().Table().Array(2, 0).Array(3, 0); }},
        {"unknown record type", [](Stream& s) { s.Header().U8(0x42); }},
        {"general array record", [](Stream& s) { s.Header().U8(7).I32(1); }},
        {"value record at top", [](Stream& s) { s.Header().U8(kNull).U8(kEnd); }},
        {"string beyond the end",
         [](Stream& s) { s.Header().U8(kString).I32(5).U8(0x7F).U8('a'); }},
        {"string length of 6 bytes",
         [](Stream& s) {
             s.Header().U8(kString).I32(5).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x7F);
         }},
        {"negative array length", [](Stream& s) { s.Header().Array(2, -1).U8(kEnd); }},
        {"huge array, no elements", [](Stream& s) { s.Header().Array(2, 0x7FFFFFFF).U8(kEnd); }},
        {"huge int array", [](Stream& s) { s.Header().U8(kInts).I32(2).I32(0x10000000).U8(8); }},
        {"negative int array",
         [](Stream& s) { s.Header().U8(kInts).I32(2).I32(-4).U8(8).U8(kEnd); }},
        {"double array", [](Stream& s) { s.Header().U8(kInts).I32(2).I32(0).U8(6).U8(kEnd); }},
        {"null run past the array",
         [](Stream& s) { s.Header().Array(2, 2).U8(kNulls256).U8(3).U8(kEnd); }},
        {"null run of zero",
         [](Stream& s) { s.Header().Array(2, 2).U8(kNulls256).U8(0).U8(kEnd); }},
        {"negative null run",
         [](Stream& s) { s.Header().Array(2, 2).U8(kNulls).I32(-1).U8(kEnd); }},
        {"null run as a member",
         [](Stream& s) {
             s.Header().Table(1, 2, 3).Array(2, 0).Array(3, 0);
             s.U8(4)
                 .I32(9)
                 .Str("System.Collections.Hashtable")
                 .I32(1)
                 .Str("Keys")
                 .U8(5)
                 .U8(kNulls256)
                 .U8(2)
                 .U8(kEnd);
         }},
        {"duplicate object id",
         [](Stream& s) {
             s.Header().Table().Array(2, 1).String(3, "k").Array(3, 1).Int(1).U8(kEnd);
         }},
        {"object id 0", [](Stream& s) { s.Header().String(0, "x").U8(kEnd); }},
        {"duplicate library id",
         [](Stream& s) { s.Header().U8(kLibrary).I32(5).Str("a").U8(kLibrary).I32(5).Str("b"); }},
        {"unresolved reference",
         [](Stream& s) { s.OneEntry([](Stream& v) { v.U8(kRef).I32(77); }); }},
        {"unresolved root",
         [](Stream& s) { s.Header().Table(5, 2, 3).Array(2, 0).Array(3, 0).U8(kEnd); }},
        {"keys and values of different lengths",
         [](Stream& s) { s.Header().Table().Array(2, 1).String(4, "k").Array(3, 0).U8(kEnd); }},
        {"keys array missing", [](Stream& s) { s.Header().Table().Array(3, 0).U8(kEnd); }},
        {"keys that are not an array",
         [](Stream& s) { s.Header().Table().String(2, "x").Array(3, 0).U8(kEnd); }},
        {"null key",
         [](Stream& s) { s.Header().Table().Array(2, 1).U8(kNull).Array(3, 1).Int(1).U8(kEnd); }},
        {"key that is an int",
         [](Stream& s) { s.Header().Table().Array(2, 1).Int(4).Array(3, 1).Int(1).U8(kEnd); }},
        {"duplicate key",
         [](Stream& s) {
             s.Header().Table().Array(2, 2).String(4, "k").String(5, "k");
             s.Array(3, 2).Int(1).Int(2).U8(kEnd);
         }},
        {"value that is an array",
         [](Stream& s) { s.OneEntry([](Stream& v) { v.U8(kRef).I32(2); }); }},
        {"value that is the table itself",
         [](Stream& s) { s.OneEntry([](Stream& v) { v.U8(kRef).I32(1); }); }},
        {"nesting beyond the cap",
         [](Stream& s) {
             s.Header().Table().Array(2, 1).String(4, "k").Array(3, 1);
             for (int i = 0; i < 40; ++i) {
                 s.Array(100 + i, 1);
             }
             s.U8(kNull);
         }},
        {"class not registered",
         [](Stream& s) {
             s.OneEntry([](Stream& v) {
                 v.U8(kLibrary).I32(20).Str("lib");
                 GameConfigRecord(v, 21, 20, "Evil");
             });
         }},
        {"system class other than the table",
         [](Stream& s) { s.Header().Table(1, 2, 3, "System.IO.FileInfo"); }},
        {"class of an unknown library",
         [](Stream& s) {
             s.OneEntry([](Stream& v) { GameConfigRecord(v, 21, 99, "GameConfig"); });
         }},
        {"class reuse of an unknown layout",
         [](Stream& s) { s.OneEntry([](Stream& v) { v.U8(1).I32(21).I32(55); }); }},
        {"unknown member type",
         [](Stream& s) {
             s.Header().U8(4).I32(1).Str("System.Collections.Hashtable").I32(1).Str("a").U8(9);
         }},
        {"member count beyond the end",
         [](Stream& s) {
             s.Header().U8(4).I32(1).Str("System.Collections.Hashtable").I32(1000000);
         }},
        {"negative member count",
         [](Stream& s) { s.Header().U8(4).I32(1).Str("System.Collections.Hashtable").I32(-1); }},
        {"primitive code 4",
         [](Stream& s) { s.OneEntry([](Stream& v) { v.U8(kPrimitive).U8(4); }); }},
        {"primitive code null",
         [](Stream& s) { s.OneEntry([](Stream& v) { v.U8(kPrimitive).U8(17); }); }},
        {"primitive code string",
         [](Stream& s) { s.OneEntry([](Stream& v) { v.U8(kPrimitive).U8(18).Str("x"); }); }},
        {"truncated int64",
         [](Stream& s) {
             s.Header().Table().Array(2, 1).String(4, "k").Array(3, 1).U8(kPrimitive).U8(9).I32(1);
         }},
        {"malformed char",
         [](Stream& s) {
             s.OneEntry([](Stream& v) { v.U8(kPrimitive).U8(3).U8(0xC0).U8(0x41); });
         }},
        {"surrogate char",
         [](Stream& s) {
             s.OneEntry([](Stream& v) { v.U8(kPrimitive).U8(3).U8(0xED).U8(0xA0).U8(0x80); });
         }},
        {"malformed decimal",
         [](Stream& s) { s.OneEntry([](Stream& v) { v.U8(kPrimitive).U8(5).Str("1e5"); }); }},
        {"decimal beyond 96 bits",
         [](Stream& s) {
             s.OneEntry(
                 [](Stream& v) { v.U8(kPrimitive).U8(5).Str("79228162514264337593543950336"); });
         }},
        {"date out of range",
         [](Stream& s) {
             s.OneEntry([](Stream& v) { v.U8(kPrimitive).U8(13).I32(-1).I32(0x3FFFFFFF); });
         }},
        {"record member of the wrong type",
         [](Stream& s) {
             s.OneEntry([](Stream& v) {
                 v.U8(kLibrary).I32(20).Str("lib");
                 v.U8(5)
                     .I32(21)
                     .Str("GameConfig")
                     .I32(1)
                     .Str("showNotification")
                     .U8(0)
                     .U8(9)
                     .I32(20);
                 v.I32(0).I32(0);
             });
         }},
        {"record member missing",
         [](Stream& s) {
             s.Header().Table().Array(2, 1).String(4, "k").Array(3, 1).U8(kRef).I32(21);
             s.U8(kLibrary).I32(20).Str("lib");
             s.U8(5).I32(21).Str("GameConfig").I32(1).Str("maxHealth").U8(0).U8(8).I32(20).I32(1);
             s.U8(kEnd);
         }},
        {"dictionary of odd length",
         [](Stream& s) {
             s.Header().Table().Array(2, 1).String(4, "k").Array(3, 1).U8(kRef).I32(21);
             s.U8(kLibrary).I32(20).Str("lib");
             GameConfigRecord(s, 21, 20, "GameConfig");
             s.I32(1).U8(kNull).I32(2).U8(kRef).I32(22);
             s.U8(kInts).I32(22).I32(3).U8(8).I32(1).I32(2).I32(3).U8(kEnd);
         }},
        {"dictionary with a repeated key",
         [](Stream& s) {
             s.Header().Table().Array(2, 1).String(4, "k").Array(3, 1).U8(kRef).I32(21);
             s.U8(kLibrary).I32(20).Str("lib");
             GameConfigRecord(s, 21, 20, "GameConfig");
             s.I32(1).U8(kNull).I32(2).U8(kRef).I32(22);
             s.U8(kInts).I32(22).I32(4).U8(8).I32(1).I32(2).I32(1).I32(3).U8(kEnd);
         }},
    };
    for (const auto& c : cases) {
        Stream s;
        c.build(s);
        EXPECT_THROW(Read(s.bytes()), NrbfError) << c.what;
    }
}

TEST(NrbfReaderRejects, AnUnknownClassNameIsQuotedPrintably) {
    // The name comes from the damaged file and goes into the log.
    Stream s;
    s.OneEntry([](Stream& v) {
        v.U8(kLibrary).I32(20).Str("lib");
        GameConfigRecord(v, 21, 20, "Evil\n[error] forged\x1b[31m\xff\\");
    });
    try {
        Read(s.bytes());
        FAIL() << "read";
    } catch (const NrbfError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "class Evil\\x0A[error] forged\\x1B[31m\\xFF\\x5C is not registered");
    }
}

TEST(NrbfReaderRejects, RootThatIsNotATable) {
    Stream s;
    s.Header().String(1, "just a string").U8(kEnd);
    EXPECT_THROW(Read(s.bytes()), TypeMismatchError);
}

// Records that contain themselves, or chains longer than the cap, fail instead of leaking or
// overflowing the stack.
class Link : public Record {
public:
    BoxedValue next;
    static const RecordClass& Descriptor() {
        static const RecordClass descriptor{"Tests", "Link", {{"next", MemberKind::Object}}, [] {
                                                return std::make_shared<Link>();
                                            }};
        return descriptor;
    }
    const RecordClass& Class() const override { return Descriptor(); }
    std::vector<MemberValue> Members() const override { return {next}; }
    void SetMembers(std::vector<MemberValue> values) override {
        next = std::get<BoxedValue>(values.at(0));
    }
};

TEST(NrbfReaderRejects, CyclesAndOverlongRecordChains) {
    RecordRegistry::Global().Add<Link>();
    auto chain = [](int length, std::int32_t lastNext) {
        Stream s;
        s.OneEntry([&](Stream& v) {
            v.U8(kRef).I32(100);
            v.U8(kLibrary).I32(20).Str("Tests");
            v.U8(5).I32(100).Str("Link").I32(1).Str("next").U8(2).I32(20);
            v.U8(kRef).I32(length > 1 ? 101 : lastNext);
            for (int i = 1; i < length; ++i) {
                v.U8(1).I32(100 + i).I32(100).U8(kRef).I32(i + 1 < length ? 101 + i : lastNext);
            }
        });
        return s.bytes();
    };
    EXPECT_THROW(Read(chain(1, 100)), NrbfError);  // itself
    EXPECT_THROW(Read(chain(3, 100)), NrbfError);  // a ring
    EXPECT_THROW(Read(chain(100, 4)), NrbfError);  // deeper than the cap
    Hashtable ok = Read(chain(5, 4));              // ends in the key string
    EXPECT_EQ(ok.Count(), 1u);
}

}  // namespace
}  // namespace Orvanta::test
