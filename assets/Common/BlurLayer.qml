import QtQuick
import Qt5Compat.GraphicalEffects

// Blurs the main layer while dialogs are up (only where the renderer has shaders).
FastBlur {
    radius: 48
}
