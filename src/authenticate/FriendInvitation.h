#pragma once

#include <functional>
#include <string>
#include <vector>

namespace fretzel {

/// How the social network's friend-request dialog ended.
struct FriendInvitation {
    bool isApproved = false;
    std::vector<std::string> friends; ///< The invited friends, in no particular order.
};

using InvitationCallback = std::function<void(const FriendInvitation&)>;

} // namespace fretzel
