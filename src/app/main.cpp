/*
 * Hands the whole start-up to startup::_Main and returns its exit code.
 */
#include "app/ui/startup.h"

int main(int argc, char **argv)
{
    return startup::_Main(argc, argv);
}
