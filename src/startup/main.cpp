/*
 * Hands the process arguments to program_start and exits with its result.
 */
#include "startup/program_start.h"

int main(int argc, char** argv) { return chengyue::program_start(argc, argv); }
