#include "engine/app/command_line.h"

int main(int argc, char** argv) { return engine::RunFromCommandLine(argc, argv); }
