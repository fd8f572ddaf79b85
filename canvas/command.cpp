#include "command.h"

Command::Command() = default;

Command::~Command() = default;
