#include "store/Outbox.h"

#include "store/Secrets.h"
#include "store/WholeFile.h"

#include <array>
#include <ctime>

namespace fretzel::server {
namespace {

/// Sorts by time, and owes nothing to what the mail says.
std::string newFileName() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    std::array<char, 32> stamp{};
    std::strftime(stamp.data(), stamp.size(), "%Y%m%d-%H%M%S-", gmtime_r(&now, &utc));
    return stamp.data() + secrets::randomToken().substr(0, 8) + ".eml";
}

} // namespace

Outbox::Outbox(std::filesystem::path folder) : _folder(std::move(folder)) {
    std::filesystem::create_directories(_folder);
}

void Outbox::send(const Mail& mail) const {
    std::string text = "From: Fretzel <fretzel@localhost>\nTo: " + mail.to + "\n";
    if (!mail.replyTo.empty())
        text += "Reply-To: " + mail.replyTo + "\n";
    text += "Subject: " + mail.subject + "\nContent-Type: text/plain; charset=utf-8\n\n" + mail.body + "\n";
    writeWholeFile(_folder / newFileName(), text);
}

} // namespace fretzel::server
