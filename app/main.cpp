#include "kerboapp.h"

int main(int argc, char* argv[])
{
    return runKerbo(argc, argv);
}
