#include "globalkeys.h"

// Builds without X offer no system-wide keys; the captures stay reachable from the tray.
class GlobalKeysPrivate
{
};

GlobalKeys::GlobalKeys() = default;

GlobalKeys::~GlobalKeys() = default;

bool GlobalKeys::registerHotKey(quint32, quint32)
{
    return false;
}

void GlobalKeys::unregisterHotKey(quint32, quint32) {}
