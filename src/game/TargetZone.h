#pragma once

#include "core/PCP.h"

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace fretzel {

class AttackDetector;
class GRPElement;

/// The elements that may be hit now, each from 150 ms before its time until 450 ms after it. The note lane
/// adds and removes them; the recognition engine matches its frames against them.
class TargetZone {
public:
    TargetZone() = delete;

    /// Sets the window's offsets, which are the same for every lane width and view time, and marks the zone
    /// empty without dropping its elements.
    static void init(double totalWidth, int totalMs);
    /// Forgets the elements, and the match before them, without changing the empty mark.
    static void clear();
    /// Back to the state before the first `init`: empty, without offsets, nothing heard.
    static void reset();

    [[nodiscard]] static int getTZSPanInMs() { return SPAN_MS; }
    /// The window's ends relative to the clock: -450 and 150, or 0 before the first `init`.
    [[nodiscard]] static int leftTimeMs() { return _leftTime; }
    [[nodiscard]] static int rightTimeMs() { return _rightTime; }

    static void add(GRPElement& elem);
    /// Takes the element out, held or not. Unless it is matched, that is a miss.
    static void remove(GRPElement& elem);

    [[nodiscard]] static bool isEmpty() { return _isEmpty; }
    /// The ids of the held elements in ascending order.
    [[nodiscard]] static std::vector<int> getTargetElemIds();

    /// Tells how many samples the attack detector has heard, as each batch of them arrives.
    static void hearUpTo(std::uint64_t position) { _heard = position; }

    /// Matches the first of the given elements that the frame shows, at lesson time `ts`.
    ///
    /// A string rings on after it is played, and the ring would match every later element of its pitches. So
    /// an element that the ring of the element matched last can pass for (`PCP::ringCanPassFor`) takes sound
    /// whose attack, as `attacks` heard it, began once the element was in the zone, and after that match or
    /// was told only after it: the element before may be heard late, in the sound of the next one's pluck, as
    /// long as that match had an attack of its own. An attack before the element was due is another's pluck,
    /// such as that of an element between them that was played wrong. One that the ring of the element before
    /// it can pass for takes sound whose attack began once it was in the zone. The second entry of a sustain
    /// is exempt: the ring is what it asks for. Without `attacks` every frame counts as new sound.
    ///
    /// The detector tells an attack up to a hop after the frame that showed it, and by then a note struck
    /// again may no longer show in the profile: its new sound is still unsettled. So the latest frame that
    /// showed the first repeat still waiting for its attack is kept, and once an attack is told whose whole
    /// frame that frame holds, the repeat is matched with it, at its time. A bass string struck under a
    /// ringing chord may not show once struck, though its ring did just before: an attack that begins
    /// shortly after the kept frame matches the repeat too, at the time that the attack is told. A kept frame
    /// serves the element's hit only, and a frame that matches one element is not kept for another.
    ///
    /// An element heard late, in the sound of the pluck of a later one that its ring can pass for, leaves
    /// that pluck to the later one if it had an attack of its own before: the pluck nearer the later one's
    /// time. And the pluck that an element of other pitches was hit with stays that one's when it came
    /// nearer its time, though the element has left the zone. A pluck that came once an element of other
    /// pitches was due, nearer the repeat's time, is the repeat's when that element's notes have not shown
    /// for a while after it; the repeat is then hit at the first frame that showed it. An element that the
    /// ring of the element two before it can pass for waits for a pluck of its own too.
    ///
    /// A single note struck under the louder ring of the single note of another pitch just before it may
    /// show only second, beneath that ring; it is matched so too.
    static void tryToMatch(const PCP& pcp, std::span<const int> elemIds, int ts,
                           const AttackDetector* attacks = nullptr);

private:
    static constexpr int SPAN_MS = 300;
    /// An attack is placed at the start of the frame that shows it, which may begin a frame before the pluck;
    /// and the pluck may come a little before the element is entered, between two frames.
    static constexpr std::uint64_t ATTACK_LEAD = 2 * 1024;
    /// How long, in samples, a frame that showed a repeat still counts for the attack that follows it. A bass
    /// string struck under a chord that rings may never show as the strongest note once struck, while its
    /// ring did just before; and the ring of a note can show a moment before a quick pluck of it is told.
    static constexpr std::uint64_t RING_BEFORE_PLUCK = 3 * ATTACK_LEAD;
    /// A repeat plucked just before a note of other pitches is due cannot tell its pluck from that note's by
    /// the attack alone. A pluck of that note shows it among the strongest three classes within this many ms:
    /// beside the ring, which with its overtones takes two.
    static constexpr double DOUBT_MS = 100;
    static constexpr std::size_t SHOWN_CLASSES = 3;
    /// How long a note may ring on louder than a softer one plucked after it.
    static constexpr int RING_MS = 1500;

    /// The main match that a repeat must be struck after.
    struct LastMatch {
        int elemId = -1;
        /// The samples that the attack detector had heard by then, as `hearUpTo` told; or up to just before
        /// the pluck of a later repeat that it left to that one.
        std::uint64_t heard = 0;
        /// The latest attack that had been told by then, and whether it was the element's own: begun once the
        /// element was in the zone, and after the match before it.
        std::optional<std::uint64_t> attackTold;
        bool wasStruck = false;
        /// The lesson time at which that attack began.
        double attackTs = 0;
    };

    /// A frame that showed a repeat before its attack was told.
    struct HeldBack {
        int elemId = -1;
        int ts = 0;
        /// The samples that the attack detector had heard by the end of the frame.
        std::uint64_t heard = 0;
        PCP pcp;
        /// The latest attack that had been told by then.
        std::optional<std::uint64_t> attackBefore;
        /// The time of the first frame that showed the repeat since that attack.
        int firstTs = 0;
    };

    /// Whether `attack`, which began at lesson time `attackTs`, is the pluck of a later element still due
    /// that the ring of `element` can pass for: it began once that one was in the zone, nearer its time.
    [[nodiscard]] static bool isPluckOfLaterRepeat(const GRPElement& element,
                                                   std::span<const std::shared_ptr<GRPElement>> elements,
                                                   std::uint64_t attack, double attackTs);
    static void match(GRPElement& element, std::span<const std::shared_ptr<GRPElement>> elements,
                      const PCP& pcp, int ts, std::uint64_t heard, const AttackDetector* attacks);
    /// Matches the held-back repeat once its attack is told, at `ts` if the attack followed the frame;
    /// forgets it once none can come.
    [[nodiscard]] static bool matchHeldBackRepeat(std::span<const std::shared_ptr<GRPElement>> elements,
                                                  const AttackDetector& attacks, int ts);
    /// Whether `attack` began once an element entered at `entered` was in the zone (up to `ATTACK_LEAD`
    /// before), and after `after`: that element's own pluck.
    [[nodiscard]] static bool beganSince(std::optional<std::uint64_t> attack, std::uint64_t entered,
                                         std::optional<std::uint64_t> after);
    /// Whether a frame is kept for the element `elemId` since the latest attack.
    [[nodiscard]] static bool keepsFrameSinceAttack(int elemId, const AttackDetector& attacks);
    /// Whether an attack began once an element entered at `entered` was in the zone (up to `ATTACK_LEAD`
    /// before), whoever's it was.
    [[nodiscard]] static bool isStruckSince(const AttackDetector& attacks, std::uint64_t entered);
    /// Whether `element` must wait for a pluck of its own, since what sounds may be a ring or another
    /// element's pluck: the rules of `tryToMatch`.
    [[nodiscard]] static bool isRepeatWithoutAttack(const GRPElement& element,
                                                    std::span<const std::shared_ptr<GRPElement>> elements,
                                                    const AttackDetector& attacks, int ts);
    /// Whether what sounds may be the ring of the element matched last, which can pass for `element`,
    /// entered at `entered` if it is held: not struck since it was due, or struck only before that match
    /// was heard.
    [[nodiscard]] static bool mayBeRingOfLastMatch(const GRPElement& element,
                                                   std::span<const std::shared_ptr<GRPElement>> elements,
                                                   const AttackDetector& attacks,
                                                   std::optional<std::uint64_t> entered);
    /// Whether the latest attack is the pluck that the element matched last, of other pitches than
    /// `element`, was hit with: it began nearer that one's time.
    [[nodiscard]] static bool isLatestAttackOfLastMatch(const GRPElement& element,
                                                        std::span<const std::shared_ptr<GRPElement>> elements,
                                                        const AttackDetector& attacks);
    /// Whether the latest attack came once an unmatched element of other pitches was due, and is that
    /// one's pluck rather than `element`'s (`isPluckBefore`).
    [[nodiscard]] static bool isPluckOfElementDue(const GRPElement& element,
                                                  std::span<const std::shared_ptr<GRPElement>> elements,
                                                  const AttackDetector& attacks, int ts);
    /// Whether the latest attack, which came once `due` was due, is `element`'s pluck after all: it began
    /// nearer `element`'s time, and `DOUBT_MS` have passed since without any of `due`'s own notes among the
    /// strongest classes of a frame.
    [[nodiscard]] static bool isPluckBefore(const GRPElement& element, const GRPElement& due,
                                            const AttackDetector& attacks, int ts);
    /// Whether the frame shows the single note of `element`, struck since it was due, beneath the ring of the
    /// single note of another pitch just before it, matched last with a pluck of its own and played less
    /// than `RING_MS` before.
    [[nodiscard]] static bool showsBeneathRing(const PCP& pcp, GRPElement& element,
                                               std::span<const std::shared_ptr<GRPElement>> elements,
                                               const AttackDetector& attacks);
    /// Notes the strongest classes of the frame among those shown since the latest attack.
    static void noteStrongest(const PCP& pcp, const AttackDetector& attacks);

    static inline int _leftTime = 0;
    static inline int _rightTime = 0;
    static inline bool _isEmpty = true;
    /// The held elements, each with the samples heard when it came in.
    static inline std::map<int, std::uint64_t> _elems;
    static inline std::optional<LastMatch> _lastMatch;
    /// What the attack detector had heard by the match before the last one.
    static inline std::optional<std::uint64_t> _heardBefore;
    static inline std::optional<HeldBack> _heldBack;
    /// The pitch classes that were among the strongest of a frame since the attack `_shownAttack`.
    static inline std::optional<std::uint64_t> _shownAttack;
    static inline unsigned _shownSince = 0;
    static inline std::uint64_t _heard = 0;
};

} // namespace fretzel
