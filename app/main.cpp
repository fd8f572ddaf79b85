// SPDX-License-Identifier: GPL-3.0-or-later
#include "kerboapp.h"

// Runs Kerbo without a beforeWindow hook and returns its exit code.
int main(int argc, char* argv[])
{
    return runKerbo(argc, argv);
}
