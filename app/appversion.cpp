#include "appversion.h"

int appVersion()
{
    return KERBO_APP_VERSION;
}
