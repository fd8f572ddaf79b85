// SPDX-License-Identifier: GPL-3.0-or-later
#include "releasemanifest.h"

#include "updatesignature.h"

#include <QSet>
#include <QStringList>

#include <sodium.h>

namespace {
// Changing it invalidates every manifest signed so far.
constexpr char s_context[] = "Kerbo release manifest v1";
// read compares the whole first line with this, so a text that ends it with another number is
// refused as an unknown form.
constexpr char s_magic[] = "kerbo-release-manifest 1";

bool sodiumReady()
{
    // sodium_init gives 0 the first time, 1 when already set up and -1 on failure. The static
    // keeps the answer for the life of the process.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

const unsigned char* bytesOf(const QByteArray& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

QByteArray signedText(const QByteArray& body)
{
    // sizeof counts the closing zero byte, so 26 bytes stand before the body. write and read must
    // build the same message, or no signature would verify.
    return QByteArray(s_context, sizeof s_context) + body;
}

std::optional<qint64> number(const QByteArray& text, qint64 max)
{
    // Only plain decimal digits: no sign, blank or leading "+".
    if (text.isEmpty() || text.size() > 18)
        return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9')
            return std::nullopt;
    // At most 18 digits get here and the largest qint64 has 19, so this cannot overflow. Leading
    // zeros pass: "007" gives 7.
    const qint64 value = text.toLongLong();
    if (value > max)
        return std::nullopt;
    return value;
}

std::optional<QByteArray> hex(const QByteArray& text, int size)
{
    // fromHex skips characters that are not hex digits, so the bytes are turned back and compared.
    // Only 2 * size lower-case digits pass: 128 for a 64-byte hash.
    const QByteArray bytes = QByteArray::fromHex(text);
    if (text.size() != 2 * size || bytes.size() != size || bytes.toHex() != text)
        return std::nullopt;
    return bytes;
}
} // namespace

struct ContentHash::State
{
    crypto_generichash_state state;
};

ContentHash::ContentHash()
    : m_state(std::make_unique<State>())
{
    sodiumReady();
    crypto_generichash_init(&m_state->state, nullptr, 0, Size);
}

// Defined here, where State is complete: unique_ptr cannot delete an incomplete type.
ContentHash::~ContentHash() = default;

void ContentHash::addData(const QByteArray& bytes)
{
    crypto_generichash_update(&m_state->state, bytesOf(bytes),
                              static_cast<unsigned long long>(bytes.size()));
}

QByteArray ContentHash::result() const
{
    // Finalizing ends a state, so it works on a copy and addData can go on with the original.
    crypto_generichash_state copy = m_state->state;
    QByteArray digest(Size, '\0');
    crypto_generichash_final(&copy, reinterpret_cast<unsigned char*>(digest.data()), Size);
    return digest;
}

QByteArray ContentHash::of(const QByteArray& bytes)
{
    ContentHash hash;
    hash.addData(bytes);
    return hash.result();
}

bool ReleaseManifest::isPlainPath(const QString& path)
{
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('/')))
        return false;
    for (const QChar c : path)
        if (c.category() == QChar::Other_Control || c == QChar(0x7f))
            return false;
    // Splitting "a//b" gives an empty part, refused like the ".." in "a/../b". A name such as
    // "..a" passes.
    for (const QString& part : path.split(QLatin1Char('/')))
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    return true;
}

int ReleaseManifest::reportedVersion(const QByteArray& output)
{
    // "kerbo 1.1.0 (111)" is cut after its last "(" to "111)", then to "111". Text without the
    // brackets goes to number() whole, so "111" works and "kerbo 1.1.0" gives 0.
    QByteArray text = output.trimmed();
    if (text.endsWith(')') && text.contains('('))
        text = text.mid(text.lastIndexOf('(') + 1).chopped(1);
    const std::optional<qint64> value = number(text, 2147483647);
    return value ? int(*value) : 0;
}

QByteArray ReleaseManifest::body() const
{
    // read expects the first three lines in this order and the files after them, so a change here
    // needs the same change there.
    QByteArray text = QByteArray(s_magic) + '\n';
    text += "version " + QByteArray::number(version) + '\n';
    text += "script " + QByteArray::number(scriptSize) + ' ' + scriptHash.toHex() + '\n';
    for (const File& file : files)
        text += "file " + QByteArray(file.executable ? "755" : "644") + ' ' +
                QByteArray::number(file.size) + ' ' + file.hash.toHex() + ' ' + file.path.toUtf8() +
                '\n';
    return text;
}

QByteArray ReleaseManifest::write(const QByteArray& secretKey) const
{
    if (!sodiumReady() || secretKey.size() != UpdateSignature::SecretKeySize)
        return {};
    const QByteArray text = body();
    const QByteArray message = signedText(text);
    QByteArray signature(UpdateSignature::SignatureSize, '\0');
    crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                         bytesOf(message), static_cast<unsigned long long>(message.size()),
                         bytesOf(secretKey));
    return text + "signature " + signature.toHex() + '\n';
}

std::optional<ReleaseManifest>
ReleaseManifest::read(const QByteArray& text, const QList<QByteArray>& publicKeys, QString* error)
{
    // error must not be null. It is written only on refusal; a successful read leaves it as it
    // was.
    const auto refuse = [error](const QString& why) {
        *error = why;
        return std::nullopt;
    };
    if (text.size() > MaxSize)
        return refuse(QStringLiteral("the manifest is too large"));
    // The signature first: nothing of an unsigned text is looked at.
    const qsizetype at = text.lastIndexOf("\nsignature ");
    if (at < 0 || !text.endsWith('\n'))
        return refuse(QStringLiteral("the manifest is not signed"));
    const QByteArray bodyText = text.left(at + 1);
    // "\nsignature " has 11 characters and the final newline is left out, hence 11 and 12. With at
    // = 500 and a text of 640 bytes, this takes 128 digits from 511. Anything added after the
    // signature line makes the length wrong.
    const std::optional<QByteArray> signature =
        hex(text.mid(at + 11, text.size() - at - 12), UpdateSignature::SignatureSize);
    if (!signature || !sodiumReady())
        return refuse(QStringLiteral("the manifest is not signed"));
    const QByteArray message = signedText(bodyText);
    bool valid = false;
    // The size is checked first because the verification reads 32 bytes of key whatever the array
    // holds. An empty key list leaves valid false.
    for (const QByteArray& key : publicKeys)
        valid = valid || (key.size() == UpdateSignature::PublicKeySize &&
                          crypto_sign_verify_detached(
                              bytesOf(*signature), bytesOf(message),
                              static_cast<unsigned long long>(message.size()), bytesOf(key)) == 0);
    if (!valid)
        return refuse(QStringLiteral("the manifest is not signed by the publisher"));

    // Signed, yet read with care: a mistake of the tool must not become a crash here.
    ReleaseManifest manifest;
    // The body ends with a newline, so split leaves an empty last element, which must go before
    // the lines are counted.
    QList<QByteArray> lines = bodyText.split('\n');
    lines.removeLast();
    if (lines.size() < 3 || lines.at(0) != s_magic)
        return refuse(QStringLiteral("the manifest has an unknown form"));
    const QList<QByteArray> versionLine = lines.at(1).split(' ');
    const std::optional<qint64> version = versionLine.size() == 2 && versionLine.at(0) == "version"
                                              ? number(versionLine.at(1), 2147483647)
                                              : std::nullopt;
    const QList<QByteArray> scriptLine = lines.at(2).split(' ');
    const std::optional<qint64> scriptSize = scriptLine.size() == 3 && scriptLine.at(0) == "script"
                                                 ? number(scriptLine.at(1), MaxSize * 4)
                                                 : std::nullopt;
    const std::optional<QByteArray> scriptHash =
        scriptLine.size() == 3 ? hex(scriptLine.at(2), ContentHash::Size) : std::nullopt;
    if (!version || !scriptSize || !scriptHash)
        return refuse(QStringLiteral("the manifest has an unknown form"));
    manifest.version = int(*version);
    manifest.scriptSize = *scriptSize;
    manifest.scriptHash = *scriptHash;
    QSet<QString> seen;
    for (int i = 3; i < lines.size(); ++i) {
        const QByteArray& line = lines.at(i);
        const QList<QByteArray> fields = line.split(' ');
        // Five is a minimum, not an exact count: blanks in the path split it into further fields.
        if (fields.size() < 5 || fields.at(0) != "file" ||
            (fields.at(1) != "755" && fields.at(1) != "644"))
            return refuse(QStringLiteral("the manifest has an unknown form"));
        File file;
        file.executable = fields.at(1) == "755";
        const std::optional<qint64> size = number(fields.at(2), qint64(1) << 50);
        const std::optional<QByteArray> hash = hex(fields.at(3), ContentHash::Size);
        // The 4 counts the blanks after the first four fields. For "file 644 1234 HASH PATH" the
        // path starts at 4 + 3 + 4 + 128 + 4 = 143.
        const qsizetype pathStart = fields.at(0).size() + fields.at(1).size() +
                                    fields.at(2).size() + fields.at(3).size() + 4;
        file.path = QString::fromUtf8(line.mid(pathStart));
        // fromUtf8 replaces invalid bytes instead of failing. Comparing the path with its source
        // bytes refuses such a line, so a path always stands for the bytes that were signed.
        if (!size || !hash || !isPlainPath(file.path) || file.path.toUtf8() != line.mid(pathStart))
            return refuse(QStringLiteral("the manifest has an unknown form"));
        if (seen.contains(file.path))
            return refuse(QStringLiteral("the manifest names %1 twice").arg(file.path));
        seen.insert(file.path);
        file.size = *size;
        file.hash = *hash;
        manifest.files << file;
        if (manifest.files.size() > MaxFiles)
            return refuse(QStringLiteral("the manifest names too many files"));
    }
    return manifest;
}

const ReleaseManifest::File* ReleaseManifest::find(const QString& path) const
{
    // The pointer leads into files: it is good only while this manifest lives and its list is
    // unchanged. Paths are compared with case.
    for (const File& file : files)
        if (file.path == path)
            return &file;
    return nullptr;
}

qint64 ReleaseManifest::totalSize() const
{
    // After read this stays within qint64: a size of 2^50 needs a line of at least 157 bytes, so 1
    // MiB holds fewer than 7000 of them, under 7.9e18 in total.
    qint64 total = 0;
    for (const File& file : files)
        total += file.size;
    return total;
}
