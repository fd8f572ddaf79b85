// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kerboserverfixture.h"
#include "releasemanifest.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A real kerbo-server whose release folders the tests fill, signed with the release tool, and
// an installation directory (with a blank in its path) for the Updater to write into.
class UpdateFixture
{
public:
    UpdateFixture();

    bool start() { return m_server.start(); }
    KerboServerFixture& server() { return m_server; }

    // The address of release N's folder, ending in "/", and the folder on disk.
    QString folderUrl(int version) const;
    QString releaseDir(int version) const;
    bool addScript(int version, const QByteArray& script);
    bool addFile(int version, const QString& name, const QByteArray& content);
    // Runs `kerbo-release sign` on release N's file: signed for signedVersion, as the path of
    // the file relative to root (the release folder unless given), with key.
    bool sign(int version, const QString& name, int signedVersion, const QString& key,
              const QString& root = QString());

    // The manifest of release N as the publisher would sign it: every file served in its
    // folder (its script and signatures aside), program files where executable names them.
    ReleaseManifest manifestOf(int version, const QStringList& executable = {}) const;
    // Signs manifest with key and serves it as release N's update.manifest.
    bool addManifest(int version, const ReleaseManifest& manifest,
                     const QString& key = publisherKey());
    // The two above, with the served update.xml as the script.
    bool addManifest(int version, const QStringList& executable = {});

    QString installDir() const { return m_install.path(); }
    QString installed(const QString& path) const { return m_install.path() + '/' + path; }
    bool install(const QString& path, const QByteArray& content);
    QByteArray read(const QString& path) const;

    static QString releaseTool();
    static QString publisherKey();
    static QString otherKey();
    // Runs the release tool; the exit code, with everything it printed in output.
    static int runTool(const QStringList& arguments, QByteArray* output = nullptr,
                       const QString& workingDirectory = QString());

    // A small shell script (program code) and an ELF head followed by filler.
    static QByteArray script(const QByteArray& says);
    // A stand-in Kerbo: it reports version to --version, and otherwise leaves the file
    // "kerbo-started" beside itself.
    static QByteArray kerbo(int version);
    static QByteArray secretKey(const QString& keyFile);
    static QByteArray elf(int size);

private:
    KerboServerFixture m_server;
    QTemporaryDir m_install;
};
