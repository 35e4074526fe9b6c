#pragma once

#include "courses/LocalText.h"

#include <optional>
#include <vector>

namespace fretzel::server {

struct Lesson {
    int id = 0;
    int courseId = 0;
    int number = 0; ///< Within its course, from 1.
    LocalText title;
    std::vector<LocalText> tips;
    std::string notation;
    int passScore = 0; ///< Percent.
    bool practice = false;
    bool optional = false;
    bool pick = false;
};

struct Course {
    int id = 0;
    int position = 0; ///< Within the catalogue, from 1.
    int level = 0;
    LocalText title;
    LocalText artist;
    LocalText description;
    std::string tile;
    std::optional<int> previewLessonId;
    std::string stringColours;                   ///< Six hex colours with commas between, or empty.
    std::map<std::string, std::string> pictures; ///< Paths on the server, by the application's key.
    std::vector<Lesson> lessons;                 ///< Never empty.
};

} // namespace fretzel::server
