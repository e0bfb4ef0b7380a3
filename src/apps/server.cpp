/*
 * Hands the command line to the backend's server and returns its result.
 */
#include "backend/server/server_program.h"

int main(int argc, char** argv) {
    return backend::RunServer(argc, argv);
}
