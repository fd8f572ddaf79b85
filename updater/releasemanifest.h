// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

// BLAKE2b-512 of a file's bytes, fed in any number of pieces.
class ContentHash
{
public:
    static constexpr int Size = 64;

    ContentHash();
    ~ContentHash();
    ContentHash(const ContentHash&) = delete;
    ContentHash& operator=(const ContentHash&) = delete;

    void addData(const QByteArray& bytes);
    // The hash of what was fed so far; more may still follow.
    QByteArray result() const;

    static QByteArray of(const QByteArray& bytes);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// What a publisher signs for a whole release: its version, the size and hash of its update
// script, and every file's path in the installation, size, hash and whether it is a program.
// The Updater installs nothing the manifest does not name, with exactly those bytes, so a
// service that changes one file, serves a file of another release or another version's
// manifest gets nothing installed.
//
// It is a text file, "update.manifest" beside "update.xml":
//
//     kerbo-release-manifest 1
//     version 111
//     script SIZE HASH
//     file MODE SIZE HASH PATH        (one line per file; MODE 755 for programs, else 644)
//     signature SIGNATURE
//
// HASH is the hex of ContentHash, SIGNATURE the hex of an Ed25519 signature over a fixed
// context followed by every byte before the "signature" line. PATH is UTF-8, relative and
// plain (no "." or ".." parts, no doubled "/", no control characters) and comes last, so it
// may hold blanks.
class ReleaseManifest
{
public:
    static constexpr const char* FileName = "update.manifest";
    // Far beyond the few dozen lines of a release; anything larger is not read.
    static constexpr qint64 MaxSize = 1024 * 1024;
    static constexpr int MaxFiles = 10000;

    struct File
    {
        QString path;
        qint64 size = 0;
        QByteArray hash;
        bool executable = false;
    };

    int version = 0;
    qint64 scriptSize = 0;
    QByteArray scriptHash;
    QList<File> files;

    // The manifest in text, signed with secretKey (empty when the key is not one).
    QByteArray write(const QByteArray& secretKey) const;
    // Reads a manifest and checks its signature against publicKeys; nullopt, with the reason
    // in *error, when it is malformed, too large or not signed by one of the keys.
    static std::optional<ReleaseManifest> read(const QByteArray& text,
                                               const QList<QByteArray>& publicKeys, QString* error);

    // The entry for path, or null.
    const File* find(const QString& path) const;
    qint64 totalSize() const;

    // Whether path may stand in a manifest: relative, plain, non-empty, no control characters.
    static bool isPlainPath(const QString& path);
    // The version number in what `Kerbo --version` printed ("kerbo 1.1.0 (111)", or the bare
    // number), 0 when there is none.
    static int reportedVersion(const QByteArray& output);

private:
    QByteArray body() const;
};
