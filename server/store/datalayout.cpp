// SPDX-License-Identifier: GPL-3.0-or-later
#include "datalayout.h"

namespace kerbo {

void DataLayout::create() const
{
    namespace fs = std::filesystem;
    const bool fresh = !fs::exists(root);
    fs::create_directories(root);
    if (fresh) {
        fs::permissions(root, fs::perms::owner_all, fs::perm_options::replace);
    }
    fs::create_directories(pictures());
    fs::create_directories(versions());
}

} // namespace kerbo
