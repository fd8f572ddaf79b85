// Kerbo as the journey test runs it: the real program, with one difference, the service's
// address comes from the first argument, so the test's own server answers without a rebuild.
#include "kerboapp.h"
#include "kerboservice.h"

int main(int argc, char* argv[])
{
    const QString serviceUrl = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    // The address is this program's own argument, not one of Kerbo's options.
    int kerboArgc = 1;
    return runKerbo(kerboArgc, argv, [&] {
        if (!serviceUrl.isEmpty())
            KerboService::instance()->setBaseUrl(serviceUrl);
    });
}
