import QtQuick
import "../../Common"

// The rewards a page of relations brought: a picture with its count each, side by side.
AnimatedDialog {
    id: root
    property var components: ["Animator", "RelationsRewardsDialogView"]
    panelWidth: 520
    panelHeight: 400
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe3ee"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "🎁"; font.pixelSize: 56 }
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 12 } }
    VText { objectName: "_title"; width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 76 } font { pixelSize: Theme.fontTitle; bold: true } }
    Row {
        objectName: "_rewardsContainer"
        spacing: 16
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 136 }
    }
    PillButton {
        objectName: "_button"; width: 320; baseColor: Theme.positive; edgeColor: Theme.positiveDark
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
        VText { objectName: "_buttonText"; anchors.centerIn: parent; textFormat: Text.PlainText; color: "white"
                text: "Collect"; font { pixelSize: Theme.fontBody; bold: true } }
    }

    // One reward: its picture over its count.
    property Component _rewardPrefab: Component {
        Rectangle {
            property var components: ["RemoteImageWithCount"]
            width: 112; height: 124; radius: Theme.radiusMedium; color: Theme.panelSoft
            Text { objectName: "_glyph"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 22 }
                   font.pixelSize: 48 }
            Image { objectName: "_image"; property var components: ["RawPicture", "RemoteRawImage"]
                    width: 76; height: 76; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 }
                    fillMode: Image.PreserveAspectFit }
            VText { objectName: "_countText"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
                    textFormat: Text.PlainText; wrapMode: Text.NoWrap; color: Theme.textOnLight
                    font { pixelSize: Theme.fontBody; bold: true } }
        }
    }
}
