// SPDX-License-Identifier: GPL-3.0-or-later
#include "updatefixture.h"

#include <QDir>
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

int UpdateFixture::runTool(const QStringList& arguments, QByteArray* output)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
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
