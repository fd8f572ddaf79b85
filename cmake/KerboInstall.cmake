# SPDX-License-Identifier: GPL-3.0-or-later
# Where `cmake --install` puts things. Kerbo and Updater live side by side in one directory of
# their own, because the Updater writes new files next to itself and starts Kerbo from there;
# the PATH gets a `kerbo` command that leads to it.
include(GNUInstallDirs)
set(KERBO_INSTALL_APPDIR "lib/kerbo")

# kerbo_install_command(NAME PROGRAM): a symbolic link ${CMAKE_INSTALL_BINDIR}/NAME to PROGRAM
# in the program directory. Relative, so the tree can be moved or packaged (DESTDIR), and a
# link, so the program still finds its own directory (and the Updater) through /proc/self/exe.
function(kerbo_install_command name program)
    install(CODE "
        set(_bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
        file(RELATIVE_PATH _target \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\"
             \"\${CMAKE_INSTALL_PREFIX}/${KERBO_INSTALL_APPDIR}/${program}\")
        file(MAKE_DIRECTORY \"\${_bin}\")
        message(STATUS \"Installing: \${_bin}/${name} -> \${_target}\")
        file(CREATE_LINK \"\${_target}\" \"\${_bin}/${name}\" SYMBOLIC)
    ")
endfunction()
