// SPDX-License-Identifier: GPL-3.0-or-later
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
    QCOMPARE(screen.pixelColor(200, 220), QColor(Qt::blue));
    // The handles are drawn, not pictures.
    QVERIFY(screen.pixelColor(395, 295) != QColor(Qt::white));
    QCOMPARE(f.result().size(), QSize(198, 98));
}

void TestWithoutImages::noteCloseButtonIsStillVisibleAndWorks()
{
    CanvasFixture f;
    f.canvas->setState(LayerManager::Text);
    f.drag({100, 100}, {300, 200});
    auto* note = f.canvas->findChild<KerboTextBox*>();
    QVERIFY(!note->closeButton()->text().isEmpty());
    note->closeButton()->click();
    QVERIFY(note->isHidden());
}

QTEST_MAIN(TestWithoutImages)
#include "tst_withoutimages.moc"
