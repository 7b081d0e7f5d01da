#pragma once

// Salted PBKDF2-SHA256 hashes of the administrator password, kept as one line of text:
//   pbkdf2-sha256$ITERATIONS$SALT_HEX$HASH_HEX
// The clear text is never stored; a typed password is checked by deriving its hash with the stored
// salt and iteration count and comparing in constant time.

#include <QByteArray>
#include <QString>

namespace kio::settings {

inline constexpr int DefaultPasswordIterations = 600000;
// Bounds of a stored iteration count: a larger value would block the unlock for minutes.
inline constexpr int MinPasswordIterations = 1;
inline constexpr int MaxPasswordIterations = 5000000;

// Hash line for `password` (UTF-8) with a fresh 16-byte random salt, or with `salt` when given.
QString MakePasswordHash(const QString& password, int iterations = DefaultPasswordIterations,
                         const QByteArray& salt = {});
// True when `hashLine` has the form above with a non-empty salt, a 32-byte hash and an iteration
// count within the bounds.
bool IsValidPasswordHash(const QString& hashLine);
// True when `typed` hashes to the stored value; false for every password when the line is invalid.
bool VerifyPassword(const QString& hashLine, const QString& typed);

} // namespace kio::settings
