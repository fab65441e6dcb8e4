import QtQuick
import "../../Common"

// The card's collapsed season-pass button: a tap opens the give and ask pair in its place.
Item {
    id: root
    property var components: ["VorlPassHudButtons"]
    width: 300; height: 64
    Row {
        objectName: "_buttonsContainer"
        spacing: 8
        PillButton {
            objectName: "_expandButton"
            width: 220; height: 52
            text: "🎫 Vorl Pass"
            baseColor: Theme.gold
            edgeColor: Qt.darker(Theme.gold, 1.3)
        }
    }
    Row {
        objectName: "_vpButtonsPanel"
        visible: false
        spacing: 8
        PillButton { objectName: "_giveButton"; width: 120; height: 52; text: "🎁 Give" }
        PillButton { objectName: "_requestButton"; width: 120; height: 52; text: "🙏 Ask" }
        PillButton { objectName: "_collapseButton"; width: 52; height: 52; text: "✕"
                     baseColor: Theme.surfaceRaised; edgeColor: Qt.darker(Theme.surfaceRaised, 1.3) }
    }
}
