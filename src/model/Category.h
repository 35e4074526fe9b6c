#pragma once

#include "context/Constants.h"
#include "model/RecordModel.h"
#include "model/UserCourses.h"

#include <vector>

namespace fretzel {

/// One tab of the catalogue.
class Category : public RecordModel {
public:
    /// The `categoryId` of the courses that the user has begun.
    static constexpr char MY_PROGRESS[] = "MY_PROGRESS";

    using RecordModel::RecordModel;

    /// The tab's label, and the name under which its courses are cached.
    [[nodiscard]] std::string name() const { return JsonUtil::text(data(), "name"); }
    [[nodiscard]] std::string categoryId() const { return JsonUtil::text(data(), "category_id"); }
    [[nodiscard]] int courseCount() const { return JsonUtil::integer(data(), "course_count"); }
    /// The query for the category's courses, which goes back to the server unread.
    [[nodiscard]] std::optional<std::string> definition() const {
        return JsonUtil::optionalText(data(), "definition");
    }

    /// Its courses depend on the user, so they are never cached, and its tab is always in view.
    [[nodiscard]] bool isPersonal() const {
        return definition().value_or("").find("user") != std::string::npos;
    }

    [[nodiscard]] int index() const { return JsonUtil::integer(data(), "index", -1); }
    void setIndex(int index) { write("index", index); }

    /// The rows of course tiles, once they are built. Setting them makes the status "success".
    [[nodiscard]] const std::optional<std::vector<UserCourses>>& courses() const { return _courses; }
    void setCourses(std::vector<UserCourses> rows) {
        _courses = std::move(rows);
        setStatus(Constants::STATUS_SUCCESS);
    }

    [[nodiscard]] std::string status() const { return JsonUtil::text(data(), Constants::STATUS); }
    void setStatus(const std::string& status) { write(Constants::STATUS, status); }

    /// The rows can be shown again without a request.
    [[nodiscard]] bool cached() const { return _cached; }
    void setCached(bool cached) { _cached = cached; }

private:
    std::optional<std::vector<UserCourses>> _courses;
    bool _cached = false;
};

} // namespace fretzel
