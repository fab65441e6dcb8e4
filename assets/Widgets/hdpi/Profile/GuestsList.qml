import QtQuick
import Qt.labs.qmlmodels
import "../../../Common"

// The visitors list: one row per visitor, and the placeholder of an empty list.
Item {
    anchors.fill: parent
    ListView {
        objectName: "_verticalScroller"
        property var components: ["VerticalScrollerOsaAdapter"]
        property string elementTemplates: "GuestsElement"
        anchors.fill: parent
        clip: true
        reuseItems: true
        cacheBuffer: 0
        spacing: 10
        delegate: DelegateChooser {
            role: "kind"
            DelegateChoice {
                roleValue: "GuestsElement"
                VListItem {
                    property var components: ["GuestsElementWidget"]
                    width: ListView.view ? ListView.view.width : 0
                    height: 104
                    Rectangle {
                        objectName: "_rowButton"
                        property var components: ["Button"]
                        signal clicked()
                        anchors.fill: parent
                        radius: Theme.radiusMedium
                        color: Theme.surface
                        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                    }
                    Rectangle {
                        id: avatarFrame
                        width: 80; height: 80; radius: Theme.radiusSmall + 6
                        color: "#ffd6e4"
                        anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
                        Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 42 }
                        Image {
                            objectName: "_avatar"
                            property var components: ["RawPicture", "PlayerAvatar"]
                            anchors { fill: parent; margins: 4 }
                            fillMode: Image.PreserveAspectCrop
                        }
                        Rectangle {
                            objectName: "_anonymousMark"
                            anchors.fill: parent
                            radius: parent.radius
                            color: Theme.surfaceDim
                            Text { anchors.centerIn: parent; text: "🕶️"; font.pixelSize: 40 }
                        }
                        Rectangle {
                            objectName: "_statusIcon"
                            width: 20; height: 20; radius: 10
                            color: Theme.positive
                            border { color: "white"; width: 3 }
                            anchors { right: parent.right; bottom: parent.bottom; margins: -4 }
                        }
                    }
                    Column {
                        anchors { left: avatarFrame.right; leftMargin: 16; right: counter.left; rightMargin: 10
                                  verticalCenter: parent.verticalCenter }
                        spacing: 6
                        VText {
                            objectName: "_userName"
                            width: parent.width
                            color: Theme.textOnDark
                            wrapMode: Text.NoWrap; elide: Text.ElideRight
                            font { pixelSize: Theme.fontBody; bold: true }
                        }
                        VText {
                            objectName: "_lastVisitDate"
                            width: parent.width
                            color: Theme.textOnDarkDim
                            wrapMode: Text.NoWrap
                            font.pixelSize: Theme.fontSmall
                        }
                    }
                    Rectangle {
                        id: counter
                        width: 64; height: 40; radius: 20
                        color: Theme.surfaceDim
                        anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
                        Row {
                            anchors.centerIn: parent
                            spacing: 4
                            Text { text: "👁"; font.pixelSize: 16 }
                            Text { objectName: "_visitCounter"; color: "white"; font { family: Theme.fontFamily; pixelSize: 16; bold: true } }
                        }
                    }
                }
            }
        }
    }
    Column {
        objectName: "_guestsStub"
        anchors.centerIn: parent
        spacing: 10
        Text { anchors.horizontalCenter: parent.horizontalCenter; text: "👀"; font.pixelSize: 64 }
        VText { anchors.horizontalCenter: parent.horizontalCenter; color: Theme.textOnDarkDim; text: "No visitors yet" }
    }
}
