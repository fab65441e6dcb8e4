import QtQuick
import "../../Common"

// One pair setting: its values (the locked ones name the level that opens them) and apply.
AnimatedDialog {
    id: root
    property var components: ["Animator", "RelationSettingsDialogView"]
    panelWidth: 520
    panelHeight: 520
    property Component _valuePrefab: Component {
        Rectangle {
            property var components: ["RelationSettingValueView"]
            width: 420; height: 64; radius: Theme.radiusMedium
            color: Theme.panelSoft
            Rectangle {
                objectName: "_chosenMark"
                anchors.fill: parent; radius: Theme.radiusMedium
                color: "#ffe6ee"; border { color: Theme.accent; width: 3 }
                visible: false
                Text { anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                       text: "✓"; color: Theme.accent; font { pixelSize: 26; bold: true } }
            }
            Text { objectName: "_lockMark"; visible: false; anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                   text: "🔒"; font.pixelSize: 22 }
            Text { objectName: "_valueText"; anchors { left: parent.left; leftMargin: 18; verticalCenter: parent.verticalCenter }
                   textFormat: Text.PlainText; color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: Theme.fontBody } }
            Rectangle {
                objectName: "_valueButton"
                property var components: ["Button"]
                signal clicked()
                anchors.fill: parent; color: "transparent"
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
        }
    }
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe3ee"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "⚙️"; font.pixelSize: 56 }
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 12 } }
    VText { objectName: "_titleText"; width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; textFormat: Text.PlainText
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 76 } font { pixelSize: Theme.fontTitle; bold: true } }
    VText { objectName: "_descriptionText"; width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; textFormat: Text.PlainText
            color: Theme.textOnLightDim; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 122 } }
    Column {
        objectName: "_valuesContainer"
        spacing: 8
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 176 }
    }
    PillButton { objectName: "_applyButton"; text: "Apply"; width: 320; baseColor: Theme.positive; edgeColor: Theme.positiveDark
                 anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 } }
}
