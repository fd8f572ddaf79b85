// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store.h"

#include <chrono>
#include <memory>
#include <string>

namespace kerbo {

// Where a service keeps its things: the data folder, and the database when it is not the
// SQLite file inside that folder.
struct StoreLocation
{
    std::filesystem::path dataDir;
    std::string databaseUrl; // empty: SQLite in dataDir
    // With a database: the pictures in dataDir/pictures rather than in the database.
    bool picturesInData = false;
    // Database connections shared by the threads, and how long a thread waits for one.
    std::size_t connections = 1;
    std::chrono::seconds connectionWait{5};
    // Whether a service that does not exist yet is made (a server's start); otherwise opening
    // one fails, naming the folder or database.
    bool create = true;
};

// Opens (and creates or upgrades) the store; throws StoreError or a filesystem error.
std::unique_ptr<Store> openStore(const StoreLocation& location);

} // namespace kerbo
