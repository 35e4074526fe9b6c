/*
 * Tests accounts against a local server: sign-up, login, sessions, password changes and resets,
 * mail, pictures and invitations. The fixture acts through the app's own calls, edits the server's
 * SQLite file to bring about states such as an expired session, and reads mail from the server's
 * outbox folder. OtherDevice is a separate HTTP client with its own cookies, for tests that need a
 * second session or must replay a cookie. Tests that need a logged-in app call signUp first, and
 * the calls after it act for that account.
 */
#include "model/User.h"
#include "platform/runtime/Bitmap.h"
#include "platform/runtime/Files.h"
#include "server/ServerFixture.h"
#include "store/Database.h"
#include "utils/LocalStorage.h"

#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>

namespace fretzel::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// A second device, whose cookies the test can see.
class OtherDevice {
public:
    explicit OtherDevice(const LocalServer& server) : _server(server) {}

    // Sends a GET when the form is empty and a POST otherwise, then spins until the reply is
    // finished, so the caller gets the parsed answer at once. Cookies stay in the client from one
    // call to the next.
    Json ask(const std::string& path, const FormFields& form = {}) {
        QNetworkRequest request(QUrl((_server.address() + path).c_str()));
        // Trusts the server's own certificate for this request, so that verification can stay
        // switched on.
        auto tls = request.sslConfiguration();
        tls.addCaCertificates(_server.certificate().c_str());
        request.setSslConfiguration(tls);
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        auto* reply =
            form.empty() ? _client.get(request) : _client.post(request, Url::encodeForm(form).c_str());
        EXPECT_TRUE(spinUntil([&] { return reply->isFinished(); }));
        return Json::parse(reply->readAll().toStdString());
    }

    // Gives back the first cookie held for the server. If there is none, value(0) yields an empty
    // cookie instead of failing, so a test should check the session as well.
    QNetworkCookie logIn(const std::string& email, const std::string& password) {
        ask("/j_spring_security_check", {{"j_username", email}, {"j_password", password}});
        return _client.cookieJar()->cookiesForUrl(QUrl(_server.address().c_str())).value(0);
    }

    void setCookie(const QNetworkCookie& cookie) { _client.cookieJar()->insertCookie(cookie); }
    bool hasSession() { return ask("/api/v2/user/profile").contains("user"); }

private:
    // Kept by reference, so the server must outlive the device.
    const LocalServer& _server;
    QNetworkAccessManager _client;
};

class ServerAccountTest : public ServerFixture {
protected:
    // Opens the server's file on a connection of the test's own, while the server is running.
    // Tests change rows this way instead of waiting for something to expire.
    fretzel::server::Database database() {
        return fretzel::server::Database(server.dataFolder() / "fretzel.sqlite");
    }

    Json changePassword(const std::string& old, const std::string& wanted) {
        return updateProfile({{"change_password", {{"old", old}, {"new", wanted}}}});
    }

    /// Asks for a reset and takes the password out of the mail.
    std::string temporaryPassword() {
        // Empties the outbox, so that the mail at index 0 below is the one this call asks for.
        // Mail sent earlier in the test is gone afterwards.
        for (const auto& earlier : std::filesystem::directory_iterator(server.dataFolder() / "outbox"))
            std::filesystem::remove(earlier);
        EXPECT_EQ(outcome(post("/resetEmail", {{"email", ADA}})), "success");
        const std::string mail = server.mail().at(0);
        EXPECT_THAT(mail, HasSubstr("\nTo: ada@example.com\n"));
        constexpr std::string_view LABEL = "Temporary password: ";
        const auto start = mail.find(LABEL) + LABEL.size();
        return mail.substr(start, mail.find('\n', start) - start);
    }
};

TEST_F(ServerAccountTest, RefusesSignUpsThatCannotWork) {
    signUp(ADA);
    // The first address differs from the registered one only in case. The line break in the third
    // could add a Bcc header to a mail, and the byte 0xFF cannot occur in UTF-8.
    const struct {
        std::string email, password, stageName, error;
    } cases[] = {
        {"ADA@example.com", "other", "", "email_already_registered"},
        {"@example.com", "secret", "", "MSG_REGISTER_EMAIL_ERROR"},
        {"eve@example.com\nBcc:x@y", "secret", "", "MSG_REGISTER_EMAIL_ERROR"},
        {"eve@example.com", "", "", "password_required"},
        {"eve@example.com", "secret", std::string(41, 'x'), "stage_name_invalid"},
        {"eve@example.com", "secret", "not UTF-8: \xFF", "stage_name_invalid"},
    };
    for (const auto& c : cases) {
        const auto response = send(
            HttpRequest::post(server.address() + "/API/mobile/createUser",
                              {{"email", c.email}, {"password", c.password}, {"stage_name", c.stageName}}));
        EXPECT_EQ(outcome(Json::parse(response.body)), c.error) << c.email;
        // Each error code must also have a text that the app can show.
        EXPECT_NE(AppContext::getText(c.error), "NOT_FOUND");
        // A refused sign-up must leave no account behind and, in the first case, must not replace
        // the password of the existing one.
        EXPECT_FALSE(logIn(c.email, c.password));
    }
    EXPECT_TRUE(logIn("Ada@Example.com", PASSWORD));
}

TEST_F(ServerAccountTest, AnExpiredSessionIsRevalidatedWithTheLoginToken) {
    signUp(ADA);
    profile();
    // What the app stores is not the password that was typed, so the revalidation below has to
    // work without it.
    EXPECT_NE(LocalStorage::getLogin()->regular->password.value(), PASSWORD);

    // Moves the end of all sessions one second into the past, on the clock that SQLite itself
    // uses.
    database().run("UPDATE sessions SET expires = unixepoch() - 1");
    EXPECT_EQ(outcome(categories()), "no_active_session");
    EXPECT_TRUE(await<bool>([](OwnerRef owner, auto done) {
        LoginHelper::reValidateSession(
            owner, [=] { done(true); }, [=] { done(false); });
    }));
    EXPECT_EQ(outcome(categories()), "success");
}

TEST_F(ServerAccountTest, KeepsNoSecretInTheClear) {
    signUp(ADA);
    const QNetworkCookie cookie = OtherDevice(server).logIn(ADA, PASSWORD);
    EXPECT_TRUE(cookie.isSecure() && cookie.isHttpOnly());
    // The list is filled from left to right, so the reset, which empties the outbox and sends a
    // mail, comes last.
    const std::string secrets[] = {PASSWORD, cookie.value().toStdString(), profile().at("password"),
                                   temporaryPassword()};

    using std::filesystem::perms;
    std::string stored;
    // The iterator does not descend into folders, so the outbox, whose mail has to contain the
    // temporary password, is not searched.
    for (const auto& entry : std::filesystem::directory_iterator(server.dataFolder())) {
        EXPECT_EQ(entry.status().permissions() & (perms::group_all | perms::others_all), perms::none)
            << entry;
        if (entry.is_regular_file())
            stored += asText(Files::read(entry).value());
    }
    // Shows that the password hashes are among the bytes read; without this, the search below
    // would also pass on an empty text.
    EXPECT_TRUE(stored.find("$argon2id$") != std::string::npos);
    for (const auto& secret : secrets)
        EXPECT_TRUE(stored.find(secret) == std::string::npos) << secret;
}

TEST_F(ServerAccountTest, ACookieIsWorthlessAfterTheLogout) {
    signUp(ADA);
    OtherDevice device(server);
    const QNetworkCookie cookie = device.logIn(ADA, PASSWORD);
    ASSERT_TRUE(device.hasSession());
    device.ask("/j_spring_security_logout");
    // The logout may have removed the cookie from the client, so the saved copy is put back. Now
    // it is up to the server to refuse it.
    device.setCookie(cookie);
    EXPECT_FALSE(device.hasSession());
    // The app's own session belongs to the same account and must survive the other device's
    // logout.
    EXPECT_EQ(outcome(profile()), "success");
}

TEST_F(ServerAccountTest, APasswordChangeShutsOutEveryoneElse) {
    signUp(ADA);
    OtherDevice device(server);
    device.logIn(ADA, PASSWORD);
    const std::string token = profile().at("password");
    const std::string temporary = temporaryPassword();

    EXPECT_EQ(outcome(changePassword("guess", "new")), "wrong_password");
    // The login token opens a session but must not pass for the old password. Neither failed
    // attempt may end the other device's session.
    EXPECT_EQ(outcome(changePassword(token, "new")), "wrong_password");
    EXPECT_TRUE(device.hasSession());

    EXPECT_EQ(outcome(changePassword(PASSWORD, "new")), "success");
    // The session that made the change stays valid, while the other device, the old token and the
    // unused temporary password are all shut out.
    EXPECT_EQ(outcome(profile()), "success");
    EXPECT_FALSE(device.hasSession());
    for (const auto& revoked : {std::string(PASSWORD), token, temporary, std::string()})
        EXPECT_FALSE(logIn(ADA, revoked)) << revoked;
    EXPECT_TRUE(logIn(ADA, "new"));
}

TEST_F(ServerAccountTest, AResetLeavesTheOldPasswordValidUntilTheNewOneIsUsed) {
    signUp(ADA);
    // An address without an account gets the same answer as a known one, so the reply does not
    // reveal who is a member. The difference is that no mail is written.
    EXPECT_EQ(outcome(post("/resetEmail", {{"email", BOB}})), "success");
    EXPECT_THAT(server.mail(), IsEmpty());

    const std::string stale = temporaryPassword();
    database().run("UPDATE accounts SET temporary_expires = unixepoch() - 1");
    EXPECT_FALSE(logIn(ADA, stale));

    const std::string temporary = temporaryPassword();
    // Logging in with the old password does not use up the temporary one. The first login with the
    // temporary password is what ends the old one.
    EXPECT_TRUE(logIn(ADA, PASSWORD));
    EXPECT_TRUE(logIn(ADA, temporary));
    EXPECT_FALSE(logIn(ADA, PASSWORD));
    // From here on the temporary password counts as the old password when a new one is chosen.
    EXPECT_EQ(outcome(changePassword(temporary, "mine")), "success");
}

TEST_F(ServerAccountTest, MailIsListedInTheOrderSentAndTheLastResetIsTheValidOne) {
    signUp(ADA);
    constexpr int BURST = 40;
    for (int i = 0; i < BURST; ++i)
        EXPECT_EQ(outcome(post("/API/sendMail", {{"email", BOB}, {"content", "note " + std::to_string(i)}})),
                  "OK");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(outcome(post("/resetEmail", {{"email", ADA}})), "success");

    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(server.dataFolder() / "outbox"))
        names.push_back(entry.path().filename().string());
    // A name begins with 8 digits, a dash and 6 digits, 15 characters that can be equal for
    // several mails. The 8 digits after them have to settle the order.
    std::ranges::sort(names);
    ASSERT_EQ(names.size(), BURST + 3U);
    // Else the test would not have asked for more than the time of sending to tell the mail apart.
    EXPECT_EQ(names.front().substr(0, 15), names.at(1).substr(0, 15));
    EXPECT_THAT(names.front(), testing::MatchesRegex("[0-9]{8}-[0-9]{6}-[0-9]{8}[.]eml"));

    const std::vector<std::string> mail = server.mail();
    for (int i = 0; i < BURST; ++i)
        EXPECT_THAT(mail[i], HasSubstr("\n\nnote " + std::to_string(i) + "\n"));
    constexpr std::string_view LABEL = "Temporary password: ";
    const auto passwordIn = [&](const std::string& message) {
        const auto start = message.find(LABEL) + LABEL.size();
        return message.substr(start, message.find('\n', start) - start);
    };
    // The notes fill places 0 to 39 and the resets 40 to 42, so this is the second reset, which
    // the third has replaced.
    EXPECT_FALSE(logIn(ADA, passwordIn(mail[BURST + 1])));
    EXPECT_TRUE(logIn(ADA, passwordIn(mail[BURST + 2])));
}

TEST_F(ServerAccountTest, AResetIsMailedOnlyOnceItsPasswordIsStored) {
    signUp(ADA);
    // A check that is made only at the commit, and that the reset's change breaks.
    database().run("CREATE TABLE trap (account INTEGER REFERENCES accounts DEFERRABLE INITIALLY DEFERRED)");
    database().run("CREATE TRIGGER spring AFTER UPDATE OF temporary_hash ON accounts "
                   "BEGIN INSERT INTO trap VALUES (0); END");
    EXPECT_EQ(outcome(post("/resetEmail", {{"email", ADA}})), "server_error");
    EXPECT_THAT(server.mail(), IsEmpty());
    // The failed commit must also undo the new hash, not just hold back the mail.
    EXPECT_EQ(database().run("SELECT temporary_hash FROM accounts").at(0).at(0).text, "");
    database().run("DROP TRIGGER spring");

    // The password is stored, and then its mail cannot be written.
    const auto outbox = server.dataFolder() / "outbox";
    // This remove works on a folder only if it is empty, which it is here because the failed reset
    // sent nothing.
    std::filesystem::remove(outbox);
    // A plain file in the folder's place makes it impossible to write a mail there.
    ASSERT_TRUE(Files::write(outbox, toBytes("in the way")));
    EXPECT_EQ(outcome(post("/resetEmail", {{"email", ADA}})), "server_error");
    std::filesystem::remove(outbox);
    std::filesystem::create_directory(outbox);
    EXPECT_THAT(server.mail(), IsEmpty());

    EXPECT_TRUE(logIn(ADA, PASSWORD));
    EXPECT_TRUE(logIn(ADA, temporaryPassword()));
}

TEST_F(ServerAccountTest, OneAccountCannotReadOrChangeAnother) {
    signUp(ADA, "Ada");
    postScore(1010, 90, 1000);
    const Json ada = profile();

    signUp(BOB);
    // Sent in Bob's session with Ada's address and guessed ids. The server must go by the session
    // and ignore these fields.
    const Json posingAsAda = {{"email", ADA}, {"id", 1}, {"account", 1}, {"user", ADA}};
    EXPECT_EQ(get("/api/v2/user/profile", posingAsAda)["user"]["email"], BOB);
    EXPECT_EQ(get("/api/v2/course/10/track.json", posingAsAda)["tracks"][0]["top_score"], 0);
    EXPECT_THAT(courses(posingAsAda.dump()), IsEmpty());
    EXPECT_FALSE(logIn(ADA, profile().at("password")));

    Json rename = posingAsAda;
    // Pasted into an SQL statement, this would end the string and rename every account. Treated as
    // a value, it comes back unchanged.
    rename["stage_name"] = "x', stage_name = 'all of you' --";
    EXPECT_EQ(updateProfile(rename)["user"]["stage_name"], rename["stage_name"]);
    EXPECT_EQ(outcome(changePassword(PASSWORD, "bob's own")), "success");
    EXPECT_EQ(outcome(upload(Bitmap(10, 10).encodePng())), "success");
    postScore(1010, 100, 2000);

    // Ada's token must still work after Bob's password change, and her name, picture and score of
    // 90 must be untouched by what he did.
    ASSERT_TRUE(logIn(ADA, ada.at("password")));
    EXPECT_EQ(profile()["user"], ada["user"]);
    EXPECT_EQ(lessons(10)[0]["top_score"], 90);
}

TEST_F(ServerAccountTest, TakesOnlyAWholePngOfModestSizeAsAPicture) {
    signUp(ADA);
    const Bytes png = Bitmap(133, 100).encodePng();
    ASSERT_EQ(outcome(upload(png)), "success");

    Bytes padded = png;
    // Extends a valid picture with zeros to 1 MiB, so it starts as a proper PNG but is still to be
    // refused.
    padded.resize(1 << 20);
    for (const Bytes& refused : {toBytes("<svg/>"), Bytes(png.begin(), png.end() - std::ssize(png) / 3),
                                 Bitmap(4000, 1).encodePng(), padded})
        EXPECT_EQ(upload(refused)["status"], "fail") << refused.size();

    // Loads the user again so that the picture's address is known. The four refused uploads must
    // have left the first picture in place, byte for byte.
    profile();
    EXPECT_EQ(send(HttpRequest::get(AppContext::user()->profileImageUrl().value())).body, png);
}

TEST_F(ServerAccountTest, InvitesOnlyWhenNoAddressIsAMembers) {
    signUp(BOB);
    signUp(ADA, "Ada");
    const auto invite = [&](const std::vector<std::string>& addresses) {
        return updateProfile({{"action", {{"invite_by_email", addresses}}}});
    };

    const Json refused = invite({"cy@example.com", BOB});
    EXPECT_EQ(outcome(refused), "EmailsExistsException");
    EXPECT_EQ(refused["existing_emails"], Json::array({BOB}));
    EXPECT_THAT(server.mail(), IsEmpty());

    // The second address looks like a path, yet its mail must turn up in the outbox like the
    // other.
    EXPECT_EQ(outcome(invite({"cy@example.com", "../di@example.com"})), "success");
    EXPECT_THAT(server.mail(),
                UnorderedElementsAre(AllOf(HasSubstr("To: cy@"), HasSubstr("Ada")), HasSubstr("To: ../di@")));
}

TEST_F(ServerAccountTest, TakesALongSupportMailWithoutASession) {
    // The text starts like a mail header and is over 5000 characters long; it must arrive whole
    // and unaltered.
    const std::string content = "From:ada\n\n" + std::string(5000, '?');
    EXPECT_EQ(outcome(post("/API/sendMail", {{"email", ADA}, {"content", content}})), "OK");
    EXPECT_THAT(server.mail(), ElementsAre(AllOf(HasSubstr("Reply-To: ada@"), HasSubstr(content))));
}

TEST_F(ServerAccountTest, BelievesNoSocialToken) {
    const Json login =
        await([](OwnerRef owner, auto done) { LoginHelper::fbSpringCheck(owner, done, "token"); });
    EXPECT_EQ(outcome(login), "social_network_unavailable");
    // The refused login must not have opened a session.
    EXPECT_EQ(outcome(profile()), "no_active_session");

    signUp(ADA);
    for (const char* path : {"/API/postScoreToFBWall", "/API/postCourseToFBMobile"})
        EXPECT_EQ(outcome(post(path, {{"accessToken", "token"}})), "social_network_unavailable");
}

} // namespace
} // namespace fretzel::test
