// SPDX-License-Identifier: GPL-3.0-or-later
#include "updatefixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace {
QString temporaryTemplate()
{
    const QString base = qEnvironmentVariable("KERBO_TEST_TMP");
    return (base.isEmpty() ? QDir::tempPath() : base) + "/install dir XXXXXX";
}
} // namespace

UpdateFixture::UpdateFixture()
    : m_install(temporaryTemplate())
{}

QString UpdateFixture::folderUrl(int version) const
{
    return m_server.baseUrl() + QStringLiteral("/downloads/versions/%1/linux/").arg(version);
}

QString UpdateFixture::releaseDir(int version) const
{
    return m_server.downloadsDir() + QStringLiteral("/versions/%1/linux").arg(version);
}

bool UpdateFixture::addScript(int version, const QByteArray& script)
{
    return addFile(version, QStringLiteral("update.xml"), script);
}

bool UpdateFixture::addFile(int version, const QString& name, const QByteArray& content)
{
    return m_server.addDownload(QStringLiteral("versions/%1/linux/").arg(version) + name, content);
}

bool UpdateFixture::sign(int version, const QString& name, int signedVersion, const QString& key,
                         const QString& root)
{
    QByteArray output;
    const int code =
        runTool({"sign", "--key", key, "--version", QString::number(signedVersion), "--root",
                 root.isEmpty() ? releaseDir(version) : root, releaseDir(version) + '/' + name},
                &output);
    if (code != 0)
        qWarning() << output;
    return code == 0;
}

bool UpdateFixture::install(const QString& path, const QByteArray& content)
{
    const QString file = installed(path);
    QDir().mkpath(QFileInfo(file).path());
    QFile out(file);
    return out.open(QIODevice::WriteOnly) && out.write(content) == content.size();
}

QByteArray UpdateFixture::read(const QString& path) const
{
    QFile in(installed(path));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

QString UpdateFixture::releaseTool()
{
    return QStringLiteral(KERBO_RELEASE_TOOL);
}

QString UpdateFixture::publisherKey()
{
    return QStringLiteral(KERBO_TEST_KEYS "/publisher.key");
}

QString UpdateFixture::otherKey()
{
    return QStringLiteral(KERBO_TEST_KEYS "/other.key");
}

int UpdateFixture::runTool(const QStringList& arguments, QByteArray* output,
                           const QString& workingDirectory)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setWorkingDirectory(workingDirectory);
    process.start(releaseTool(), arguments);
    if (!process.waitForFinished(60000))
        return -1;
    if (output)
        *output = process.readAll();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

QByteArray UpdateFixture::script(const QByteArray& says)
{
    return "#!/bin/sh\necho " + says + "\n";
}

QByteArray UpdateFixture::elf(int size)
{
    QByteArray bytes("\x7f"
                     "ELF\x02\x01\x01");
    bytes.append(size - bytes.size(), 'x');
    return bytes;
}

QByteArray UpdateFixture::kerbo(int version)
{
    return "#!/bin/sh\nif [ \"$1\" = --version ]; then echo 'kerbo 1.1.0 (" +
           QByteArray::number(version) +
           ")'; exit 0; fi\ntouch \"$(dirname \"$0\")/kerbo-started\"\n";
}

QByteArray UpdateFixture::secretKey(const QString& keyFile)
{
    QFile file(keyFile);
    return file.open(QIODevice::ReadOnly) ? QByteArray::fromHex(file.readAll().trimmed())
                                          : QByteArray();
}

ReleaseManifest UpdateFixture::manifestOf(int version, const QStringList& executable) const
{
    ReleaseManifest manifest;
    manifest.version = version;
    manifest.scriptHash = ContentHash::of({});
    const QDir folder(releaseDir(version));
    QFile script(folder.filePath("update.xml"));
    if (script.open(QIODevice::ReadOnly)) {
        const QByteArray text = script.readAll();
        manifest.scriptSize = text.size();
        manifest.scriptHash = ContentHash::of(text);
    }
    QStringList paths;
    QDirIterator it(folder.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << folder.relativeFilePath(it.next());
    paths.sort();
    for (const QString& path : paths) {
        if (path == "update.xml" || path == ReleaseManifest::FileName || path.endsWith(".sig"))
            continue;
        QFile file(folder.filePath(path));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray content = file.readAll();
        manifest.files << ReleaseManifest::File{path, content.size(), ContentHash::of(content),
                                                executable.contains(path)};
    }
    return manifest;
}

bool UpdateFixture::addManifest(int version, const ReleaseManifest& manifest, const QString& key)
{
    return addFile(version, ReleaseManifest::FileName, manifest.write(secretKey(key)));
}

bool UpdateFixture::addManifest(int version, const QStringList& executable)
{
    return addManifest(version, manifestOf(version, executable));
}
