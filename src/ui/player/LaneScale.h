#pragma once

namespace fretzel {

/// How the note lane turns lesson time into pixels. Times are in ms.
class LaneScale {
public:
    static constexpr int FULL_VIEW_TIME = 4500;
    static constexpr int MIN_VIEW_TIME = 2500;

    explicit LaneScale(double laneWidth);

    /// The lesson time that the lane's whole width shows.
    [[nodiscard]] int viewTime() const { return _viewTime; }
    /// Never below `MIN_VIEW_TIME`. It also sets up the target zone.
    void setViewTime(int viewTime);

    [[nodiscard]] double msPerPixel() const { return _viewTime / _width; }
    /// Where the target line stands.
    [[nodiscard]] int targetZoneX() const;
    /// The lesson time that the stretch left of the target line shows.
    [[nodiscard]] int targetZoneTime() const;
    /// Where something lies that is due in `ahead`.
    [[nodiscard]] double xOf(double ahead) const { return targetZoneX() + ahead / msPerPixel(); }

private:
    double _width;
    int _viewTime = FULL_VIEW_TIME;
};

} // namespace fretzel
