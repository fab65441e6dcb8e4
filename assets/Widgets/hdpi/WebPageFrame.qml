import QtQuick
import "../../Common"

// A web page over the app: a bar with the way back and the page's title above the page, and in
// place of a page that could not be loaded, a notice with a way back.
Rectangle {
    id: frame
    width: 540; height: 830
    color: Theme.backgroundBottom

    Rectangle {
        id: bar
        objectName: "_bar"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 72
        color: Theme.backgroundTop
        CloseButton {
            objectName: "_closeButton"
            glyphColor: Theme.textOnDark
            width: 64; height: 64
            anchors { left: parent.left; leftMargin: 6; verticalCenter: parent.verticalCenter }
        }
        VText {
            objectName: "_titleText"
            text: ""
            color: Theme.textOnDark
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
            font { pixelSize: Theme.fontBody; bold: true }
            anchors { left: parent.left; leftMargin: 76; right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
        }
    }
    Item {
        objectName: "_pageArea"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
    }
    Rectangle {
        objectName: "_failedNotice"
        visible: false
        color: Theme.backgroundBottom
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        Column {
            spacing: Theme.spacingLarge
            width: parent.width - 80
            anchors.centerIn: parent
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "🌐"
                font.pixelSize: 72
            }
            VText {
                objectName: "_failedText"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "The page could not be loaded. Check the connection and try again later."
                color: Theme.textOnDark
            }
            PillButton {
                objectName: "_failedBackButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 260
                text: "Back"
            }
        }
    }
}
