// SPDX-License-Identifier: GPL-3.0-or-later
#include "installtransaction.h"

#include "releasemanifest.h"
#include "settingrules.h"

#include <QFile>
#include <QSettings>
#include <QUrl>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

namespace {
// Installs staged files, folders and settings so that a crash can be finished or dropped later.
// begin() makes the staging folder, createStaged() and the add methods collect steps, and commit()
// writes them to a journal before apply() moves the first file. Each file keeps its number as
// "n.new", and what it replaces is held as "n.old" until the end, which lets undo() put it back.
// recover() reads a journal left behind and runs the same apply(), so that method must cope with
// moves already made.
constexpr char s_journal[] = "journal";
constexpr char s_journalPart[] = "journal.part";
constexpr char s_journalMagic[] = "kerbo-install-journal 1";
// -1 never matches, since apply() counts its moves from 0.
int s_crashAfterMoves = -1;
// Set once the test's crash has happened: a dead program cleans nothing up.
bool s_crashed = false;

QByteArray newName(int number)
{
    return QByteArray::number(number) + ".new";
}

QByteArray oldName(int number)
{
    return QByteArray::number(number) + ".old";
}

bool existsAt(int folder, const QByteArray& name)
{
    struct stat st;
    // The name itself is tested, so a link that points nowhere still counts as existing.
    return ::fstatat(folder, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

QByteArray field(const QString& text)
{
    // Spaces, line breaks and slashes are encoded, which lets the journal be split at spaces and
    // line ends: "lib/a b" becomes "lib%2Fa%20b".
    return QUrl::toPercentEncoding(text);
}

QString unfield(const QByteArray& text)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text));
}
} // namespace

InstallTransaction::InstallTransaction(const QString& installDir)
    : m_dir(installDir)
{}

InstallTransaction::~InstallTransaction() = default;

void InstallTransaction::setCrashAfterMovesForTesting(int moves)
{
    s_crashAfterMoves = moves;
    s_crashed = false;
}

Fd InstallTransaction::openStaging() const
{
    // A link or a plain file under this name gives an invalid descriptor, never a folder
    // elsewhere.
    return Fd(::openat(m_dir.fd(), StagingName, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

bool InstallTransaction::begin()
{
    if (!m_dir.isOpen())
        return false;
    // Leftovers of an earlier run go first; if they cannot be removed, mkdirat fails and so does
    // begin().
    removeStaging();
    m_steps.clear();
    m_files = 0;
    return ::mkdirat(m_dir.fd(), StagingName, 0700) == 0;
}

int InstallTransaction::createStaged(const QString& path, bool executable)
{
    const Fd staging = openStaging();
    if (!staging.isValid())
        return -1;
    const int number = m_files++;
    // O_EXCL refuses a name that already exists, so a staged file is always a newly created one.
    const int fd = ::openat(staging.get(), newName(number).constData(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return -1;
    // Set here, not through the mask, so the installed file has exactly this mode.
    ::fchmod(fd, executable ? 0755 : 0644);
    // A later download to the same path replaces the earlier one.
    for (qsizetype i = m_steps.size() - 1; i >= 0; --i)
        if (m_steps.at(i).kind == Step::Move && m_steps.at(i).path == path)
            m_steps.removeAt(i);
    // The earlier file of a replaced download stays in the staging folder without a step and goes
    // when the folder is removed.
    m_steps << Step{Step::Move, path, QString(), number};
    return fd;
}

QString InstallTransaction::stagedPath(const QString& path) const
{
    // createStaged() keeps one move for each path, so the first match is the only one. An empty
    // result means this update does not bring the file.
    for (const Step& step : m_steps)
        if (step.kind == Step::Move && step.path == path)
            return m_dir.path() + QLatin1Char('/') + QLatin1String(StagingName) + QLatin1Char('/') +
                   QString::fromLatin1(newName(step.number));
    return {};
}

void InstallTransaction::addFolder(const QString& path)
{
    m_steps << Step{Step::Folder, path, QString()};
}

void InstallTransaction::addSetting(const QString& key, const QString& value)
{
    m_steps << Step{Step::Set, key, value};
}

void InstallTransaction::addRemoval(const QString& key)
{
    m_steps << Step{Step::Remove, key, QString()};
}

QByteArray InstallTransaction::journalText(const QList<Step>& steps)
{
    // A staged "lib/a.so" with number 2 becomes the line "move 2 lib%2Fa.so". The closing "end"
    // shows that the text is complete.
    QByteArray text = QByteArray(s_journalMagic) + '\n';
    for (const Step& step : steps) {
        switch (step.kind) {
        case Step::Folder:
            text += "folder " + field(step.path) + '\n';
            break;
        case Step::Move:
            text += "move " + QByteArray::number(step.number) + ' ' + field(step.path) + '\n';
            break;
        case Step::Set:
            text += "set " + field(step.path) + ' ' + field(step.value) + '\n';
            break;
        case Step::Remove:
            text += "remove " + field(step.path) + '\n';
            break;
        }
    }
    return text + "end\n";
}

std::optional<QList<InstallTransaction::Step>>
InstallTransaction::readJournal(const QByteArray& text)
{
    QList<QByteArray> lines = text.split('\n');
    // A whole journal ends in "end" and a line break, so the split leaves an empty last part.
    // Header, "end" and that part make three, the least possible, and the steps lie between them.
    if (lines.size() < 3 || lines.first() != s_journalMagic || !lines.last().isEmpty() ||
        lines.at(lines.size() - 2) != "end")
        return std::nullopt;
    QList<Step> steps;
    for (qsizetype i = 1; i < lines.size() - 2; ++i) {
        const QList<QByteArray> f = lines.at(i).split(' ');
        // Stays true for steps without a number; toInt() clears it when the text of a move's
        // number is not one.
        bool number = true;
        if (f.size() == 2 && f.at(0) == "folder")
            steps << Step{Step::Folder, unfield(f.at(1)), QString()};
        else if (f.size() == 3 && f.at(0) == "move")
            steps << Step{Step::Move, unfield(f.at(2)), QString(), f.at(1).toInt(&number)};
        else if (f.size() == 3 && f.at(0) == "set")
            steps << Step{Step::Set, unfield(f.at(1)), unfield(f.at(2))};
        else if (f.size() == 2 && f.at(0) == "remove")
            steps << Step{Step::Remove, unfield(f.at(1)), QString()};
        else
            return std::nullopt;
        const Step& step = steps.last();
        // The journal lies in a folder the user can write; it is read as carefully as a script.
        const bool pathStep = step.kind == Step::Folder || step.kind == Step::Move;
        // One bad line voids the whole journal, since installing half of the steps would mix two
        // versions.
        if (!number || step.number < -1 || (pathStep && !ReleaseManifest::isPlainPath(step.path)) ||
            (!pathStep && !SettingRules::mayScriptChange(step.path)))
            return std::nullopt;
    }
    return steps;
}

bool InstallTransaction::writeJournal(const QList<Step>& steps)
{
    const Fd staging = openStaging();
    if (!staging.isValid())
        return false;
    const QByteArray text = journalText(steps);
    // The text goes to a temporary name and is synced before the rename, so the real name never
    // stands for half a journal. Syncing the folder afterwards makes the rename itself last.
    Fd file(::openat(staging.get(), s_journalPart,
                     O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!file.isValid() ||
        ::write(file.get(), text.constData(), size_t(text.size())) != text.size() ||
        ::fsync(file.get()) != 0)
        return false;
    // The rename is the point from which the update is finished, not undone, after a crash.
    return ::renameat(staging.get(), s_journalPart, staging.get(), s_journal) == 0 &&
           ::fsync(staging.get()) == 0;
}

bool InstallTransaction::apply(const QList<Step>& steps, QString* error)
{
    const Fd staging = openStaging();
    QList<Step> moved;
    QStringList made;
    const auto fail = [&](const QString& path) {
        *error = QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        // errno has been read by now; the system calls in undo() would overwrite it.
        undo(moved, made);
        return false;
    };
    if (!staging.isValid())
        return fail(QLatin1String(StagingName));
    int moves = 0;
    for (const Step& step : steps) {
        if (step.kind == Step::Folder) {
            // Opening with create set makes the missing folders and records them in made, so
            // undo() can take them away again.
            if (!m_dir.openFolder(step.path, true, &made).isValid())
                return fail(step.path);
            continue;
        }
        // Settings wait for applySettings(), after all files are in place, so a failed move leaves
        // them unchanged.
        if (step.kind != Step::Move)
            continue;
        // As if the program died here: nothing is undone or cleaned up.
        if (moves++ == s_crashAfterMoves) {
            s_crashed = true;
            *error = QStringLiteral("stopped for the test");
            return false;
        }
        QString leafText;
        const Fd parent = m_dir.openParent(step.path, true, &leafText, &made);
        const QByteArray leaf = QFile::encodeName(leafText);
        if (!parent.isValid())
            return fail(step.path);
        struct stat st;
        // When a run is repeated after a crash, this may already be the new file. An "n.old" that
        // exists is then kept, as it holds the file from before the update.
        const bool hasOld =
            ::fstatat(parent.get(), leaf.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
        if (hasOld && S_ISDIR(st.st_mode)) {
            // No call has failed here, so errno is set by hand for the message.
            errno = EISDIR;
            return fail(step.path);
        }
        // The replaced file stays, as a second name, until the update has succeeded.
        if (hasOld && !existsAt(staging.get(), oldName(step.number)) &&
            ::linkat(parent.get(), leaf.constData(), staging.get(),
                     oldName(step.number).constData(), 0) != 0)
            return fail(step.path);
        // After a crash the move may have been made already.
        if (existsAt(staging.get(), newName(step.number))) {
            // The rename replaces the target in one step: other programs see the old file or the
            // new one, never a gap.
            if (::renameat(staging.get(), newName(step.number).constData(), parent.get(),
                           leaf.constData()) != 0)
                return fail(step.path);
            ::fsync(parent.get());
        }
        // Moves made before a crash are listed too, so a failure later in a repeated run undoes
        // them as well. The step that fails is not listed, because its target was not replaced.
        moved << step;
    }
    return true;
}

void InstallTransaction::undo(const QList<Step>& moved, const QStringList& made)
{
    const Fd staging = openStaging();
    // Files go back before folders are removed, since a folder must be empty for that. A step with
    // an "n.old" gets it renamed back; one without had no predecessor, so its file is deleted.
    for (qsizetype i = moved.size() - 1; i >= 0; --i) {
        const Step& step = moved.at(i);
        QString leafText;
        const Fd parent = m_dir.openParent(step.path, false, &leafText);
        const QByteArray leaf = QFile::encodeName(leafText);
        if (!parent.isValid() || !staging.isValid())
            continue;
        if (existsAt(staging.get(), oldName(step.number)))
            ::renameat(staging.get(), oldName(step.number).constData(), parent.get(),
                       leaf.constData());
        else
            ::unlinkat(parent.get(), leaf.constData(), 0);
    }
    // made lists parents first, so it is walked backwards: "a/b" goes before "a". A folder that
    // meanwhile holds something else is not empty and stays.
    for (qsizetype i = made.size() - 1; i >= 0; --i) {
        QString leafText;
        const Fd parent = m_dir.openParent(made.at(i), false, &leafText);
        if (parent.isValid())
            ::unlinkat(parent.get(), QFile::encodeName(leafText).constData(), AT_REMOVEDIR);
    }
}

void InstallTransaction::applySettings(const QList<Step>& steps)
{
    // One write of the settings file for all of them.
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kerbo"),
                       QStringLiteral("Kerbo"));
    // Steps are taken in script order, so the last one for a key decides. Doing them again after a
    // crash gives the same values.
    for (const Step& step : steps) {
        if (step.kind == Step::Set)
            settings.setValue(step.path, step.value);
        else if (step.kind == Step::Remove)
            settings.remove(step.path);
    }
    settings.sync();
}

bool InstallTransaction::commit(QString* error)
{
    // Before this succeeds no installed file is touched, so a failure just drops the staging
    // folder.
    if (!writeJournal(m_steps)) {
        *error = QStringLiteral("%1: %2").arg(QLatin1String(StagingName),
                                              QString::fromLocal8Bit(std::strerror(errno)));
        removeStaging();
        return false;
    }
    if (!apply(m_steps, error)) {
        removeStaging();
        return false;
    }
    // The journal is still there at this point: a crash now makes recover() repeat the settings,
    // which would be lost if the staging folder went first.
    applySettings(m_steps);
    removeStaging();
    return true;
}

void InstallTransaction::abandon()
{
    removeStaging();
}

void InstallTransaction::removeStaging()
{
    if (!m_dir.isOpen() || s_crashed)
        return;
    Fd staging = openStaging();
    if (!staging.isValid()) {
        // Not a folder (or not there): a link or a file in its place goes.
        ::unlinkat(m_dir.fd(), StagingName, 0);
        return;
    }
    // The journal first: from then on what is left is an update that did not happen.
    ::unlinkat(staging.get(), s_journal, 0);
    // closedir() closes the descriptor given to fdopendir(), so it gets a duplicate and staging
    // stays usable for the deletions. The folder holds plain files without subfolders, so one pass
    // is enough.
    if (DIR* listing = ::fdopendir(::dup(staging.get()))) {
        while (const dirent* entry = ::readdir(listing)) {
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                ::unlinkat(staging.get(), entry->d_name, 0);
        }
        ::closedir(listing);
    }
    ::unlinkat(m_dir.fd(), StagingName, AT_REMOVEDIR);
}

void InstallTransaction::recover(const QString& installDir)
{
    InstallTransaction transaction(installDir);
    if (!transaction.m_dir.isOpen())
        return;
    const Fd staging = transaction.openStaging();
    // Something that is not a folder but bears the name is removed, or it would be in the way of
    // the next update.
    if (!staging.isValid()) {
        if (existsAt(transaction.m_dir.fd(), StagingName))
            transaction.removeStaging();
        return;
    }
    QFile journal;
    const int fd = ::openat(staging.get(), s_journal, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    // Without a complete journal no move had begun, so dropping the staged files leaves the
    // installation as it was.
    const bool found = fd >= 0 && journal.open(fd, QIODevice::ReadOnly, QFile::AutoCloseHandle);
    if (fd >= 0 && !found)
        ::close(fd);
    // Far more than thousands of settings take; a longer journal is not one this code wrote.
    const std::optional<QList<Step>> steps =
        found ? readJournal(journal.read(ReleaseManifest::MaxSize * 16)) : std::nullopt;
    QString error;
    // With a valid journal the update is finished, not rolled back. If that fails, apply() has
    // undone the moves and the settings stay as they are; the staging folder goes in either case.
    if (steps && transaction.apply(*steps, &error))
        transaction.applySettings(*steps);
    transaction.removeStaging();
}
