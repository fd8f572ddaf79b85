// SPDX-License-Identifier: GPL-3.0-or-later
// Kerbo as the journey and Wayland tests run it: the real program, with two differences. The
// service's address comes from the first argument, so the test's own server answers without a
// rebuild; and with a second argument, every picture the editor hands to the upload dialog is
// also written to that PNG file, for a test that compares it with what the screen showed.
#include "kerboapp.h"
#include "kerboservice.h"
#include "uploaddialog.h"

#include <QApplication>
#include <QEvent>
#include <QSaveFile>

namespace {

class HandoverRecorder : public QObject
{
public:
    explicit HandoverRecorder(const QString& path)
        : QObject(qApp)
        , m_path(path)
    {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* dialog = qobject_cast<UploadDialog*>(watched)) {
                // Whole or not at all: the test waits for the file to appear.
                QSaveFile file(m_path);
                if (file.open(QIODevice::WriteOnly) &&
                    dialog->screenshot().toImage().save(&file, "PNG"))
                    file.commit();
            }
        }
        return false;
    }

private:
    QString m_path;
};

} // namespace

int main(int argc, char* argv[])
{
    const QString serviceUrl = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const QString handover = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    // These are this program's own arguments, not Kerbo's options.
    int kerboArgc = 1;
    return runKerbo(kerboArgc, argv, [&] {
        if (!serviceUrl.isEmpty())
            KerboService::instance()->setBaseUrl(serviceUrl);
        if (!handover.isEmpty())
            qApp->installEventFilter(new HandoverRecorder(handover));
    });
}
