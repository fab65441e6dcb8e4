import QtQuick
import "../../Common"

// Buttons that report an id, an index or a selection: a captioned pill, a pill with a picture,
// selectable chips and a help-category row.
Card {
    width: 500; height: 420
    Column {
        x: 24; y: 24; spacing: 16
        Row {
            spacing: 14
            PillButton {
                objectName: "_buttonWithText"
                property var components: ["Button", "ButtonWithText"]
                width: 210; height: 60
                baseColor: Theme.positive; edgeColor: Theme.positiveDark
                Text { objectName: "_text"; anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"
                       font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
            }
            PillButton {
                objectName: "_buttonWithIdSpriteAndText"
                property var components: ["Button", "ButtonWithIdSpriteAndText"]
                width: 230; height: 60
                Row {
                    anchors.centerIn: parent; anchors.verticalCenterOffset: -2; spacing: 8
                    VImage { objectName: "_image"; property var components: ["Image"]; width: 30; height: 30
                             anchors.verticalCenter: parent.verticalCenter }
                    Text { objectName: "_text"; color: "white"; anchors.verticalCenter: parent.verticalCenter
                           font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
                }
            }
        }
        Row {
            spacing: 14
            Rectangle {
                objectName: "_selectableButton"
                property var components: ["Button", "SelectableButton"]
                signal clicked()
                width: 140; height: 54; radius: 27
                color: Theme.surfaceRaised
                border { color: mark.visible ? Theme.gold : "transparent"; width: 3 }
                Text { anchors.centerIn: parent; text: "🌹 ×10"; color: "white"
                       font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
                Rectangle {
                    id: mark
                    objectName: "_selectableItem"
                    anchors { right: parent.right; top: parent.top; margins: -6 }
                    width: 26; height: 26; radius: 13; color: Theme.gold
                    Text { anchors.centerIn: parent; text: "✓"; color: Theme.textOnLight; font { pixelSize: 16; bold: true } }
                }
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
            Rectangle {
                objectName: "_selectableButtonWithIdAndText"
                property var components: ["SelectableButtonWithIdAndText"]
                width: 200; height: 54; radius: 27
                color: textMark.visible ? Theme.accent : Theme.surfaceRaised
                Rectangle {
                    objectName: "_buttonWithIdAndText"
                    property var components: ["Button", "ButtonWithText"]
                    signal clicked()
                    anchors.fill: parent; color: "transparent"
                    Text { objectName: "_text"; anchors.centerIn: parent; color: "white"
                           font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                }
                Rectangle {
                    id: textMark
                    objectName: "_selectableItem"
                    anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
                    width: 12; height: 12; radius: 6; color: "white"
                }
            }
        }
        Repeater {
            model: 3
            Rectangle {
                objectName: "_faqCategory" + index
                property var components: ["Button", "FaqCategoryComponent"]
                signal clicked()
                width: 452; height: 64; radius: Theme.radiusMedium
                color: Theme.panel
                Text { x: 18; anchors.verticalCenter: parent.verticalCenter; text: ["💬", "💰", "🛡️"][index]; font.pixelSize: 26 }
                Text { objectName: "_buttonText"; x: 60; anchors.verticalCenter: parent.verticalCenter; color: Theme.textOnLight
                       font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
                Text { anchors { right: parent.right; rightMargin: 18; verticalCenter: parent.verticalCenter }
                       text: "›"; color: Theme.textOnLightDim; font.pixelSize: 34 }
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
        }
    }
}
