// The canvas built without its embedded pictures: every tool still works and shows itself.

#include "canvasfixture.h"

#include "kerbotextbox.h"
#include "textlayer.h"

#include <QPushButton>

class TestWithoutImages : public QObject
{
    Q_OBJECT
private slots:
    void cropShowsItsBorderWithoutTheHandle();
    void noteCloseButtonIsStillVisibleAndWorks();
};

void TestWithoutImages::cropShowsItsBorderWithoutTheHandle()
{
    CanvasFixture f;
    f.canvas->setState(LayerManager::Crop);
    f.drag({200, 200}, {400, 300});
    const QImage screen = f.screen();
    QCOMPARE(screen.pixelColor(200, 250), QColor(Qt::blue));
    QCOMPARE(screen.pixelColor(395, 295), QColor(Qt::white));
    QCOMPARE(f.result().size(), QSize(198, 98));
}

void TestWithoutImages::noteCloseButtonIsStillVisibleAndWorks()
{
    CanvasFixture f;
    f.canvas->setState(LayerManager::Text);
    f.drag({100, 100}, {300, 200});
    auto* note = static_cast<KerboTextBox*>(
        static_cast<TextLayer*>(f.canvas->layers()[4])->controls()->last());
    QVERIFY(!note->closeButton()->text().isEmpty());
    note->closeButton()->click();
    QVERIFY(note->isHidden());
}

QTEST_MAIN(TestWithoutImages)
#include "tst_withoutimages.moc"
