// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Hands memory that the program has freed back to the system. The C library keeps freed
// blocks for later use, and by default it keeps more the larger the blocks it has seen; after a
// capture, which needs several pictures the size of the screen, that would leave a tray
// program that waits for the next hot key as big as its editor was.
namespace FreeMemory {

// From now on large blocks go back to the system as soon as they are freed, whatever sizes
// were freed before, on every thread.
void returnPromptly();
// Gives back what is still kept of the memory freed so far.
void returnToSystem();

} // namespace FreeMemory
