/*
 * Steps a list of entries, each holding a function that answers whether it goes on. The first
 * insert() asks the runtime clock for frames, and an emptied list cancels them. Removing a tween
 * or clip only marks its entry as ended; the next advanceTime() skips it and takes it out.
 */
#include "platform/display/AnimationClock.h"

#include "platform/runtime/Runtime.h"

namespace fretzel {

AnimationClock::~AnimationClock() {
    purge();
}

Tween& AnimationClock::tween(DisplayObject& target, Seconds duration) {
    auto tween = std::make_shared<Tween>(target, duration);
    insert({Entry::Kind::Tween, target, [tween](Seconds passed) { return tween->advanceTime(passed); }});
    return *tween;
}

void AnimationClock::removeTweens(const DisplayObject& target) {
    end(Entry::Kind::Tween, target);
}

void AnimationClock::add(FrameClip& clip) {
    // A second entry for the same clip would advance it twice per step.
    remove(clip);
    insert({Entry::Kind::Clip, clip, [clip = Weak(clip)](Seconds passed) {
                if (clip)
                    clip->advanceTime(passed);
                return bool(clip);
            }});
}

void AnimationClock::remove(const FrameClip& clip) {
    end(Entry::Kind::Clip, clip);
}

void AnimationClock::delayCall(OwnerRef owner, Seconds delay, std::function<void()> callback) {
    insert({Entry::Kind::Call,
            {},
            [owner = std::move(owner), delay, callback = std::move(callback)](Seconds passed) mutable {
                // The entry counts its own delay down: 0.25 s in steps of 0.1 s calls on the third
                // step. If the owner is gone, the entry ends without a call.
                delay -= passed;
                if (owner.alive() && delay <= Seconds::zero())
                    callback();
                return owner.alive() && delay > Seconds::zero();
            }});
}

void AnimationClock::purge() {
    // advanceTime() may be going through its copy of the list right now, and only the marks stop
    // it from advancing the rest.
    for (const auto& entry : _entries)
        entry->ended = true;
    _entries.clear();
    _frames.cancelAll();
}

void AnimationClock::advanceTime(Seconds passed) {
    const OwnerRef self(this);
    // Callbacks may insert or purge, so the loop runs over a copy, whose shared pointers also keep
    // the entries alive if the clock is destroyed. An entry added meanwhile waits for the next
    // step.
    for (const auto& entry : std::vector(_entries))
        if (!entry->ended && !entry->advance(passed))
            entry->ended = true;
    // A callback may have destroyed the clock, so no member may be touched before this check.
    if (!self.alive())
        return;

    std::erase_if(_entries, [](const auto& entry) { return entry->ended; });
    if (_entries.empty())
        _frames.cancelAll();
}

void AnimationClock::insert(Entry entry) {
    if (_entries.empty())
        Runtime::clock().everyFrame(_frames, [this](Seconds passed) { advanceTime(passed); });
    _entries.push_back(std::make_shared<Entry>(std::move(entry)));
}

void AnimationClock::end(Entry::Kind kind, const DisplayObject& subject) {
    for (const auto& entry : _entries)
        if (entry->kind == kind && entry->subject.get() == &subject)
            entry->ended = true;
}

} // namespace fretzel
