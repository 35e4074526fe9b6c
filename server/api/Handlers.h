#pragma once

#include "api/Exchange.h"
#include "api/Services.h"

/// A handler returns its answer, whose "status" is "success" unless it gives one, or throws a `Refusal`.
namespace fretzel::server::handlers {

using Handler = nlohmann::json(Services&, Exchange&);

// AccountHandlers.cpp
Handler signUp, logIn, logOut, resetPassword, mailSupport, profile, updateProfile, uploadPicture;
/// There is no way to verify a social network's token here, so none is believed.
Handler refuseSocialNetwork;

// CourseHandlers.cpp
Handler categories, courses, lessonsOfCourse, oneLesson, leaderboard, startLesson, postScore;

} // namespace fretzel::server::handlers
