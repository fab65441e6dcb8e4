import QtQuick
import Qt.labs.qmlmodels
import "../../../Common"

// The sticker and emoji picker under a message input: the category strip over one list section
// per category, a close button and the tooltip of a locked sticker.
Rectangle {
    id: panel
    property var components: ["MessageStickersPanel"]
    width: 400; height: 420
    color: Theme.panel
    Rectangle { width: parent.width; height: 1; color: Theme.panelSoft }

    component CategoryButton: Rectangle {
        property alias label: caption.text
        signal clicked()
        width: 64; height: 52; radius: 14
        color: Theme.panelSoft
        Text { id: caption; anchors.centerIn: parent; font.pixelSize: 24 }
        Rectangle { objectName: "_selectionLine"; visible: false; width: parent.width - 16; height: 3; radius: 2
                    color: Theme.accent; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }

    Item {
        id: strips
        anchors { left: parent.left; right: close.left; top: parent.top; margins: 8 }
        height: 56
        clip: true
        Item {
            objectName: "_categoryPanel"
            property var components: ["MessageStickersCategoryPanel"]
            anchors.fill: parent
            visible: false
            Row {
                objectName: "_content"
                spacing: 6
                CategoryButton { objectName: "_recentCategoryItem"; property var components: ["MessageStickersCategoryItemBase", "Button"]; label: "🕘" }
            }
            property Component _itemTemplate: Component {
                Rectangle {
                    property var components: ["MessageStickersCategoryItem", "Button"]
                    signal clicked()
                    width: 86; height: 52; radius: 14; color: Theme.panelSoft
                    Image { objectName: "_categoryImage"; property var components: ["RawPicture", "RemoteRawImage"]
                            width: 34; height: 34; anchors { left: parent.left; leftMargin: 6; verticalCenter: parent.verticalCenter } }
                    Text { objectName: "_progressText"; anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
                           color: Theme.textOnLightDim; font { family: Theme.fontFamily; pixelSize: 13 } }
                    Rectangle { objectName: "_selectionLine"; visible: false; width: parent.width - 16; height: 3; radius: 2
                                color: Theme.accent; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } }
                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                }
            }
        }
        Item {
            objectName: "_categoryEmojiPanel"
            property var components: ["MessageStickersCategoryEmojiPanel"]
            anchors.fill: parent
            Row {
                objectName: "_content"
                spacing: 6
                CategoryButton { objectName: "_recentCategoryItem"; property var components: ["MessageStickersCategoryItemBase", "Button"]; label: "🕘" }
                CategoryButton { objectName: "_emojiCategoryItem"; property var components: ["MessageStickersCategoryItemBase", "Button"]; label: "😊" }
            }
            property Component _itemTemplate: Component {
                Rectangle {
                    property var components: ["MessageStickersCategoryItemShort", "Button"]
                    signal clicked()
                    width: 64; height: 52; radius: 14; color: Theme.panelSoft
                    Image { objectName: "_categoryImage"; property var components: ["RawPicture", "RemoteRawImage"]
                            width: 36; height: 36; anchors.centerIn: parent }
                    Rectangle { objectName: "_selectionLine"; visible: false; width: parent.width - 16; height: 3; radius: 2
                                color: Theme.accent; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } }
                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                }
            }
        }
    }
    Rectangle {
        id: close
        objectName: "_closeButton"
        property var components: ["Button"]
        signal clicked()
        anchors { right: parent.right; top: parent.top; margins: 10 }
        width: 48; height: 48; radius: 24; color: Theme.panelSoft
        Text { anchors.centerIn: parent; text: "✕"; color: Theme.textOnLight; font.pixelSize: 20 }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }

    ListView {
        objectName: "_messageStickersOsaAdapter"
        property var components: ["VerticalScrollerOsaAdapter"]
        property string elementTemplates: "StickerPackSection"
        anchors { left: parent.left; right: parent.right; top: strips.bottom; bottom: parent.bottom; margins: 8 }
        clip: true
        reuseItems: true
        spacing: 8
        delegate: DelegateChooser {
            role: "kind"
            DelegateChoice {
                roleValue: "StickerPackSection"
                VListItem {
                    property var components: ["MessageStickersPackPanel"]
                    width: ListView.view ? ListView.view.width : 0
                    height: section.height + 8
                    Column {
                        id: section
                        width: parent.width
                        spacing: 6
                        Text { objectName: "_titleText"; color: Theme.textOnLight
                               font { family: Theme.fontFamily; pixelSize: 16; bold: true } }
                        Column {
                            objectName: "_emojiPackView"
                            property var components: ["EmojiPackView"]
                            width: parent.width
                            spacing: 4
                            Text { objectName: "_emojiTitleText"; color: Theme.textOnLightDim
                                   font { family: Theme.fontFamily; pixelSize: 14 } }
                            Flow {
                                objectName: "_emojiContent"
                                width: parent.width
                                spacing: 4
                            }
                            property Component _emojiTemplate: Component {
                                Rectangle {
                                    property var components: ["EmojiItemView", "Button"]
                                    signal clicked()
                                    width: 46; height: 46; radius: 10; color: "transparent"
                                    Text { objectName: "_emojiRender"; anchors.centerIn: parent; font.pixelSize: 30 }
                                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                                }
                            }
                        }
                        Item { objectName: "_descriptionText"; width: 1; height: 1 }
                        Flow {
                            objectName: "_content"
                            width: parent.width
                            spacing: 8
                        }
                    }
                    property Component _tileTemplate: Component {
                        Rectangle {
                            property var components: ["MessageStickerItem", "Button"]
                            signal clicked()
                            width: 96; height: 96; radius: 16; color: Theme.panelSoft
                            Image { objectName: "_image"; property var components: ["RawPicture", "RemoteRawImage", "OpacityGroup"]
                                    anchors { fill: parent; margins: 6 } }
                            Text { objectName: "_lockIcon"; visible: false; text: "🔒"; font.pixelSize: 18
                                   anchors { right: parent.right; bottom: parent.bottom; margins: 4 } }
                            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                        }
                    }
                }
            }
        }
    }

    Card {
        objectName: "_hintTooltip"
        visible: false
        width: 300; height: 70; radius: Theme.radiusMedium; color: Theme.panel
        VText { objectName: "_hintText"; anchors.centerIn: parent; width: parent.width - 24; wrapMode: Text.WordWrap
                color: Theme.textOnLight; font.pixelSize: 14 }
    }
}
