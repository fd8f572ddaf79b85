// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <type_traits>

namespace kerbo {

// Runs `work` between `begin()` and `commit()`; calls `rollback()` and throws on when it fails.
// `work`'s result, if any, is returned once committed.
template <typename Begin, typename Commit, typename Rollback, typename Work>
auto inTransaction(Begin&& begin, Commit&& commit, Rollback&& rollback, Work&& work)
{
    begin();
    try {
        if constexpr (std::is_void_v<decltype(work())>) {
            work();
            commit();
        } else {
            auto result = work();
            commit();
            return result;
        }
    } catch (...) {
        rollback();
        throw;
    }
}

} // namespace kerbo
