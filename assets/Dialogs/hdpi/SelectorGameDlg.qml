import QtQuick
import "../../Common"

// The first choice of game: the bottle room or truth or dare. Either button may come first.
AnimatedDialog {
    id: root
    property var components: ["Animator", "SelectorGameDialogView"]
    panelWidth: 480
    panelHeight: 320
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "🎲"; font.pixelSize: 60 }
    }
    VText { width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; text: "What shall we play?"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 84 } font { pixelSize: Theme.fontTitle; bold: true } }
    VText { width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; text: "Choose the game you start in. The other one is always a tap away."; color: Theme.textOnLightDim; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140 } }
    Row { spacing: 16; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 220 }
        Item { objectName: "_bottleBtn"; width: 200; height: 60
            PillButton { objectName: "_bottleButton"; anchors.fill: parent; baseColor: Theme.accent; edgeColor: Theme.accentDark
                VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "🍾 Bottle" }
            }
        }
        Item { objectName: "_todBtn"; width: 200; height: 60
            PillButton { objectName: "_todButton"; anchors.fill: parent; baseColor: "#8e44ad"; edgeColor: "#6c3483"
                VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "🎭 Truth or Dare" }
            }
        }
    }
}
