// The reader against streams written by the peer runtime, and the writer against the reader.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "StoreTestSupport.h"
#include "sdk/store/GameConfig.h"
#include "sdk/store/NrbfError.h"
#include "sdk/store/NrbfReader.h"
#include "sdk/store/NrbfWriter.h"

namespace Orvanta::test {
namespace {

Hashtable Read(const Bytes& bytes) {
    return NrbfReader::ReadTable(bytes, RecordRegistry::Global());
}
Bytes Write(const Hashtable& table) {
    return NrbfWriter::WriteTable(table, RecordRegistry::Global());
}

// The stream's length: up to and including the message end, before the zero tail.
std::size_t StreamLength(const Bytes& buffer) {
    std::size_t end = buffer.size();
    while (end > 0 && buffer[end - 1] == 0) {
        --end;
    }
    return end;
}

TEST(NrbfFixtures, PeerStreamsReadExactly) {
    RecordRegistry::Global().Add<GameConfig>();
    EXPECT_TRUE(Read(Fixture("empty.bin")).empty());

    Hashtable banner = Read(Fixture("banner.bin"));
    ASSERT_EQ(banner.Count(), 1u);
    EXPECT_EQ(banner.Find("Banner_Ads_Enabled")->Kind(), ValueKind::Boolean);
    EXPECT_FALSE(banner.Find("Banner_Ads_Enabled")->As<bool>());

    Hashtable all = Read(Fixture("alltypes.bin"));
    Hashtable expected;
    expected.Set("bool_1", true);
    expected.Set("int32_1", -123456789);
    expected.Set("double_1", 3.141592653589793);
    expected.Set("single_1", 0.72f);
    expected.Set("int64_1", std::int64_t{-9007199254740993});
    expected.Set("string_1", "Hello, w\xc3\xb6rld \xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x98\x80");
    for (const char* key : {"null_1", "nullrun_a_1", "nullrun_b_1", "nullrun_c_1"}) {
        expected.Set(key, nullptr);
    }
    expected.Set("repeat_1_1", "repeated value");
    expected.Set("repeat_2_1", "repeated value");
    expected.Set("empty_1", "");
    EXPECT_EQ(all, expected);
    for (const auto& entry : all) {
        EXPECT_EQ(entry.value.Kind(), expected.Find(entry.key)->Kind()) << entry.key;
    }
    // A member reference yields the very same string object.
    EXPECT_EQ(all.Find("repeat_1_1")->As<SharedString>(),
              all.Find("repeat_2_1")->As<SharedString>());
}

// Read back in stream order and written again, each peer stream comes out byte for byte,
// buffer size, change counter, bucket count, id gaps and null runs included.
TEST(NrbfFixtures, WriterReproducesPeerBytes) {
    for (const char* name : {"empty.bin", "banner.bin", "alltypes.bin"}) {
        Bytes peer = Fixture(name);
        EXPECT_EQ(Write(Read(peer)), peer) << name;
    }
}

TEST(NrbfWriter, EmptyTableIsA240ByteStreamInA256ByteBuffer) {
    Bytes buffer = Write(Hashtable());
    EXPECT_EQ(buffer.size(), 256u);
    EXPECT_EQ(StreamLength(buffer), 240u);
    EXPECT_EQ(buffer[239], static_cast<std::uint8_t>(RecordType::MessageEnd));
}

TEST(NrbfWriter, BufferIs256DoubledAsOftenAsNeeded) {
    struct Case {
        std::size_t textLength, buffer;
    };
    for (Case c : {Case{0, 256}, Case{200, 512}, Case{1000, 2048}, Case{5000, 8192}}) {
        Hashtable table;
        table.Set("k", std::string(c.textLength, 'x'));
        Bytes buffer = Write(table);
        EXPECT_EQ(buffer.size(), c.buffer) << c.textLength;
        EXPECT_EQ(Read(buffer), table);
    }
    EXPECT_EQ(NrbfWriter::BufferSizeFor(256), 256u);
    EXPECT_EQ(NrbfWriter::BufferSizeFor(257), 512u);
}

// A record class with an any-typed member, to nest records in records.
class Node : public Record {
public:
    BoxedValue next;
    static const RecordClass& Descriptor() {
        static const RecordClass descriptor{"Tests", "Node", {{"next", MemberKind::Object}}, [] {
                                                return std::make_shared<Node>();
                                            }};
        return descriptor;
    }
    const RecordClass& Class() const override { return Descriptor(); }
    std::vector<MemberValue> Members() const override { return {next}; }
    void SetMembers(std::vector<MemberValue> values) override {
        next = std::get<BoxedValue>(values.at(0));
    }
};

TEST(NrbfRoundTrip, EveryValueKindKeepsItsTypeAndValue) {
    RecordRegistry::Global().Add<GameConfig>();
    RecordRegistry::Global().Add<Node>();
    auto shared = std::make_shared<const std::string>("shared text");
    auto config = std::make_shared<GameConfig>();
    config->someVersion = "5.5.5.5.5";
    config->dictionary = {{-1, 1}, {7, 70}};
    auto other = std::make_shared<GameConfig>();
    other->dictionary.clear();
    auto node = std::make_shared<Node>();
    node->next = BoxedValue(std::make_shared<Node>());

    Hashtable table;
    table.Set("bool", false);
    table.Set("byte", std::uint8_t{255});
    table.Set("sbyte", std::int8_t{-128});
    table.Set("char ascii", u'A');
    table.Set("char wide", u'\u65e5');
    table.Set("int16", std::int16_t{-32768});
    table.Set("uint16", std::uint16_t{65535});
    table.Set("int32", std::numeric_limits<std::int32_t>::min());
    table.Set("uint32", std::numeric_limits<std::uint32_t>::max());
    table.Set("int64", std::numeric_limits<std::int64_t>::min());
    table.Set("uint64", std::numeric_limits<std::uint64_t>::max());
    table.Set("single", -0.0f);
    table.Set("single nan", std::numeric_limits<float>::quiet_NaN());
    table.Set("double", std::numeric_limits<double>::infinity());
    table.Set("decimal", *Decimal::Parse("-1234.5600"));
    table.Set("decimal big", *Decimal::Parse("79228162514264337593543950335"));
    table.Set("datetime utc", DateTime::FromTicks(637503903671234567, DateTimeKind::Utc));
    table.Set("datetime local", DateTime::FromTicks(DateTime::kMaxTicks, DateTimeKind::Local));
    table.Set("datetime plain", DateTime::FromTicks(0, DateTimeKind::Unspecified));
    table.Set("timespan", TimeSpan{-1});
    table.Set("string", "text");
    table.Set("empty a", "");
    table.Set("empty b", "");
    table.Set("shared a", shared);
    table.Set("shared b", shared);
    table.Set("config", config);
    table.Set("config again", config);
    table.Set("config other", other);
    table.Set("node", node);
    for (int i = 0; i < 300; ++i) {  // runs of 1, 2, 255 and 256+ nulls
        table.Set("null " + std::to_string(i), nullptr);
        if (i == 0 || i == 2 || i == 258) {
            table.Set("break " + std::to_string(i), i);
        }
    }

    Hashtable back = NrbfReader::ReadTable(Write(table), RecordRegistry::Global());
    EXPECT_EQ(back, table);
    for (const auto& entry : table) {
        EXPECT_EQ(back.Find(entry.key)->Kind(), entry.value.Kind()) << entry.key;
    }
    EXPECT_EQ(back.Find("shared a")->As<SharedString>(), back.Find("shared b")->As<SharedString>());
    auto config1 = back.Find("config")->As<std::shared_ptr<GameConfig>>();
    EXPECT_EQ(config1, back.Find("config again")->As<std::shared_ptr<GameConfig>>());
    EXPECT_EQ(config1->dictionary, config->dictionary);
    EXPECT_EQ(back.Find("config other")->As<std::shared_ptr<GameConfig>>()->dictionary.size(), 0u);
    // And it writes the same bytes again.
    EXPECT_EQ(Write(back), Write(table));
}

// Read strings share their storage; each one taken out must hold it after the table is gone.
TEST(NrbfRoundTrip, StringsTakenOutLiveOnWithoutTheirTable) {
    const std::string longText(100, 'x');
    Hashtable table;
    table.Set("short", "abc");
    table.Set("long", longText);
    table.Set("empty", "");
    std::vector<SharedString> taken;
    {
        Hashtable back = Read(Write(table));
        for (const char* key : {"short", "long", "empty"}) {
            taken.push_back(back.Find(key)->As<SharedString>());
        }
        back.Set("short", "replaced");
    }
    ASSERT_EQ(taken.size(), 3u);
    EXPECT_EQ(*taken[0], "abc");
    EXPECT_EQ(*taken[1], longText);
    EXPECT_EQ(*taken[2], "");
    EXPECT_NE(taken[0].get(), taken[2].get());
}

TEST(NrbfWriter, ValuesWithoutABinaryFormFail) {
    class Unregistered : public Node {
        const RecordClass& Class() const override {
            static const RecordClass descriptor{"Tests", "Unregistered", {}, nullptr};
            return descriptor;
        }
        std::vector<MemberValue> Members() const override { return {}; }
    };
    Hashtable unregistered;
    unregistered.Set("x", std::make_shared<Unregistered>());
    EXPECT_THROW(Write(unregistered), NrbfError);

    Hashtable surrogate;
    surrogate.Set("x", u'\xd800');
    EXPECT_THROW(Write(surrogate), NrbfError);
}

}  // namespace
}  // namespace Orvanta::test
