// Kerbo as the journey test runs it: the real program, with one difference, the service's
// address comes from the first argument, so the test's own server answers without a rebuild.
#include "kerboapp.h"
#include "kerboservice.h"

int main(int argc, char* argv[])
{
    return runKerbo(argc, argv, [&] {
        if (argc > 1)
            KerboService::instance()->setBaseUrl(QString::fromLocal8Bit(argv[1]));
    });
}
