/*
 * Checks the lifetime rules between an event, its handlers and the connection objects that keep
 * them attached. Destroying, disconnecting or overwriting a connection detaches its handler, a
 * connection may outlive its event, and a handler tied to a behaviour is skipped once that
 * behaviour is destroyed. The tests raise an event around such an ending and compare counts or
 * lists of what was heard. Some do the ending inside a handler, while the raise is still going on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/core/Event.h"

namespace engine {
namespace {

using Testing::EngineTest;
using Lines = std::vector<std::string>;

TEST(EventConnections, EndingAConnectionRemovesItsHandlerOnly) {
    struct Case {
        const char* what;
        // Takes the optional itself, so that a case can destroy the connection object and not just
        // disconnect it.
        std::function<void(std::optional<EventConnection>& connection, Event<>& event)> end;
    };
    for (const Case& c : std::vector<Case>{
             {"destroyed", [](auto&connection, auto&) { connection.reset(); }},
             {"disconnected", [](auto&connection, auto&) { connection->Disconnect(); }},
             {"replaced", [](auto&connection, auto&) { *connection = EventConnection(); }},
             {"replaced by another",
              [](auto&connection, auto&event) { *connection = event.Connect([] {}); }},
         }) {
        Event<> event;
        int heard = 0;
        int kept = 0;
        std::optional<EventConnection> connection = event.Connect([&heard] { ++heard; });
        const EventConnection other = event.Connect([&kept] { ++kept; });
        event.Raise();
        c.end(connection, event);
        // One raise came before the ending and one comes after, hence 1 for the ended handler and
        // 2 for the other.
        event.Raise();
        EXPECT_EQ(heard, 1) << c.what;
        EXPECT_EQ(kept, 2) << c.what << ": the other handler stays";
        connection.reset();
        EXPECT_EQ(kept, 2) << c.what;
    }

    // Moving a connection hands the handler over; the moved-from one removes nothing.
    Event<> event;
    int heard = 0;
    EventConnection first = event.Connect([&heard] { ++heard; });
    std::optional<EventConnection> second(std::move(first));
    // Must not detach the handler, which now belongs to `second`; the raise that follows is the
    // one time it is heard.
    first.Disconnect();
    event.Raise();
    second.reset();
    event.Raise();
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(event.HasHandlers());
}

// Listens with a connection kept as a member, as game components do.
class Listener : public Behaviour {
public:
    // Static, so handlers would carry over into the next test if TearDown did not clear them.
    static inline Event<int> changed;
    Lines* heard = nullptr;

protected:
    void Awake() override {
        // Awake runs inside AddComponent, when `heard` is still null; the handler reads the member
        // only on a raise, so Listen() must have set it by then. Passing *this ties the handler to
        // the behaviour, which is what lets a raise skip it after destruction.
        connection_ = changed.Connect(*this, [this](int value) {
            heard->push_back(gameObject().name() + " " + std::to_string(value));
        });
    }

private:
    EventConnection connection_;
};

class OwnedConnections : public EngineTest {
protected:
    void TearDown() override {
        Listener::changed.Clear();
        EngineTest::TearDown();
    }
    Listener* Listen(const char* name) {
        auto* listener = GameObject::Create(name)->AddComponent<Listener>();
        listener->heard = &heard;
        return listener;
    }
    Lines heard;
};

TEST_F(OwnedConnections, ADestroyedOwnersHandlerIsNeverCalled) {
    Listener* gone = Listen("gone");
    Listener* later = Listen("later");
    Listen("kept");
    Listener::changed.Raise(1);
    DestroyImmediate(&gone->gameObject());
    Destroy(&later->gameObject());
    Listener::changed.Raise(2);  // a deferred destruction happens at the end of the frame
    Frame();
    Listener::changed.Raise(3);
    EXPECT_EQ(heard, (Lines{"gone 1", "later 1", "kept 1", "later 2", "kept 2", "kept 3"}));

    // An owner destroyed by an earlier handler of the same raise is skipped too.
    Listener* victim = nullptr;
    // Connected before the victim listens, so it comes earlier in the raise. `victim` is captured
    // by reference because it is assigned only afterwards.
    const EventConnection destroyer =
        Listener::changed.Connect([&victim](int) { DestroyImmediate(victim); });
    victim = Listen("victim");
    heard.clear();
    Listener::changed.Raise(4);
    EXPECT_EQ(heard, (Lines{"kept 4"}));
}

TEST_F(OwnedConnections, TheirHandlersLeaveTheEventWithTheOwnersMemory) {
    Listener* gone = Listen("gone");
    DestroyImmediate(gone);
    EXPECT_TRUE(Listener::changed.HasHandlers()) << "the memory, and the connection, stay";
    // The frame frees the destroyed behaviour's memory, which destroys its connection member and
    // so detaches the handler.
    Frame();
    EXPECT_FALSE(Listener::changed.HasHandlers());
}

TEST(EventConnections, OutliveTheirEvent) {
    int heard = 0;
    EventConnection connection;
    {
        Event<> event;
        connection = event.Connect([&heard] { ++heard; });
        event.Raise();
    }
    // The event no longer exists, so there is nothing to detach, the first time or the second.
    connection.Disconnect();
    connection.Disconnect();
    EXPECT_EQ(heard, 1);

    // A handler that destroys its event ends the raise: no later handler is called, and
    // their connections still end safely.
    auto doomed = std::make_unique<Event<>>();
    Lines calls;
    const EventConnection destroyer = doomed->Connect([&] {
        calls.emplace_back("destroyer");
        // Destroys the event from within its own Raise, which therefore must not touch the event's
        // members once this handler returns.
        doomed.reset();
    });
    const EventConnection after = doomed->Connect([&calls] { calls.emplace_back("after"); });
    doomed->Raise();
    EXPECT_EQ(calls, Lines{"destroyer"});
}

TEST(EventConnections, EndingDuringARaiseKeepsTheSnapshotRules) {
    Event<int> event;
    Lines heard;
    EventConnection self;
    EventConnection later;
    EventConnection added;
    // Raise 1 begins with `self`, `stays` and `later`. `later` is ended before its turn and
    // skipped, while `added` joins too late and is first heard in raise 2. The handler goes on
    // using its captures after ending its own connection, so the event has to keep it alive until
    // it returns.
    self = event.Connect([&](int v) {
        heard.push_back("self " + std::to_string(v));
        self.Disconnect();
        later.Disconnect();
        added = event.Connect([&heard](int w) { heard.push_back("added " + std::to_string(w)); });
    });
    const EventConnection stays =
        event.Connect([&heard](int v) { heard.push_back("stays " + std::to_string(v)); });
    later = event.Connect([&heard](int v) { heard.push_back("later " + std::to_string(v)); });
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(heard, (Lines{"self 1", "stays 1", "stays 2", "added 2"}));
}

}  // namespace
}  // namespace engine
