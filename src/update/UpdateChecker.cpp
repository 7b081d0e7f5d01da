#include "UpdateChecker.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <algorithm>

#include "ClassStandardFnc.h"

TUpdateChecker::TUpdateChecker(const QString& sourceUrl, const QDate& versionDate, QObject* parent)
    : QObject(parent), FSourceURL(sourceUrl), FVersionDate(versionDate),
      FNetwork(new QNetworkAccessManager(this)), FGuard(new QTimer(this)) {
    FGuard->setSingleShot(true);
    // The whole request, name lookup and a server that trickles bytes included, ends in time.
    connect(FGuard, &QTimer::timeout, this, [this] {
        if (FReply)
            FReply->abort();
    });
}

TUpdateChecker::~TUpdateChecker() {
    if (FReply) {
        FReply->disconnect(this);
        FReply->abort();
    }
}

QDate TUpdateChecker::ProgramReleaseDate() {
    QDate date = ZeroDate();
    ReadDate(QString::fromLatin1(kio::ReleaseDate), date);
    return date;
}

void TUpdateChecker::ReadDate(const QString& text, QDate& date) {
    const QStringList parts = text.split(u'.');
    if (parts.size() != 3) {
        date = QDate(1990, 1, 1);
        return;
    }
    bool okDay = false, okMonth = false, okYear = false;
    const int day = parts[0].trimmed().toInt(&okDay);
    const int month = parts[1].trimmed().toInt(&okMonth);
    const int year = parts[2].trimmed().toInt(&okYear);
    const QDate read(year, month, day);
    if (okDay && okMonth && okYear && read.isValid())
        date = read;
}

bool TUpdateChecker::IsWebAddress(const QString& url) {
    const QUrl u(url, QUrl::StrictMode);
    const QString scheme = u.scheme().toLower();
    return u.isValid() && (scheme == u"http" || scheme == u"https") && !u.host().isEmpty();
}

bool TUpdateChecker::IsVersionText(const QString& text) {
    // "1.3.3", "1.4", "2.0-rc1": up to four numbers and a short suffix.
    static const QRegularExpression version(
        QStringLiteral("^[0-9]{1,5}(\\.[0-9]{1,5}){0,3}([-+]?[A-Za-z][A-Za-z0-9.]{0,15})?$"));
    return version.match(text).hasMatch();
}

bool TUpdateChecker::ReadVersionFileDate(const QString& text, QDate& date) {
    // A four-digit year: a file cut off inside the year names no date.
    static const QRegularExpression form(QStringLiteral("^([0-9]{1,2})\\.([0-9]{1,2})\\.([0-9]{4})$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return false;
    const QDate read(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!read.isValid())
        return false;
    date = read;
    return true;
}

int TUpdateChecker::ApplyVersionFile(const QString& text) {
    // Surrounding white space (a final line break of the file) belongs to no field.
    const QStringList fields = text.trimmed().split(u';', Qt::KeepEmptyParts);
    if (fields.size() != 3)
        return -1;
    QStringList parts[3];
    for (int i = 0; i < 3; ++i) {
        parts[i] = fields[i].split(u'=', Qt::KeepEmptyParts);
        if (parts[i].size() < 2)
            return -1;
    }
    // Anything else than a version file (an error page, a file cut off, bytes of another kind) tells
    // nothing about the release: the check failed and the values read before stay.
    const QString version = parts[0].size() == 2 ? parts[0][1].trimmed() : QString();
    QDate date;
    if (!IsVersionText(version) || parts[1].size() != 2 || !ReadVersionFileDate(parts[1][1].trimmed(), date))
        return -1;
    // An address holding "=" is not taken (the field is split at every "="), the rest of the file is.
    const bool withAddress = parts[2].size() == 2;
    const QString address = withAddress ? parts[2][1].trimmed() : QString();
    if (withAddress && !IsWebAddress(address))
        return -1;
    FNewVersion = version;
    FNewVersionDate = date;
    if (withAddress)
        FDownloadURL = address;
    return FNewVersionDate > FVersionDate ? 1 : 0;
}

void TUpdateChecker::StartCheck() {
    if (FReply)
        return;
    if (!IsWebAddress(FSourceURL)) {
        // Reported from the event loop, as a network failure would be.
        QTimer::singleShot(0, this, [this] { emit CheckFinished(-1); });
        return;
    }
    QNetworkRequest request{QUrl(FSourceURL)};
    request.setTransferTimeout(FTimeoutMs);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QStringLiteral("KIO/") + QString::fromLatin1(kio::Version));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(3);
    FTooLarge = false;
    FReply = FNetwork->get(request);
    // Qt reads no further ahead than this; the checks below stop the transfer once it is exceeded.
    FReply->setReadBufferSize(MaxVersionFileBytes + 1);
    connect(FReply, &QNetworkReply::metaDataChanged, this, [this] {
        if (FReply)
            AbortWhenTooLarge(FReply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
    });
    connect(FReply, &QNetworkReply::downloadProgress, this,
            [this](qint64 received, qint64 total) { AbortWhenTooLarge(std::max(received, total)); });
    connect(FReply, &QNetworkReply::readyRead, this, [this] {
        if (FReply)
            AbortWhenTooLarge(FReply->bytesAvailable());
    });
    connect(FReply, &QNetworkReply::finished, this, &TUpdateChecker::OnReplyFinished);
    FGuard->start(FTimeoutMs);
}

void TUpdateChecker::AbortWhenTooLarge(qint64 bytes) {
    if (FReply && !FTooLarge && bytes > MaxVersionFileBytes) {
        FTooLarge = true;
        FReply->abort();
    }
}

void TUpdateChecker::OnReplyFinished() {
    QNetworkReply* reply = FReply;
    FReply = nullptr;
    FGuard->stop();
    if (!reply)
        return;
    reply->deleteLater();
    int result = -1;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (!FTooLarge && reply->error() == QNetworkReply::NoError && status >= 200 && status < 300) {
        const QByteArray body = reply->read(MaxVersionFileBytes + 1);
        if (body.size() <= MaxVersionFileBytes && reply->bytesAvailable() == 0)
            result = ApplyVersionFile(QString::fromUtf8(body));
    }
    emit CheckFinished(result);
}

int TUpdateChecker::CheckVersion() {
    int result = -1;
    QEventLoop loop;
    const auto connection = connect(this, &TUpdateChecker::CheckFinished, &loop, [&](int r) {
        result = r;
        loop.quit();
    });
    StartCheck();
    loop.exec();
    disconnect(connection);
    return result;
}
