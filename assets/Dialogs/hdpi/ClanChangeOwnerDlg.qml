import QtQuick
import "../../Common"

// Leaving the clan: the question, and for an owner the members to hand the clan to.
AnimatedDialog {
    id: root
    property var components: ["Animator", "ClanChangeOwnerDialogView"]
    panelWidth: 520
    panelHeight: candidates.count > 0 ? 520 : 320
    Component.onCompleted: panel.z = 1

    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    VText {
        objectName: "_descriptionText"
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 36 }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Flickable {
        id: scroll
        visible: candidates.count > 0
        x: 20; y: 150; width: parent.width - 40; height: 250
        contentHeight: grid.height; clip: true
        Grid {
            id: grid
            objectName: "_candidatesContent"
            width: scroll.width
            columns: 4; spacing: 10
            property Component _candidateTemplate: Component {
                Rectangle {
                    property var components: ["ClanParticipaterVerticalView", "Button"]
                    signal clicked()
                    width: 110; height: 130; radius: Theme.radiusMedium
                    color: Theme.panelSoft
                    Rectangle {
                        objectName: "_select"
                        anchors.fill: parent; radius: parent.radius
                        color: "transparent"; border { color: Theme.accent; width: 4 }
                        visible: false
                    }
                    Rectangle {
                        id: photo
                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 12 }
                        width: 72; height: 72; radius: 36
                        color: "white"
                        Text { anchors.centerIn: parent; text: "🧑"; font.pixelSize: 42 }
                        Image {
                            objectName: "_avatar"
                            property var components: ["RawPicture", "PlayerAvatar"]
                            anchors.fill: parent
                            fillMode: Image.PreserveAspectCrop
                        }
                    }
                    Text {
                        objectName: "_nameLabel"
                        width: parent.width - 10
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        anchors { horizontalCenter: parent.horizontalCenter; top: photo.bottom; topMargin: 8 }
                        color: Theme.textOnLight
                        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
                    }
                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                }
            }
        }
    }
    Item { id: candidates; property int count: grid.children.length }
    PillButton {
        objectName: "_confirmButton"
        width: 320
        baseColor: Theme.positive; edgeColor: Theme.positiveDark
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 32 }
        VText { objectName: "_buttonText"; anchors.centerIn: parent; anchors.verticalCenterOffset: -2
                color: "white"; font.bold: true; wrapMode: Text.NoWrap }
    }
}
