/*
 * Looks for a picture address in the record first, then builds one from the account's encoded id,
 * and gives nothing when both are empty.
 */
#include "model/User.h"

#include "context/AppContext.h"
#include "context/BuildSettings.h"
#include "utils/StringUtil.h"

namespace fretzel {

std::optional<std::string> User::profileImageUrl() const {
    if (auto url = JsonUtil::text(data(), "profile_image_url"); !url.empty())
        return url;
    if (isFbUser())
        return AppContext::settings().facebookGraphUrl + StringUtil::encodePathSegment(fbId()) + "/picture";
    return std::nullopt;
}

} // namespace fretzel
