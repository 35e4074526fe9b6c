#pragma once

#include "ui/comps/popups/AbstractOkPopup.h"
#include "utils/JsonUtil.h"

namespace fretzel {

/// Greets the user after a login. A new user picks a first course by level; a returning one is offered the
/// next lesson, or the last one again. What is picked or offered becomes the context's course and track.
class WelcomePopup final : public AbstractOkPopup {
public:
    struct Result {
        bool stay_in_market = false;
        bool is_new_user = false;
    };
    using Callback = std::function<void(const Result&)>;

    /// Whether `data`, the categories answer, has something to offer and all that it takes to offer it.
    [[nodiscard]] static bool hasOffer(const Json& data);

    /// `data` must have an offer. The close button calls nothing back.
    WelcomePopup(const Json& data, const OwnerRef& owner, Callback okCallback);

protected:
    void action() override;

private:
    void initState(const Json& lastTrack);
    void initNewUser(const Json& lastTrack);
    void initReturningUser(const Json& lastTrack, bool hasPassed);
    void addHeading(std::string_view textKey, Color color);
    void addCourseRow(std::string_view textKey, const Json& course);

    Callback _okCallback;
    Result _result;
};

} // namespace fretzel
