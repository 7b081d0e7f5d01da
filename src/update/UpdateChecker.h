#pragma once

// Asks the update server's version file whether a newer release of the program exists.
//
// Version file: three fields separated by ";", each "name=value", taken by position (names are not
// examined): version text ("1.3.4"), release date "day.month.year", download address (http or https).
// An address that holds "=" itself is not taken. Any other answer is no version file and counts as a
// failed check. Only the dates are compared.
//
// The request runs asynchronously (StartCheck → CheckFinished) and counts as failed after at most
// DefaultTimeoutMs, so a missing network never freezes a window. An answer longer than
// MaxVersionFileBytes is no version file: the transfer is aborted and counts as failed, so a hostile
// server cannot fill the memory.
//
// The address comes from the installation settings and is used with its own scheme: https (the
// built-in and installed addresses), plain http only where the settings file itself names an http
// address. A redirect never leads from https to http.

#include <QDate>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>

class QNetworkAccessManager;
class QTimer;

class TUpdateChecker : public QObject {
    Q_OBJECT
public:
    static constexpr int DefaultTimeoutMs = 5000;
    // A version file is three short fields; a few hundred bytes in practice.
    static constexpr qint64 MaxVersionFileBytes = 4096;

    // `sourceUrl`: address of the version file (http or https); `versionDate`: release date of the
    // running program.
    TUpdateChecker(const QString& sourceUrl, const QDate& versionDate, QObject* parent = nullptr);
    ~TUpdateChecker() override;

    // Starts one request; CheckFinished reports 1 (the server's release is later), 0 (it is not) or
    // -1 (the request failed or the answer was no version file: nothing changed). A request already running
    // is not started again.
    void StartCheck();
    bool IsChecking() const { return FReply != nullptr; }
    // Starts a request and waits for it in a local event loop; for callers without a window.
    int CheckVersion();
    // Reads a version file's text into the fields; 1 when the date read is later than the program's,
    // 0 when it is not, -1 (nothing changed) when the text is no version file.
    int ApplyVersionFile(const QString& text);

    QString GetSourceURL() const { return FSourceURL; }
    QDate GetVersionDate() const { return FVersionDate; }
    QString GetNewVersion() const { return FNewVersion; }
    // The zero date (30.12.1899) until a date was read.
    QDate GetNewVersionDate() const { return FNewVersionDate; }
    QString GetDownloadURL() const { return FDownloadURL; }
    void SetDownloadURL(const QString& url) { FDownloadURL = url; }
    void SetTimeoutMs(int ms) { FTimeoutMs = ms; }
    int GetTimeoutMs() const { return FTimeoutMs; }

    // The date that stands for "no date".
    static QDate ZeroDate() { return QDate(1899, 12, 30); }
    // The running program's release date.
    static QDate ProgramReleaseDate();
    // Day.month.year: three parts give that date (left unchanged when they form no valid date),
    // any other number of parts gives 1 January 1990.
    static void ReadDate(const QString& text, QDate& date);
    // A version text of a version file: numbers separated by ".", perhaps with a short suffix.
    static bool IsVersionText(const QString& text);
    // The release date of a version file (day.month.year, four-digit year); false, leaving `date`
    // alone, when the text is no valid date of that form.
    static bool ReadVersionFileDate(const QString& text, QDate& date);
    // An absolute http or https address with a host.
    static bool IsWebAddress(const QString& url);

signals:
    void CheckFinished(int result);

private:
    void OnReplyFinished();
    void AbortWhenTooLarge(qint64 bytes);

    QString FSourceURL;
    QDate FVersionDate;
    QString FNewVersion;
    QDate FNewVersionDate = ZeroDate();
    QString FDownloadURL;
    int FTimeoutMs = DefaultTimeoutMs;
    QNetworkAccessManager* FNetwork = nullptr;
    QPointer<QNetworkReply> FReply;
    QTimer* FGuard = nullptr;
    bool FTooLarge = false;
};
