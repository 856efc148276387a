#pragma once
// The program: reads the command line, sets up the data folder and the engine, and runs the game.

int AppMain(int argc, char** argv);
