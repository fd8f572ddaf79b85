// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorstyles.h"

#include "kerbosettings.h"
#include "layermanager.h"

#include <utility>

namespace {
// Copies each listed tool's colour and width between the settings and the canvas. load() starts
// from the canvas's present style and replaces only what it can read; save() writes only values
// that differ from the stored ones. The names here are part of the stored keys, so renaming one
// loses the user's choice: Line is kept as "Arrow", StraightLine as "Line".
const std::pair<LayerManager::State, const char*> Tools[] = {
    {LayerManager::Pen, "Pen"},
    {LayerManager::Line, "Arrow"},
    {LayerManager::Shape, "Rectangle"},
    {LayerManager::RedactBox, "RedactBox"},
    {LayerManager::StraightLine, "Line"},
    {LayerManager::Ellipse, "Ellipse"},
    {LayerManager::FilledRectangle, "FilledRectangle"},
    {LayerManager::Marker, "Marker"},
};

QString key(const char* tool, const char* what)
{
    return QStringLiteral("Editor%1%2").arg(QLatin1String(tool), QLatin1String(what));
}
} // namespace

void EditorStyles::load(const KerboSettings& settings, LayerManager* canvas)
{
    for (const auto& [tool, name] : Tools) {
        LayerManager::ToolStyle style = canvas->toolStyle(tool);
        const QColor colour = QColor::fromString(settings.value(key(name, "Colour")));
        if (colour.isValid())
            style.colour = colour;
        bool ok = false;
        const qreal width = settings.value(key(name, "Width")).toDouble(&ok);
        // No rounding to the nearest offered width: the number must equal one of them.
        if (ok && LayerManager::widths().contains(width))
            style.width = width;
        canvas->setToolStyle(tool, style);
    }
}

void EditorStyles::save(KerboSettings& settings, const LayerManager& canvas)
{
    for (const auto& [tool, name] : Tools) {
        const LayerManager::ToolStyle style = canvas.toolStyle(tool);
        // Written as "#rrggbb", so transparency is not kept.
        const QString colour = style.colour.name(QColor::HexRgb);
        if (settings.value(key(name, "Colour")) != colour)
            settings.setValue(key(name, "Colour"), colour);
        if (LayerManager::hasWidth(tool)) {
            // Six significant digits at most; a longer width would fail the check in load().
            const QString width = QString::number(style.width);
            if (settings.value(key(name, "Width")) != width)
                settings.setValue(key(name, "Width"), width);
        }
    }
}
