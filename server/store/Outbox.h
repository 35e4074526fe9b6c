#pragma once

#include <filesystem>
#include <string>

namespace fretzel::server {

/// Where mail goes in place of being sent: one file for each message.
class Outbox {
public:
    /// All but the body must be single lines.
    struct Mail {
        std::string to;
        std::string replyTo; ///< May be empty.
        std::string subject;
        std::string body;
    };

    explicit Outbox(std::filesystem::path folder);

    void send(const Mail& mail) const;

private:
    std::filesystem::path _folder;
};

} // namespace fretzel::server
