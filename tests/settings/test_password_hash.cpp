/*
 * Checks that passwords turn into one-line hashes and are verified against them. A line has four
 * fields split by "$": scheme, round count, salt in hex and derived key in hex. Fixed vectors pin
 * the arithmetic. The tests after them make a line with a fresh or given salt and feed it back to
 * the verifier, and the last one feeds lines that must be refused.
 */
#include "PasswordHash.h"

#include <gtest/gtest.h>

using namespace kio::settings;

namespace {
// Reference vector of PBKDF2-HMAC-SHA256 (password "password", salt "salt", 1 round, 32 bytes).
const QString Rfc1Round = QStringLiteral(
    "pbkdf2-sha256$1$73616c74$120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b");
} // namespace

TEST(PasswordHash, MatchesTheReferenceVector) {
    // Checked in both directions: a stored line must verify, and hashing with the same salt must
    // rebuild it character for character. The field 73616c74 is "salt" in hex.
    EXPECT_TRUE(VerifyPassword(Rfc1Round, QStringLiteral("password")));
    EXPECT_EQ(MakePasswordHash(QStringLiteral("password"), 1, QByteArray("salt")), Rfc1Round);
}

// More rounds of the published PBKDF2-HMAC-SHA-256 vectors: every round is chained into the result.
TEST(PasswordHash, PublishedVectorsOfSeveralRounds) {
    struct TVector {
        const char* password;
        const char* salt;
        int iterations;
        const char* hash;
    };
    const TVector vectors[] = {
        {"password", "salt", 2, "ae47278a53b4057655595c429dcdabb20d3bd8ece4dcaa1d80193424c1e15c69"},
        {"password", "salt", 4096, "c5e99f135ad1f1ab1a7a8b1647f2e6c444cbc2788dc83cdd2b05aa5405d79f43"},
        {"passwd", "salt", 1, "55a1fa4ae808556f7f2768adb58865222bdc39ffaea92a38ec66276b6d81d7a5"},
    };
    for (const TVector& v : vectors) {
        // The salt is passed as raw bytes; its hex form appears in the line alone. Three rows
        // cover chaining (2 and 4096 rounds) and a different password at one round.
        const QByteArray salt(v.salt);
        const QString line = MakePasswordHash(QString::fromLatin1(v.password), v.iterations, salt);
        EXPECT_EQ(line, QStringLiteral("pbkdf2-sha256$%1$%2$%3")
                            .arg(v.iterations)
                            .arg(QString::fromLatin1(salt.toHex()), QString::fromLatin1(v.hash)));
        EXPECT_TRUE(VerifyPassword(line, QString::fromLatin1(v.password)));
    }
}

TEST(PasswordHash, ComparisonIsExact) {
    // No salt is given here, so the line differs from run to run and is tested through
    // VerifyPassword, not by its text.
    const QString line = MakePasswordHash(QStringLiteral("Geheim-9"), 50);
    EXPECT_TRUE(VerifyPassword(line, QStringLiteral("Geheim-9")));
    // Near misses in case, in blanks at either end and in length: trimming, case folding or a
    // prefix comparison would let one of them through.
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
    // Equal passwords and equal rounds must still give different lines, which can come from the
    // salt alone. Both must verify, so the salt has to be read back from the line.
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
    // Every line is tried with the password of the reference vector too, because several lines
    // differ from that vector in a single field. The null password shows that an unreadable line
    // does not count as "no password set".
    for (const char* l : lines) {
        EXPECT_FALSE(IsValidPasswordHash(QString::fromLatin1(l))) << l;
        EXPECT_FALSE(VerifyPassword(QString::fromLatin1(l), QStringLiteral("password"))) << l;
        EXPECT_FALSE(VerifyPassword(QString::fromLatin1(l), QString())) << l;
    }
}
