// SPDX-License-Identifier: GPL-3.0-or-later
#include "openstore.h"

#include "datalayout.h"
#include "postgresstore.h"
#include "sqlitestore.h"

namespace kerbo {

// Chooses between the SQLite file in the data folder and PostgreSQL by whether databaseUrl is
// empty, after preparing the data folder when one is given.
std::unique_ptr<Store> openStore(const StoreLocation& location)
{
    const DataLayout layout(location.dataDir);
    // Comes before layout.create(), which would otherwise leave new folders behind at a mistyped
    // path.
    if (!location.create && location.databaseUrl.empty() &&
        !std::filesystem::exists(layout.database())) {
        throw StoreError("there is no kerbo-server service in " + location.dataDir.string() +
                         " (no server has run there; check --data, or give user add --create)");
    }
    if (!location.dataDir.empty()) {
        layout.create();
    }
    if (location.databaseUrl.empty()) {
        return std::make_unique<SqliteStore>(layout.database(), layout.pictures());
    }
    // An empty path stands for pictures kept in the database.
    return std::make_unique<PostgresStore>(
        location.databaseUrl, location.picturesInData ? layout.pictures() : std::filesystem::path(),
        location.connections, location.connectionWait, location.create);
}

} // namespace kerbo
