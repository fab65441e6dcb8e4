import QtQuick
import "../../../Common"

// The languages the player mentors in: one row per language the programme offers.
Rectangle {
    property var components: ["MentorsLanguagePanel"]
    color: Theme.overlay
    MouseArea { anchors.fill: parent }
    property Component _langItemTemplate: Component {
        Item {
            objectName: "langItem"
            property var components: ["MentorLangItem"]
            width: 520; height: 72
            Rectangle { anchors.fill: parent; radius: Theme.radiusMedium; color: Theme.panelSoft }
            VImage { objectName: "_flagImage"; property var components: ["Image"]; width: 44; height: 44
                     anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter } }
            VText { objectName: "_caption"; wrapMode: Text.NoWrap
                    anchors { left: parent.left; leftMargin: 76; verticalCenter: parent.verticalCenter }
                    font.bold: true }
            VToggle { objectName: "_checkbox"; anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter } }
        }
    }
    Card {
        width: parent.width - 2 * Theme.spacingLarge
        height: 720
        anchors.centerIn: parent
        VText {
            text: "Which languages do you speak?"
            width: parent.width - 60; horizontalAlignment: Text.AlignHCenter
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 30 }
            color: Theme.textOnDark
            font { pixelSize: Theme.fontTitle; bold: true }
        }
        Flickable {
            anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 100; bottom: parent.bottom; bottomMargin: 120 }
            clip: true
            contentHeight: rows.height
            Column { id: rows; objectName: "_langItemsParent"; spacing: 10; anchors.horizontalCenter: parent.horizontalCenter }
        }
        Rectangle {
            id: langBack
            objectName: "_langBackButton"
            property var components: ["Button"]
            signal clicked()
            width: 56; height: 56; radius: 28; color: Theme.panelSoft
            anchors { left: parent.left; leftMargin: 24; bottom: parent.bottom; bottomMargin: 36 }
            Text { anchors.centerIn: parent; text: "‹"; color: Theme.textOnLight; font { pixelSize: 40; bold: true } anchors.verticalCenterOffset: -3 }
            MouseArea { anchors.fill: parent; onClicked: langBack.clicked() }
        }
        PillButton {
            objectName: "_acceptButton"
            text: "Become a mentor"
            implicitWidth: 320
            anchors { right: parent.right; rightMargin: 24; bottom: parent.bottom; bottomMargin: 32 }
        }
    }
}
