// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakebrowser.h"
#include "modalcatcher.h"
#include "urldialog.h"
#include "webbrowser.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// Receives the addresses that the dialog hands to the desktop, in place of a browser.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    // Kept in the order they arrive, so the tests can check both how many there were and which
    // came first.
    QList<QUrl> urls;

public slots:
    // QDesktopServices calls this by the name "open" given in init(), so it has to stay a slot
    // with a single QUrl parameter; a rename would still compile.
    void open(const QUrl& url) { urls.append(url); }
};

class TestUrlDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void setUrlSelectsAndFocusesTheAddress();
    void copyButtonIsTheDefaultAndCopiesTheAddress();
    void openButtonOpensWebAddressesOnly_data();
    void openButtonOpensWebAddressesOnly();
    void rejectKeepsTheAddress();
    void withoutBrowserTheAddressStays_data();
    void withoutBrowserTheAddressStays();

private:
    // Found by object name on each call, so the names here must match those the dialog gives its
    // widgets; findChild returns null for an unknown one.
    QLineEdit* field() const { return m_dialog->findChild<QLineEdit*>("lineEditUrl"); }
    QPushButton* button(const char* name) const { return m_dialog->findChild<QPushButton*>(name); }

    UrlDialog* m_dialog = nullptr;
    // Shared by all tests, unlike the dialog, which is why init() empties it.
    UrlCatcher m_catcher;
};

// Qt Test runs this before each test function and again before each data row, so no row sees the
// text or the visibility an earlier one left.
void TestUrlDialog::init()
{
    m_dialog = new UrlDialog;
    m_catcher.urls.clear();
    // "file" and "ftp" are caught as well: if the dialog passed such an address on, it would be
    // recorded here and fail the count of 0, instead of reaching the real desktop unnoticed.
    for (const char* scheme : {"http", "https", "file", "ftp"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_catcher, "open");
}

// Runs after a failed check too, which leaves the test function early, so the dialog and the
// process-wide handlers don't leak into the next row.
void TestUrlDialog::cleanup()
{
    for (const char* scheme : {"http", "https", "file", "ftp"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    delete m_dialog;
    m_dialog = nullptr;
}

void TestUrlDialog::setUrlSelectsAndFocusesTheAddress()
{
    m_dialog->show();
    // Keyboard focus needs an active window; without this wait the focus check below could fail by
    // timing alone.
    QVERIFY(QTest::qWaitForWindowActive(m_dialog));
    // Left open behind other windows, it must not lock the rest of the program.
    QVERIFY(!m_dialog->isModal());
    QCOMPARE(m_dialog->windowModality(), Qt::NonModal);
    QVERIFY(!QApplication::activeModalWidget());

    const QString url = "http://127.0.0.1:8642/s/abc123";
    m_dialog->setUrl(url);
    QCOMPARE(field()->text(), url);
    QVERIFY(field()->isReadOnly());
    QTRY_VERIFY(field()->hasFocus());

    // A later address replaces the earlier one completely.
    m_dialog->setUrl("http://127.0.0.1:8642/s/x");
    // Comparing the selection covers two things at once: the old text is gone, and the new one is
    // selected from end to end.
    QCOMPARE(field()->selectedText(), QString("http://127.0.0.1:8642/s/x"));
}

void TestUrlDialog::copyButtonIsTheDefaultAndCopiesTheAddress()
{
    QVERIFY(button("pushButtonClipboard")->isDefault());
    QVERIFY(!button("pushButtonOpen")->isDefault());

    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowActive(m_dialog));
    const QString url = "http://127.0.0.1:8642/s/copy";
    m_dialog->setUrl(url);
    // Enter presses the default button.
    QTest::keyClick(field(), Qt::Key_Return);

    // X11 keeps selected text in a separate selection, so the mode is named to check the clipboard
    // that an ordinary paste reads.
    QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Clipboard), url);
    QVERIFY(field()->text().isEmpty());
    QVERIFY(!m_dialog->isVisible());
    QVERIFY(m_catcher.urls.isEmpty());
}

// Each row pairs an address with whether it must reach the catcher; the https row carries a query
// to show that it arrives uncut.
void TestUrlDialog::openButtonOpensWebAddressesOnly_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opened");
    QTest::newRow("http") << "http://127.0.0.1:8642/s/abc" << true;
    QTest::newRow("https") << "https://shots.example.org/s/abc?x=1" << true;
    QTest::newRow("local file") << "file:///etc/passwd" << false;
    QTest::newRow("other scheme") << "ftp://example.org/x" << false;
    QTest::newRow("no scheme") << "/home/user/x" << false;
    QTest::newRow("empty") << "" << false;
}

void TestUrlDialog::openButtonOpensWebAddressesOnly()
{
    QFETCH(QString, address);
    QFETCH(bool, opened);

    // A known text, so that the last check can tell that this button leaves the clipboard alone.
    QGuiApplication::clipboard()->setText("before");
    m_dialog->show();
    m_dialog->setUrl(address);
    QTest::mouseClick(button("pushButtonOpen"), Qt::LeftButton);

    QCOMPARE(m_catcher.urls.size(), opened ? 1 : 0);
    if (opened)
        QCOMPARE(m_catcher.urls.first(), QUrl(address));
    QVERIFY(field()->text().isEmpty());
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("before"));
}

// Escape closes the dialog as the buttons do, but the text stays in the field.
void TestUrlDialog::rejectKeepsTheAddress()
{
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowActive(m_dialog));
    m_dialog->setUrl("http://127.0.0.1:8642/s/keep");
    QTest::keyClick(field(), Qt::Key_Escape);
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(field()->text(), QString("http://127.0.0.1:8642/s/keep"));
}

void TestUrlDialog::withoutBrowserTheAddressStays_data()
{
    // Stored as int, which needs no metatype declaration, and cast back to the Kind in the test.
    QTest::addColumn<int>("browser"); // a FakeBrowser::Kind
    QTest::addColumn<bool>("opened");
    QTest::newRow("no xdg-open, no browser") << int(FakeBrowser::NoXdgOpen) << false;
    QTest::newRow("xdg-open finds no browser") << int(FakeBrowser::FindsNoBrowser) << false;
    QTest::newRow("a browser takes it") << int(FakeBrowser::Opens) << true;
}

// What the desktop really does with the address: xdg-open, watched to its end.
void TestUrlDialog::withoutBrowserTheAddressStays()
{
    QFETCH(int, browser);
    QFETCH(bool, opened);
    const FakeBrowser fake{FakeBrowser::Kind(browser)};
    // Has to follow init(), whose handlers would otherwise take the http address; the last check,
    // that m_catcher stayed empty, relies on this.
    WebBrowser::install();
    ModalCatcher catcher;
    const QString url = "http://127.0.0.1:8642/s/abc";
    m_dialog->show();
    m_dialog->setUrl(url);
    QTest::mouseClick(button("pushButtonOpen"), Qt::LeftButton);

    if (opened) {
        QTRY_COMPARE(fake.opened(), url);
        QVERIFY(!m_dialog->isVisible());
        QVERIFY(field()->text().isEmpty());
        QVERIFY(catcher.messages.isEmpty());
        return;
    }
    // The failure is reported some time after the click, so the message is waited for before its
    // parts are read.
    QTRY_COMPARE(catcher.messages.size(), 1);
    const ModalCatcher::Message message = catcher.messages.first();
    QCOMPARE(message.title, QString("Kerbo"));
    QCOMPARE(message.icon, QMessageBox::Warning);
    QCOMPARE(message.text, QString("No web browser opened the address."));
    QVERIFY2(message.details.contains(url), qPrintable(message.details));
    // The address is not lost: the dialog shows it, to be copied.
    QTRY_VERIFY(m_dialog->isVisible());
    QCOMPARE(field()->text(), url);
    QVERIFY(m_catcher.urls.isEmpty());
}

QTEST_MAIN(TestUrlDialog)
#include "tst_urldialog.moc"
