# SPDX-License-Identifier: GPL-3.0-or-later
# Compiler flags shared by every target, and the checks on the build options.

add_compile_options(-Wall -Wextra)
if(KERBO_WERROR)
    add_compile_options(-Werror)
endif()
if(KERBO_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# The programs send account credentials to the service address: a plain http:// address is
# only accepted on the loopback unless the builder asks for it.
if(NOT KERBO_SERVICE_URL MATCHES "^https?://[^/]+$")
    message(FATAL_ERROR "KERBO_SERVICE_URL must be a scheme and host without a path or trailing slash: '${KERBO_SERVICE_URL}'")
endif()
if(KERBO_SERVICE_URL MATCHES "^http://"
   AND NOT KERBO_SERVICE_URL MATCHES "^http://(127\\.[0-9]+\\.[0-9]+\\.[0-9]+|localhost|\\[::1\\])(:[0-9]+)?$"
   AND NOT KERBO_ALLOW_INSECURE_SERVICE_URL)
    message(FATAL_ERROR "KERBO_SERVICE_URL '${KERBO_SERVICE_URL}' sends passwords in the clear; "
                        "use https:// or set KERBO_ALLOW_INSECURE_SERVICE_URL=ON")
endif()

if(NOT KERBO_APP_VERSION MATCHES "^[1-9][0-9]*$")
    message(FATAL_ERROR "KERBO_APP_VERSION must be a whole number above 0: '${KERBO_APP_VERSION}'")
endif()
# Each publisher key is 32 bytes in hex, as `kerbo-release keygen` prints it.
foreach(_key IN LISTS KERBO_UPDATE_PUBLIC_KEYS)
    string(STRIP "${_key}" _key)
    if(NOT _key STREQUAL "" AND NOT _key MATCHES "^[0-9a-fA-F]+$")
        message(FATAL_ERROR "KERBO_UPDATE_PUBLIC_KEYS: '${_key}' is not a hex key")
    endif()
    string(LENGTH "${_key}" _length)
    if(NOT _key STREQUAL "" AND NOT _length EQUAL 64)
        message(FATAL_ERROR "KERBO_UPDATE_PUBLIC_KEYS: '${_key}' is not 64 hex digits")
    endif()
endforeach()
