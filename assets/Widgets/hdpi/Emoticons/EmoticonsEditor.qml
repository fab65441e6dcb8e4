import QtQuick
import "../../../Common"

// The emoticons dialog's body: the six slots on a white card, and under it the editor that slides
// open with the collection grid (pages of eight), its caption and its edit-selection title.
Item {
    id: stage
    property var components: ["EmoticonsDialogAnimator"]
    width: 520; height: 600
    Card {
        id: dialog
        objectName: "_dialogRt"
        width: 500; height: 260
        anchors.centerIn: parent
        color: Theme.panel
        radius: Theme.radiusLarge
        // The editor hangs under the card and moves with it.
        Item {
            id: mask
            objectName: "_editorMaskRt"
            anchors { top: parent.bottom; topMargin: -24; horizontalCenter: parent.horizontalCenter }
            width: 470; height: 330
            clip: true
            z: -1
            // The editor panel's rest place is just above the mask's top edge.
            Item {
                x: 235; y: -163.5  // half the mask's width, half the panel's height
                Rectangle {
                    id: editor
                    objectName: "_editorRt"
                    x: -width / 2; y: -height / 2
                    width: 470; height: 327
                    radius: Theme.radiusLarge
                    color: Theme.surfaceDim
                    Rectangle {
                        objectName: "_editorBack"
                        property var components: ["OpacityGroup"]
                        anchors.fill: parent
                        radius: parent.radius
                        opacity: 0
                        color: Theme.surface
                        border { color: Theme.surfaceRaised; width: 2 }
                    }
                    Text {
                        objectName: "_editorCaption"
                        anchors { top: parent.top; topMargin: 30; horizontalCenter: parent.horizontalCenter }
                        width: 440; height: 30
                        horizontalAlignment: Text.AlignHCenter
                        text: "Tap a slot to change its emoticon"
                        color: Theme.textOnDarkDim
                        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
                    }
                    Text {
                        objectName: "_editorTitle"
                        anchors { top: parent.top; topMargin: 30; horizontalCenter: parent.horizontalCenter }
                        width: 440; height: 30
                        horizontalAlignment: Text.AlignHCenter
                        text: "Choose an emoticon for the slot"
                        color: Theme.gold
                        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
                    }
                    Item {
                        objectName: "_tabsView"
                        property var components: ["EmoticonsTabsView"]
                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 2 }
                        width: tabs.width; height: 10
                        Row { id: tabs; objectName: "_container"; spacing: 6; anchors.verticalCenter: parent.verticalCenter }
                        property Component _tabTemplate: Component {
                            Rectangle { property var components: ["Image", "EmoticonTabView"]; width: 10; height: 10; radius: 5; color: "#66ffffff" }
                        }
                    }
                    ListView {
                        objectName: "_emoticonEditorOsa"
                        property var components: ["EmoticonsOsaListAdapter"]
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; top: parent.top; topMargin: 70; bottomMargin: 10 }
                        orientation: ListView.Horizontal
                        snapMode: ListView.SnapOneItem
                        clip: true; reuseItems: true; cacheBuffer: 0
                        delegate: VListItem {
                            property var components: ["EmoticonEditorGridGroupView"]
                            property Component _cellTemplate: EmoticonCell {}
                            width: ListView.view ? ListView.view.width : 0
                            height: ListView.view ? ListView.view.height : 0
                            Grid {
                                objectName: "_container"
                                anchors.centerIn: parent
                                columns: 4; spacing: 12
                            }
                        }
                    }
                }
            }
        }
        Rectangle {
            objectName: "_saveButton"
            property var components: ["Button", "EmoticonSaveButton"]
            signal clicked()
            anchors { right: parent.right; top: parent.top; margins: 20 }
            width: 96; height: 40; radius: 20
            color: "transparent"
            Rectangle { objectName: "_activeImage"; anchors.fill: parent; radius: parent.radius; color: Theme.positive }
            Rectangle { objectName: "_inactiveImage"; anchors.fill: parent; radius: parent.radius; color: Theme.textOnLightDim; visible: false }
            Text { anchors.centerIn: parent; text: "Save"; color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
        Text {
            anchors { top: parent.top; topMargin: 24; horizontalCenter: parent.horizontalCenter }
            text: "Choose emoticons"
            color: Theme.textOnLight
            font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
        }
        Grid {
            objectName: "_slotsContainer"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 80 }
            columns: 6; spacing: 8
            EmoticonSlot { objectName: "_slot1"; placeholder: "🥰" }
            EmoticonSlot { objectName: "_slot2"; placeholder: "🤩" }
            EmoticonSlot { objectName: "_slot3"; placeholder: "🥳" }
            EmoticonSlot { objectName: "_slot4"; placeholder: "🤗" }
            EmoticonSlot { objectName: "_slot5"; placeholder: "🤠" }
            EmoticonSlot { objectName: "_slot6"; placeholder: "🥺" }
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 22 }
            spacing: 14
            Item {
                objectName: "_preview"
                property var components: ["Button", "EmoticonPreview"]
                width: 60; height: 60
                Rectangle {
                    anchors.fill: parent; radius: 30; color: Theme.panelSoft
                    Text { anchors.centerIn: parent; text: "🦄"; font.pixelSize: 34 }
                    Image {
                        objectName: "_image"
                        property var components: ["RawPicture", "RemoteRawImage"]
                        anchors { fill: parent; margins: 6 }
                        fillMode: Image.PreserveAspectFit
                    }
                }
                Text { objectName: "_lockedIcon"; anchors { right: parent.right; bottom: parent.bottom } text: "🔒"; font.pixelSize: 18 }
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "Emoticon is available in Vorl Pass"
                color: Theme.textOnLightDim
                font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
            }
        }
    }
}
