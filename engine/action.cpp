// action.cpp: the timed actions (movement, scale, opacity, rotation, visibility, control),
// the composites (sequence, spawn, repeat), the easing wrappers and curves, and the
// ActionManager that steps every running node's actions once a frame.
//
// Time: frame deltas arrive in seconds as double. Durations are given as float; they are
// widened through their shortest decimal form (0.1f becomes the double 0.1) so that a sum
// of frame deltas such as 0.05 + 0.05 reaches a step's end in the frame a reader expects.
// A step also counts as ended when it is within kTimeSlackSeconds of its end, to absorb the
// rounding of long sums of deltas.
#include "engine/action.h"

#include <algorithm>  // min/max of durations and progress
#include <cmath>      // pow, cos, floor/ceil, fmod
#include <limits>     // infinity for repeat-forever

#include "engine/shortest_decimal.h"  // the decimal widening of float seconds
#include "engine/time_slack.h"        // kTimeSlackSeconds, where a step ends

namespace engine {

namespace {

constexpr float kBackOvershoot = 1.70158f;
constexpr double kPi = 3.14159265358979323846;

/// float seconds -> the double with the same shortest decimal spelling.
double secondsOf(float seconds) {
    // Written as a negated test so that NaN ends up at 0 along with zero and negative lengths; an
    // action of length 0 then finishes in its first step.
    if (!(seconds > 0)) return 0;
    return widenThroughShortestDecimal(seconds);
}

// t is not clamped, so a curve that leaves 0..1 carries the result past a or b. In float, a + (b -
// a) can miss b slightly, which is why several callers test t == 1 and use the end value itself.
float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
Vec2 lerp(Vec2 a, Vec2 b, float t) {
    return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)};
}

// --- interval actions -----------------------------------------------------------------

class MoveTo : public IntervalAction {
  public:
    MoveTo(double d, Vec2 to) : IntervalAction(d), to_(to) {}
    void start(Node* target) override {
        IntervalAction::start(target);
        // The start point is read when the action starts, not when it is built, so inside a
        // sequence the move begins wherever the earlier steps left the node.
        from_ = target->position();
    }
    void update(float t) override { target_->setPosition(t == 1 ? to_ : lerp(from_, to_, t)); }
    // Clones carry the parameters only; the captured start state is filled in by the clone's own
    // start().
    ActionPtr clone() const override { return std::make_unique<MoveTo>(duration_, to_); }

  private:
    Vec2 to_, from_;
};

/// Relative movers add their offset to wherever the node is, so two of them (or a mover and
/// the game's own setPosition) combine instead of fighting.
class MoveBy : public IntervalAction {
  public:
    MoveBy(double d, Vec2 by) : IntervalAction(d), by_(by) {}
    void start(Node* target) override {
        IntervalAction::start(target);
        from_ = last_ = target->position();
    }
    void update(float t) override {
        // Whatever moved the node since the last update is added to the base. With from_ at x = 0,
        // by_ 10 and t = 0.5 the node is put at 5; if the game then moves it to 8, from_ becomes 3
        // and the move ends at 13.
        from_ += target_->position() - last_;
        last_ = from_ + by_ * t;
        target_->setPosition(last_);
    }
    ActionPtr clone() const override { return std::make_unique<MoveBy>(duration_, by_); }

  private:
    Vec2 by_, from_, last_;
};

// A relative move with parabolic hops on top, keeping outside movement in the same way as MoveBy.
// Zero or negative jump counts leave the plain straight move.
class JumpBy : public IntervalAction {
  public:
    JumpBy(double d, Vec2 by, float height, int jumps)
        : IntervalAction(d), by_(by), height_(height), jumps_(std::max(jumps, 0)) {}
    void start(Node* target) override {
        IntervalAction::start(target);
        from_ = last_ = target->position();
    }
    void update(float t) override {
        // The fraction is the progress within the current hop, and 4 * frac * (1 - frac) peaks at
        // 1 in its middle. With 2 jumps, t = 0.25 gives frac 0.5 and the full height; t = 0.5
        // gives 0, the landing between the hops.
        float frac = std::fmod(t * static_cast<float>(jumps_), 1.0f);
        if (t == 1) frac = 0;
        const float hop = height_ * 4 * frac * (1 - frac);
        from_ += target_->position() - last_;
        last_ = from_ + Vec2{by_.x * t, by_.y * t + hop};
        target_->setPosition(last_);
    }
    ActionPtr clone() const override {
        return std::make_unique<JumpBy>(duration_, by_, height_, jumps_);
    }

  private:
    Vec2 by_;
    float height_;
    int jumps_;
    Vec2 from_, last_;
};

// Moves along a cubic Bezier curve. Both control points and the end are positions in the same
// space as the node's own, not offsets from the start. Each update overwrites the position, so
// other movement during the run is lost.
class BezierTo : public IntervalAction {
  public:
    BezierTo(double d, Vec2 c1, Vec2 c2, Vec2 end)
        : IntervalAction(d), c1_(c1), c2_(c2), end_(end) {}
    void start(Node* target) override {
        IntervalAction::start(target);
        from_ = target->position();
    }
    void update(float t) override {
        if (t == 1) {
            target_->setPosition(end_);
            return;
        }
        const float u = 1 - t;
        // The four weights add up to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
        const float a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, e = t * t * t;
        target_->setPosition(from_ * a + c1_ * b + c2_ * c + end_ * e);
    }
    ActionPtr clone() const override {
        return std::make_unique<BezierTo>(duration_, c1_, c2_, end_);
    }

  private:
    Vec2 c1_, c2_, end_, from_;
};

// Scales both axes from the values found at the start. The uniform flag records that one factor
// was asked for, which decides the setter used in update().
class ScaleTo : public IntervalAction {
  public:
    ScaleTo(double d, float sx, float sy, bool uniform)
        : IntervalAction(d), toX_(sx), toY_(sy), uniform_(uniform) {}
    void start(Node* target) override {
        IntervalAction::start(target);
        fromX_ = target->scaleX();
        fromY_ = target->scaleY();
    }
    void update(float t) override {
        const float x = t == 1 ? toX_ : lerp(fromX_, toX_, t);
        const float y = t == 1 ? toY_ : lerp(fromY_, toY_, t);
        // A uniform scale from a uniform start goes through the (virtual) uniform setter.
        if (uniform_ && fromX_ == fromY_) {
            target_->setScale(x);
        } else {
            // Also taken by a uniform target when the node starts with unequal axes: each axis
            // then needs its own value on the way to the shared one.
            target_->setScale(x, y);
        }
    }
    ActionPtr clone() const override {
        return std::make_unique<ScaleTo>(duration_, toX_, toY_, uniform_);
    }

  private:
    float toX_, toY_;
    bool uniform_;
    float fromX_ = 1, fromY_ = 1;
};

class FadeTo : public IntervalAction {
  public:
    FadeTo(double d, uint8_t to) : IntervalAction(d), to_(to) {}
    void start(Node* target) override {
        IntervalAction::start(target);
        from_ = target->opacity();
    }
    // The opacity is cut toward where the fade started, never rounded, so it reaches its end
    // value only when the fade ends: a one-step fade 254 -> 255 holds 254 for its whole time
    // (screens read such opacities as states and time their pauses by the fade).
    void update(float t) override {
        // In double: a float sum such as 254 + 0.9999999 would already read 255.
        const double v = from_ + (static_cast<double>(to_) - from_) * t;
        const double cut = to_ >= from_ ? std::floor(v) : std::ceil(v);
        target_->setOpacity(static_cast<uint8_t>(std::clamp(cut, 0.0, 255.0)));
    }
    ActionPtr clone() const override { return std::make_unique<FadeTo>(duration_, to_); }

  private:
    uint8_t to_;
    uint8_t from_ = 255;
};

// Interpolates the plain number of degrees without looking for the shorter way round: from 350 to
// 10 it turns back through 340 degrees.
class RotateTo : public IntervalAction {
  public:
    RotateTo(double d, float to) : IntervalAction(d), to_(to) {}
    void start(Node* target) override {
        IntervalAction::start(target);
        from_ = target->rotation();
    }
    void update(float t) override { target_->setRotation(t == 1 ? to_ : lerp(from_, to_, t)); }
    ActionPtr clone() const override { return std::make_unique<RotateTo>(duration_, to_); }

  private:
    float to_, from_ = 0;
};

// Turns by an offset from the angle read at the start. Unlike MoveBy it does not pick up rotation
// set by others meanwhile; the next update overwrites it.
class RotateBy : public IntervalAction {
  public:
    RotateBy(double d, float by) : IntervalAction(d), by_(by) {}
    void start(Node* target) override {
        IntervalAction::start(target);
        from_ = target->rotation();
    }
    void update(float t) override { target_->setRotation(from_ + by_ * t); }
    ActionPtr clone() const override { return std::make_unique<RotateBy>(duration_, by_); }

  private:
    float by_, from_ = 0;
};

// Does nothing but use up time: the clock in IntervalAction::step() decides when it is over.
class Delay : public IntervalAction {
  public:
    explicit Delay(double d) : IntervalAction(d) {}
    void update(float) override {}
    ActionPtr clone() const override { return std::make_unique<Delay>(duration_); }
};

/// An action of no duration that does its work once, when reached.
class Instant : public IntervalAction {
  public:
    Instant() : IntervalAction(0) {}
    void start(Node* target) override {
        IntervalAction::start(target);
        // Re-arms the action, so that each round of a Repeat fires it again.
        fired_ = false;
    }
    void update(float) override {
        if (fired_) return;
        // Set before fire(), so an update reached again from inside the call cannot fire a second
        // time.
        fired_ = true;
        fire();
    }
    virtual void fire() = 0;

  private:
    bool fired_ = false;
};

class Place : public Instant {
  public:
    explicit Place(Vec2 to) : to_(to) {}
    void fire() override { target_->setPosition(to_); }
    ActionPtr clone() const override { return std::make_unique<Place>(to_); }

  private:
    Vec2 to_;
};

class SetVisible : public Instant {
  public:
    explicit SetVisible(bool v) : visible_(v) {}
    void fire() override { target_->setVisible(visible_); }
    ActionPtr clone() const override { return std::make_unique<SetVisible>(visible_); }

  private:
    bool visible_;
};

class Call : public Instant {
  public:
    explicit Call(std::function<void()> fn) : fn_(std::move(fn)) {}
    void fire() override {
        // An empty function is accepted and makes the step do nothing.
        if (!fn_) return;
        // A copy: the call may end the action (and so this object) while it runs.
        auto fn = fn_;
        fn();
    }
    ActionPtr clone() const override { return std::make_unique<Call>(fn_); }

  private:
    std::function<void()> fn_;
};

// Takes the node out of its parent. It belongs at the end of a sequence, because any later step
// would be started on a node that has already been removed. If the removal drops this node's
// actions during a tick, they are only marked, so this object survives until the tick is over.
class RemoveSelf : public Instant {
  public:
    void fire() override { target_->removeFromParent(); }
    ActionPtr clone() const override { return std::make_unique<RemoveSelf>(); }
};

// --- composites -------------------------------------------------------------------------

class Sequence : public Action {
  public:
    explicit Sequence(std::vector<ActionPtr> steps) : steps_(std::move(steps)) {
        // Null steps are dropped here, which lets the methods below follow every pointer without a
        // check.
        std::erase(steps_, nullptr);
    }
    void start(Node* target) override {
        Action::start(target);
        index_ = 0;
        done_ = false;
        // Only the first step starts now. The others start when reached, so each reads the node as
        // its predecessor left it.
        if (!steps_.empty()) steps_[0]->start(target);
    }
    // Hands the time one step leaves over to the next within the same frame. With steps of 0.1 s
    // and 0.2 s and dt = 0.15, the first ends and the second receives about 0.05 s, a quarter of
    // its run. The loop goes on even with nothing left, so instant steps run in the frame in which
    // the step before them ends.
    double step(double dt) override {
        if (done_) return dt;
        double left = dt;
        while (index_ < steps_.size()) {
            Action& current = *steps_[index_];
            left = current.step(left);
            if (!current.isDone()) return 0;
            if (++index_ < steps_.size()) steps_[index_]->start(target_);
        }
        done_ = true;
        // What the last step did not use goes back to the caller; an empty sequence returns all of
        // dt.
        return left;
    }
    bool isDone() const override { return done_; }
    ActionPtr clone() const override {
        std::vector<ActionPtr> copies;
        for (const auto& s : steps_) copies.push_back(s->clone());
        return std::make_unique<Sequence>(std::move(copies));
    }
    // Instant steps add 0. Ease relies on this sum to map its progress onto the time of the whole
    // sequence.
    double duration() const override {
        double d = 0;
        for (const auto& s : steps_) d += s->duration();
        return d;
    }

  private:
    std::vector<ActionPtr> steps_;
    size_t index_ = 0;
    bool done_ = false;
};

// Runs its members side by side, all started together and each given the full dt.
class Spawn : public Action {
  public:
    explicit Spawn(std::vector<ActionPtr> steps) : steps_(std::move(steps)) {
        std::erase(steps_, nullptr);
    }
    void start(Node* target) override {
        Action::start(target);
        done_ = false;
        for (auto& s : steps_) s->start(target);
    }
    double step(double dt) override {
        if (done_) return dt;
        // The spawn ends with its longest member: the least time left over of this frame.
        double left = dt;
        bool allDone = true;
        for (auto& s : steps_) {
            // A member that ended in an earlier frame must not take part in the minimum below,
            // which is about this frame only.
            if (s->isDone()) continue;
            // With members of 0.1 s and 0.3 s and two frames of 0.2 s, the first frame returns 0
            // because the longer one still runs; in the second that one leaves about 0.1 s, and
            // this is returned.
            left = std::min(left, s->step(dt));
            if (!s->isDone()) allDone = false;
        }
        if (!allDone) return 0;
        done_ = true;
        return left;
    }
    bool isDone() const override { return done_; }
    ActionPtr clone() const override {
        std::vector<ActionPtr> copies;
        for (const auto& s : steps_) copies.push_back(s->clone());
        return std::make_unique<Spawn>(std::move(copies));
    }
    double duration() const override {
        double d = 0;
        for (const auto& s : steps_) d = std::max(d, s->duration());
        return d;
    }

  private:
    std::vector<ActionPtr> steps_;
    bool done_ = false;
};

/// times == 0 with forever set repeats for ever; the count is 64-bit, so UINT32_MAX rounds
/// cannot overflow it.
class Repeat : public Action {
  public:
    Repeat(ActionPtr inner, uint64_t times, bool forever)
        : inner_(std::move(inner)), times_(times), forever_(forever) {}
    void start(Node* target) override {
        Action::start(target);
        count_ = 0;
        // A finite repeat of zero rounds, or without an inner action, is over before its first
        // step, so step() never reaches inner_.
        done_ = !forever_ && (times_ == 0 || !inner_);
        if (inner_) inner_->start(target);
    }
    // Carries leftover time across rounds: an inner action of 0.1 s and dt = 0.25 give two full
    // rounds and about 0.05 s of a third.
    double step(double dt) override {
        if (done_) return dt;
        // A round that takes no time would spin for ever inside one frame: such rounds run at
        // most kInstantRoundsPerStep times a step (once a step when repeating for ever).
        constexpr uint64_t kInstantRoundsPerStep = 1u << 16;
        uint64_t instantRounds = 0;
        double left = dt;
        for (;;) {
            const double before = left;
            left = inner_->step(left);
            if (!inner_->isDone()) return 0;
            ++count_;
            if (!forever_ && count_ >= times_) {
                done_ = true;
                return left;
            }
            // Restarted before the limit check below, so that the next step() finds a fresh round
            // even when this one stops early.
            inner_->start(target_);
            // No time was used by this round. At the limit the step gives up the rest of the frame
            // and a finite repeat goes on in the next one: 100000 instant rounds take 65536 in the
            // first step and 34464 in the second.
            if (left >= before) {
                ++instantRounds;
                if (forever_ || instantRounds >= kInstantRoundsPerStep) return 0;
            }
        }
    }
    bool isDone() const override { return done_; }
    ActionPtr clone() const override {
        return std::make_unique<Repeat>(inner_ ? inner_->clone() : nullptr, times_, forever_);
    }
    double duration() const override {
        // Infinity carries through the sum in Sequence and the maximum in Spawn, so a composite
        // holding an endless repeat also reports an endless length.
        if (forever_) return std::numeric_limits<double>::infinity();
        return inner_ ? inner_->duration() * static_cast<double>(times_) : 0;
    }

  private:
    ActionPtr inner_;
    uint64_t times_;
    bool forever_;
    uint64_t count_ = 0;
    bool done_ = false;
};

/// Reshapes the progress of its inner action with a curve. An inner interval action gets
/// the reshaped progress directly; a composite is stepped forward to the reshaped time
/// (curves that go back, such as back-in, then only pause it).
class Ease : public IntervalAction {
  public:
    using Curve = std::function<float(float)>;
    // The base is initialised first, so inner is still valid when its duration is read. interval_
    // is taken from inner_ and relies on inner_ being declared before it; it stays null for a
    // composite.
    Ease(ActionPtr inner, Curve curve)
        : IntervalAction(inner ? inner->duration() : 0),
          inner_(std::move(inner)),
          interval_(dynamic_cast<IntervalAction*>(inner_.get())),
          curve_(std::move(curve)) {}
    void start(Node* target) override {
        IntervalAction::start(target);
        innerTime_ = 0;
        if (inner_) inner_->start(target);
    }
    void update(float t) override {
        if (!inner_) return;
        // The end is forced to exactly 1 whatever the curve returns, so the inner action lands on
        // its target.
        const float shaped = t >= 1 ? 1.0f : curve_(t);
        if (interval_) {
            // Bypasses the inner action's step(), so its own clock and done flag do not move; this
            // object's clock alone decides when the pair is finished.
            interval_->update(shaped);
            return;
        }
        const double wanted = t >= 1 ? duration_ : std::clamp<double>(shaped, 0, 1) * duration_;
        // Composites only go forward. With a duration of 2 s, shaped progress 0.25 asks for 0.5 s;
        // if 0.3 s has been played, the inner action is stepped by 0.2 s. A curve that dips makes
        // no step until it passes the time already played.
        if (wanted > innerTime_) {
            inner_->step(wanted - innerTime_);
            innerTime_ = wanted;
        }
    }
    ActionPtr clone() const override {
        return std::make_unique<Ease>(inner_ ? inner_->clone() : nullptr, curve_);
    }

  private:
    ActionPtr inner_;
    IntervalAction* interval_;
    Curve curve_;
    double innerTime_ = 0;
};

}  // namespace

// --- Action / IntervalAction ------------------------------------------------------------

void Action::start(Node* target) {
    // A plain pointer that does not keep the node alive; the node must outlast the action's use of
    // it.
    target_ = target;
}

// Resets the clock completely, which lets Repeat run the same object again and again.
void IntervalAction::start(Node* target) {
    Action::start(target);
    elapsed_ = 0;
    done_ = false;
    first_ = true;
}

double IntervalAction::step(double dt) {
    if (done_) return dt;
    first_ = false;
    elapsed_ += dt;
    if (duration_ <= 0) {
        update(1.0f);
        done_ = true;
        return dt;
    }
    if (elapsed_ + kTimeSlackSeconds >= duration_) {
        update(1.0f);
        done_ = true;
        return std::max(0.0, elapsed_ - duration_);
    }
    update(static_cast<float>(elapsed_ / duration_));
    return 0;
}

// --- factories --------------------------------------------------------------------------

namespace act {

ActionPtr moveTo(float seconds, Vec2 to) {
    return std::make_unique<MoveTo>(secondsOf(seconds), to);
}
ActionPtr moveBy(float seconds, Vec2 by) {
    return std::make_unique<MoveBy>(secondsOf(seconds), by);
}
ActionPtr jumpBy(float seconds, Vec2 by, float height, int jumps) {
    return std::make_unique<JumpBy>(secondsOf(seconds), by, height, jumps);
}
ActionPtr bezierTo(float seconds, Vec2 c1, Vec2 c2, Vec2 end) {
    return std::make_unique<BezierTo>(secondsOf(seconds), c1, c2, end);
}
ActionPtr place(Vec2 to) {
    return std::make_unique<Place>(to);
}
ActionPtr scaleTo(float seconds, float s) {
    return std::make_unique<ScaleTo>(secondsOf(seconds), s, s, true);
}
ActionPtr scaleTo(float seconds, float sx, float sy) {
    return std::make_unique<ScaleTo>(secondsOf(seconds), sx, sy, false);
}
ActionPtr fadeIn(float seconds) {
    return std::make_unique<FadeTo>(secondsOf(seconds), 255);
}
ActionPtr fadeOut(float seconds) {
    return std::make_unique<FadeTo>(secondsOf(seconds), 0);
}
ActionPtr fadeTo(float seconds, uint8_t opacity) {
    return std::make_unique<FadeTo>(secondsOf(seconds), opacity);
}
ActionPtr rotateTo(float seconds, float degrees) {
    return std::make_unique<RotateTo>(secondsOf(seconds), degrees);
}
ActionPtr rotateBy(float seconds, float degrees) {
    return std::make_unique<RotateBy>(secondsOf(seconds), degrees);
}
ActionPtr show() {
    return std::make_unique<SetVisible>(true);
}
ActionPtr hide() {
    return std::make_unique<SetVisible>(false);
}
ActionPtr delay(float seconds) {
    return std::make_unique<Delay>(secondsOf(seconds));
}
ActionPtr call(std::function<void()> fn) {
    return std::make_unique<Call>(std::move(fn));
}
ActionPtr removeSelf() {
    return std::make_unique<RemoveSelf>();
}
ActionPtr sequence(std::vector<ActionPtr> steps) {
    return std::make_unique<Sequence>(std::move(steps));
}
ActionPtr spawn(std::vector<ActionPtr> steps) {
    return std::make_unique<Spawn>(std::move(steps));
}
// A count of 0 gives an action that is done as soon as it starts.
ActionPtr repeat(ActionPtr action, uint32_t times) {
    return std::make_unique<Repeat>(std::move(action), times, false);
}
ActionPtr repeatForever(ActionPtr action) {
    return std::make_unique<Repeat>(std::move(action), 0, true);
}
ActionPtr easeIn(ActionPtr inner, float rate) {
    return std::make_unique<Ease>(std::move(inner), [rate](float t) { return ease::in(t, rate); });
}
ActionPtr easeOut(ActionPtr inner, float rate) {
    return std::make_unique<Ease>(std::move(inner), [rate](float t) { return ease::out(t, rate); });
}
ActionPtr easeBackIn(ActionPtr inner) {
    return std::make_unique<Ease>(std::move(inner), ease::backIn);
}
ActionPtr easeBackOut(ActionPtr inner) {
    return std::make_unique<Ease>(std::move(inner), ease::backOut);
}
ActionPtr easeSineInOut(ActionPtr inner) {
    return std::make_unique<Ease>(std::move(inner), ease::sineInOut);
}

}  // namespace act

// --- curves (exact at both ends) --------------------------------------------------------

namespace ease {

// Pulls back below 0 before it runs to 1: at t = 0.5 it gives about -0.088.
float backIn(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float s = kBackOvershoot;
    return t * t * ((s + 1) * t - s);
}

// The mirror image of backIn, equal to 1 - backIn(1 - t): it passes 1 and settles back, with about
// 1.088 at t = 0.5.
float backOut(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float s = kBackOvershoot;
    const float u = t - 1;
    return u * u * ((s + 1) * u + s) + 1;
}

// A rate above 1 starts slowly: t = 0.5 with rate 2 gives 0.25.
float in(float t, float rate) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return std::pow(t, rate);
}

// The inverse of in() for the same rate, not its mirror image: t = 0.5 with rate 2 gives about
// 0.707.
float out(float t, float rate) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return std::pow(t, 1.0f / rate);
}

// Half a cosine wave, slow at both ends: t = 0.25 gives about 0.146 and t = 0.5 gives 0.5.
float sineInOut(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return static_cast<float>(-0.5 * (std::cos(kPi * t) - 1));
}

}  // namespace ease

// --- ActionManager ----------------------------------------------------------------------

struct ActionManager::Impl {
    struct Entry {
        Node* target;
        ActionPtr action;
        uint64_t bornTick;  // the tick counter when it was added
        bool removed = false;
    };
    std::vector<Entry> entries;  // in the order added
    uint64_t tick = 0;           // ticks begun so far
    bool ticking = false;
    bool anyRemoved = false;

    void compact() {
        if (!anyRemoved) return;
        // Cleared before anything is destroyed, so a removal made by a destructor sets it again
        // and is not lost. The moved-out actions die on return, when entries is consistent again.
        anyRemoved = false;
        // Moved out first: destroying an action may run code that adds or removes actions.
        std::vector<ActionPtr> dead;
        std::erase_if(entries, [&](Entry& e) {
            if (!e.removed) return false;
            dead.push_back(std::move(e.action));
            return true;
        });
    }
    void markRemoved(Entry& e) {
        e.removed = true;
        anyRemoved = true;
    }
};

ActionManager::ActionManager() : impl_(std::make_unique<Impl>()) {}
// Defined here because the unique_ptr needs the complete Impl to delete it.
ActionManager::~ActionManager() = default;

// Starts the action at once, so start values are read now and not at the first tick. The manager
// owns the action; the returned pointer is a handle for remove() and is valid only until the
// action is finished or removed.
Action* ActionManager::add(Node* target, ActionPtr action) {
    if (!target || !action) return nullptr;
    Action* raw = action.get();
    action->start(target);
    impl_->entries.push_back({target, std::move(action), impl_->tick, false});
    return raw;
}

void ActionManager::remove(Action* action) {
    for (auto& e : impl_->entries) {
        // The pointer is only compared, never followed.
        if (!e.removed && e.action.get() == action) {
            impl_->markRemoved(e);
            break;
        }
    }
    // During a tick the removed action may be the one running, and erasing would destroy it in
    // mid-call and shift the indices of the loop; tick() compacts at its end instead.
    if (!impl_->ticking) impl_->compact();
}

// Has to happen before the node is destroyed, because tick() calls the target of every live entry
// it visits.
void ActionManager::removeAllFor(const Node* target) {
    for (auto& e : impl_->entries) {
        if (!e.removed && e.target == target) impl_->markRemoved(e);
    }
    if (!impl_->ticking) impl_->compact();
}

int ActionManager::countFor(const Node* target) const {
    int n = 0;
    for (const auto& e : impl_->entries) {
        // Entries marked or finished during a tick are still in the list, so both are left out of
        // the count.
        if (!e.removed && e.target == target && !e.action->isDone()) ++n;
    }
    return n;
}

void ActionManager::tick(double dt) {
    Impl& m = *impl_;
    if (m.ticking) return;  // no re-entrant ticks
    m.ticking = true;
    const uint64_t now = ++m.tick;
    // Entries may be appended while stepping (not erased: removal only marks), so walk by
    // index and never hold a reference across a step.
    for (size_t i = 0; i < m.entries.size(); ++i) {
        // An action added during this tick has bornTick equal to now and waits for the next one.
        // Added between ticks, say at counter 5, it runs when now is 6.
        if (m.entries[i].removed || m.entries[i].bornTick >= now) continue;
        Node* target = m.entries[i].target;
        // A node that is not running freezes its actions: their clocks stand still and go on from
        // the same place later.
        if (!target->isRunning()) continue;
        // The action lives on the heap, so this pointer holds even if step() adds entries and the
        // vector reallocates.
        Action* action = m.entries[i].action.get();
        action->step(dt);
        if (action->isDone() && !m.entries[i].removed) m.markRemoved(m.entries[i]);
    }
    // Cleared before compacting, so that removals made by destructors are erased straight away and
    // not just marked.
    m.ticking = false;
    m.compact();
}

}  // namespace engine
