import QtQuick
import "../../../Common"
import ".."

// A row of the tour's top: place, the player's picture, name and points; an empty row says so.
Rectangle {
    property var components: ["HallOfFameTourItem"]
    width: 510; height: 80
    radius: Theme.radiusMedium
    color: Theme.surface
    Item {
        objectName: "_infoPanel"
        anchors.fill: parent
        Text {
            objectName: "_place"
            x: 12; width: 44
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            color: Theme.gold
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
        }
        PlayerIcon {
            objectName: "_playerIcon"
            x: 58; width: 72; height: 72
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            objectName: "_playerName"
            x: 140; width: 200
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
            color: Theme.textOnDark
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody }
        }
        Text {
            objectName: "_points"
            anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
            color: Theme.textOnDark
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
        }
    }
    Text {
        objectName: "_emptyText"
        anchors.centerIn: parent
        visible: false
        text: "Nobody here yet"
        color: Theme.textOnDarkDim
        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
    }
    Item {
        objectName: "_profileButton"
        property var components: ["Button"]
        signal clicked()
        anchors.fill: parent
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
}
