import QtQuick
import "../../../Common"

// The panel that makes or changes a speakers room: the icon, the name and the description with
// their counters, the hashtags to pick, confirm and cancel. The creation panel adds the price.
Rectangle {
    id: panel
    property string heading: "Create your room"
    property string confirmText: "Create"
    property bool showCost: true
    property bool showEdit: false
    property bool showConfirm: true
    property string cancelText: "Cancel"
    implicitWidth: 560; implicitHeight: 900
    color: Theme.backgroundBottom
    MouseArea { anchors.fill: parent }
    Column {
        anchors { fill: parent; margins: Theme.spacingLarge }
        spacing: Theme.spacing
        Text {
            text: panel.heading
            color: Theme.textOnDark
            font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
        }
        Rectangle {
            id: iconFrame
            objectName: "_chooseIconButton"
            property var components: ["Button"]
            signal clicked()
            width: 140; height: 140; radius: Theme.radiusMedium
            color: Theme.surface
            MouseArea { anchors.fill: parent; onClicked: iconFrame.clicked() }
            Image {
                objectName: "_icon"
                property var components: ["RawPicture", "RemoteRawImage"]
                anchors { fill: parent; margins: 6 }
                fillMode: Image.PreserveAspectCrop
            }
            Text {
                objectName: "_iconStub"
                anchors.centerIn: parent
                text: "📷"
                font.pixelSize: Theme.fontIcon
            }
            Text {
                objectName: "_spinner"
                anchors.centerIn: parent
                visible: false
                text: "⏳"
                font.pixelSize: Theme.fontIcon
            }
        }
        Item {
            objectName: "_nameInput"
            property var components: ["SpeakersRoomCreationInputFieldView"]
            width: parent.width; height: 60
            VInputField {
                objectName: "_inputField"
                anchors { left: parent.left; right: nameCount.left; rightMargin: Theme.spacingSmall; verticalCenter: parent.verticalCenter }
                height: 56
                placeholderText: "Room name"
            }
            Text {
                id: nameCount
                objectName: "_charLimit"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: 80
                horizontalAlignment: Text.AlignRight
                color: Theme.textOnDarkDim
                font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
            }
        }
        Item {
            objectName: "_descriptionInput"
            property var components: ["SpeakersRoomCreationInputFieldView"]
            width: parent.width; height: 60
            VInputField {
                objectName: "_inputField"
                anchors { left: parent.left; right: descriptionCount.left; rightMargin: Theme.spacingSmall; verticalCenter: parent.verticalCenter }
                height: 56
                placeholderText: "What is it about?"
            }
            Text {
                id: descriptionCount
                objectName: "_charLimit"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: 80
                horizontalAlignment: Text.AlignRight
                color: Theme.textOnDarkDim
                font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
            }
        }
        Item {
            objectName: "_hashTags"
            property var components: ["HashTagsGroupView"]
            width: parent.width; height: 140
            property Component _hashTagTemplate: Component {
                Rectangle {
                    id: tag
                    property bool checked: false
                    property var components: ["Toggle", "HashTagView"]
                    width: tagText.width + 36; height: 52; radius: 26
                    color: "transparent"
                    opacity: enabled ? 1 : 0.45
                    Rectangle {
                        objectName: "_inactiveStateImage"
                        property var components: ["Image"]
                        anchors.fill: parent; radius: parent.radius
                        color: Theme.surfaceDim
                        visible: !tag.checked
                    }
                    Rectangle {
                        objectName: "_activeStateImage"
                        property var components: ["Image"]
                        anchors.fill: parent; radius: parent.radius
                        color: Theme.accent
                        visible: tag.checked
                    }
                    Text {
                        id: tagText
                        objectName: "_hashTagText"
                        // A configured name of any length stays within its pill.
                        width: Math.min(implicitWidth, 240)
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        textFormat: Text.PlainText
                        anchors.centerIn: parent
                        color: Theme.textOnDark
                        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
                    }
                    MouseArea { anchors.fill: parent; onClicked: tag.checked = !tag.checked }
                }
            }
            Flow {
                objectName: "_hashTagsGroupContainer"
                anchors.fill: parent
                spacing: Theme.spacingSmall
            }
        }
        Text {
            objectName: "_buttonCost"
            visible: panel.showCost
            color: Theme.gold
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
        }
        Row {
            spacing: Theme.spacing
            PillButton {
                objectName: "_editButton"
                visible: panel.showEdit
                text: "Edit"
                implicitWidth: 120; implicitHeight: 60
            }
            PillButton {
                objectName: "_confirmButton"
                visible: panel.showConfirm
                text: panel.confirmText
                implicitWidth: panel.showEdit ? 180 : 220; implicitHeight: 60
            }
            PillButton {
                objectName: "_cancelButton"
                text: panel.cancelText
                baseColor: Theme.surfaceRaised
                edgeColor: Theme.surfaceDim
                implicitWidth: panel.showEdit ? 160 : 180; implicitHeight: 60
            }
        }
    }
}
