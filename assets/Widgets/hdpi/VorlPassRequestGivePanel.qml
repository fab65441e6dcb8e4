import QtQuick
import "../../Common"

// The season-pass choices of the player card: one button alone, or two stacked with the one used
// last in the card and the other behind "more", which opens below the row: the card grows by it
// and the gift shop below the card follows.
Item {
    id: root
    property var components: ["VorlPassRequestGivePanel"]
    width: 300; height: bottomPanel.visible && topRow.visible ? 116 : 52

    component PassButton: PillButton {
        width: 236; height: 52
        baseColor: Theme.gold
        edgeColor: Qt.darker(Theme.gold, 1.3)
    }

    Row {
        id: topRow
        objectName: "_commonTopSubPanel"
        x: 0; y: 0; spacing: 8
        Item {
            width: 236; height: 52
            PassButton { objectName: "_giveVpBtnTop"; text: "🎁 Give Vorl Pass" }
            PassButton { objectName: "_requestVpBtnTop"; text: "🙏 Ask for Vorl Pass"; visible: false }
        }
        VToggle {
            objectName: "_showMoreToggle"
            property var components: ["Toggle"]
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    Item {
        id: bottomPanel
        objectName: "_commonBottomSubPanel"
        visible: false
        x: 0; y: topRow.visible ? 64 : 0; z: 1; width: 236; height: 52
        PassButton { objectName: "_giveVpBtnBottom"; text: "🎁 Give Vorl Pass"; visible: false }
        PassButton { objectName: "_requestVpBtnBottom"; text: "🙏 Ask for Vorl Pass" }
    }
    Rectangle {
        objectName: "_requestVpHint"
        property var components: ["OpacityGroup", "PopupWithText"]
        visible: false
        width: 260; height: 64
        radius: Theme.radiusMedium
        color: Theme.panel
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
        Rectangle { objectName: "_arrow"; width: 18; height: 18; rotation: 45; color: Theme.panel; x: parent.width / 2 - 9; y: parent.height / 2 - 9; z: -0.5 }
        Text {
            objectName: "_description"
            anchors { fill: parent; margins: 10 }
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textOnLight
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
        }
    }
}
