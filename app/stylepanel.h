// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

#include <utility>

#include "layermanager.h"

class QAbstractButton;
class QLayout;
class StyleButton;

// The editor's second panel, below the tools: more drawing tools, the redaction tools, the colour
// palette (with a custom colour from the colour dialog) and the widths. A choice goes to the
// canvas, which gives it to the tool in use and to the selected annotation; the panel marks what
// the canvas reports back, and greys out what the current tool cannot take.
class StylePanel : public QWidget
{
    Q_OBJECT
public:
    StylePanel(LayerManager* canvas, QWidget* parent);
    ~StylePanel() override;

    // The colours offered, the red the tools start with first.
    static QList<QColor> palette();
    // Marks the canvas's current tool, colour and width.
    void refresh();

signals:
    void toolChosen(LayerManager::State tool);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    StyleButton* addButton(QLayout* layout, StyleButton* button);
    void addSeparator(QLayout* layout);
    void chooseCustomColour();
    void retranslate();

    LayerManager* m_canvas;
    // The tools of the panel, in the order shown, each with the canvas state it chooses.
    QList<std::pair<StyleButton*, LayerManager::State>> m_tools;
    QList<StyleButton*> m_swatches;
    StyleButton* m_custom = nullptr;
    QList<StyleButton*> m_widths;
};
