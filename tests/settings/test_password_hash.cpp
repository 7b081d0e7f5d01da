#include "PasswordHash.h"

#include <gtest/gtest.h>

using namespace kio::settings;

namespace {
// Reference vector of PBKDF2-HMAC-SHA256 (password "password", salt "salt", 1 round, 32 bytes).
const QString Rfc1Round = QStringLiteral(
    "pbkdf2-sha256$1$73616c74$120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b");
} // namespace

TEST(PasswordHash, MatchesTheReferenceVector) {
    EXPECT_TRUE(VerifyPassword(Rfc1Round, QStringLiteral("password")));
    EXPECT_EQ(MakePasswordHash(QStringLiteral("password"), 1, QByteArray("salt")), Rfc1Round);
}

TEST(PasswordHash, ComparisonIsExact) {
    const QString line = MakePasswordHash(QStringLiteral("Geheim-9"), 50);
    EXPECT_TRUE(VerifyPassword(line, QStringLiteral("Geheim-9")));
    for (const char* wrong : {"geheim-9", "Geheim-9 ", " Geheim-9", "Geheim-", "", "Geheim-99"})
        EXPECT_FALSE(VerifyPassword(line, QString::fromUtf8(wrong))) << wrong;
}

TEST(PasswordHash, NonAsciiPasswordsHashAsUtf8) {
    const QString line = MakePasswordHash(QStringLiteral("Grüße€"), 10);
    EXPECT_TRUE(VerifyPassword(line, QStringLiteral("Grüße€")));
    EXPECT_FALSE(VerifyPassword(line, QStringLiteral("Grusse")));
}

TEST(PasswordHash, FreshSaltEveryTime) {
    const QString a = MakePasswordHash(QStringLiteral("x"), 10);
    const QString b = MakePasswordHash(QStringLiteral("x"), 10);
    EXPECT_NE(a, b);
    EXPECT_TRUE(VerifyPassword(a, QStringLiteral("x")));
    EXPECT_TRUE(VerifyPassword(b, QStringLiteral("x")));
}

TEST(PasswordHash, MalformedLinesUnlockNothing) {
    const char* lines[] = {
        "",
        "password",
        "pbkdf2-sha256$1$73616c74",
        "pbkdf2-sha1$1$73616c74$120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b",
        "pbkdf2-sha256$0$73616c74$120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b",
        "pbkdf2-sha256$-5$73616c74$120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b",
        // an iteration count that would block the unlock for hours
        "pbkdf2-sha256$2000000000$73616c74$120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b",
        "pbkdf2-sha256$1$$120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b",
        "pbkdf2-sha256$1$73616c7$120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b",
        "pbkdf2-sha256$1$73616c74$120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be1",
        "pbkdf2-sha256$1$73616c74$zz0fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b",
        "pbkdf2-sha256$1$73616c74$120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b$",
    };
    for (const char* l : lines) {
        EXPECT_FALSE(IsValidPasswordHash(QString::fromLatin1(l))) << l;
        EXPECT_FALSE(VerifyPassword(QString::fromLatin1(l), QStringLiteral("password"))) << l;
        EXPECT_FALSE(VerifyPassword(QString::fromLatin1(l), QString())) << l;
    }
}
