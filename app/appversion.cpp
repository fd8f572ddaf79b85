// SPDX-License-Identifier: GPL-3.0-or-later
#include "appversion.h"

#include "kerboconfig.h"

// Both macros are needed: the outer one expands KERBO_APP_VERSION before # quotes it, so 110
// becomes "110".
#define KERBO_TEXT(x) #x
#define KERBO_NUMBER_TEXT(x) KERBO_TEXT(x)

int appVersion()
{
    return KERBO_APP_VERSION;
}

const char* appVersionText()
{
    return KERBO_PACKAGE_VERSION " (" KERBO_NUMBER_TEXT(KERBO_APP_VERSION) ")";
}
