/*
 * Creates and checks the one-line password hashes. Parse splits a line into iteration count, salt
 * and hash and rejects anything out of form. Derive computes the hash for a password, both when a
 * line is made and when a typed password is checked against the parsed values.
 */
#include "PasswordHash.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>

namespace kio::settings {

namespace {

constexpr const char* Scheme = "pbkdf2-sha256";
constexpr int HashBytes = 32;
constexpr int SaltBytes = 16;

struct TParsedHash {
    int iterations = 0;
    QByteArray salt;
    QByteArray hash;
};

// fromHex silently skips characters that are no hex digits, so malformed fields have to be caught
// before decoding.
bool IsHex(const QString& s) {
    if (s.isEmpty() || s.size() % 2 != 0)
        return false;
    for (const QChar c : s)
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')))
            return false;
    return true;
}

bool Parse(const QString& line, TParsedHash& out) {
    const QStringList parts = line.trimmed().split(u'$');
    if (parts.size() != 4 || parts[0] != QLatin1String(Scheme))
        return false;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    // The count decides how long Derive runs, so it is limited before any hashing starts.
    if (!ok || iterations < MinPasswordIterations || iterations > MaxPasswordIterations)
        return false;
    if (!IsHex(parts[2]) || !IsHex(parts[3]))
        return false;
    out.iterations = iterations;
    out.salt = QByteArray::fromHex(parts[2].toLatin1());
    out.hash = QByteArray::fromHex(parts[3].toLatin1());
    return !out.salt.isEmpty() && out.hash.size() == HashBytes;
}

// PBKDF2 with HMAC-SHA-256 (RFC 8018), one block: the hash is as long as the HMAC's output.
QByteArray Derive(const QString& password, const QByteArray& salt, int iterations) {
    static_assert(HashBytes == 32);
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password.toUtf8());
    mac.addData(salt);
    // The length is given because the text begins with zero bytes and would otherwise count as
    // empty.
    mac.addData("\0\0\0\1", 4); // block index 1, big-endian
    QByteArray u = mac.result();
    QByteArray t = u;
    // The first round is done above, so a count of 1 skips the loop. Each round hashes the
    // previous result and XORs it into t; reset() keeps the key.
    for (int i = 1; i < iterations; ++i) {
        mac.reset();
        mac.addData(u);
        u = mac.result();
        for (qsizetype k = 0; k < t.size(); ++k)
            t[k] = static_cast<char>(t[k] ^ u[k]);
    }
    return t;
}

bool ConstantTimeEqual(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size())
        return false;
    // Collects the differences of all bytes instead of stopping at the first, so the time does not
    // show where they differ.
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i]) ^ static_cast<unsigned char>(b[i]);
    return diff == 0;
}

} // namespace

QString MakePasswordHash(const QString& password, int iterations, const QByteArray& salt) {
    QByteArray s = salt;
    if (s.isEmpty()) {
        s.resize(SaltBytes);
        // Fills the 16 bytes as four 32-bit numbers.
        QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(s.data()), SaltBytes / 4);
    }
    // Keeps the line acceptable to Parse: a count of 0 is stored as 1.
    iterations = std::clamp(iterations, MinPasswordIterations, MaxPasswordIterations);
    return QStringLiteral("%1$%2$%3$%4")
        .arg(QLatin1String(Scheme))
        .arg(iterations)
        .arg(QString::fromLatin1(s.toHex()), QString::fromLatin1(Derive(password, s, iterations).toHex()));
}

bool IsValidPasswordHash(const QString& hashLine) {
    TParsedHash parsed;
    return Parse(hashLine, parsed);
}

bool VerifyPassword(const QString& hashLine, const QString& typed) {
    TParsedHash parsed;
    if (!Parse(hashLine, parsed))
        return false;
    return ConstantTimeEqual(Derive(typed, parsed.salt, parsed.iterations), parsed.hash);
}

} // namespace kio::settings
