import QtQuick
import QtQuick.Layouts
import "../../Common"

// The league banner: tag and name over the league's gradient, the points bar or the status bar,
// the countdown and the play mark; a press runs what the league's state asks.
Item {
    implicitWidth: 680
    implicitHeight: 200
    Rectangle {
        objectName: "_panel"
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: Theme.surface
    }
    Image {
        objectName: "_backgroundImage"
        property var components: ["RawPicture"]
        anchors.fill: parent
        fillMode: Image.Stretch
    }
    Image {
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.top: parent.top
        anchors.topMargin: 10
        width: 112
        height: 112
        objectName: "_cupImage"
        property var components: ["RawPicture"]
        fillMode: Image.PreserveAspectFit
    }
    Column {
        anchors.left: parent.left
        anchors.leftMargin: 24
        anchors.top: parent.top
        anchors.topMargin: 18
        width: parent.width - 160
        spacing: 6
        Text {
            objectName: "_leagueTag"
            color: Theme.textOnDarkDim
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
        }
        Text {
            objectName: "_leagueName"
            width: parent.width
            elide: Text.ElideRight
            color: Theme.textOnDark
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontTitle
            font.bold: true
        }
        Item {
            objectName: "_progressContainer"
            width: parent.width
            height: 40
            Item {
                objectName: "_didntGetMinPointsParent"
                anchors.fill: parent
                Rectangle {
                    objectName: "_fillingFullSize"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    height: 28
                    radius: 14
                    color: "transparent"
                }
                Rectangle {
                    objectName: "_fillingMaskBg"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    height: 28
                    radius: 14
                    color: Theme.shadow
                    Text {
                        objectName: "_pointsTextBg"
                        anchors.centerIn: parent
                        color: Theme.textOnDarkDim
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontSmall
                    }
                }
                Rectangle {
                    objectName: "_fillingMask"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: 0
                    height: 28
                    radius: 14
                    clip: true
                    color: Theme.gold
                    Text {
                        objectName: "_pointsTextFg"
                        x: (parent.parent.width - width) / 2
                        anchors.verticalCenter: parent.verticalCenter
                        color: Theme.textOnLight
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontSmall
                        font.bold: true
                    }
                }
                Image {
                    objectName: "_highlightImage"
                    property var components: ["RawPicture"]
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 28
                    height: 28
                }
            }
        }
        Rectangle {
            objectName: "_statusContainer"
            width: statusRow.implicitWidth + 28
            height: 40
            radius: 20
            color: "#66000000"
            Row {
                id: statusRow
                anchors.centerIn: parent
                spacing: 6
                Text {
                    objectName: "_myPlaceText"
                    text: "#"
                    color: Theme.textOnDarkDim
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                    anchors.verticalCenter: parent.verticalCenter
                }
                Item {
                    objectName: "_statusIconContainer"
                    width: statusIcon.width
                    height: statusIcon.height
                    anchors.verticalCenter: parent.verticalCenter
                    Image {
                        id: statusIcon
                        objectName: "_statusIcon"
                        property var components: ["RawPicture"]
                        width: 32
                        height: 32
                    }
                }
                Text {
                    objectName: "_statusText"
                    color: Theme.textOnDark
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                    font.bold: true
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
    }
    Rectangle {
        objectName: "_timerBg"
        anchors.left: parent.left
        anchors.leftMargin: 24
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 14
        width: timerRow.implicitWidth + 20
        height: 34
        radius: 17
        color: Theme.shadow
        Row {
            id: timerRow
            anchors.centerIn: parent
            spacing: 4
            Text { objectName: "_timerIcon"; text: "⏰"; font.pixelSize: 20; anchors.verticalCenter: parent.verticalCenter }
            Text {
                objectName: "_timerText"
                color: Theme.textOnDark
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
    Rectangle {
        objectName: "_playButtonParent"
        anchors.right: parent.right
        anchors.rightMargin: 24
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 14
        width: 64; height: 64; radius: 32
        color: Theme.positive
        Text { anchors.centerIn: parent; text: "▶"; color: "white"; font.pixelSize: 28 }
    }
    MouseArea { objectName: "_button"; anchors.fill: parent }
}
