/*
 * Derives a lesson's values from its JSON record and from the tempo chosen on the object. That
 * tempo is held outside the record, so `setTempo` changes the audio address and the tempo class,
 * while the tips and the offered tempos come from the record alone.
 */
#include "model/UserTrack.h"

#include "context/AppContext.h"
#include "model/AppProperties.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Numbers.h"
#include "utils/StringUtil.h"

namespace fretzel {

double UserTrack::passScore() const {
    // A score of 0 counts as not set and falls through to the application's.
    if (const double own = JsonUtil::number(data(), "passScore"); own != 0)
        return own;
    const auto properties = AppContext::appProperties();
    return properties ? properties->passScore() : AppProperties::DEFAULT_PASS_SCORE;
}

std::vector<std::string> UserTrack::tips() const {
    std::vector<std::string> texts;
    for (const Json& tip : JsonUtil::array(data(), "tips"))
        if (auto text = JsonUtil::optionalText(tip, "text"))
            texts.push_back(std::move(*text));
    return texts;
}

std::vector<int> UserTrack::supportedTempo() const {
    std::vector<int> tempos;
    for (const Json& value : JsonUtil::array(data(), "supported_tempo"))
        if (const int tempo = toInt(JsonUtil::toNumber(value)); tempo > 0)
            tempos.push_back(tempo);
    return tempos;
}

std::optional<std::string> UserTrack::mp3Url() const {
    const auto server = JsonUtil::optionalText(data(), "server_name");
    if (!server)
        return std::nullopt;
    // Track `a1` gives `a1.mp3` at 100 and `a1_75.mp3` at 75, but a MIDI lesson gives `a1_100.mp3`
    // even at 100.
    const std::string suffix = !midi() && _tempo == NORMAL ? "" : "_" + std::to_string(_tempo);
    return "http://" + *server + "/mp3/" + StringUtil::encodePathSegment(trackId() + suffix + ".mp3");
}

// A tempo between two classes takes the lower one, so 80 gives 75, but 30 is raised to 50.
int UserTrack::normalizedTempo() const {
    if (_tempo < MEDIUM)
        return SLOW;
    if (_tempo < NORMAL)
        return MEDIUM;
    if (_tempo == NORMAL)
        return NORMAL;
    trace("invalid tempo");
    return INVALID_TEMPO;
}

} // namespace fretzel
