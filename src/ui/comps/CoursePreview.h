#pragma once

#include "audio/MP3Player.h"
#include "model/UserCourse.h"
#include "platform/controls/Label.h"
#include "platform/display/Image.h"

namespace fretzel {

/// The round control over a course's picture that plays the backing track of its preview lesson.
/// Disposing it silences the preview, whether that is loading or playing.
class CoursePreview final : public Sprite {
public:
    /// The control is `d` across, in the middle of a square of `side`.
    CoursePreview(const UserCourse& course, double side, double d);

    /// Stops the sound, or its loading, and offers to play again.
    void pausePreview();

protected:
    void disposed() override { stopPreviewMp3(); }

private:
    enum class State { Idle, Loading, Playing };

    void showState(State state);
    void playPreview();
    void getPreviewTrackCallback(const Json& answer);
    void previewLoadCompleteHandler(MP3Player::LoadResult result);
    void previewSoundCompleteHandler();
    void stopPreviewMp3();
    void report(const std::string& event) const;

    const std::string _courseName;
    const std::string _trackId;
    Image& _circle;
    Image& _playIcon;
    Image& _pauseIcon;
    Label& _preLabel;
    std::optional<MP3Player> _mp3p;
    /// Owns the requests of one run of the preview.
    Owner _run{this};
};

} // namespace fretzel
