// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>

// The publisher keys whose signatures the Updater accepts for program code (the build option
// KERBO_UPDATE_PUBLIC_KEYS). Empty unless the builder names keys: then no program code is
// installed at all. They live in one object of their own, so the tests can build an Updater
// that trusts their test key and nothing else differs.
QList<QByteArray> publisherKeys();
