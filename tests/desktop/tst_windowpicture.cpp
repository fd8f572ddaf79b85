// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowpicture.h"

#include <QTest>

// A window as GNOME hands it over: a shadow in a translucent margin around it, and rounded
// corners that are not quite opaque. What goes up is the window alone, opaque, with no black
// frame where the shadow was.
class TestWindowPicture : public QObject
{
    Q_OBJECT

private slots:
    void shadowMarginIsCut();
    void opaquePictureStaysAsItIs();
};

void TestWindowPicture::shadowMarginIsCut()
{
    const QColor body(0x30, 0x90, 0xc0);
    QImage picture(140, 100, QImage::Format_ARGB32);
    // The shadow: black, faint, all around.
    picture.fill(QColor(0, 0, 0, 40));
    const QRect window(20, 12, 100, 70);
    for (int y = window.top(); y <= window.bottom(); ++y)
        for (int x = window.left(); x <= window.right(); ++x)
            picture.setPixelColor(x, y, body);
    // A rounded corner: half covered.
    picture.setPixelColor(window.topLeft(), QColor(0x30, 0x90, 0xc0, 128));
    picture.setDevicePixelRatio(2);

    const QImage cut = WindowPicture::withoutShadow(picture);
    QCOMPARE(cut.size(), window.size());
    QVERIFY(!cut.hasAlphaChannel());
    QCOMPARE(cut.devicePixelRatio(), 2.0);
    QCOMPARE(cut.pixelColor(window.width() - 1, window.height() - 1), body);
    QCOMPARE(cut.pixelColor(50, 0), body);
    // The corner lies on white, not on black.
    const QColor corner = cut.pixelColor(0, 0);
    QVERIFY2(corner.red() > body.red() && corner.green() > body.green(), qPrintable(corner.name()));
}

void TestWindowPicture::opaquePictureStaysAsItIs()
{
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QCOMPARE(WindowPicture::withoutShadow(picture), picture);
    // An alpha channel that covers everything cuts nothing.
    QImage covered(30, 20, QImage::Format_ARGB32);
    covered.fill(Qt::darkGreen);
    const QImage kept = WindowPicture::withoutShadow(covered);
    QCOMPARE(kept.size(), covered.size());
    QCOMPARE(kept.convertToFormat(QImage::Format_RGB32), picture);
}

QTEST_MAIN(TestWindowPicture)
#include "tst_windowpicture.moc"
