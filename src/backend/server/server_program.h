#pragma once

namespace backend {

// Reads the options and serves until told to stop. A failure is one line on standard error and a failing status.
int RunServer(int argc, char** argv);

}  // namespace backend
