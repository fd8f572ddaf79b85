// SPDX-License-Identifier: GPL-3.0-or-later
#include "capturehotkeys.h"

#include "globalkeys.h"
#include "platform.h"

// Looks up the native codes of three letters and two modifiers, registers the combinations and
// later matches presses against the same stored codes. registerAll() has to run before
// captureFor(), which otherwise compares with zeros. The codes are filled in even where the
// desktop owns the shortcuts and nothing is registered.
bool CaptureHotKeys::registerAll()
{
    m_modControl = GlobalKeys::nativeModifiers(Qt::ControlModifier);
    m_modWin = GlobalKeys::nativeModifiers(Qt::MetaModifier);
    m_keyScreen = GlobalKeys::nativeKeycode(Qt::Key_D);
    m_keyRegion = GlobalKeys::nativeKeycode(Qt::Key_R);
    m_keyWindow = GlobalKeys::nativeKeycode(Qt::Key_W);
    const Platform* platform = Platform::instance();
    if (platform->desktopOwnsShortcuts())
        return false;
    const struct
    {
        quint32 key;
        const char* combination;
        const char* command;
    } hotKeys[] = {{m_keyScreen, "Ctrl+Super+D", "screen"},
                   {m_keyRegion, "Ctrl+Super+R", "region"},
                   {m_keyWindow, "Ctrl+Super+W", "window"}};
    GlobalKeys* keys = GlobalKeys::instance();
    for (const auto& hotKey : hotKeys) {
        const ReachNotice::HotKey named{QString::fromLatin1(hotKey.combination),
                                        QString::fromLatin1(hotKey.command)};
        // A refused combination counts as taken only where the platform says so; otherwise it
        // lands in neither list.
        if (keys->registerHotKey(hotKey.key, m_modWin | m_modControl))
            m_free << named;
        else if (platform->refusedHotKeyIsTaken())
            m_taken << named;
    }
    // True even if all three were refused.
    return true;
}

std::optional<CaptureKind> CaptureHotKeys::captureFor(quint32 nativeKey, quint32 nativeMods) const
{
    // An exact match: any further modifier bit gives no capture.
    if (nativeMods != (m_modWin | m_modControl))
        return std::nullopt;
    if (nativeKey == m_keyScreen)
        return CaptureKind::Screen;
    if (nativeKey == m_keyRegion)
        return CaptureKind::Region;
    if (nativeKey == m_keyWindow)
        return CaptureKind::Window;
    return std::nullopt;
}
