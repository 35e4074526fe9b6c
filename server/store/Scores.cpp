/*
 * Records plays and results as upserts, one row per account and lesson in `plays` and one per
 * lesson, tempo and account in `scores`. `progress`, `playCount` and `leaders` then read their
 * answers straight from those rows.
 */
#include "store/Scores.h"

namespace fretzel::server {

void Scores::recordPlay(AccountId account, int lessonId, int starts) {
    using namespace std::chrono;
    const auto now = duration_cast<milliseconds>(system_clock::now().time_since_epoch());
    // The bare `starts` on the right is the value already in the row. A start followed by its
    // result adds 1 and then 0, so it counts once while `last_played` moves on both times.
    _database.run("INSERT INTO plays (account, lesson, starts, last_played) VALUES (?1, ?2, ?3, ?4) "
                  "ON CONFLICT DO UPDATE SET starts = starts + ?3, last_played = ?4",
                  {account, lessonId, starts, now.count()});
}

void Scores::recordResult(AccountId account, const Result& result) {
    recordPlay(account, result.lessonId, 0);
    // Percent and points are kept apart, so a row may combine two plays: 80 percent with 500
    // points, then 70 with 650, leaves 80 and 650.
    _database.run("INSERT INTO scores (lesson, tempo, account, percent, points) VALUES (?1, ?2, ?3, ?4, ?5) "
                  "ON CONFLICT DO UPDATE SET percent = max(percent, ?4), points = max(points, ?5)",
                  {result.lessonId, result.tempo, account, result.percent, result.points});
}

Progress Scores::progress(AccountId account) {
    // `max` here runs over the tempos, giving one figure for each lesson.
    Progress progress;
    for (const auto& row : _database.run(
             "SELECT lesson, max(percent) FROM scores WHERE account = ? GROUP BY lesson", {account}))
        progress.topScores[int(row[0].number)] = int(row[1].number);
    for (const auto& row :
         _database.run("SELECT lesson, last_played FROM plays WHERE account = ?", {account}))
        progress.lastPlayed[int(row[0].number)] = row[1].number;
    return progress;
}

std::int64_t Scores::playCount(const Course& course) {
    std::int64_t count = 0;
    // A sum without GROUP BY gives one row even when nothing matches; its NULL then reads as 0.
    for (const Lesson& lesson : course.lessons)
        count += _database.run("SELECT sum(starts) FROM plays WHERE lesson = ?", {lesson.id})[0][0].number;
    return count;
}

std::vector<Scores::Leader> Scores::leaders(int lessonId, int tempo, int count) {
    std::vector<Leader> leaders;
    // Equal points go by `rowid`, so the account whose row was made first leads. An upsert keeps
    // the row, so improving a score does not change that place.
    for (const auto& row : _database.run("SELECT account, points FROM scores WHERE lesson = ? AND tempo = ? "
                                         "ORDER BY points DESC, rowid LIMIT ?",
                                         {lessonId, tempo, count}))
        leaders.push_back({row[0].number, row[1].number});
    return leaders;
}

} // namespace fretzel::server
