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
