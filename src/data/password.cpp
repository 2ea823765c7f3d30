/*
 * Makes and checks password texts of the form pbkdf2$sha256$iterations$salt$hash, with salt and
 * hash in hex. HashPassword derives the hash from a new 16-byte salt; VerifyPassword reads the
 * salt and iteration count back from the stored text, repeats the derivation and compares the
 * bytes.
 */
#include "data/password.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <QByteArray>
#include <QStringList>

namespace {
const QString kMarker = QStringLiteral("pbkdf2$");
// Used for new hashes only; a stored one carries its own count, so changing this leaves older
// entries verifiable.
constexpr int kIterations = 60000;
// Changing this length makes existing hashes fail, since sameBytes wants equal sizes.
constexpr int kHashBytes = 32;

QByteArray derive(const QByteArray &password, const QByteArray &salt, int iterations)
{
    QByteArray out(kHashBytes, '\0');
    PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()),
                      reinterpret_cast<const unsigned char *>(salt.constData()), int(salt.size()), iterations,
                      EVP_sha256(), kHashBytes, reinterpret_cast<unsigned char *>(out.data()));
    return out;
}

bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    // The size test must come first: CRYPTO_memcmp reads that many bytes from both sides, in a
    // time that does not depend on where they differ.
    return a.size() == b.size() && CRYPTO_memcmp(a.constData(), b.constData(), size_t(a.size())) == 0;
}
}

bool IsHashedPassword(const QString &stored) { return stored.startsWith(kMarker); }

QString HashPassword(const QString &plain)
{
    QByteArray salt(16, '\0');
    RAND_bytes(reinterpret_cast<unsigned char *>(salt.data()), int(salt.size()));
    const QByteArray hash = derive(plain.toUtf8(), salt, kIterations);
    return kMarker
        + QStringLiteral("sha256$%1$%2$%3")
              .arg(kIterations)
              .arg(QString::fromLatin1(salt.toHex()), QString::fromLatin1(hash.toHex()));
}

bool VerifyPassword(const QString &typed, const QString &stored)
{
    if (!IsHashedPassword(stored))
        return sameBytes(typed.toUtf8(), stored.toUtf8());
    const QStringList parts = stored.mid(kMarker.size()).split(QLatin1Char('$'));
    if (parts.size() != 4 || parts[0] != QLatin1String("sha256"))
        return false;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    if (!ok || iterations <= 0)
        return false;
    const QByteArray salt = QByteArray::fromHex(parts[2].toLatin1());
    const QByteArray expected = QByteArray::fromHex(parts[3].toLatin1());
    return sameBytes(derive(typed.toUtf8(), salt, iterations), expected);
}
