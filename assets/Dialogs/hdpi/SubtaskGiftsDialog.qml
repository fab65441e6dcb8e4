import QtQuick
import QtQuick.Controls
import Qt.labs.qmlmodels
import "../../Common"

// The gifts that count for a subtask, three to a row; a long list scrolls under a fade.
AnimatedDialog {
    id: root
    property var components: ["Animator", "SubtaskGiftsDialogView"]
    panelWidth: 460
    panelHeight: giftsList.height + 170
    VText {
        width: parent.width - 100
        horizontalAlignment: Text.AlignHCenter
        text: "Gifts that count"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 28 }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    ListView {
        id: giftsList
        objectName: "_scrollRect"
        property var components: ["VerticalScrollerOsaAdapter", "LayoutElement"]
        property string elementTemplates: "GiftItemsRow"
        width: 3 * 125 + 20
        height: 0
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 90 }
        clip: true
        reuseItems: true
        cacheBuffer: 0
        delegate: DelegateChooser {
            role: "kind"
            DelegateChoice {
                roleValue: "GiftItemsRow"
                VListItem {
                    width: ListView.view ? ListView.view.width : 0
                    height: 125
                    visible: !pooled
                    property var components: ["GiftItemsRow"]
                    Row {
                        anchors.centerIn: parent
                        spacing: 10
                        Rectangle {
                            objectName: "_slot0"
                            width: 115; height: 115; radius: Theme.radiusMedium
                            color: Theme.panelSoft
                            Text { anchors.centerIn: parent; text: "🎁"; font.pixelSize: 48 }
                            Image {
                                objectName: "_image"
                                property var components: ["RawPicture", "RemoteRawImage"]
                                anchors.fill: parent; anchors.margins: 8
                                fillMode: Image.PreserveAspectFit
                            }
                        }
                        Rectangle {
                            objectName: "_slot1"
                            width: 115; height: 115; radius: Theme.radiusMedium
                            color: Theme.panelSoft
                            Text { anchors.centerIn: parent; text: "🎁"; font.pixelSize: 48 }
                            Image {
                                objectName: "_image"
                                property var components: ["RawPicture", "RemoteRawImage"]
                                anchors.fill: parent; anchors.margins: 8
                                fillMode: Image.PreserveAspectFit
                            }
                        }
                        Rectangle {
                            objectName: "_slot2"
                            width: 115; height: 115; radius: Theme.radiusMedium
                            color: Theme.panelSoft
                            Text { anchors.centerIn: parent; text: "🎁"; font.pixelSize: 48 }
                            Image {
                                objectName: "_image"
                                property var components: ["RawPicture", "RemoteRawImage"]
                                anchors.fill: parent; anchors.margins: 8
                                fillMode: Image.PreserveAspectFit
                            }
                        }
                    }
                }
            }
        }
    }
    // The fade over the half row that peeks out of a long list.
    Rectangle {
        objectName: "_gradientImage"
        visible: false
        width: giftsList.width; height: 60
        anchors { horizontalCenter: giftsList.horizontalCenter; bottom: giftsList.bottom }
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#00ffffff" }
            GradientStop { position: 1.0; color: Theme.panel }
        }
    }
}
