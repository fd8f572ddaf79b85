// SPDX-License-Identifier: GPL-3.0-or-later
#include "migratecommand.h"

#include "commandline.h"
#include "datalayout.h"
#include "postgresstore.h"
#include "sqlitestore.h"

namespace kerbo {

namespace {

// Checks the copy against the source; the first difference, or empty.
std::string difference(const StoreRows& rows, SqliteStore& source, PostgresStore& target)
{
    using Table = PostgresStore::Table;
    // The expected numbers come from the rows already read, the same ones that were handed to
    // import, so the target is measured against what was meant to be copied.
    const std::pair<Table, std::size_t> counts[] = {{Table::Accounts, rows.accounts.size()},
                                                    {Table::Groups, rows.groups.size()},
                                                    {Table::Sessions, rows.sessions.size()},
                                                    {Table::Screenshots, rows.screenshots.size()}};
    for (const auto& [table, expected] : counts) {
        if (target.rowCount(table) != static_cast<std::int64_t>(expected)) {
            return "the database holds a different number of rows than the data folder";
        }
    }
    // Accounts, groups and sessions are compared by count alone; pictures are compared by content
    // too, each against its source file. The first mismatch ends the search.
    for (const ScreenshotRecord& shot : rows.screenshots) {
        if (!target.pictureEquals(shot.id, source.pictureFile(shot.id))) {
            return "the picture " + shot.id + " differs from its file";
        }
    }
    return {};
}

} // namespace

// The steps run from cheap to costly: find the database, lock the folder, copy, then compare.
// Status 0 is returned only after the comparison found no difference.
int runMigrate(const Invocation& inv, std::ostream& out, std::ostream& err)
{
    const DataLayout layout(inv.dataDir);
    // Tested before the lock is taken and the store is opened, so a mistyped folder gets this
    // plain message.
    if (!std::filesystem::exists(layout.database())) {
        err << "kerbo-server: there is no kerbo-server data in " << inv.dataDir << '\n';
        return 1;
    }
    std::string lockError;
    // runServe holds the same lock in Shared mode, so the two commands exclude each other. A null
    // result with an empty lockError means another holder; a filled one means that locking itself
    // failed. The lock stays in scope through both the copy and its check.
    const auto alone = FolderLock::take(layout, FolderLock::Mode::Alone, lockError);
    if (!alone) {
        err << "kerbo-server: "
            << (lockError.empty() ? "a kerbo-server is serving " + inv.dataDir +
                                        ": stop it first, so that no upload is left out"
                                  : "cannot lock " + layout.lock().string() + ": " + lockError)
            << '\n';
        return 1;
    }
    try {
        SqliteStore source(layout.database(), layout.pictures());
        PostgresStore target(inv.databaseUrl, {}, 1);
        // Read once and used for the import, the comparison and the summary, so all three speak of
        // the same rows.
        const StoreRows rows = source.rows();
        target.import(rows, [&](const std::string& id) { return source.pictureFile(id); });
        if (const std::string wrong = difference(rows, source, target); !wrong.empty()) {
            err << "kerbo-server: the copy is not right: " << wrong << '\n';
            return 1;
        }
        out << "Copied " << rows.accounts.size() << " accounts, " << rows.groups.size()
            << " groups, " << rows.sessions.size() << " sessions and " << rows.screenshots.size()
            << " screenshots; every picture checked\n";
        return 0;
    } catch (const std::exception& e) {
        err << "kerbo-server: " << e.what() << '\n';
        return 1;
    }
}

} // namespace kerbo
