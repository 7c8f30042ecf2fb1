/*
 * Starts the game with default options and returns Run's result as the exit code.
 */
#include "GameApplication.h"

int main() {
    return GameApplication::Run({});
}
