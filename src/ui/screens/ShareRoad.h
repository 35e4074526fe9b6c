#pragma once

#include "platform/runtime/Owner.h"

namespace fretzel {

class AppScreen;
class Button;
class PlayEndModel;

/// The way from a tap on the share button to the model's post: the publish permission, or else a new social
/// login. It keeps the button disabled without a social session, while a post runs, and after one succeeded.
class ShareRoad {
public:
    /// The model and the button belong to `screen`, with which the road ends.
    ShareRoad(AppScreen& screen, PlayEndModel& model, Button& button);

    /// Takes over from a start that is still waiting for the social network, so two taps post once.
    void start();

private:
    void logIn();
    void post();

    AppScreen& _screen;
    PlayEndModel& _model;
    Button& _button;
    Owner _waiting;
};

} // namespace fretzel
