import QtQuick
import Qt.labs.qmlmodels
import "../../Common"
import "../../Widgets/hdpi/Profile"

// The players the own player has blocked, each with its remove button.
ListScreenFrame {
    property var components: ["BlackListScreenView"]
    title: "Black list"
    ListView {
        objectName: "_verticalScroller"
        property var components: ["VerticalScrollerOsaAdapter"]
        property string elementTemplates: "BlackListPlayer"
        anchors.fill: parent
        clip: true
        reuseItems: true
        cacheBuffer: 0
        spacing: 10
        delegate: DelegateChooser {
            role: "kind"
            DelegateChoice {
                roleValue: "BlackListPlayer"
                VListItem {
                    property var components: ["BlackListPlayerSlot"]
                    width: ListView.view ? ListView.view.width : 0
                    height: 96
                    Rectangle { anchors.fill: parent; radius: Theme.radiusMedium; color: Theme.surface }
                    Rectangle {
                        id: avatarFrame
                        width: 72; height: 72; radius: Theme.radiusSmall + 6
                        color: "#ffd6e4"
                        anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
                        Text { anchors.centerIn: parent; text: "🚫"; font.pixelSize: 36 }
                        Image {
                            objectName: "_avatar"
                            property var components: ["RawImage", "PlayerAvatar"]
                            anchors { fill: parent; margins: 4 }
                            fillMode: Image.PreserveAspectCrop
                        }
                    }
                    VText {
                        objectName: "_userName"
                        anchors { left: avatarFrame.right; leftMargin: 16; right: remove.left; rightMargin: 10
                                  verticalCenter: parent.verticalCenter }
                        color: Theme.textOnDark
                        wrapMode: Text.NoWrap; elide: Text.ElideRight
                        font { pixelSize: Theme.fontBody; bold: true }
                    }
                    PillButton {
                        id: remove
                        objectName: "_removeButton"
                        text: "Unblock"
                        implicitWidth: 140; implicitHeight: 52
                        anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
                    }
                }
            }
        }
    }
}
