#include "openstore.h"

#include "datalayout.h"
#include "sqlitestore.h"

namespace kerbo {

std::unique_ptr<Store> openStore(const StoreLocation& location)
{
    const DataLayout layout(location.dataDir);
    layout.create();
    return std::make_unique<SqliteStore>(layout.database(), layout.pictures());
}

} // namespace kerbo
