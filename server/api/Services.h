/*
 * Builds the stores and the record writer once, over one catalogue and one database, for handlers
 * to share.
 */
#pragma once

#include "api/Records.h"
#include "store/Outbox.h"

namespace fretzel::server {

/// What the handlers work with.
struct Services {
    Services(const Catalogue& content, Database& database, const std::filesystem::path& outboxFolder,
             Addresses addresses)
        : catalogue(content),
          accounts(database),
          scores(database),
          outbox(outboxFolder),
          records(content, scores, std::move(addresses)) {}
    // A copy's `records` would still refer to the `scores` of the original.
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    const Catalogue& catalogue;
    Accounts accounts;
    Scores scores;
    Outbox outbox;
    // Declared after `scores`, which it refers to, so it is also destroyed first.
    Records records;
};

} // namespace fretzel::server
