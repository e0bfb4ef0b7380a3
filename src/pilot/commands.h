#pragma once

#include <iosfwd>

#include "pilot/driver.h"

// Runs the commands of docs/pilot.md, one a line, and answers each with a line of JSON. True when all were ok.
bool RunCommands(Driver& driver, std::istream& commands, std::ostream& answers);
