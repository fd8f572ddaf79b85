// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "layermanager.h"
#include "mainwindow.h"
#include "undoredo.h"
#include "uploaddialog.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTest>

// Reaches the editor's widgets and tray entries the way a user meets them: by the form's object
// names and the tray menu's texts, so the tests need no access to the window's internals.
class EditorProbe
{
public:
    explicit EditorProbe(MainWindow* window)
        : m_window(window)
    {}

    static QStringList toolButtonNames()
    {
        return {"penBtn", "lineBtn", "shapeBtn", "textBtn", "selectBtn", "cropBtn"};
    }

    // One of Kerbo's windows by its object name (UploadDialog, SettingsDialog, ReachNotice).
    static QWidget* topLevel(const QString& name)
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == name)
                return widget;
        }
        return nullptr;
    }

    QPushButton* button(const QString& name) const
    {
        auto* button = m_window->findChild<QPushButton*>(name);
        if (!button)
            qFatal("no button %s", qPrintable(name));
        return button;
    }
    LayerManager* canvas() const { return m_window->findChild<LayerManager*>("layerManager"); }
    QLabel* panel() const { return m_window->findChild<QLabel*>("toolsPanel"); }
    // The picture the editor handed to the upload dialog when it was left.
    static QPixmap handedOver()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<UploadDialog*>(widget))
                return dialog->screenshot();
        qFatal("no upload dialog");
    }
    QSystemTrayIcon* tray() const { return m_window->findChild<QSystemTrayIcon*>(); }
    QMenu* trayMenu() const { return tray()->contextMenu(); }

    QAction* trayAction(const QString& text) const
    {
        for (QAction* action : trayMenu()->actions())
            if (action->text() == text)
                return action;
        qFatal("no tray entry %s", qPrintable(text));
    }

    void captureScreen() const { trayAction("Capture screen Ctrl+Win+D")->trigger(); }
    void captureRegion() const { trayAction("Capture region Ctrl+Win+R")->trigger(); }
    void click(const QString& name) const { QTest::mouseClick(button(name), Qt::LeftButton); }
    // A click on the panel's handle, the tab below its bar, which folds and unfolds it.
    void clickPanel() const { QTest::mouseClick(panel(), Qt::LeftButton, {}, QPoint(120, 32)); }

    // The tool buttons that are disabled; the editor keeps exactly one, the current tool's.
    QStringList disabledTools() const
    {
        QStringList names;
        for (const QString& name : toolButtonNames())
            if (!button(name)->isEnabled())
                names << name;
        return names;
    }

    bool cropInForce() const
    {
        const CropOperation* crop = canvas()->cropOperation();
        return crop && crop->isEnabled();
    }

    void drag(const QPoint& from, const QPoint& to) const
    {
        QTest::mousePress(canvas(), Qt::LeftButton, {}, from);
        QTest::mouseMove(canvas(), (from + to) / 2);
        QTest::mouseMove(canvas(), to);
        QTest::mouseRelease(canvas(), Qt::LeftButton, {}, to);
    }

private:
    MainWindow* m_window;
};
