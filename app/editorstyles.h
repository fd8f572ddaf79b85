// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class KerboSettings;
class LayerManager;

// The drawing tools' colours and widths as the settings keep them ("EditorPenColour",
// "EditorPenWidth", ...), so that the user's choice holds across captures and runs. A value
// that does not read as a colour or an offered width is ignored: that tool keeps its default.
namespace EditorStyles {
void load(const KerboSettings& settings, LayerManager* canvas);
void save(KerboSettings& settings, const LayerManager& canvas);
} // namespace EditorStyles
