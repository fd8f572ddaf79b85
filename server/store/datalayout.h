// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

namespace kerbo {

// Where the service keeps its things inside the data folder.
struct DataLayout
{
    explicit DataLayout(std::filesystem::path root)
        : root(std::move(root))
    {}

    std::filesystem::path database() const { return root / "kerbo.db"; }
    std::filesystem::path pictures() const { return root / "pictures"; }
    std::filesystem::path downloads() const { return root / "downloads"; }
    std::filesystem::path versions() const { return downloads() / "versions"; }

    // Creates the folders (private to the service's user); throws when that fails.
    void create() const;

    std::filesystem::path root;
};

} // namespace kerbo
