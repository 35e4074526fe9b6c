/*
 * Runs the desktop runtime against a local server and searches what it leaves behind for passwords
 * and session values. The fixture points the home and temporary folders into one empty folder, so
 * whatever the runtime stores there can be read back. The test goes through sign-up, a password
 * change, a lost session and a second run. After each of these stages takeStock() notes the
 * password in force and the content of the disk, while Eavesdropper gathers log lines and request
 * addresses throughout. The searches come last, over everything collected.
 */
#include "authenticate/AndroidFacebook.h"
#include "authenticate/AuthenticationService.h"
#include "context/AppContext.h"
#include "context/BuildSettings.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Log.h"
#include "support/EventLoop.h"
#include "support/LocalServer.h"
#include "support/ScopedEnvironment.h"
#include "utils/ApiHelper.h"
#include "utils/JsonUtil.h"
#include "utils/LocalStorage.h"
#include "utils/LoginHelper.h"

#include <QCoreApplication>
#include <QNetworkReply>

#include <gmock/gmock.h>

namespace fretzel::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

/// Hears the diagnostic lines, Qt's too, and sees the address of every transfer.
class Eavesdropper final : public QObject, private Owner {
public:
    Eavesdropper() {
        traced().connect(this, [](const std::string& line) { heard += line + '\n'; });
        // Qt takes a plain function pointer here, so the lambda cannot capture anything and the
        // text has to go into a static member.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& line) {
            heard += line.toStdString() + '\n';
        });
        // A filter on the application object sees the events of the other objects in the main
        // thread, so the network code needs no hook. The application must exist before this object
        // does.
        QCoreApplication::instance()->installEventFilter(this);
    }
    // A null handler brings back Qt's default one.
    ~Eavesdropper() override { qInstallMessageHandler(nullptr); }

    bool eventFilter(QObject* watched, QEvent*) override {
        // A reply adds its address once for each event it receives. The repeats do no harm, as the
        // text is only searched.
        if (const auto* reply = qobject_cast<QNetworkReply*>(watched))
            heard += reply->url().toString().toStdString() + '\n';
        // False lets the event go on to its receiver.
        return false;
    }

    static inline std::string heard;
};

/// The real devices in an empty home without a keychain, against the real server.
class DeviceSecretsTest : public testing::Test {
protected:
    // The members declared before devices are already built when this body runs. The variables and
    // the server's address are set first and the runtime is installed last, so that it starts out
    // with them.
    DeviceSecretsTest() {
        for (const char* variable :
             {"HOME", "TMPDIR", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
            environment.set(variable, home.path());
        environment.set("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
        environment.set("PULSE_SERVER", "unix:/nonexistent");
        environment.set("FRETZEL_CA_FILE", server.certificate());
        // A changed copy is set back, which leaves the other settings as they were.
        BuildSettings settings = AppContext::settings();
        settings.serverName = server.address();
        AppContext::setSettings(settings);
        devices = installDesktopRuntime();
    }

    /// Waits for the request's answer, which must be a success.
    static Json succeed(const std::function<void(OwnerRef, AnswerCallback)>& request) {
        // Null stands for "no answer yet", so a request that answered with null would count as
        // unanswered.
        Json answer;
        // Declared after answer and so destroyed before it, since the callback writes to answer by
        // reference.
        const Owner waiting;
        request(waiting, [&](const Json& given) { answer = given; });
        EXPECT_TRUE(spinUntil([&] { return !answer.is_null(); }));
        EXPECT_TRUE(ServerAnswer::isSuccess(answer)) << answer;
        return answer;
    }

    static void logInAutomatically() {
        AuthenticationService service(std::make_unique<AndroidFacebook>());
        succeed([&](OwnerRef owner, AnswerCallback done) {
            // The service reports a plain bool, which is wrapped as a status so that succeed() can
            // check it like a server's answer.
            service.authenticate(owner, [done](bool isIn) { done({{"status", isIn ? "success" : "fail"}}); });
        });
    }

    /// Takes note of the secrets in force, and of all that lies on the disk while they are.
    void takeStock() {
        // A login with a password has to be stored by now.
        secrets.push_back(LocalStorage::getLogin().value().regular.value().password.value());
        for (const auto& entry : std::filesystem::recursive_directory_iterator(home.path())) {
            if (!entry.is_regular_file())
                continue;
            const std::string content(asText(Files::read(entry).value()));
            // The cookie file is kept apart because it may hold the session, though no password.
            if (entry.path().filename() != "cookies") {
                files += content;
                continue;
            }
            // The session is the one secret that has to outlast the run.
            using std::filesystem::perms;
            // The comparison is exact, so a single permission for the group or for others fails
            // it.
            EXPECT_EQ(entry.status().permissions(), perms::owner_read | perms::owner_write);
            // Cuts out what lies between the first '=' and the first ';': "a=b1; Path=/" gives
            // "b1".
            const auto start = content.find('=') + 1;
            sessions.push_back(content.substr(start, content.find(';') - start));
            cookieFiles += content;
        }
    }

    // Members are destroyed in reverse order: devices goes before the listener, the folder and the
    // server, and environment goes last.
    ScopedEnvironment environment;
    const LocalServer server;
    const TemporaryFolder home;
    Eavesdropper eavesdropper;
    std::unique_ptr<Devices> devices;
    std::vector<std::string> secrets;
    std::vector<std::string> sessions;
    std::string files;
    std::string cookieFiles;
};

TEST_F(DeviceSecretsTest, NoPasswordOrTokenGetsIntoADiagnosticLineAnAddressOrAFile) {
    static constexpr char EMAIL[] = "ada@example.com";
    static constexpr char FIRST[] = "first-secret-3141";
    static constexpr char SECOND[] = "second-secret-2718";
    secrets = {FIRST, SECOND};

    succeed([](auto owner, auto done) { LoginHelper::createUser(EMAIL, FIRST, "Ada", owner, done); });
    succeed(LoginHelper::getUserProfile);
    takeStock();

    succeed([](auto owner, auto done) {
        ApiHelper::updateUserProfile({{"change_password", {{"old", FIRST}, {"new", SECOND}}}}, owner, done);
    });
    // The later automatic login uses the stored login, which must therefore hold the new password.
    LocalStorage::setLoginRegular({EMAIL, SECOND});
    takeStock();

    // A lost session is opened again with the stored login, and the next run resumes it by its cookie.
    LoginHelper::dropSessionCookies();
    AppContext::setUser(nullptr);
    logInAutomatically();
    takeStock();
    // Without the reset, the second runtime would be installed while the first was still alive,
    // because an assignment evaluates its right side first.
    devices.reset();
    devices = installDesktopRuntime();
    logInAutomatically();
    takeStock();

    const std::string& heard = Eavesdropper::heard;
    // Shows that lines, addresses and files were really collected. The searches below would pass
    // on empty text.
    ASSERT_THAT(heard, AllOf(HasSubstr("logging in with the e-mail"), HasSubstr("/j_spring_security_check"),
                             HasSubstr("/API/mobile/createUser")));
    ASSERT_THAT(files, HasSubstr(EMAIL));
    // One session for each of the four calls of takeStock().
    ASSERT_EQ(sessions.size(), 4U);
    for (const std::string& secret : secrets)
        EXPECT_THAT(heard + files + cookieFiles, Not(HasSubstr(secret)));
    // The cookie files are left out here. An empty session value would fail too, since any text
    // contains the empty string.
    for (const std::string& session : sessions)
        EXPECT_THAT(heard + files, Not(HasSubstr(session)));
}

} // namespace
} // namespace fretzel::test
