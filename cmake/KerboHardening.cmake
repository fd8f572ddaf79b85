# SPDX-License-Identifier: GPL-3.0-or-later
# The distribution's hardening flags for every program, the package build and the default build
# alike: kerbo-server reads HTTP and PNG from the network, Kerbo reads the service's replies.
#
# Where dpkg-buildflags exists it gives them (a packager's DEB_BUILD_MAINT_OPTIONS and DEB_*_APPEND
# still apply); otherwise the same flags as Debian's defaults are used. The optimisation and
# debugging flags stay the build type's, and file paths in the debug information stay absolute
# so that every build folder shares one compiler cache.

set(_kerbo_cppflags -D_FORTIFY_SOURCE=2)
set(_kerbo_cxxflags -fstack-protector-strong -Wformat -Werror=format-security)
set(_kerbo_ldflags -Wl,-z,relro -Wl,-z,now)

find_program(KERBO_DPKG_BUILDFLAGS dpkg-buildflags)
mark_as_advanced(KERBO_DPKG_BUILDFLAGS)
if(KERBO_DPKG_BUILDFLAGS)
    foreach(_kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env
                    "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-fixfilepath,-fixdebugpath $ENV{DEB_BUILD_MAINT_OPTIONS}"
                    "DEB_${_kind}_MAINT_STRIP=-g -O2"
                    ${KERBO_DPKG_BUILDFLAGS} --get ${_kind}
            OUTPUT_VARIABLE _flags
            OUTPUT_STRIP_TRAILING_WHITESPACE
            RESULT_VARIABLE _result)
        if(NOT _result EQUAL 0)
            message(FATAL_ERROR "dpkg-buildflags --get ${_kind} failed")
        endif()
        separate_arguments(_flags UNIX_COMMAND "${_flags}")
        string(TOLOWER ${_kind} _name)
        set(_kerbo_${_name} ${_flags})
    endforeach()
endif()

# _FORTIFY_SOURCE needs the optimiser; an unoptimised build would only warn about it. The
# sanitizers check the same calls themselves.
if(KERBO_SANITIZE)
    list(FILTER _kerbo_cppflags EXCLUDE REGEX "^-D_FORTIFY_SOURCE")
endif()
foreach(_flag IN LISTS _kerbo_cppflags)
    if(_flag MATCHES "^-D_FORTIFY_SOURCE")
        add_compile_options($<$<NOT:$<CONFIG:Debug>>:${_flag}>)
    else()
        add_compile_options(${_flag})
    endif()
endforeach()
add_compile_options(${_kerbo_cxxflags})
add_link_options(${_kerbo_ldflags})

# Position-independent programs, so that address randomisation moves them as a whole.
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

list(JOIN _kerbo_cppflags " " _cpp)
list(JOIN _kerbo_cxxflags " " _cxx)
list(JOIN _kerbo_ldflags " " _ld)
message(STATUS "Hardening: ${_cpp} ${_cxx} ${_ld} -fPIE -pie")
