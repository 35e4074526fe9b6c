#pragma once

#include "platform/display/FrameClip.h"
#include "platform/display/Tween.h"

namespace fretzel {

/// Runs tweens, clips and delayed calls, in the order in which they were added. It advances on every frame
/// while it holds any, and asks for no frames otherwise. The stage has the default clock; more can be made.
/// A callback may add to the clock, purge it or destroy it.
class AnimationClock : public Owner {
public:
    AnimationClock() = default;
    virtual ~AnimationClock();

    Tween& tween(DisplayObject& target, Seconds duration);
    /// Drops the target's tweens where they stand, without completing them.
    void removeTweens(const DisplayObject& target);

    /// Advances the clip until it is removed or disposed. Adding it twice changes nothing.
    void add(FrameClip& clip);
    void remove(const FrameClip& clip);

    /// Calls `callback` once after `delay` of this clock's time.
    void delayCall(OwnerRef owner, Seconds delay, std::function<void()> callback);

    /// Drops everything without completing it.
    void purge();

    /// Advances everything by `passed`, on top of what the frames do.
    void advanceTime(Seconds passed);

private:
    struct Entry {
        enum class Kind { Tween, Clip, Call } kind;
        Weak<const DisplayObject> subject;
        /// Answers whether the entry goes on.
        std::function<bool(Seconds)> advance;
        bool ended = false;
    };

    void insert(Entry entry);
    void end(Entry::Kind kind, const DisplayObject& subject);

    std::vector<std::shared_ptr<Entry>> _entries;
    Owner _frames{this};
};

} // namespace fretzel
