#pragma once

#include <set>
#include <span>
#include <vector>

namespace fretzel {

class GRPElement;
class PCP;

/// The elements that may be hit now, each from 150 ms before its time until 450 ms after it. The note lane
/// adds and removes them; the recognition engine matches its frames against them.
class TargetZone {
public:
    TargetZone() = delete;

    /// Sets the window's offsets, which are the same for every lane width and view time, and marks the zone
    /// empty without dropping its elements.
    static void init(double totalWidth, int totalMs);
    /// Forgets the elements without changing the empty mark.
    static void clear();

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

    /// Matches the first of the given elements that the frame shows, at lesson time `ts`.
    static void tryToMatch(const PCP& pcp, std::span<const int> elemIds, int ts);

private:
    static constexpr int SPAN_MS = 300;

    static inline int _leftTime = 0;
    static inline int _rightTime = 0;
    static inline bool _isEmpty = true;
    static inline std::set<int> _elemIds;
};

} // namespace fretzel
