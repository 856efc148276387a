/*
 * Hands the process arguments to AppMain and returns its exit code.
 */
#include "app/src/AppMain.h"

int main(int argc, char** argv) { return AppMain(argc, argv); }
