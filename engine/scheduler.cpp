// scheduler.cpp: per-frame updates and timed calls of nodes, in the order scheduled.
//
// Entries live behind stable pointers and are only marked while a frame runs (erased at its
// end), so a callback may schedule, replace or unschedule anything, itself included.
#include "engine/scheduler.h"

#include <vector>

#include "engine/node.h"
#include "engine/shortest_decimal.h"  // shortest decimal of float seconds
#include "engine/time_slack.h"        // kTimeSlackSeconds, when a timed call is due

namespace engine {

namespace {

/// Seconds that arrive as a widened float (a node's float interval) are read through their
/// shortest decimal spelling, so 0.1f means 0.1 s; other doubles are kept as they are.
double secondsOf(double s) {
    if (!(s > 0)) return 0;
    const float f = static_cast<float>(s);
    if (static_cast<double>(f) != s) return s;
    return widenThroughShortestDecimal(f);
}

}  // namespace

struct Scheduler::Impl {
    struct Update {
        Node* target;
        uint64_t bornFrame;
        bool removed = false;
    };
    struct Timer {
        Node* target;
        std::string key;
        std::function<void(float)> fn;
        double interval;  // seconds
        double delay;     // seconds before the first call; 0 = one interval
        bool forever;
        uint64_t callsLeft;  // including the next one
        uint64_t bornFrame;
        double elapsed = 0;  // seconds since the last call (or since scheduled)
        bool called = false;
        bool removed = false;
    };
    std::vector<std::unique_ptr<Update>> updates;
    std::vector<std::unique_ptr<Timer>> timers;
    uint64_t frame = 0;  // frames begun so far
    bool frameOpen = false;
    bool ticking = false;

    void compact() {
        if (ticking) return;
        std::erase_if(updates, [](const auto& u) { return u->removed; });
        // Moved out before destruction: a dying callback may reach back into the scheduler.
        std::vector<std::unique_ptr<Timer>> dead;
        std::erase_if(timers, [&](auto& t) {
            if (!t->removed) return false;
            dead.push_back(std::move(t));
            return true;
        });
    }
    Timer* findTimer(const Node* target, const std::string& key) const {
        for (const auto& t : timers) {
            if (!t->removed && t->target == target && t->key == key) return t.get();
        }
        return nullptr;
    }
};

Scheduler::Scheduler() : impl_(std::make_unique<Impl>()) {}
Scheduler::~Scheduler() = default;

void Scheduler::scheduleUpdate(Node* target) {
    if (!target) return;
    for (const auto& u : impl_->updates) {
        if (!u->removed && u->target == target) return;
    }
    impl_->updates.push_back(std::make_unique<Impl::Update>(Impl::Update{target, impl_->frame}));
}

void Scheduler::unscheduleUpdate(const Node* target) {
    for (auto& u : impl_->updates) {
        if (u->target == target) u->removed = true;
    }
    impl_->compact();
}

void Scheduler::schedule(Node* target, const std::string& key, std::function<void(float)> fn,
                         double interval, uint32_t repeat, double delay) {
    if (!target || !fn) return;
    if (Impl::Timer* old = impl_->findTimer(target, key)) old->removed = true;
    auto t = std::make_unique<Impl::Timer>(
        Impl::Timer{target, key, std::move(fn), secondsOf(interval), secondsOf(delay),
                    repeat == UINT32_MAX, static_cast<uint64_t>(repeat) + 1, impl_->frame});
    impl_->timers.push_back(std::move(t));
    impl_->compact();
}

void Scheduler::unschedule(const Node* target, const std::string& key) {
    if (Impl::Timer* t = impl_->findTimer(target, key)) t->removed = true;
    impl_->compact();
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
    return impl_->findTimer(target, key) != nullptr;
}

void Scheduler::unscheduleAllFor(const Node* target) {
    for (auto& u : impl_->updates) {
        if (u->target == target) u->removed = true;
    }
    for (auto& t : impl_->timers) {
        if (t->target == target) t->removed = true;
    }
    impl_->compact();
}

void Scheduler::beginFrame() {
    ++impl_->frame;
    impl_->frameOpen = true;
}

void Scheduler::tick(double dt) {
    Impl& s = *impl_;
    if (s.ticking) return;
    if (!s.frameOpen) beginFrame();
    s.ticking = true;
    const uint64_t now = s.frame;

    // Per-frame updates. Walk by index: callbacks may append.
    for (size_t i = 0; i < s.updates.size(); ++i) {
        Impl::Update* u = s.updates[i].get();
        if (u->removed || u->bornFrame >= now || !u->target->isRunning()) continue;
        u->target->update(static_cast<float>(dt));
    }

    // Timed calls: at most one call a frame each; the time past the due moment is kept.
    for (size_t i = 0; i < s.timers.size(); ++i) {
        Impl::Timer* t = s.timers[i].get();
        if (t->removed || t->bornFrame >= now || !t->target->isRunning()) continue;
        t->elapsed += dt;
        const double due = (!t->called && t->delay > 0) ? t->delay : t->interval;
        if (t->elapsed + kTimeSlackSeconds < due) continue;
        const float sinceLast = static_cast<float>(t->elapsed);
        t->elapsed = t->elapsed > due ? t->elapsed - due : 0;
        t->called = true;
        if (!t->forever && --t->callsLeft == 0) t->removed = true;  // gone before the last call
        t->fn(sinceLast);
    }

    s.ticking = false;
    s.frameOpen = false;
    s.compact();
}

}  // namespace engine
