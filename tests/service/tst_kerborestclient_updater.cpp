// SPDX-License-Identifier: GPL-3.0-or-later
#include "httpfixture.h"
#include "kerborestclient.h"

#include <QSignalSpy>
#include <QTest>

// The request client as the Updater uses it: one client for the whole run, GET only, no
// credentials, a slot that takes the response alone.
class TestKerboRestClientUpdater : public QObject
{
    Q_OBJECT

private slots:
    // The second request goes out only after the first answer has arrived, so the order of the
    // answers is fixed and a client that has already finished one request is used again.
    void twoRequestsThroughOneClient()
    {
        HttpFixture server;
        server.setHandler([](const RecordedRequest& request) {
            if (request.target.startsWith("/api2/version"))
                return HttpFixture::reply(200, "<version>111</version>");
            return HttpFixture::reply(200, "<update/>");
        });
        KerboRestClient client;
        QStringList answers;
        connect(&client, &KerboRestClient::onRequestFinished, this,
                [&answers](const QString& response) { answers.append(response); });

        client.get(server.url() + "/api2/version", {});
        QTRY_COMPARE(answers.size(), 1);
        client.get(server.url() + "/downloads/versions/111/linux/update.xml", {});
        QTRY_COMPARE(answers.size(), 2);
        // A repeated signal gets 100 ms to show up here. It would add a third answer and break the
        // exact list comparison below.
        QTest::qWait(100);

        QCOMPARE(answers, QStringList({"<version>111</version>", "<update/>"}));
        QCOMPARE(server.requests().size(), 2);
        // An empty parameter list still puts a "?" at the end of the target.
        QCOMPARE(server.requests().at(0).target, QByteArray("/api2/version?"));
        QCOMPARE(server.requests().at(1).target,
                 QByteArray("/downloads/versions/111/linux/update.xml?"));
        for (const RecordedRequest& request : server.requests())
            QVERIFY(!request.hasHeader("Authorization"));
    }

    // The 404 reply has the body "gone", and the signal must carry an empty string instead. The
    // caller thus sees a failure as one empty response, not as silence.
    void failureIsTheEmptyResponse()
    {
        HttpFixture server;
        server.setHandler([](const RecordedRequest&) { return HttpFixture::reply(404, "gone"); });
        KerboRestClient client;
        QSignalSpy spy(&client, &KerboRestClient::onRequestFinished);

        client.get(server.url() + "/downloads/versions/111/linux/update.xml", {});

        QTRY_COMPARE(spy.size(), 1);
        QCOMPARE(spy.first().first().toString(), QString());
    }
};

// Nothing here draws, so a core application with its event loop is enough.
QTEST_GUILESS_MAIN(TestKerboRestClientUpdater)
#include "tst_kerborestclient_updater.moc"
