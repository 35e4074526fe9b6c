#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace fretzel::server {

/// Where mail goes in place of being sent: one file for each message, named by the second it was written in
/// and a count, `20270105-143000-00000001.eml`, so that the names sort in the order of sending. For one
/// thread at a time.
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

    /// Holds the mail until `deliver`, since it may tell of changes that are not on the disk yet.
    void send(Mail mail);
    /// Writes the mail held, in the order sent. Throws `std::runtime_error` when one cannot be written;
    /// either way none is held any more.
    void deliver();
    /// Forgets the mail held, which tells of changes that did not happen.
    void discard();

private:
    std::string newFileName();

    std::filesystem::path _folder;
    std::vector<Mail> _held;
    /// Of the latest name in the folder.
    std::string _lastSecond;
    long _lastCount = 0;
};

} // namespace fretzel::server
