/*
 * Holds messages in memory until the caller either delivers them as files or discards them.
 * `_lastSecond` and `_lastCount` are the state behind the names: the constructor recovers them
 * from the folder, and `newFileName` moves them only forward, which keeps the names unique and in
 * order.
 */
#include "store/Outbox.h"

#include "store/WholeFile.h"

#include <array>
#include <ctime>
#include <regex>

namespace fretzel::server {
namespace {

/// "20270105-143000-00000001.eml": the second in UTC, and a count within it.
const std::regex FILE_NAME(R"((\d{8}-\d{6})-(\d{8})\.eml)");
// Must agree with the `\d{8}` of the count in `FILE_NAME`, or a restart would not recognize the
// names written before.
constexpr int COUNT_DIGITS = 8;

std::string currentSecond() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    std::array<char, 32> stamp{};
    std::strftime(stamp.data(), stamp.size(), "%Y%m%d-%H%M%S", gmtime_r(&now, &utc));
    return stamp.data();
}

} // namespace

Outbox::Outbox(std::filesystem::path folder) : _folder(std::move(folder)) {
    std::filesystem::create_directories(_folder);
    // A restart within the second, or a clock set back, must not give a name that sorts before the mail sent.
    for (const auto& entry : std::filesystem::directory_iterator(_folder)) {
        // Pairs compare by second, then by count. If the folder's latest name is
        // 20270105-143000-00000002.eml, the next one within that second gets count 3. Other names,
        // such as the drafts of `writeWholeFile`, do not match.
        const std::string name = entry.path().filename().string();
        if (std::smatch parts;
            std::regex_match(name, parts, FILE_NAME) &&
            std::pair(parts[1].str(), std::stol(parts[2])) > std::pair(_lastSecond, _lastCount))
            std::tie(_lastSecond, _lastCount) = std::pair(parts[1].str(), std::stol(parts[2]));
    }
}

void Outbox::send(Mail mail) {
    _held.push_back(std::move(mail));
}

void Outbox::deliver() {
    // Emptied before writing, so an exception leaves nothing held. Messages written before the
    // failure keep their files.
    const std::vector<Mail> mail = std::exchange(_held, {});
    for (const Mail& message : mail) {
        std::string text = "From: Fretzel <fretzel@localhost>\nTo: " + message.to + "\n";
        if (!message.replyTo.empty())
            text += "Reply-To: " + message.replyTo + "\n";
        text += "Subject: " + message.subject + "\nContent-Type: text/plain; charset=utf-8\n\n" +
                message.body + "\n";
        writeWholeFile(_folder / newFileName(), text);
    }
}

void Outbox::discard() {
    _held.clear();
}

std::string Outbox::newFileName() {
    // The fixed-width stamps compare as text in order of time. With a clock set back from 143000
    // to 142959, the old second stays and the count goes on.
    if (const std::string second = currentSecond(); second > _lastSecond) {
        _lastSecond = second;
        _lastCount = 0;
    }
    std::string count = std::to_string(++_lastCount);
    // Without the zeros, 10 would sort before 9.
    if (count.size() < COUNT_DIGITS)
        count.insert(0, COUNT_DIGITS - count.size(), '0');
    return _lastSecond + '-' + count + ".eml";
}

} // namespace fretzel::server
