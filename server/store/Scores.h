#pragma once

#include "store/Accounts.h"
#include "store/Progress.h"

namespace fretzel::server {

/// What has been played, and how well.
class Scores {
public:
    struct Result {
        int lessonId = 0;
        int tempo = 0;
        int percent = 0;
        int points = 0;
    };
    struct Leader {
        AccountId account = 0;
        std::int64_t points = 0;
    };

    explicit Scores(Database& database) : _database(database) {}

    void recordStart(AccountId account, int lessonId) { recordPlay(account, lessonId, 1); }
    /// Keeps the account's best for each lesson and tempo.
    void recordResult(AccountId account, const Result& result);

    Progress progress(AccountId account);
    /// How often anyone has started a lesson of the course.
    std::int64_t playCount(const Course& course);
    /// The best first, each account once.
    std::vector<Leader> leaders(int lessonId, int tempo, int count);

private:
    void recordPlay(AccountId account, int lessonId, int starts);

    Database& _database;
};

} // namespace fretzel::server
