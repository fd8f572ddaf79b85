// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QWidget>

#include "cropoperation.h"

class Annotation;
class AnnotationList;
class BackgroundLayer;
class Command;
class Layer;
class FigureLayer;
class LinesLayer;
class MarkerLayer;
class Operation;
class PenLayer;
class QLabel;
class QTimer;
class RedactLayer;
class SelectTool;
class ShapeLayer;
class TextLayer;
class UndoRedo;

// The annotation canvas: the captured screen, the annotations on it in the order they were
// drawn, the crop operation and the edit history. It routes the mouse to the current tool (the
// right button selects and moves annotations whatever the tool), repaints only what changed,
// and flattens everything into the final picture.
class LayerManager : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(State state READ state WRITE setState)
    Q_PROPERTY(CropOperation* cropOperation READ cropOperation)
public:
    enum State {
        Pen = 0,
        Text = 1,
        Crop = 2,
        CropCancel = 3,
        Line = 4,
        Shape = 5,
        Select = 6,
        Pixelate = 7,
        RedactBox = 8,
        StraightLine = 9,
        Ellipse = 10,
        FilledRectangle = 11,
        Marker = 12
    };
    Q_ENUM(State)

    explicit LayerManager(QWidget* parent = nullptr);
    ~LayerManager() override;

    // Starts a new picture from the capture (in the screen's device pixels, with its device
    // pixel ratio) and drops every annotation, step and crop.
    void resetLayers(const QPixmap& picture);
    // As above, with the toolkit's grab of the primary screen.
    void resetLayers();
    void setCropRect(const QRect& rect);
    void setState(State state);
    State state() const { return m_state; }
    // Null until the first resetLayers().
    CropOperation* cropOperation() const { return m_cropOperation; }

    void undo();
    void redo();

    // Every layer flattened, with every enabled operation applied (the crop).
    QPixmap resultPixmap();
    // Ends the picture once its result has been taken: the layers, the steps, the crop and the
    // result go, so that between captures the canvas holds nothing the size of the screen. It
    // shows nothing and takes no input until the next resetLayers().
    void releaseLayers();

    // The background layer first, then the tools; empty before the first resetLayers().
    const QList<Layer*>& layers() const { return m_layers; }
    Layer* currentLayer() const { return m_currentLayer; }
    UndoRedo* history() const { return m_undoRedo; }
    // The annotations of the picture, in drawing order; null before the first resetLayers().
    AnnotationList* annotations() const { return m_annotations; }
    // The annotation whose handles show, or null.
    Annotation* selected() const;
    // Removes the selected annotation as one step; returns whether there was one.
    bool removeSelected();
    // Puts away the note being typed in (one emptied of its text is removed, as one step).
    void closeNotes();

    // The colour and width a drawing tool draws with. They hold across pictures; a tool that
    // has no width (the note, the redactions) or no colour (pixelate) ignores that part.
    struct ToolStyle
    {
        QColor colour;
        qreal width = 0;
    };
    ToolStyle toolStyle(State tool) const;
    void setToolStyle(State tool, const ToolStyle& style);
    static bool hasColour(State tool);
    static bool hasWidth(State tool);
    // The widths offered for the tools that have one, thinnest first.
    static QList<qreal> widths();
    // The colour or width of the tool in use and of the selected annotation (one step); what
    // the tool or annotation cannot take is left alone.
    void setColour(const QColor& colour);
    void setWidth(qreal width);
    // The tool in use, or with an annotation selected, that annotation: what the panel marks.
    QColor currentColour() const;
    qreal currentWidth() const;

signals:
    // A tool's style or the selected annotation changed: the panel follows, the choice is kept.
    void s_styleChanged();
    void s_stateChanged(LayerManager::State state);
    // Another annotation, or none, is selected now: the panel shows and takes its style.
    void s_selectionChanged();

public slots:
    void sl_repainted(QRect rec);
    void sl_commandexecuted(Command* command);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Over a tool with a width, the wheel steps through the widths with a small readout.
    void wheelEvent(QWheelEvent* event) override;

private:
    void resetOperations();
    void deleteOperations();
    void deleteLayers();
    // Ends a drag still in progress as its release would, so that no step, tool change or new
    // picture ever meets a half-drawn figure.
    void finishGesture();
    bool cropTakesMouse() const;
    // The tool a mouse event of this button goes to.
    Layer* toolFor(Qt::MouseButton button) const;
    Layer* layerFor(State tool) const;
    // A press or release, routed to the crop or to the tool it belongs to.
    void routePress(QMouseEvent* event);
    void routeRelease(QMouseEvent* event);
    void applyStyles();
    void showWidthReadout(const QPoint& pos);

    State m_state = Pen;
    QPixmap m_resultPixmap;
    BackgroundLayer* m_backgroundLayer = nullptr;
    LinesLayer* m_linesLayer = nullptr;
    PenLayer* m_penLayer = nullptr;
    ShapeLayer* m_shapeLayer = nullptr;
    TextLayer* m_textLayer = nullptr;
    SelectTool* m_selectTool = nullptr;
    RedactLayer* m_pixelateLayer = nullptr;
    RedactLayer* m_boxLayer = nullptr;
    FigureLayer* m_straightLayer = nullptr;
    FigureLayer* m_ellipseLayer = nullptr;
    FigureLayer* m_filledLayer = nullptr;
    MarkerLayer* m_markerLayer = nullptr;
    QHash<int, ToolStyle> m_styles;
    // Made at the first turn of the wheel.
    QLabel* m_widthReadout = nullptr;
    QTimer* m_readoutTimer = nullptr;
    AnnotationList* m_annotations = nullptr;
    // The right button is held: its moves go to the select tool.
    bool m_rightDrag = false;
    Layer* m_currentLayer = nullptr;
    Layer* m_rootLayer = nullptr;
    QList<Layer*> m_layers;
    CropOperation* m_cropOperation = nullptr;
    QList<Operation*> m_operations;
    UndoRedo* m_undoRedo;
};
