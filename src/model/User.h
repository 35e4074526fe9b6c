#pragma once

#include "model/RecordModel.h"

#include <memory>

namespace fretzel {

class Bitmap;

/// The account that is logged in.
class User : public RecordModel {
public:
    using RecordModel::RecordModel;

    [[nodiscard]] std::string email() const { return JsonUtil::text(data(), "email"); }
    [[nodiscard]] std::optional<std::string> stageName() const {
        return JsonUtil::optionalText(data(), "stage_name");
    }
    /// The account's id at the social network.
    [[nodiscard]] std::string fbId() const { return JsonUtil::text(data(), "fb_id"); }
    [[nodiscard]] bool isFbUser() const { return !fbId().empty(); }

    /// The account was just created, and has not finished a lesson yet.
    [[nodiscard]] bool isNew() const { return JsonUtil::flag(data(), "is_new"); }
    void setIsNew(bool isNew) { write("is_new", isNew); }

    /// The user's own picture, or else the one at the social network.
    [[nodiscard]] std::optional<std::string> profileImageUrl() const;
    void setProfileImageUrl(const std::string& url) { write("profile_image_url", url); }

    /// This login came from the social network.
    [[nodiscard]] bool isFbLogin() const { return _isFbLogin; }
    void setIsFbLogin(bool isFbLogin) { _isFbLogin = isFbLogin; }

    /// The campaign that the account came from, if any.
    [[nodiscard]] const std::string& source() const { return _source; }
    void setSource(std::string source) { _source = std::move(source); }

    /// Null until the picture has been downloaded or chosen.
    [[nodiscard]] std::shared_ptr<const Bitmap> profileImageBitmap() const { return _profileImageBitmap; }
    void setProfileImageBitmap(std::shared_ptr<const Bitmap> bitmap) {
        _profileImageBitmap = std::move(bitmap);
    }

private:
    bool _isFbLogin = false;
    std::string _source;
    std::shared_ptr<const Bitmap> _profileImageBitmap;
};

} // namespace fretzel
