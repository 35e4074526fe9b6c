#pragma once

#include "model/RecordModel.h"
#include "platform/runtime/Format.h"

#include <array>

namespace fretzel {

/// A course of the catalogue, with the user's progress in it.
class UserCourse : public RecordModel {
public:
    /// Six hexadecimal digits (red, green, blue) for each string, from the high e to the low E.
    using StringColors = std::array<std::string, 6>;
    using Url = std::optional<std::string>;

    static constexpr char DEFAULT_ARTIST[] = "Fretzel";
    static constexpr char TYPE_F1[] = "F1";
    static constexpr char TYPE_F2[] = "F2";

    using RecordModel::RecordModel;

    [[nodiscard]] int id() const { return JsonUtil::integer(data(), "id", -1); }
    [[nodiscard]] std::string title() const { return JsonUtil::text(data(), "title"); }
    /// `DEFAULT_ARTIST` when the server left the artist blank; absent when it left the artist out.
    [[nodiscard]] std::optional<std::string> artist() const;
    [[nodiscard]] std::string description() const { return JsonUtil::text(data(), "description"); }
    /// Percent completed.
    [[nodiscard]] double progress() const { return JsonUtil::number(data(), "progress"); }
    [[nodiscard]] double playCount() const { return JsonUtil::number(data(), "play_count"); }
    [[nodiscard]] double position() const { return JsonUtil::number(data(), "position"); }
    [[nodiscard]] int level() const { return JsonUtil::integer(data(), "level", -1); }
    /// `TYPE_F1` or `TYPE_F2` for a featured tile; "STANDARD" or empty for a plain one.
    [[nodiscard]] std::string type() const { return JsonUtil::text(data(), "type"); }
    /// No course follows this one.
    [[nodiscard]] bool last() const { return JsonUtil::flag(data(), "is_last"); }
    /// The id of the lesson whose backing track previews the course.
    [[nodiscard]] std::optional<std::string> preview() const {
        return JsonUtil::optionalText(data(), "preview");
    }
    /// Absent when the course was never played, or the date cannot be read.
    [[nodiscard]] std::optional<Date> lastPlayed() const;

    [[nodiscard]] int categoryIndex() const { return JsonUtil::integer(data(), "category"); }
    void setCategoryIndex(int index) { write("category", index); }

    /// The record of the pictures below; empty when the course has none.
    [[nodiscard]] const Json& ui() const { return JsonUtil::object(data(), "ui"); }
    [[nodiscard]] Url smallIconUrl() const { return picture("SMALL_ICON"); }
    [[nodiscard]] Url featuredIconUrl() const { return picture("FEATURED_ICON"); }
    [[nodiscard]] Url bigIconUrl() const { return picture("COURSE_ICON"); }
    [[nodiscard]] Url backgroundIconUrl() const { return picture("COURSE_BACK"); }
    [[nodiscard]] Url playerCustomLeftBG() const { return picture("PLAYER_BACK"); }
    [[nodiscard]] Url playerCustomRightBG() const { return picture("FRET_BACK"); }
    [[nodiscard]] Url soundHoleIconUrl() const { return picture("PLAYER_SOUNDHOLE"); }

    /// The colour theme's colours while it is on, or else the course's own if it has six valid ones.
    [[nodiscard]] std::optional<StringColors> playerCustomStringColors() const;

private:
    [[nodiscard]] Url picture(std::string_view key) const { return JsonUtil::optionalText(ui(), key); }
};

} // namespace fretzel
