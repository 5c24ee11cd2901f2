#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/World.h"

namespace engine {
namespace {

struct Listener {
    std::vector<std::string>* log;
    std::string name;
    Event<int>* event = nullptr;
    void OnValue(int v) { log->push_back(name + ":" + std::to_string(v)); }
    void OnOther(int v) { log->push_back(name + "/other:" + std::to_string(v)); }
    void UnsubscribeSelf(int v) {
        OnValue(v);
        event->Unsubscribe(this, &Listener::UnsubscribeSelf);
    }
    void SubscribeAnother(int v) {
        OnValue(v);
        event->Subscribe(this, &Listener::OnOther);
    }
};

TEST(EventTest, HandlerListSemantics) {
    std::vector<std::string> log;
    Event<int> event;
    Listener a{&log, "a"};
    Listener b{&log, "b"};

    event.Raise(1);  // nobody listening: nothing happens
    EXPECT_TRUE(log.empty());

    event.Subscribe(&a, &Listener::OnValue);
    event.Subscribe(&b, &Listener::OnValue);
    event.Subscribe(&a, &Listener::OnValue);  // twice: called twice
    event.Raise(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a:2", "b:2", "a:2"}));

    // Removes the last equal pair; a freshly named pair matches.
    log.clear();
    event.Unsubscribe(&a, &Listener::OnValue);
    event.Unsubscribe(&a, &Listener::OnOther);  // not in the list: nothing
    event.Raise(3);
    EXPECT_EQ(log, (std::vector<std::string>{"a:3", "b:3"}));

    log.clear();
    event.Unsubscribe(&a, &Listener::OnValue);
    event.Unsubscribe(&b, &Listener::OnValue);
    event.Raise(4);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(event.empty());
}

TEST(EventTest, ChangesDuringARaiseApplyFromTheNextRaise) {
    std::vector<std::string> log;
    Event<int> event;
    Listener self{&log, "self", &event};
    Listener adder{&log, "adder", &event};
    event.Subscribe(&self, &Listener::UnsubscribeSelf);
    event.Subscribe(&adder, &Listener::SubscribeAnother);

    event.Raise(1);
    EXPECT_EQ(log, (std::vector<std::string>{"self:1", "adder:1"}));

    log.clear();
    event.Unsubscribe(&adder, &Listener::SubscribeAnother);
    event.Raise(2);
    EXPECT_EQ(log, (std::vector<std::string>{"adder/other:2"}));
}

struct Receiver : Component {
    int calls = 0;
    void OnPing() { ++calls; }
};

TEST(EventTest, DestroyedReceiverIsSkipped) {
    World world;
    Event<> event;
    GameObject& go = world.CreateGameObject("r");
    auto& receiver = go.AddComponent<Receiver>();
    event.Subscribe(&receiver, &Receiver::OnPing);
    int lambdaCalls = 0;
    event.Subscribe([&] { ++lambdaCalls; }, &receiver);
    event.Raise();
    EXPECT_EQ(receiver.calls, 1);

    world.Destroy(&go);
    world.Step(1.0f / 60);
    event.Raise();  // must not touch the freed receiver
    EXPECT_EQ(lambdaCalls, 1);
}

TEST(EventTest, CodeCallbacksUnsubscribeByToken) {
    Event<int> event;
    int sum = 0;
    const EventToken token = event.Subscribe([&](int v) { sum += v; });
    event.Raise(5);
    event.Unsubscribe(token);
    event.Raise(7);
    EXPECT_EQ(sum, 5);
}

TEST(EventTest, NullCodeCallbackIsKeptAndSkipped) {
    Event<int> event;
    std::vector<int> calls;
    event.Subscribe([&](int v) { calls.push_back(v); });
    const EventToken none = event.Subscribe(nullptr);
    event.Subscribe([&](int v) { calls.push_back(-v); });
    EXPECT_EQ(event.size(), 3u);
    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<int>{1, -1}));
    event.Unsubscribe(none);
    EXPECT_EQ(event.size(), 2u);
}

StaticEvent<> staticPing;

TEST(EventTest, StaticEventsAreEmptyAfterAWorldIsTornDown) {
    {
        World world;
        staticPing.Subscribe([] {});
        EXPECT_EQ(staticPing.size(), 1u);
    }
    EXPECT_TRUE(staticPing.empty());
}

TEST(EventTest, StaticEventCountsShowASubscriptionUntilItIsUndone) {
    World world;
    const std::vector<std::size_t> before = StaticEvents::Counts();
    const EventToken token = staticPing.Subscribe([] {});
    const std::vector<std::size_t> during = StaticEvents::Counts();
    ASSERT_EQ(during.size(), before.size());
    std::size_t changed = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_LE(during[i] - before[i], 1u) << i;
        changed += during[i] - before[i];
    }
    EXPECT_EQ(changed, 1u);
    staticPing.Unsubscribe(token);
    EXPECT_EQ(StaticEvents::Counts(), before);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Subscriptions from several threads at once: none is lost to a concurrent replace, and the
// unsubscriptions that race them remove exactly what they name.
TEST(EventTest, SubscriptionsFromSeveralThreadsAreNeverLost) {
    Event<int> event;
    constexpr int kThreads = 4;
    constexpr int kEach = 500;
    std::vector<std::thread> threads;
    std::vector<std::vector<EventToken>> tokens(kThreads);
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                tokens[t].push_back(event.Subscribe([](int) {}));
                if (i % 2 == 1) {
                    event.Unsubscribe(tokens[t][i - 1]);
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(event.size(), static_cast<std::size_t>(kThreads * kEach / 2));
}

}  // namespace
}  // namespace engine
