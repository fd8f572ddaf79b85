// SPDX-License-Identifier: GPL-3.0-or-later
#include <QImage>
#include <QImageReader>
#include <QResource>
#include <QtTest>

// Q_INIT_RESOURCE cannot be used inside a namespace or a class.
static void initKerboResources()
{
    Q_INIT_RESOURCE(kerbo);
}

// Checks the pictures compiled into the program. Qt Test runs the private slots in order and pairs
// each test with the slot of the same name ending in _data: that one lays out a table, and the
// test body runs once per row.
class TestResources : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests. Resources that sit in a static library are not registered until
    // this call, and without it the :/images/ paths would find nothing.
    void initTestCase() { initKerboResources(); }

    void imageHasItsSizeAndFormat_data();
    void imageHasItsSizeAndFormat();
    void selectedToolDiffersFromNormal_data();
    void selectedToolDiffersFromNormal();
    void cropGripIsStoredCompressed();
};

void TestResources::imageHasItsSizeAndFormat_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");

    const QSize tool(22, 22);
    QTest::newRow("tray") << "kerbo-icon16x16.png" << QByteArray("png") << QSize(16, 16);
    // One number fills both %1 markers and the expected size: 22 gives kerbo-icon22x22.png and 22
    // by 22.
    for (int size : {22, 24, 32, 48}) {
        QTest::addRow("tray %d", size) << QStringLiteral("kerbo-icon%1x%1.png").arg(size)
                                       << QByteArray("png") << QSize(size, size);
    }
    // Rendered from the drawing by the build.
    QTest::newRow("tray large") << "kerbo-icon128x128.png" << QByteArray("png") << QSize(128, 128);
    // A drawing has no pixel size, so this row pins the default size the SVG reader reports. It
    // needs Qt's SVG image plugin at run time.
    QTest::newRow("scalable") << "kerbo.svg" << QByteArray("svg") << QSize(32, 32);
    QTest::newRow("icon24") << "kerbo-icon24x24.ico" << QByteArray("ico") << QSize(24, 24);
    QTest::newRow("icon32") << "kerbo-icon32x32.ico" << QByteArray("ico") << QSize(32, 32);
    QTest::newRow("panel") << "kerbo-panel-bg.png" << QByteArray("png") << QSize(371, 46);
    for (const char* button :
         {"ui_drawing_button", "ui_drawing_button_hover", "ui_arrow_button",
          "ui_arrow_button_hover", "ui_rect_button", "ui_rect_button_hover", "ui_text_button",
          "ui_text_button_hover", "ui_crop_button", "ui_crop_button_hover", "ui_crop_button_cancel",
          "ui_undo_button", "ui_redo_button"}) {
        // The button name serves as both row label and file name, so a failing row names its
        // picture.
        QTest::newRow(button) << QString::fromLatin1(button) + ".png" << QByteArray("png") << tool;
    }
    QTest::newRow("esc") << "ui_esc_button.png" << QByteArray("png") << QSize(170, 25);
    QTest::newRow("grip") << "ui_resize.png" << QByteArray("png") << QSize(10, 10);
    QTest::newRow("grip alpha") << "ui_resize_a.png" << QByteArray("png") << QSize(10, 10);
    QTest::newRow("delete") << "delete-icon.png" << QByteArray("png") << QSize(31, 31);
    QTest::newRow("go") << "go-icon.png" << QByteArray("png") << QSize(24, 24);
}

void TestResources::imageHasItsSizeAndFormat()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);

    QImageReader reader(":/images/" + name);
    QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));
    // The format comes from the handler that recognised the data, so a picture saved under the
    // wrong extension fails here.
    QCOMPARE(reader.format(), format);
    // The icon files hold exactly one image each.
    QCOMPARE(reader.imageCount(), 1);
    const QImage image = reader.read();
    // canRead() looks only at the start of the data; damage further in shows up when the picture
    // is decoded.
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);
}

void TestResources::selectedToolDiffersFromNormal_data()
{
    QTest::addColumn<QString>("tool");
    for (const char* tool : {"drawing", "arrow", "rect", "text", "crop"})
        QTest::newRow(tool) << QString::fromLatin1(tool);
}

// The editor marks the current tool only by showing its _hover picture, so the two must be
// told apart at a glance: a good share of the pixels has to change, not a few.
void TestResources::selectedToolDiffersFromNormal()
{
    QFETCH(QString, tool);
    const QImage normal =
        QImage(":/images/ui_" + tool + "_button.png").convertToFormat(QImage::Format_ARGB32);
    const QImage selected =
        QImage(":/images/ui_" + tool + "_button_hover.png").convertToFormat(QImage::Format_ARGB32);
    // Must come before the loops, which use one pair of coordinates for both pictures. QCOMPARE
    // leaves the test on a mismatch.
    QCOMPARE(selected.size(), normal.size());

    int changed = 0;
    for (int y = 0; y < normal.height(); ++y) {
        for (int x = 0; x < normal.width(); ++x) {
            const QColor a = normal.pixelColor(x, y), b = selected.pixelColor(x, y);
            // Sums the differences of four channels, 0 to 1020. An opaque grey that shifts by 32
            // gives 96 and does not count; a shift of 33 gives 99 and does.
            const int d = qAbs(a.alpha() - b.alpha()) + qAbs(a.red() - b.red()) +
                          qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
            if (d > 96)
                ++changed;
        }
    }
    // For a 22 by 22 button, 484 / 3 is 161, so at least 162 pixels must change. The strict
    // comparison also fails two missing pictures, where it becomes 0 > 0.
    QVERIFY2(changed > normal.width() * normal.height() / 3,
             qPrintable(QString("only %1 pixels differ").arg(changed)));
}

void TestResources::cropGripIsStoredCompressed()
{
    for (const char* name : {":/images/ui_resize.png", ":/images/ui_resize_a.png"}) {
        const QResource resource(QString::fromLatin1(name));
        // A missing entry reports no compression as well, so validity is checked first to tell the
        // two failures apart.
        QVERIFY2(resource.isValid(), name);
        QVERIFY2(resource.compressionAlgorithm() != QResource::NoCompression, name);
    }
}

QTEST_GUILESS_MAIN(TestResources)
#include "tst_resources.moc"
