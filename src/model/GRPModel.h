#pragma once

#include "model/GRPElement.h"
#include "model/INoteLane.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fretzel {

/// The lesson notation of the current track, as timed elements.
///
///     name:e,B,G,D,A,E$1000 6{3} 5{2}:1500 m:2500 2{1} |I,P,down,400 3{0} |,I,down,0
///
/// An optional header, whose second field is the tuning, ends at "$". The body's pieces are separated by ":".
/// Each is a time in ms and then either "m", a measure bar, or positions written string{fret}. Every position
/// may be followed by "|" and its left-hand finger, right-hand finger, pick stroke and sustain in ms.
class GRPModel {
public:
    using Elements = std::vector<std::shared_ptr<GRPElement>>;

    /// The lane that builds ask for a shorter view time, until `owner` ends or another lane is set.
    void setNoteLane(OwnerRef owner, INoteLane& lane);

    /// Clears the target zone, builds the elements anew, skipping unreadable pieces, and announces the end of
    /// the build.
    void initGRPModel(std::string_view grpStr);

    /// The elements in the order of the text, without measure bars.
    [[nodiscard]] const Elements& getGRPData() const { return _grpArray; }
    /// The header's string labels, high e first. A faulty header may give more or fewer than six.
    [[nodiscard]] std::optional<std::vector<std::string>> getTuning() const;

private:
    /// Fills the element list and returns the smallest gap between notated times.
    int readBody(std::string_view body);
    void makeRoomFor(int smallestGap) const;

    std::optional<std::string> _tuning;
    Elements _grpArray;
    INoteLane* _lane = nullptr;
    OwnerRef _laneOwner = OwnerRef::forever();
};

} // namespace fretzel
