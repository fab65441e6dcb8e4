import QtQuick
import "../../../Common"

// The menu of a partner's text: translate it, or show its original, or close the menu.
Card {
    visible: false
    width: 300; height: entries.height + 2 * Theme.spacing
    radius: Theme.radiusMedium
    color: Theme.panel
    z: 45
    Column {
        id: entries
        width: parent.width - 2 * Theme.spacing
        anchors.centerIn: parent
        spacing: 4
        MenuEntry { objectName: "_translateButton"; label: "🌐  Translate" }
        VText { objectName: "_translationInProgress"; visible: false; text: "⏳  Translation in progress"
                color: Theme.textOnLightDim; height: 52; verticalAlignment: Text.AlignVCenter }
        MenuEntry { objectName: "_showOriginalButton"; label: "↩️  Show original"; visible: false }
        MenuEntry { objectName: "_cancelButton"; label: "✕  Cancel" }
    }
}
