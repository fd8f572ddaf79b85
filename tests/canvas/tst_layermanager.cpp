#include "canvasfixture.h"

#include "layer.h"
#include "penlayer.h"
#include "undoredo.h"

class TestLayerManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Q_INIT_RESOURCE(kerbo); }
    void resultIsTheGrabbedScreen();
};

void TestLayerManager::resultIsTheGrabbedScreen()
{
    QImage screen(CanvasFixture::Size, QImage::Format_RGB32);
    screen.fill(QColor(10, 200, 30));
    screen.setPixelColor(5, 7, Qt::blue);
    CanvasFixture f(screen);
    f.canvas->setState(LayerManager::Pen);
    const QImage result = f.result();
    QCOMPARE(result.size(), CanvasFixture::Size);
    QCOMPARE(result.pixelColor(5, 7), QColor(Qt::blue));
    QCOMPARE(result.pixelColor(400, 300), QColor(10, 200, 30));
}

QTEST_MAIN(TestLayerManager)
#include "tst_layermanager.moc"
