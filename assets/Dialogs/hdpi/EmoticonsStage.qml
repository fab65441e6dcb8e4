import QtQuick
import "../../Common"
import "../../Widgets/hdpi/Emoticons"

// The emoticons dialog's stage: the slots on a white card with the editor and season-pass buttons,
// and under it the editor that slides open with the collection grid.
Item {
    id: stage
    objectName: "_dialogAnimator"
    property var components: ["EmoticonsDialogAnimator"]
    property Component _slotPrefab: EmoticonSlot {}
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
                    // One mark per page of the grid, the page in sight widened.
                    Item {
                        objectName: "_tabs"
                        property var components: ["EmoticonsTabsView"]
                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
                        width: tabs.width; height: 10
                        visible: false
                        z: 1
                        Row { id: tabs; objectName: "_container"; spacing: 2; anchors.verticalCenter: parent.verticalCenter }
                        // A slot as wide as a selected mark holds each mark at its centre.
                        property Component _tabTemplate: Component {
                            Item {
                                width: 24; height: 10
                                Rectangle { objectName: "_mark"; property var components: ["Image", "EmoticonTabView"]; anchors.centerIn: parent; width: 10; height: 10; radius: 5; color: "#66ffffff" }
                            }
                        }
                    }
                    ListView {
                        objectName: "_emoticonEditorOsa"
                        property var components: ["EmoticonsOsaListAdapter", "SnapperFocusedItemInfo"]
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
        Text {
            objectName: "_title"
            anchors { top: parent.top; topMargin: 24; horizontalCenter: parent.horizontalCenter }
            text: "Choose emoticons"
            color: Theme.textOnLight
            font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
        }
        Grid {
            objectName: "_slotsContainer"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 80 }
            columns: 6; spacing: 8
        }
        PillButton {
            objectName: "_openEditorButton"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 22 }
            width: 260; height: 58
            text: "✏️ Edit"
        }
        PillButton {
            objectName: "_goToVorlPassButton"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 22 }
            width: 300; height: 58
            text: "Get them in Vorl Pass"
            baseColor: Theme.positive; edgeColor: Theme.positiveDark
        }
        // The editor's save, in the edit button's place while the editor is open.
        PillButton {
            objectName: "_saveChangesButton"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 22 }
            width: 260; height: 58
            visible: false
            text: "Save"
            baseColor: Theme.positive; edgeColor: Theme.positiveDark
        }
        // Where a locked emoticon is won, until the next press.
        Rectangle {
            objectName: "_hintPopup"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 64 }
            width: 360; height: 48
            radius: Theme.radiusLarge
            color: Theme.surfaceDim
            visible: false
            z: 2
            Text {
                objectName: "_hintText"
                anchors.centerIn: parent
                width: parent.width - 24
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                color: Theme.textOnDark
                font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
            }
        }
        CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    }
}
