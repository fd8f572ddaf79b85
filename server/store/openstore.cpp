// SPDX-License-Identifier: GPL-3.0-or-later
#include "openstore.h"

#include "datalayout.h"
#include "postgresstore.h"
#include "sqlitestore.h"

namespace kerbo {

std::unique_ptr<Store> openStore(const StoreLocation& location)
{
    const DataLayout layout(location.dataDir);
    if (!location.dataDir.empty()) {
        layout.create();
    }
    if (location.databaseUrl.empty()) {
        return std::make_unique<SqliteStore>(layout.database(), layout.pictures());
    }
    return std::make_unique<PostgresStore>(
        location.databaseUrl, location.picturesInData ? layout.pictures() : std::filesystem::path(),
        location.connections, location.connectionWait);
}

} // namespace kerbo
