#include "DataFixture.h"

#include "engine/data/FieldCodecs.h"
#include "engine/data/Instantiate.h"

namespace engine::test {

std::vector<std::string>* Probe::order = nullptr;

void Record::Reflect(StructBuilder<Record>& s) {
    s.Field("count", &Record::count)
        .Field("weight", &Record::weight)
        .Field("owner", &Record::owner);
}

void Probe::Reflect(TypeBuilder<Probe>& type) {
    type.Field("hp", &Probe::hp)
        .Field("speed", &Probe::speed)
        .Field("label", &Probe::label)
        .Field("mode", &Probe::mode)
        .Field("color", &Probe::color)
        .Field("turn", &Probe::turn)
        .Field("numbers", &Probe::numbers)
        .Field("points", &Probe::points)
        .Field("record", &Probe::record)
        .Field("records", &Probe::records)
        .Field("target", &Probe::target)
        .Field("buddy", &Probe::buddy)
        .Field("pivot", &Probe::pivot)
        .Field("friends", &Probe::friends)
        .Field("note", &Probe::note)
        .Field("onClick", &Probe::onClick)
        .Property("scale", &Probe::scale, &Probe::scale)
        .Method("Ping", &Probe::Ping)
        .Method<void(int)>("Add", &Probe::Add)
        .Method("Say", &Probe::Say)
        .Method("Toggle", &Probe::Toggle);
}

void ProbeChild::Reflect(TypeBuilder<ProbeChild>& type) {
    type.Base<Probe>().Field("extra", &ProbeChild::extra);
}

void Probe::Awake() {
    awake = true;
    awokeWithFields = hp != 0 || !label.empty();
    awokeWithBuddyAwake = buddy && buddy->awake;
    if (order) {
        order->push_back("Awake " + gameObject().name());
    }
}

void Probe::Start() {
    if (order) {
        order->push_back("Start " + gameObject().name());
    }
}

void Spawner::Reflect(TypeBuilder<Spawner>& type) {
    type.Field("prefab", &Spawner::prefab);
}

void Spawner::Awake() {
    if (prefab) {
        spawned = &Instantiate(*prefab, &transform());
    }
}

LogCapture::LogCapture() {
    previous_ = Log::SetSink([this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) {
            errors.emplace_back(line);
        }
    });
}

LogCapture::~LogCapture() {
    Log::SetSink(previous_);
}

std::string LogCapture::All() const {
    std::string all;
    for (const auto& e : errors) {
        all += e + "\n";
    }
    return all;
}

void DataTest::SetUp() {
    TypeRegistry& registry = TypeRegistry::Instance();
    RegisterCoreTypes(registry);
    registry.Register<Probe>("Probe");
    registry.Register<ProbeChild>("ProbeChild");
    registry.Register<Spawner>("Spawner");
    registry.Enum<Mode>({{"Idle", Mode::Idle}, {"Run", Mode::Run}, {"Fly", Mode::Fly}});
    Resources::RegisterLoader<Note>({".txt"}, [](const LoadSource& src) {
        return std::make_shared<Note>(Note{src.ReadBytes()});
    });
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root = std::filesystem::temp_directory_path() /
           ("ff_data_" + std::string(info->test_suite_name()) + "_" + info->name());
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    Resources::SetRoot(root);
    Resources::Clear();
    Probe::order = &order;
}

void DataTest::TearDown() {
    Probe::order = nullptr;
    Resources::Clear();
    std::filesystem::remove_all(root);
}

void DataTest::Write(const std::string& path, const std::string& text) {
    const auto file = root / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

}  // namespace engine::test
