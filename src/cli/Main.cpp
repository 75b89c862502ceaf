/*
 * Passes the arguments and standard streams to runCommandLine, returning its status.
 */
#include <iostream>

#include "cli/CommandLine.h"

int main(int argc, char** argv) {
    return rostrix::runCommandLine(argc, argv, std::cout, std::cerr);
}
