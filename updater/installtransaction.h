// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "installdir.h"

#include <QList>
#include <QString>
#include <QStringList>

// An update's changes to the installation folder and the settings, made all or nothing.
//
// Every file is first written into the staging folder ".kerbo-update" inside the installation
// (on the same file system, so a move is a rename). commit() then writes a journal of what is
// to happen, which is the point of no return, makes the folders, moves the files into place
// (keeping each replaced file until the end), and writes the settings in one go. When a move
// fails, the moved files are put back and the new folders removed. When the program dies on
// the way, recover() at the next start of the Updater or Kerbo finishes what the journal says
// (or, when that fails, puts everything back); a staging folder without a journal is an update
// that never reached its end, and is removed.
class InstallTransaction
{
public:
    static constexpr const char* StagingName = ".kerbo-update";

    explicit InstallTransaction(const QString& installDir);
    ~InstallTransaction();

    // Makes an empty staging folder (removing what an abandoned run left there).
    bool begin();
    // A new file in the staging folder for the file at path (mode 0755 for a program, 0644
    // otherwise); -1 on failure. The transaction owns nothing of the descriptor.
    int createStaged(const QString& path, bool executable);
    // Where the file staged for path lies now, empty when none is.
    QString stagedPath(const QString& path) const;

    void addFolder(const QString& path);
    void addSetting(const QString& key, const QString& value);
    void addRemoval(const QString& key);

    // Moves every staged file into place and applies the settings; false (with the reason in
    // *error) when the installation could not be changed, which then is as it was.
    bool commit(QString* error);
    // Removes the staging folder; nothing is installed.
    void abandon();

    // What a run that ended on the way left in installDir: finished when it had committed,
    // removed when it had not.
    static void recover(const QString& installDir);

    // Tests stop a commit after this many moves, as a crash would.
    static void setCrashAfterMovesForTesting(int moves);

private:
    struct Step
    {
        enum Kind { Folder, Move, Set, Remove } kind;
        QString path; // the folder or the file's place (Folder, Move), the key (Set, Remove)
        QString value;
        int number = -1; // the staged file's number (Move)
    };

    static QByteArray journalText(const QList<Step>& steps);
    static std::optional<QList<Step>> readJournal(const QByteArray& text);
    // Carries the steps out; on a failed move, undoes the moves and removes the new folders.
    bool apply(const QList<Step>& steps, QString* error);
    void undo(const QList<Step>& moved, const QStringList& made);
    void applySettings(const QList<Step>& steps);
    bool writeJournal(const QList<Step>& steps);
    void removeStaging();
    Fd openStaging() const;

    InstallDir m_dir;
    QList<Step> m_steps;
    int m_files = 0;
};
