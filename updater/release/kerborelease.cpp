// SPDX-License-Identifier: GPL-3.0-or-later
// kerbo-release keygen | sign | publish: see usage() below.
#include "updatesignature.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <QUrl>
#include <QXmlStreamWriter>

#include <sys/stat.h>

#include <cstdio>
#include <optional>

namespace {

const char* const s_usage =
    "Usage:\n"
    "  kerbo-release keygen SECRET-KEY-FILE\n"
    "      Makes an Ed25519 key pair. The secret key goes to the file (mode 0600; an existing\n"
    "      file is not replaced); the public key is printed as the hex that\n"
    "      KERBO_UPDATE_PUBLIC_KEYS takes.\n"
    "  kerbo-release sign --key SECRET-KEY-FILE --version N [--root DIR] FILE...\n"
    "      Writes FILE.sig beside each file: its signature for release N, bound to its path\n"
    "      relative to DIR (default: the current directory) in the installation.\n"
    "  kerbo-release publish --key SECRET-KEY-FILE --version N --from INSTALL-DIR --data DIR\n"
    "      Lays out release N in the kerbo-server data folder DIR: every file of INSTALL-DIR\n"
    "      (the folder holding Kerbo and Updater) with its signature, and an update.xml that\n"
    "      downloads them, in DIR/downloads/versions/N/linux/. The secret key stays here.\n";

int fail(const QString& message)
{
    std::fprintf(stderr, "kerbo-release: %s\n", qPrintable(message));
    return 1;
}

int usageError(const QString& message)
{
    std::fprintf(stderr, "kerbo-release: %s\n%s", qPrintable(message), s_usage);
    return 2;
}

struct Options
{
    QString key;
    std::optional<int> version;
    QString root = QStringLiteral(".");
    QString from;
    QString data;
    QStringList files;
};

// Reads "--name value" pairs and the plain arguments; nullopt (with the message) on a wrong one.
std::optional<Options> parseOptions(const QStringList& arguments, QString* error)
{
    Options options;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (!argument.startsWith(QLatin1String("--"))) {
            options.files << argument;
            continue;
        }
        if (i + 1 >= arguments.size()) {
            *error = QStringLiteral("%1 needs a value").arg(argument);
            return std::nullopt;
        }
        const QString value = arguments.at(++i);
        if (argument == QLatin1String("--key")) {
            options.key = value;
        } else if (argument == QLatin1String("--version")) {
            bool ok = false;
            const int version = value.toInt(&ok);
            if (!ok || version < 1) {
                *error =
                    QStringLiteral("--version wants a whole number above 0, not '%1'").arg(value);
                return std::nullopt;
            }
            options.version = version;
        } else if (argument == QLatin1String("--root")) {
            options.root = value;
        } else if (argument == QLatin1String("--from")) {
            options.from = value;
        } else if (argument == QLatin1String("--data")) {
            options.data = value;
        } else {
            *error = QStringLiteral("unknown option %1").arg(argument);
            return std::nullopt;
        }
    }
    return options;
}

std::optional<QByteArray> readSecretKey(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read the key %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    const QByteArray hex = file.read(4 * UpdateSignature::SecretKeySize).trimmed();
    const QByteArray key = QByteArray::fromHex(hex);
    if (key.size() != UpdateSignature::SecretKeySize || key.toHex() != hex.toLower()) {
        *error = QStringLiteral("%1 is not a secret key made by kerbo-release keygen").arg(path);
        return std::nullopt;
    }
    return key;
}

bool writeFile(const QString& path, const QByteArray& content, QString* error)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit())
        return true;
    *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    return false;
}

// The signature of one file for its place in the installation.
std::optional<QByteArray> signFile(const QString& file, int version, const QString& installPath,
                                   const QByteArray& secretKey, QString* error)
{
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(file, input.errorString());
        return std::nullopt;
    }
    UpdateSignature signature(version, installPath);
    while (!input.atEnd()) {
        const QByteArray chunk = input.read(1 << 20);
        if (chunk.isEmpty() && input.error() != QFile::NoError) {
            *error = QStringLiteral("cannot read %1: %2").arg(file, input.errorString());
            return std::nullopt;
        }
        signature.addData(chunk);
    }
    return signature.sign(secretKey);
}

int keygen(const QStringList& arguments)
{
    if (arguments.size() != 1)
        return usageError(QStringLiteral("keygen wants the secret key's file name"));
    const QString path = arguments.first();
    QByteArray publicKey, secretKey;
    if (!UpdateSignature::generateKeyPair(&publicKey, &secretKey))
        return fail(QStringLiteral("the system's random source failed"));
    // Made with mode 0600 from the start, so the key is never readable by others, and never
    // over an existing key.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return fail(QStringLiteral("cannot make %1: %2").arg(path, file.errorString()));
    ::fchmod(file.handle(), 0600);
    const QByteArray text = secretKey.toHex() + '\n';
    if (file.write(text) != text.size() || !file.flush()) {
        file.remove();
        return fail(QStringLiteral("cannot write %1").arg(path));
    }
    std::printf("%s\n", publicKey.toHex().constData());
    return 0;
}

int sign(const QStringList& arguments)
{
    QString error;
    const std::optional<Options> options = parseOptions(arguments, &error);
    if (!options)
        return usageError(error);
    if (options->key.isEmpty() || !options->version || options->files.isEmpty())
        return usageError(QStringLiteral("sign wants --key, --version and the files"));
    const std::optional<QByteArray> key = readSecretKey(options->key, &error);
    if (!key)
        return fail(error);
    const QDir root(options->root);
    for (const QString& file : options->files) {
        const QString installPath = QDir::cleanPath(root.relativeFilePath(file));
        if (installPath.startsWith(QLatin1String("../")) || QDir::isAbsolutePath(installPath))
            return fail(QStringLiteral("%1 is not inside %2").arg(file, options->root));
        const std::optional<QByteArray> signature =
            signFile(file, *options->version, installPath, *key, &error);
        if (!signature || !writeFile(file + QStringLiteral(".sig"), *signature, &error))
            return fail(error);
    }
    return 0;
}

// The address of a file relative to the release folder: each name percent-encoded.
QString relativeUrl(const QString& path)
{
    QStringList parts;
    for (const QString& part : path.split(QLatin1Char('/')))
        parts << QString::fromLatin1(QUrl::toPercentEncoding(part));
    return parts.join(QLatin1Char('/'));
}

int publish(const QStringList& arguments)
{
    QString error;
    const std::optional<Options> options = parseOptions(arguments, &error);
    if (!options)
        return usageError(error);
    if (options->key.isEmpty() || !options->version || options->from.isEmpty() ||
        options->data.isEmpty() || !options->files.isEmpty())
        return usageError(QStringLiteral("publish wants --key, --version, --from and --data"));
    const std::optional<QByteArray> key = readSecretKey(options->key, &error);
    if (!key)
        return fail(error);
    const QDir from(options->from);
    if (!from.exists())
        return fail(QStringLiteral("%1 is not a folder").arg(options->from));

    const int version = *options->version;
    const QString versions = QDir(options->data).filePath(QStringLiteral("downloads/versions"));
    const QString final = versions + QLatin1Char('/') + QString::number(version);
    if (QFileInfo::exists(final))
        return fail(QStringLiteral("release %1 is there already: %2").arg(version).arg(final));
    // Made under a name the service does not count as a version, and renamed into place when
    // complete: clients never see a release without its script or files.
    const QString partial = versions + QStringLiteral("/.partial-") + QString::number(version);
    QDir(partial).removeRecursively();
    const QString folder = partial + QStringLiteral("/linux");
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("cannot make %1").arg(folder));

    QStringList files;
    QDirIterator it(from.path(), QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir::cleanPath(from.relativeFilePath(it.next()));
    files.sort();
    if (files.isEmpty())
        return fail(QStringLiteral("%1 holds no files").arg(options->from));

    QByteArray script;
    QXmlStreamWriter xml(&script);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("update"));
    xml.writeStartElement(QStringLiteral("current"));
    for (const QString& path : files) {
        const QString source = from.filePath(path);
        const QString target = folder + QLatin1Char('/') + path;
        const std::optional<QByteArray> signature = signFile(source, version, path, *key, &error);
        if (!signature)
            return fail(error);
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(source, target))
            return fail(QStringLiteral("cannot copy %1 to %2").arg(source, target));
        if (!writeFile(target + QStringLiteral(".sig"), *signature, &error))
            return fail(error);
        xml.writeEmptyElement(QStringLiteral("download"));
        xml.writeAttribute(QStringLiteral("url"), relativeUrl(path));
        xml.writeAttribute(QStringLiteral("path"), path);
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    if (!writeFile(folder + QStringLiteral("/update.xml"), script, &error))
        return fail(error);
    if (!QDir().rename(partial, final))
        return fail(QStringLiteral("cannot move %1 to %2").arg(partial, final));
    std::printf("published %lld files as release %d in %s\n", qlonglong(files.size()), version,
                qPrintable(final + QStringLiteral("/linux")));
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty())
        return usageError(QStringLiteral("which command?"));
    const QString command = arguments.takeFirst();
    if (command == QLatin1String("--help") || command == QLatin1String("-h")) {
        std::fputs(s_usage, stdout);
        return 0;
    }
    if (command == QLatin1String("keygen"))
        return keygen(arguments);
    if (command == QLatin1String("sign"))
        return sign(arguments);
    if (command == QLatin1String("publish"))
        return publish(arguments);
    return usageError(QStringLiteral("unknown command '%1'").arg(command));
}
