// SPDX-License-Identifier: GPL-3.0-or-later
// Launch at login through the Background portal, against a mock portal on a private bus.
#include "platform/linux/PortalBackgroundLoginItems.h"

#include "support/PrivateSessionBuses.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Bus = PrivateSessionBuses::Bus;
using Status = LoginItems::Status;

namespace {

// Checks which options a launch-at-login request carries and how the reported status follows the
// portal's answer. The fixture starts a mock portal script on a private session bus, handing it
// the answer to give and the path of a file that the tests read back to see what was asked. Each
// call of items() builds a new object over the same state file in a temporary home, so a second
// object stands for a later start of the application. A parameterised fixture runs the failing
// answers, some of them after an earlier grant.
class BackgroundPortal : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(buses.isUp()) << "no private buses (dbus-daemon missing?)";
        ASSERT_TRUE(home.isValid());
    }

    void startPortal(const QString& answer)
    {
        ASSERT_GE(buses.startScript(Bus::session, u"org.freedesktop.portal.Desktop"_s,
                      {QStringLiteral(TETHERLING_MOCK_BACKGROUND_PORTAL), answer, optionsFile}),
            0);
    }

    // The options of every request the portal received, oldest first.
    QList<QJsonObject> requests() const
    {
        // A file that does not exist yet gives an empty list, just like a portal that was never
        // asked. Splitting text that ends in a newline leaves an empty last piece, which is
        // skipped.
        QList<QJsonObject> all;
        QFile file(optionsFile);
        if (file.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : file.readAll().split('\n')) {
                if (!line.isEmpty())
                    all << QJsonDocument::fromJson(line).object();
            }
        }
        return all;
    }

    PortalBackgroundLoginItems items(std::chrono::milliseconds timeout = 10s)
    {
        // The braces construct the object directly in the caller's variable, so the type needs
        // neither a copy nor a move.
        return {buses.connect(Bus::session, u"app"_s), stateFile, {u"tetherling"_s}, timeout};
    }

    PrivateSessionBuses buses;
    // Must stay above the two paths, because their initialisers call it and members are
    // initialised in the order of declaration.
    QTemporaryDir home;
    QString optionsFile = home.filePath(u"requests.jsonl"_s);
    QString stateFile = home.filePath(u"config/tetherling/background-portal-autostart"_s);
};

TEST_F(BackgroundPortal, AGrantedRequestTurnsLaunchAtLoginOnAndOff)
{
    startPortal(u"grant"_s);
    PortalBackgroundLoginItems portal = items();
    EXPECT_EQ(portal.status(), Status::notRegistered);

    const LoginItems::Result on = portal.registerItem();
    EXPECT_TRUE(on.ok()) << on.error.toStdString();
    EXPECT_EQ(portal.status(), Status::enabled);
    ASSERT_EQ(requests().size(), 1);
    const QJsonObject asked = requests().first();
    EXPECT_EQ(asked.value(u"autostart"_s).toBool(), true);
    EXPECT_EQ(
        asked.value(u"commandline"_s).toVariant().toStringList(), QStringList {u"tetherling"_s});
    // The default of true makes a missing key fail the check, so the option must be present and
    // false. For autostart above, the default is false for the same reason.
    EXPECT_EQ(asked.value(u"dbus-activatable"_s).toBool(true), false);
    EXPECT_FALSE(asked.value(u"reason"_s).toString().isEmpty());

    // What the portal granted outlives this object: a later start reads it back.
    EXPECT_EQ(items().status(), Status::enabled);

    const LoginItems::Result off = portal.unregisterItem();
    EXPECT_TRUE(off.ok()) << off.error.toStdString();
    EXPECT_EQ(portal.status(), Status::notRegistered);
    ASSERT_EQ(requests().size(), 2);
    // Turning it off is a second request with autostart explicitly false; a missing key would read
    // as true and fail.
    EXPECT_EQ(requests().last().value(u"autostart"_s).toBool(true), false);
}

struct RefusalCase
{
    const char* answer;
    // Whether a request is granted first, which makes enabled the status that the failure has to
    // preserve.
    bool grantedBefore;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RefusalCase.
void PrintTo(const RefusalCase& row, std::ostream* out)
{
    *out << row.answer << (row.grantedBefore ? " after a grant" : "");
}

class BackgroundPortalRefusal : public BackgroundPortal,
                                public testing::WithParamInterface<RefusalCase>
{
};

TEST_P(BackgroundPortalRefusal, FailsAndKeepsTheLastGrantedState)
{
    const Status before = GetParam().grantedBefore ? Status::enabled : Status::notRegistered;
    if (GetParam().grantedBefore) {
        startPortal(u"grant"_s);
        ASSERT_TRUE(items().registerItem().ok());
        // Both mocks serve the same bus name, so the granting one must go before the next starts.
        // The grant itself survives in the state file.
        buses.stopMock(0);
    }
    startPortal(QString::fromLatin1(GetParam().answer));
    // Half a second instead of the default ten keeps a case without any answer short.
    PortalBackgroundLoginItems portal = items(500ms);
    EXPECT_FALSE(portal.registerItem().ok());
    EXPECT_EQ(portal.status(), before);
}

INSTANTIATE_TEST_SUITE_P(Answers, BackgroundPortalRefusal,
    testing::Values(RefusalCase {"refuse", false}, RefusalCase {"no-autostart", false},
        RefusalCase {"silent", false}, RefusalCase {"refuse", true}, RefusalCase {"silent", true}),
    [](const testing::TestParamInfo<RefusalCase>& info) {
        // Test names may hold only letters, digits and underscores, so "no-autostart" becomes
        // "no_autostart". The suffix keeps names unique, since "refuse" and "silent" each occur
        // twice.
        std::string name = info.param.answer;
        std::replace(name.begin(), name.end(), '-', '_');
        return name + (info.param.grantedBefore ? "_afterAGrant" : "");
    });

TEST_F(BackgroundPortal, WithoutAPortalTheRequestFailsAtOnce)
{
    PortalBackgroundLoginItems portal = items();
    const LoginItems::Result result = portal.registerItem();
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(portal.status(), Status::notRegistered);
    // Later starts read their status from this file, so a failed first request must not create it.
    EXPECT_FALSE(QFile::exists(stateFile));
}

} // namespace
