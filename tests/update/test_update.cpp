// Update checker, dialog and start-up check against an HTTP server on 127.0.0.1 started here.

#include <functional>
#include <memory>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "ClassDictionaryEnglish.h"
#include "ClassDictionaryGerman.h"
#include "ClassLanguage.h"
#include "UpdateChecker.h"
#include "UpdaterForm.h"

namespace {

// Answers every GET with the configured status and body, or never answers (Silent).
class TVersionServer : public QObject {
public:
    // Close waits for a complete request header like the other modes, then aborts the socket
    // without a reply, so the client sees a broken connection instead of a timeout.
    enum class TMode { Answer, Silent, Close };

    // Listening on port 0 lets the system choose a free port, so test runs side by side do not
    // collide. Url() reads the chosen port back, which is why addresses must come from there.
    TVersionServer() {
        connect(&FServer, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal may stand for several waiting connections, so the queue is
            // drained until it returns null.
            while (QTcpSocket* socket = FServer.nextPendingConnection()) {
                ++Requests;
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { OnRead(socket); });
                // The socket is still emitting its own signal here, so it is deleted from the
                // event loop and not on the spot.
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        QVERIFY(FServer.listen(QHostAddress::LocalHost, 0));
    }
    // The server does not look at the path of a request, so every path gets the same answer.
    QString Url(const QString& path = QStringLiteral("/kio/version.txt")) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(FServer.serverPort()).arg(path);
    }
    TMode Mode = TMode::Answer;
    int Status = 200;
    QByteArray Body;
    bool WithLength = true; // false: the body ends when the connection closes
    // Counts accepted connections, not parsed requests. The two agree as long as each request uses
    // its own connection, which the "Connection: close" header in the answer asks for.
    int Requests = 0;

private:
    void OnRead(QTcpSocket* socket) {
        // A request can arrive in several pieces, so the bytes are collected per socket until the
        // blank line that ends the header. A GET has no body, so the request is then complete.
        FPending[socket] += socket->readAll();
        if (!FPending[socket].contains("\r\n\r\n"))
            return;
        if (Mode == TMode::Silent)
            return;
        if (Mode == TMode::Close) {
            socket->abort();
            return;
        }
        // Any status other than 200 is sent with the reason "Not Found", which fits the 404 used
        // below.
        const QByteArray reason = Status == 200 ? "OK" : "Not Found";
        // Without this header the client cannot know the size in advance and has to count the
        // bytes as they arrive, which oversizedAnswers() relies on.
        const QByteArray length =
            WithLength ? "\r\nContent-Length: " + QByteArray::number(Body.size()) : QByteArray();
        socket->write("HTTP/1.1 " + QByteArray::number(Status) + " " + reason +
                      "\r\nContent-Type: text/plain\r\nConnection: close" + length + "\r\n\r\n" + Body);
        // This closes only after the buffered bytes have been written, whereas abort() would throw
        // the rest of the body away. The close also marks the end of a body sent without a length.
        socket->disconnectFromHost();
    }
    QTcpServer FServer;
    QHash<QTcpSocket*, QByteArray> FPending;
};

// An address where nothing listens: a port that was just free.
QString ClosedPortUrl() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    // Once the probe is closed a connection to its port is refused, which gives a network error
    // without waiting for a timeout.
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1/version.txt").arg(port);
}

// Reference date for the checkers built below. A file dated 06.03.2018 is newer and yields 1, one
// dated 05.03.2018 yields 0.
const QDate Release(2018, 3, 5);

} // namespace

// Qt Test runs the private slots in order of declaration, and runs a slot once for each row of the
// slot with the same name plus _data. Language, locale and the URL opener are shared by the whole
// process, so a case that changes one of them must put it back for the cases after it.
class TestUpdate : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the other slots. The dialog cases compare German texts literally and
    // therefore depend on this dictionary.
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        kio::Language().SetDictionary(std::make_shared<TDictionaryGerman>());
    }

    // Ties the constant used here to the date built into the program. The limit on the default
    // timeout matters to the dialog and start-up cases, which set no timeout themselves and wait
    // 6000 ms for a result.
    void programReleaseDate() {
        QCOMPARE(TUpdateChecker::ProgramReleaseDate(), Release);
        QVERIFY(TUpdateChecker::DefaultTimeoutMs <= 5000);
    }

    // In the result column 1 means newer, 0 means read but not newer, and -1 means failed. The
    // other columns hold what the getters must return afterwards.
    void versionFiles_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("url");
        // The date a checker reports before it has read a valid version file.
        const QDate zero = TUpdateChecker::ZeroDate();
        QTest::newRow("newer by one day")
            << QByteArray("version=1.3.4;date=06.03.2018;url=https://dl.example/kio.exe") << 1 << "1.3.4"
            << QDate(2018, 3, 6) << "https://dl.example/kio.exe";
        QTest::newRow("same date") << QByteArray(
                                          "version=1.3.3;date=05.03.2018;url=https://dl.example/kio.exe")
                                   << 0 << "1.3.3" << Release << "https://dl.example/kio.exe";
        // An older file is still a valid one: the result is 0, but version, date and address are
        // taken over. Day and month may have a single digit.
        QTest::newRow("older date") << QByteArray("v=1.2;d=1.1.2017;u=http://dl.example/") << 0 << "1.2"
                                    << QDate(2017, 1, 1) << "http://dl.example/";
        QTest::newRow("names are not examined") << QByteArray("a=2.0;b=24.12.2019;c=https://dl.example/") << 1
                                                << "2.0" << QDate(2019, 12, 24) << "https://dl.example/";
        // The extra "=" costs only the address, which stays empty, while version and date are
        // accepted and the result is still 1.
        QTest::newRow("= inside the address")
            << QByteArray("v=2.0;d=24.12.2019;u=https://dl.example/get?f=kio") << 1 << "2.0"
            << QDate(2019, 12, 24) << "";
        QTest::newRow("final line break") << QByteArray("v=2.0;d=24.12.2019;u=https://dl.example/\r\n") << 1
                                          << "2.0" << QDate(2019, 12, 24) << "https://dl.example/";
        QTest::newRow("version with a suffix")
            << QByteArray("v=2.0-rc1;d=24.12.2019;u=https://dl.example/") << 1 << "2.0-rc1"
            << QDate(2019, 12, 24) << "https://dl.example/";

        // No version file: a failed check that leaves every value as it was, never "up to date".
        QByteArray random(512, Qt::Uninitialized);
        // A fixed seed produces the same bytes in every run, so a failure can be repeated. The
        // unsigned arithmetic wraps around by definition, and the top byte is taken because the
        // low bits of such a generator repeat after short periods.
        quint32 seed = 20180305;
        for (char& c : random) {
            seed = seed * 1664525u + 1013904223u;
            c = static_cast<char>(seed >> 24);
        }
        // Cut to different lengths below to imitate broken transfers: left(4) is "v=1.", left(8)
        // ends after the first semicolon, left(17) ends in "d=06.03.2", left(20) has the full date
        // but no address field, and left(25) ends in "u=ht".
        const QByteArray complete = "v=1.4.0;d=06.03.2018;u=https://dl.example/kio.exe";
        const struct {
            const char* name;
            QByteArray body;
        } notVersionFiles[] = {
            {"random bytes", random},
            {"random bytes with separators", random.left(100) + ";" + random.mid(100, 50) +
                                                 "=x;a=" + random.mid(200, 50) + ";u=https://dl.example/"},
            {"empty response", QByteArray()},
            {"an error page", "<html><body>Service unavailable</body></html>"},
            {"cut off in the version", complete.left(4)},
            {"cut off after the version", complete.left(8)},
            {"cut off in the year", complete.left(17)},
            {"cut off after the date", complete.left(20)},
            {"cut off in the address scheme", complete.left(25)},
            {"two-digit year", "v=2.0;d=24.12.19;u=https://dl.example/"},
            {"no valid date", "v=2.0;d=31.02.2019;u=https://dl.example/"},
            {"month 13", "v=2.0;d=06.13.2018;u=https://dl.example/"},
            {"hyphen date", "v=2.0;d=2019-12-24;u=https://dl.example/"},
            {"empty date", "v=2.0;d=;u=https://dl.example/"},
            {"version of letters", "v=latest;d=24.12.2019;u=https://dl.example/"},
            {"empty version", "v=;d=24.12.2019;u=https://dl.example/"},
            {"markup in the version", "v=<b>2.0</b>;d=24.12.2019;u=https://dl.example/"},
            {"control character in the version", "v=2.0\x1b[2J;d=24.12.2019;u=https://dl.example/"},
            {"address of another scheme", "v=2.0;d=24.12.2019;u=file:///usr/bin/xterm"},
            {"fewer fields", "v=2.0;d=24.12.2019"},
            {"more fields", "v=2.0;d=24.12.2019;u=https://dl.example/;x=1"},
            {"field without =", "2.0;d=24.12.2019;u=https://dl.example/"},
        };
        // All these rows expect -1 together with the initial values, so a new malformed body only
        // needs an entry in the table.
        for (const auto& n : notVersionFiles)
            QTest::newRow(n.name) << n.body << -1 << "" << zero << "";
    }
    // Each row gets its own checker, so a field that was not taken over shows its initial value
    // and not one left by an earlier row.
    void versionFiles() {
        QFETCH(QByteArray, body);
        QFETCH(int, result);
        QFETCH(QString, version);
        QFETCH(QDate, date);
        QFETCH(QString, url);
        TVersionServer server;
        server.Body = body;
        TUpdateChecker checker(server.Url(), Release);
        // The server lives in this same thread, so CheckVersion() can only get its answer if it
        // processes events while it waits.
        QCOMPARE(checker.CheckVersion(), result);
        QCOMPARE(checker.GetNewVersion(), version);
        QCOMPARE(checker.GetNewVersionDate(), date);
        QCOMPARE(checker.GetDownloadURL(), url);
        // One check makes one connection, also when the answer is refused: there is no second
        // attempt.
        QCOMPARE(server.Requests, 1);
    }

    void laterResponsesOverwriteFieldByField() {
        // ApplyVersionFile() needs no network, so the address can be empty. One checker is used
        // throughout because the case is about what survives from one call to the next.
        TUpdateChecker checker(QString(), Release);
        QCOMPARE(checker.ApplyVersionFile(QStringLiteral("v=2.0;d=24.12.2019;u=https://dl.example/")), 1);
        // An answer that is no version file changes nothing.
        QCOMPARE(checker.ApplyVersionFile(QString()), -1);
        // The first field is valid by itself, yet 2.1 must not replace 2.0: the whole file has to
        // pass before a value is stored.
        QCOMPARE(checker.ApplyVersionFile(QStringLiteral("v=2.1;x")), -1);
        QCOMPARE(checker.GetNewVersion(), QStringLiteral("2.0"));
        QCOMPARE(checker.GetNewVersionDate(), QDate(2019, 12, 24));
        // An address with "=" is not taken: the one read before stays.
        QCOMPARE(checker.ApplyVersionFile(QStringLiteral("v=1.3.3;d=05.03.2018;u=https://x.example/?a=b")),
                 0);
        QCOMPARE(checker.GetNewVersion(), QStringLiteral("1.3.3"));
        QCOMPARE(checker.GetNewVersionDate(), Release);
        QCOMPARE(checker.GetDownloadURL(), QStringLiteral("https://dl.example/"));
    }

    void failures_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("unreachable") << 0;
        QTest::newRow("HTTP 404") << 1;
        QTest::newRow("connection dropped") << 2;
        QTest::newRow("no answer in time") << 3;
        QTest::newRow("not a web address") << 4;
    }
    // The body describes a much newer version, so a -1 comes from the transport or the address and
    // not from the content.
    void failures() {
        QFETCH(int, kind);
        TVersionServer server;
        server.Body = "v=9.9;d=01.01.2030;u=https://dl.example/";
        QString url = server.Url();
        if (kind == 0)
            url = ClosedPortUrl();
        if (kind == 1)
            server.Status = 404;
        if (kind == 2)
            server.Mode = TVersionServer::TMode::Close;
        if (kind == 3)
            server.Mode = TVersionServer::TMode::Silent;
        if (kind == 4)
            url = QStringLiteral("file:///etc/hostname");
        TUpdateChecker checker(url, Release);
        // Keeps the silent server case short. The 3000 ms limit below leaves room for a slow
        // machine but still catches a check that ignores its timeout.
        checker.SetTimeoutMs(400);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(checker.CheckVersion(), -1);
        QVERIFY(clock.elapsed() < 3000);
        QCOMPARE(checker.GetNewVersion(), QString());
        QCOMPARE(checker.GetNewVersionDate(), TUpdateChecker::ZeroDate());
        QCOMPARE(checker.GetDownloadURL(), QString());
    }

    // A version file is a few hundred bytes: a longer answer is refused without being read to its end,
    // whether the server announces its length or not. The answers begin like a newer version file.
    void oversizedAnswers_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("withLength");
        QTest::addColumn<int>("result");
        const int max = static_cast<int>(TUpdateChecker::MaxVersionFileBytes);
        QTest::newRow("at the limit") << max << true << 1;
        QTest::newRow("at the limit, no length") << max << false << 1;
        QTest::newRow("one byte more") << max + 1 << true << -1;
        QTest::newRow("one byte more, no length") << max + 1 << false << -1;
        QTest::newRow("8 MiB") << (8 << 20) << true << -1;
        QTest::newRow("8 MiB, no length") << (8 << 20) << false << -1;
    }
    void oversizedAnswers() {
        QFETCH(int, size);
        QFETCH(bool, withLength);
        QFETCH(int, result);
        TVersionServer server;
        server.Body = "v=9.9;d=01.01.2030;u=https://dl.example/";
        // Pads the 40 bytes of the version file with spaces to exactly the wanted size. The rows
        // at the limit expect 1, so trailing spaces must not spoil the address.
        server.Body += QByteArray(size - server.Body.size(), ' ');
        server.WithLength = withLength;
        TUpdateChecker checker(server.Url(), Release);
        // Long enough for 8 MiB to go through on a slow machine, so that a -1 points to the size
        // limit and not to the clock.
        checker.SetTimeoutMs(20000);
        QCOMPARE(checker.CheckVersion(), result);
        QCOMPARE(checker.GetNewVersion(), result == 1 ? QStringLiteral("9.9") : QString());
    }

    void requestDoesNotBlockTheEventLoop() {
        TVersionServer server;
        server.Mode = TVersionServer::TMode::Silent;
        TUpdateChecker checker(server.Url(), Release);
        // The times depend on each other: the tick is due after 100 ms and awaited for at most
        // 1000 ms, both before this timeout, so no result may exist when the tick is seen.
        checker.SetTimeoutMs(1500);
        QSignalSpy finished(&checker, &TUpdateChecker::CheckFinished);
        bool ticked = false;
        QTimer::singleShot(100, this, [&] { ticked = true; });
        // Unlike CheckVersion(), this returns at once and reports through CheckFinished, so the
        // spy has to be connected before it.
        checker.StartCheck();
        QVERIFY(checker.IsChecking());
        QTRY_VERIFY_WITH_TIMEOUT(ticked, 1000);
        QCOMPARE(finished.count(), 0); // the window kept running while the server said nothing
        QVERIFY(finished.wait(3000));
        QCOMPARE(finished.takeFirst().at(0).toInt(), -1);
    }

    void dialogShowsEachOutcome_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("download");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("date");
        QTest::newRow("newer") << QByteArray("v=1.4.0;d=06.03.2018;u=https://dl.example/") << true
                               << "Es steht eine neuere Version zum Download bereit." << true << "1.4.0"
                               << "06.03.2018";
        QTest::newRow("up to date") << QByteArray("v=1.3.3;d=05.03.2018;u=https://dl.example/") << true
                                    << "Ihre Software ist auf dem neusten Stand." << false << "1.3.3"
                                    << "05.03.2018";
        QTest::newRow("version with a suffix")
            << QByteArray("v=2.0b;d=06.03.2018;u=https://dl.example/") << true
            << "Es steht eine neuere Version zum Download bereit." << true << "2.0b"
            << "06.03.2018";
        // A refused answer shows the same text as an unreachable server, and both version fields
        // go back to "-".
        QTest::newRow("random bytes") << QByteArray("\x8f\x02\xd1;=\xff\x7f garbage") << true
                                      << "Der Update-Server konnte nicht erreicht werden." << false << "-"
                                      << "-";
        QTest::newRow("markup in the version")
            << QByteArray("v=<b>2.0</b>;d=06.03.2018;u=https://dl.example/") << true
            << "Der Update-Server konnte nicht erreicht werden." << false << "-"
            << "-";
        QTest::newRow("unreachable") << QByteArray() << false
                                     << "Der Update-Server konnte nicht erreicht werden." << false << "-"
                                     << "-";
    }
    void dialogShowsEachOutcome() {
        QFETCH(QByteArray, body);
        QFETCH(bool, reachable);
        QFETCH(QString, status);
        QFETCH(bool, download);
        QFETCH(QString, version);
        QFETCH(QString, date);
        TVersionServer server;
        server.Body = body;
        // Creating the form sends no request: the installed version is filled in, the available
        // one shows "-" and the download button is disabled until a check finds something newer.
        TUpdaterForm form(reachable ? server.Url() : ClosedPortUrl(), nullptr);
        QCOMPARE(form.LblVersionInstalled()->text(), QStringLiteral("1.3.3"));
        QCOMPARE(form.LblVersionDateInstalled()->text(), QStringLiteral("05.03.2018"));
        QCOMPARE(form.LblVersionAvailable()->text(), QStringLiteral("-"));
        QVERIFY(!form.BtLoadVersion()->isEnabled());
        form.show();
        // Connected before the click so that even an immediate result is recorded.
        QSignalSpy finished(form.GetUpdateChecker(), &TUpdateChecker::CheckFinished);
        form.BtCheckVersion()->click();
        QVERIFY(!form.BtCheckVersion()->isEnabled()); // one request at a time
        QVERIFY(finished.wait(6000));
        QVERIFY(form.BtCheckVersion()->isEnabled());
        QCOMPARE(form.LblUpdateAvailable()->text(), status);
        QCOMPARE(form.BtLoadVersion()->isEnabled(), download);
        QCOMPARE(form.LblVersionAvailable()->text(), version);
        // A QLabel guesses the format by default and would render markup. The text comes from the
        // server, so the label is fixed to plain text in addition to the check of the version
        // itself.
        QCOMPARE(form.LblVersionAvailable()->textFormat(), Qt::PlainText);
        QCOMPARE(form.LblVersionDateAvailable()->text(), date);

        // A change of language resets the status.
        kio::Language().SetDictionary(std::make_shared<TDictionaryEnglish>());
        // The form takes its texts from the dictionary during this call, not when the dictionary
        // changes. German can therefore be put back right after it, before the comparisons,
        // because a failing comparison leaves the function and would pass English on to later
        // cases.
        form.TranslationToFormObjects();
        kio::Language().SetDictionary(std::make_shared<TDictionaryGerman>());
        QCOMPARE(form.windowTitle(), QStringLiteral("Version check"));
        QCOMPARE(form.LblUpdateAvailable()->text(),
                 QStringLiteral("Please click on Check for updates, to check version. "));
        QCOMPARE(form.LblVersionAvailable()->text(), QStringLiteral("-"));
        QCOMPARE(form.LblVersionDateAvailable()->text(), QStringLiteral("-"));
        QVERIFY(!form.BtLoadVersion()->isEnabled());
        form.close();
    }

    void onlyWebAddressesAreOpened_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://dl.example/kio/setup.exe" << true;
        QTest::newRow("http") << "http://dl.example/kio/" << true;
        // QUrl turns the scheme into lower case, so this address is opened, and the comparison
        // with QUrl(url) still holds.
        QTest::newRow("upper-case scheme") << "HTTPS://dl.example/" << true;
        QTest::newRow("file") << "file:///usr/bin/xterm" << false;
        QTest::newRow("program path") << "/usr/bin/xterm" << false;
        QTest::newRow("other scheme") << "smb://host/share/setup.exe" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("empty") << "" << false;
    }
    void onlyWebAddressesAreOpened() {
        QFETCH(QString, url);
        QFETCH(bool, opened);
        QList<QUrl> seen;
        // The recorder takes the place of the real opener, so no browser starts and each address
        // that would be opened is kept in the list.
        TUpdaterForm::SetUrlOpener([&seen](const QUrl& u) {
            seen << u;
            return true;
        });
        TUpdaterForm form(QStringLiteral("http://127.0.0.1:1/version.txt"), nullptr);
        // Fills the dialog directly, without a request. The button is enabled for every address,
        // even a refused one, because the scheme is judged only on the click.
        form.SetForm(QStringLiteral("2.0"), QDate(2019, 12, 24), url);
        QVERIFY(form.BtLoadVersion()->isEnabled());
        QCOMPARE(form.LblVersionDateAvailable()->text(), QStringLiteral("24.12.2019"));
        form.BtLoadVersion()->click();
        // The recorder refers to the local list and the opener is static, so it is removed before
        // the list goes out of scope.
        TUpdaterForm::SetUrlOpener(nullptr);
        QCOMPARE(seen.size(), opened ? 1 : 0);
        if (opened)
            QCOMPARE(seen.front(), QUrl(url));
    }

    void startupCheckOpensTheDialogOnce() {
        TVersionServer server;
        server.Body = "v=1.4.0;d=06.03.2018;u=https://dl.example/";
        TUpdaterForm form(server.Url(), nullptr);
        // Declared after the form whose address it is given, so it is destroyed first. Creating it
        // only prepares the timer, and Start() sets it going.
        TUpdateStartupCheck startup(&form, server.Url(), nullptr);
        QCOMPARE(startup.UpdateTimer()->interval(), 6000);
        QVERIFY(startup.UpdateTimer()->isSingleShot());
        QVERIFY(!startup.UpdateTimer()->isActive());
        int shown = 0;
        // Stands in for the modal run of the dialog, which would block the test until somebody
        // closed it. The form must already hold the result at this point, which the checks inside
        // confirm.
        startup.SetModalRunner([&](QDialog& dialog) {
            ++shown;
            QCOMPARE(&dialog, static_cast<QDialog*>(&form));
            QVERIFY(form.BtLoadVersion()->isEnabled());
            QCOMPARE(form.LblVersionAvailable()->text(), QStringLiteral("1.4.0"));
        });
        startup.UpdateTimer()->setInterval(50); // 6 s in the program
        startup.Start();
        QTRY_COMPARE_WITH_TIMEOUT(shown, 1, 6000);
        // Four intervals of 50 ms: a timer that repeated would have raised the count by now.
        QTest::qWait(200);
        QCOMPARE(shown, 1);
        QVERIFY(!startup.UpdateTimer()->isActive());
    }

    void startupCheckShowsNothing_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("reachable");
        QTest::newRow("up to date") << QByteArray("v=1.3.3;d=05.03.2018;u=https://dl.example/") << true;
        QTest::newRow("unreachable") << QByteArray() << false;
        // The file begins like a newer version but breaks off in the year, so it must not open the
        // dialog.
        QTest::newRow("no version file") << QByteArray("v=9.9;d=01.01.20") << true;
    }
    void startupCheckShowsNothing() {
        QFETCH(QByteArray, body);
        QFETCH(bool, reachable);
        TVersionServer server;
        server.Body = body;
        const QString url = reachable ? server.Url() : ClosedPortUrl();
        TUpdaterForm form(url, nullptr);
        TUpdateStartupCheck startup(&form, url, nullptr);
        int shown = 0;
        startup.SetModalRunner([&](QDialog&) { ++shown; });
        startup.UpdateTimer()->setInterval(50);
        // Watches the checker of the start-up check, which is reached separately from the one in
        // the form.
        QSignalSpy finished(startup.GetUpdateChecker(), &TUpdateChecker::CheckFinished);
        startup.Start();
        QVERIFY(finished.wait(6000));
        // The dialog would open as a reaction to the finished check, so a little more time is
        // given before its absence is trusted.
        QTest::qWait(200);
        QVERIFY(!startup.UpdateTimer()->isActive());
        QCOMPARE(shown, 0);
    }

    // Pictures of the dialog for a person to look at: KIO_SCREENSHOT_DIR=/some/folder.
    void renderForLooking() {
        const QString dir = qEnvironmentVariable("KIO_SCREENSHOT_DIR");
        if (dir.isEmpty())
            QSKIP("KIO_SCREENSHOT_DIR not set");
        // German has to come first: only the English pass sets a dictionary, and the German one
        // relies on the one already active.
        for (const bool english : {false, true}) {
            if (english)
                kio::Language().SetDictionary(std::make_shared<TDictionaryEnglish>());
            QLocale::setDefault(english ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                        : QLocale(QLocale::German, QLocale::Germany));
            const QString lang = english ? QStringLiteral("en") : QStringLiteral("de");
            // The closed port serves the last of three pictures: first the untouched dialog, then
            // values set by hand, then a real check that fails.
            TUpdaterForm form(ClosedPortUrl(), nullptr);
            form.show();
            // The picture is taken only once the window is on screen, when its layout is complete.
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            QVERIFY(form.grab().save(dir + QStringLiteral("/update_unchecked_%1.png").arg(lang)));
            form.SetForm(QStringLiteral("1.4.0"), QDate(2019, 12, 24), QStringLiteral("https://dl.example/"));
            QVERIFY(form.grab().save(dir + QStringLiteral("/update_newer_%1.png").arg(lang)));
            QSignalSpy finished(form.GetUpdateChecker(), &TUpdateChecker::CheckFinished);
            form.BtCheckVersion()->click();
            QVERIFY(finished.wait(6000));
            QVERIFY(form.grab().save(dir + QStringLiteral("/update_error_%1.png").arg(lang)));
        }
        // Puts the shared language and locale back to the state set by initTestCase().
        kio::Language().SetDictionary(std::make_shared<TDictionaryGerman>());
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
};

// Creates the QApplication that the widgets need. The include after it is required because a class
// with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestUpdate)
#include "test_update.moc"
