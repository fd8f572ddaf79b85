// SPDX-License-Identifier: GPL-3.0-or-later
// kerbo-release keygen | sign | publish: see usage() below.
#include "releasemanifest.h"
#include "updatesignature.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStringList>
#include <QUrl>
#include <QXmlStreamWriter>

#include <sys/stat.h>

#include <cstdio>
#include <optional>

namespace {

// Makes publisher key pairs, signs files and lays out complete signed releases for the
// kerbo-server data folder. main() takes the command word off the arguments and hands the rest to
// keygen(), sign() or publish(). The last two share parseOptions(), readSecretKey() and
// signFile(); publish() also runs the Kerbo it is about to release, lists the installation and
// lets layOut() fill a partial folder, which becomes the release by one rename. Helpers put the
// reason into *error and return nullopt or false, and the command turns that into the exit status:
// 1 through fail(), 2 through usageError() for a wrong command line.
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
    "                        [--script UPDATE-XML]\n"
    "      Lays out release N in the kerbo-server data folder DIR: every file of INSTALL-DIR\n"
    "      (the folder holding Kerbo and Updater) with its signature, an update.xml that\n"
    "      downloads them (or the given one), and update.manifest, which signs the version,\n"
    "      the script and every file, in DIR/downloads/versions/N/linux/. INSTALL-DIR/Kerbo\n"
    "      must report version N. The secret key stays here.\n";

// Returns the exit status, so that a command can report and leave in one statement.
int fail(const QString& message)
{
    std::fprintf(stderr, "kerbo-release: %s\n", qPrintable(message));
    return 1;
}

// The usage goes to stderr with the message, which keeps stdout for results such as the public
// key.
int usageError(const QString& message)
{
    std::fprintf(stderr, "kerbo-release: %s\n%s", qPrintable(message), s_usage);
    return 2;
}

// What sign() and publish() were given. parseOptions() only fills in what it finds; whether a
// command has all it needs is for that command to check, by empty strings and the unset version.
struct Options
{
    QString key;
    std::optional<int> version;
    // A --root that names a folder is stored as an absolute path, so "." stands for the option not
    // being given, and sign() then takes the current directory.
    QString root = QStringLiteral(".");
    QString from;
    QString data;
    QString script;
    QStringList files;
};

// Reads "--name value" pairs and the plain arguments; nullopt (with the message) on a wrong one.
std::optional<Options> parseOptions(const QStringList& arguments, QString* error)
{
    Options options;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // Plain arguments may stand before, between or after the options. One with a single dash
        // counts as a file too.
        if (!argument.startsWith(QLatin1String("--"))) {
            options.files << QFileInfo(argument).absoluteFilePath();
            continue;
        }
        if (i + 1 >= arguments.size()) {
            *error = QStringLiteral("%1 needs a value").arg(argument);
            return std::nullopt;
        }
        // Takes the value and moves the loop past it, so even a value that begins with "--" is not
        // read as an option. With "--key k --version 7 a", i goes 0, 2, 4: two pairs, then the
        // file a.
        QString value = arguments.at(++i);
        // Every path is taken as the user meant it from where the tool was started.
        if (argument != QLatin1String("--version") && !value.isEmpty())
            value = QFileInfo(value).absoluteFilePath();
        if (argument == QLatin1String("--key")) {
            options.key = value;
        } else if (argument == QLatin1String("--version")) {
            bool ok = false;
            const int version = value.toInt(&ok);
            // toInt() also reports failure for a number too large for an int, so overflow ends
            // here like "0" or "abc".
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
        } else if (argument == QLatin1String("--script")) {
            options.script = value;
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
    // The hex takes two characters per key byte. Reading up to four leaves room for the newline
    // and keeps a large file named by mistake from being loaded whole.
    const QByteArray hex = file.read(4 * UpdateSignature::SecretKeySize).trimmed();
    const QByteArray key = QByteArray::fromHex(hex);
    // fromHex() skips characters that are not hex digits, so the size alone proves little: "ab-cd"
    // decodes to the same two bytes as "abcd". Encoding the key again and comparing it with the
    // text catches such strays, while upper-case digits still pass.
    if (key.size() != UpdateSignature::SecretKeySize || key.toHex() != hex.toLower()) {
        *error = QStringLiteral("%1 is not a secret key made by kerbo-release keygen").arg(path);
        return std::nullopt;
    }
    return key;
}

// QSaveFile writes to a temporary file and puts it in place at commit(), so path holds either its
// old content or all of the new one, never a part.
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
    // The version and the installation path go in ahead of the content, so the same bytes signed
    // for another release or another place give another signature.
    UpdateSignature signature(version, installPath);
    while (!input.atEnd()) {
        const QByteArray chunk = input.read(1 << 20);
        // An empty chunk with an error set is a failed read, not the end of the file. Without this
        // check the loop could spin, or a shortened content could be signed.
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
    // The form readSecretKey() takes back: hex, with a newline that it trims.
    const QByteArray text = secretKey.toHex() + '\n';
    // write() may only fill the buffer, so flush() is what brings out a full disk. The partial
    // file has to go, as NewOnly would make the next keygen with this name fail on it.
    if (file.write(text) != text.size() || !file.flush()) {
        file.remove();
        return fail(QStringLiteral("cannot write %1").arg(path));
    }
    // Printed only once the secret key is written, so no public key is handed out whose secret
    // half was lost.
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
    const QDir root(options->root == QLatin1String(".") ? QDir::currentPath() : options->root);
    for (const QString& file : options->files) {
        // The path the signature is bound to. With root /opt/kerbo, the file /opt/kerbo/lib/a.so
        // becomes lib/a.so, while /opt/other/a.so becomes ../other/a.so and is refused.
        const QString installPath = QDir::cleanPath(root.relativeFilePath(file));
        if (installPath.startsWith(QLatin1String("../")) || QDir::isAbsolutePath(installPath))
            return fail(QStringLiteral("%1 is not inside %2").arg(file, options->root));
        const std::optional<QByteArray> signature =
            signFile(file, *options->version, installPath, *key, &error);
        // Stops at the first file that fails; signatures already written for earlier files stay.
        if (!signature || !writeFile(file + QStringLiteral(".sig"), *signature, &error))
            return fail(error);
    }
    return 0;
}

// The address of a file relative to the release folder: each name percent-encoded.
QString relativeUrl(const QString& path)
{
    // Split first, because encoding the whole path would turn its slashes into %2F. "lib/a b#1.so"
    // becomes "lib/a%20b%231.so"; a bare # would cut the address off there.
    QStringList parts;
    for (const QString& part : path.split(QLatin1Char('/')))
        parts << QString::fromLatin1(QUrl::toPercentEncoding(part));
    return parts.join(QLatin1Char('/'));
}

// What `Kerbo --version` in the folder says, empty when it cannot be run.
QByteArray reportedVersion(const QString& kerbo)
{
    QProcess process;
    // With no input to wait for, a program that reads stdin gets the end of the file at once
    // instead of holding up the terminal.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(kerbo, {QStringLiteral("--version")});
    // False both when the program could not be started and when it still runs after 30 seconds.
    // The second wait lets the killed process end before its QProcess object is destroyed.
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    // Cut to 256 bytes, since publish() may quote this text in its error message.
    return process.readAllStandardOutput().left(256).trimmed();
}

// The manifest entry of one file, read once for its size and hash.
std::optional<ReleaseManifest::File> describe(const QString& source, const QString& path,
                                              QString* error)
{
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(source, input.errorString());
        return std::nullopt;
    }
    ReleaseManifest::File file;
    file.path = path;
    // The owner's execute bit in INSTALL-DIR decides whether the manifest lists the file as a
    // program.
    file.executable = input.permissions().testFlag(QFileDevice::ExeOwner);
    ContentHash hash;
    while (!input.atEnd()) {
        const QByteArray chunk = input.read(1 << 20);
        if (chunk.isEmpty() && input.error() != QFile::NoError) {
            *error = QStringLiteral("cannot read %1: %2").arg(source, input.errorString());
            return std::nullopt;
        }
        hash.addData(chunk);
        // Counted from the bytes that are hashed rather than asked of the file system, so size and
        // hash describe the same content.
        file.size += chunk.size();
    }
    file.hash = hash.result();
    return file;
}

// Puts one download per file into a single "current" group, which the Updater runs whatever older
// version it starts from. The url is percent-encoded and relative to the release folder; the path
// stays plain, and the XML writer escapes it where needed.
QByteArray generatedScript(const QStringList& files)
{
    QByteArray script;
    QXmlStreamWriter xml(&script);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("update"));
    xml.writeStartElement(QStringLiteral("current"));
    for (const QString& path : files) {
        xml.writeEmptyElement(QStringLiteral("download"));
        xml.writeAttribute(QStringLiteral("url"), relativeUrl(path));
        xml.writeAttribute(QStringLiteral("path"), path);
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return script;
}

// Lays release N out in folder; the reason in *error when it cannot.
bool layOut(const Options& options, const QByteArray& key, const QStringList& files,
            const QString& folder, QString* error)
{
    // publish() has made sure that the version is set.
    const int version = *options.version;
    const QDir from(options.from);
    ReleaseManifest manifest;
    manifest.version = version;
    for (const QString& path : files) {
        const QString source = from.filePath(path);
        const QString target = folder + QLatin1Char('/') + path;
        const std::optional<ReleaseManifest::File> file = describe(source, path, error);
        if (!file)
            return false;
        manifest.files << *file;
        // The signature of each file on its own is what Updaters before the manifest check.
        const std::optional<QByteArray> signature = signFile(source, version, path, key, error);
        if (!signature)
            return false;
        // copy() does not replace an existing file, so this relies on the folder being new.
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(source, target)) {
            *error = QStringLiteral("cannot copy %1 to %2").arg(source, target);
            return false;
        }
        if (!writeFile(target + QStringLiteral(".sig"), *signature, error))
            return false;
    }
    // Stands unless --script names another, which then replaces it whole; the manifest still lists
    // all the files of the installation.
    QByteArray script = generatedScript(files);
    if (!options.script.isEmpty()) {
        QFile given(options.script);
        if (!given.open(QIODevice::ReadOnly) || given.size() > ReleaseManifest::MaxSize) {
            *error = QStringLiteral("cannot read the script %1").arg(options.script);
            return false;
        }
        script = given.readAll();
    }
    // Taken from the very bytes written as update.xml below. The Updater compares size and hash
    // before it parses the script, so a later edit of that file makes it refuse the release.
    manifest.scriptSize = script.size();
    manifest.scriptHash = ContentHash::of(script);
    return writeFile(folder + QStringLiteral("/update.xml"), script, error) &&
           writeFile(folder + QLatin1Char('/') + QLatin1String(ReleaseManifest::FileName),
                     manifest.write(key), error);
}

int publish(const QStringList& arguments)
{
    QString error;
    const std::optional<Options> options = parseOptions(arguments, &error);
    if (!options)
        return usageError(error);
    // Plain arguments are refused, since publish() finds the files itself in the --from folder.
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
    // A release whose Kerbo reports another version would be offered again and again.
    const QByteArray reported = reportedVersion(from.filePath(QStringLiteral("Kerbo")));
    // An empty answer, from a Kerbo that is missing, crashes or hangs, ends here as well, shown as
    // "(none)".
    if (ReleaseManifest::reportedVersion(reported) != version)
        return fail(
            QStringLiteral("%1 reports version %2, not %3: build it with "
                           "-DKERBO_APP_VERSION=%3")
                .arg(from.filePath(QStringLiteral("Kerbo")),
                     reported.isEmpty() ? QStringLiteral("(none)") : QString::fromLatin1(reported))
                .arg(version));

    QStringList files;
    // Hidden files are part of the release, symbolic links are not.
    QDirIterator it(from.path(), QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir::cleanPath(from.relativeFilePath(it.next()));
    // The iterator's order depends on the file system; sorted, the same files give the same order
    // in manifest and script.
    files.sort();
    // The whole list is checked before anything is made in the data folder.
    for (const QString& path : files)
        if (!ReleaseManifest::isPlainPath(path))
            return fail(QStringLiteral("%1 has a name an update cannot carry").arg(path));

    const QString versions = QDir(options->data).filePath(QStringLiteral("downloads/versions"));
    const QString final = versions + QLatin1Char('/') + QString::number(version);
    // A published release is never overwritten; its folder has to be removed before the number can
    // be used again.
    if (QFileInfo::exists(final))
        return fail(QStringLiteral("release %1 is there already: %2").arg(version).arg(final));
    // Made under a name the service does not count as a version, and renamed into place when
    // complete: clients never see a release without its script or files. A failure on the
    // way leaves nothing behind.
    const QString partial = versions + QStringLiteral("/.partial-") + QString::number(version);
    // Clears what a run that was cut off left behind, which would otherwise make the copying in
    // layOut() fail.
    QDir(partial).removeRecursively();
    const QString folder = partial + QStringLiteral("/linux");
    // From here an empty error means success, so each step that fails has to set it. The rename
    // moves the partial folder with "linux" inside it, within the same parent: .partial-7/linux
    // becomes 7/linux.
    if (!QDir().mkpath(folder))
        error = QStringLiteral("cannot make %1").arg(folder);
    else if (layOut(*options, *key, files, folder, &error) && !QDir().rename(partial, final))
        error = QStringLiteral("cannot move %1 to %2").arg(partial, final);
    if (!error.isEmpty()) {
        QDir(partial).removeRecursively();
        return fail(error);
    }
    // Counts the files of the installation, without the signatures, the script and the manifest.
    std::printf("published %lld files as release %d in %s\n", qlonglong(files.size()), version,
                qPrintable(final + QStringLiteral("/linux")));
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // Drops the program's own name; takeFirst() below then leaves just the arguments of the
    // command.
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty())
        return usageError(QStringLiteral("which command?"));
    const QString command = arguments.takeFirst();
    // Help that was asked for is a result: it goes to stdout with status 0, unlike the same text
    // from usageError().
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
