import QtQuick
import Qt.labs.qmlmodels
import "../../Common"

// The room music panel: a sheet that slides up over the room with the Selection tab (a
// category's videos or a search, one chosen and added to the room's queue) and the Queue tab
// (the waiting videos and who queued them).
Item {
    id: root
    property var components: ["RoomMusicPanel"]
    visible: false
    anchors.fill: parent
    z: 55
    Rectangle { anchors.fill: parent; color: "#801a0b2b" }
    Item {
        objectName: "_closeButton"
        property var components: ["Button"]
        signal clicked()
        anchors.fill: parent
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
    Rectangle {
        objectName: "_panelRect"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: Math.min(parent.height * 0.72, 900)
        radius: Theme.radiusLarge
        color: Theme.backgroundBottom
        SoftShadow { anchors.fill: parent; radius: parent.radius; z: -1; strength: 0.5 }
        MouseArea { anchors.fill: parent }
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: parent.radius; color: parent.color
        }

        // The two tabs; the Queue tab carries the queue's counter.
        Row {
            id: tabs
            objectName: "_tabsPanel"
            property var components: ["RoomMusicTabsPanel"]
            anchors { top: parent.top; topMargin: 18; horizontalCenter: parent.horizontalCenter }
            spacing: 10
            Repeater {
                model: [["_selectionTab", "🎵 Selection"], ["_queueTab", "📋 Queue"]]
                Rectangle {
                    objectName: modelData[0]
                    property var components: ["Button", "RoomMusicTab"]
                    signal clicked()
                    width: 230; height: 56; radius: 28
                    color: "transparent"
                    Rectangle {
                        objectName: "_background"
                        anchors.fill: parent; radius: parent.radius
                        color: Theme.surfaceDim
                    }
                    Text {
                        objectName: "_title"
                        anchors.centerIn: parent
                        text: modelData[1]
                        color: Theme.textOnDark
                        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
                    }
                    Item {
                        objectName: modelData[0] === "_queueTab" ? "_queueTabRect" : ""
                        anchors.fill: parent
                    }
                    Badge {
                        objectName: modelData[0] === "_queueTab" ? "_queueCounter" : ""
                        property var components: modelData[0] === "_queueTab" ? ["CounterWithLimit"] : []
                        visible: false
                        anchors { right: parent.right; top: parent.top; margins: -6 }
                        text: "0"
                    }
                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                }
            }
        }

        Text {
            objectName: "_titleText"
            visible: false
            x: 24; y: 92
            color: Theme.textOnDark
            font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
        }

        // The search field and, beside it, the category chooser.
        Item {
            id: searchRow
            x: 20; y: 90; width: parent.width - 40
            height: 56
            Item {
                objectName: "_searchWidget"
                property var components: ["RoomMusicSearchWidget"]
                visible: false
                anchors { left: parent.left; top: parent.top; bottom: parent.bottom; right: parent.right; rightMargin: 230 }
                VInputField {
                    objectName: "_inputField"
                    anchors { fill: parent; rightMargin: 0 }
                    placeholderText: "🔎 Search videos"
                }
                Rectangle {
                    objectName: "_clearButton"
                    property var components: ["Button"]
                    signal clicked()
                    anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
                    width: 40; height: 40; radius: 20
                    color: "#d9cfe6"
                    Text { anchors.centerIn: parent; text: "✕"; color: Theme.textOnLight; font.pixelSize: 18 }
                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                }
            }
        }

        // The page of a category or of a search.
        Item {
            objectName: "_selectionPage"
            visible: false
            x: 20; y: 160; width: parent.width - 40; height: parent.height - 160 - 100
            ListView {
                objectName: "_selectionScroller"
                property var components: ["VerticalScrollerOsaAdapter"]
                property string elementTemplates: "Selection,Loader,NotFoundStub"
                anchors.fill: parent
                clip: true
                reuseItems: true
                cacheBuffer: 0
                spacing: 10
                delegate: DelegateChooser {
                    role: "kind"
                    DelegateChoice {
                        roleValue: "Selection"
                        VListItem {
                            property var components: ["Button", "RoomMusicSelectionItemView"]
                            signal clicked()
                            width: ListView.view ? ListView.view.width : 0
                            height: 104
                            Rectangle { anchors.fill: parent; radius: Theme.radiusMedium; color: Theme.surface }
                            Rectangle {
                                objectName: "_selectedBackground"
                                visible: false
                                anchors.fill: parent; radius: Theme.radiusMedium
                                color: "#33ff3d77"
                                border { color: Theme.accent; width: 3 }
                            }
                            Rectangle {
                                id: thumb
                                anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
                                width: 136; height: 80; radius: Theme.radiusSmall
                                color: Theme.surfaceDim
                                clip: true
                                Text { anchors.centerIn: parent; text: "🎬"; font.pixelSize: 34 }
                                Image {
                                    objectName: "_thumbnail"
                                    property var components: ["RawPicture", "RemoteRawImage"]
                                    anchors.fill: parent
                                    fillMode: Image.PreserveAspectCrop
                                }
                            }
                            Text {
                                objectName: "_title"
                                anchors { left: thumb.right; leftMargin: 16; right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                                color: Theme.textOnDark
                                wrapMode: Text.Wrap; maximumLineCount: 2; elide: Text.ElideRight
                                font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
                            }
                            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                        }
                    }
                    DelegateChoice {
                        roleValue: "Loader"
                        VListItem {
                            property var components: ["LayoutElement", "RoomMusicScrollLoaderView"]
                            width: ListView.view ? ListView.view.width : 0
                            height: 160
                            Text {
                                objectName: "_spinner"
                                anchors.centerIn: parent
                                text: "◌"
                                color: Theme.textOnDark
                                font.pixelSize: 56
                            }
                        }
                    }
                    DelegateChoice {
                        roleValue: "NotFoundStub"
                        VListItem {
                            property var components: ["RoomMusicNotFoundStubView"]
                            width: ListView.view ? ListView.view.width : 0
                            height: 120
                            Column {
                                anchors.centerIn: parent
                                spacing: 6
                                Text { anchors.horizontalCenter: parent.horizontalCenter; text: "🙈"; font.pixelSize: 40 }
                                Text { anchors.horizontalCenter: parent.horizontalCenter; text: "Nothing found. Maybe one of these?"
                                       color: Theme.textOnDarkDim; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall } }
                            }
                        }
                    }
                }
            }
        }

        // The room's queue.
        Flickable {
            objectName: "_queuePage"
            visible: false
            x: 20; y: 160; width: parent.width - 40; height: parent.height - 180
            clip: true
            contentHeight: contentItem.childrenRect.height
            property Component _queueItemTemplate: Component {
                Rectangle {
                    property var components: ["RoomMusicQueueItemView"]
                    width: parent ? parent.width : 0; height: 104
                    radius: Theme.radiusMedium
                    color: Theme.surface
                    Rectangle {
                        id: avatarFrame
                        anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
                        width: 64; height: 64; radius: 32; color: "#f3a6c8"; clip: true
                        Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 30 }
                        Image { objectName: "_avatar"; property var components: ["RawPicture", "PlayerAvatar"]; anchors.fill: parent
                                fillMode: Image.PreserveAspectCrop }
                    }
                    Column {
                        anchors { left: avatarFrame.right; leftMargin: 14; right: qthumb.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
                        spacing: 4
                        Row {
                            objectName: "_name"
                            property var components: ["NameWithAdditionInfo"]
                            spacing: 4
                            Row {
                                objectName: "_nameWithIcons"
                                property var components: ["NameWithIcons"]
                                spacing: 3
                                Image { objectName: "_leftImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 16; height: 16; visible: false }
                                Text { objectName: "_nameText"; color: Theme.textOnDarkDim
                                       font { family: Theme.fontFamily; pixelSize: 16; bold: true } }
                                Image { objectName: "_rightImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 16; height: 16; visible: false }
                                Image { objectName: "_clanImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 16; height: 16; visible: false }
                            }
                        }
                        Text { objectName: "_title"; width: parent.width; color: Theme.textOnDark; elide: Text.ElideRight
                               font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
                    }
                    Rectangle {
                        id: qthumb
                        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                        width: 120; height: 72; radius: Theme.radiusSmall; color: Theme.surfaceDim; clip: true
                        Text { anchors.centerIn: parent; text: "🎬"; font.pixelSize: 30 }
                        Image { objectName: "_thumbnail"; property var components: ["RawPicture", "RemoteRawImage"]; anchors.fill: parent
                                fillMode: Image.PreserveAspectCrop }
                    }
                }
            }
            Column {
                id: queueColumn
                objectName: "_queueContainer"
                width: parent.width
                spacing: 10
            }
        }

        PillButton {
            id: addButton
            objectName: "_addVideoButton"
            text: "➕ Add to queue"
            enabled: false
            implicitWidth: 360
            anchors { bottom: parent.bottom; bottomMargin: 24; horizontalCenter: parent.horizontalCenter }
        }

        // The category chooser, over the list when open.
        Item {
            objectName: "_categoryWidget"
            property var components: ["RoomMusicCategoryWidget"]
            visible: false
            x: parent.width - width - 20; y: 90
            width: 210; height: 56
            z: 5
            Rectangle {
                objectName: "_button"
                property var components: ["Button"]
                signal clicked()
                anchors.fill: parent
                radius: 28
                color: Theme.surfaceRaised
                Text {
                    objectName: "_titleText"
                    anchors { left: parent.left; leftMargin: 20; right: arrow.left; verticalCenter: parent.verticalCenter }
                    elide: Text.ElideRight
                    color: Theme.textOnDark
                    font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
                }
                Text { id: arrow; anchors { right: parent.right; rightMargin: 18; verticalCenter: parent.verticalCenter }
                       text: "▾"; color: Theme.textOnDark; font.pixelSize: 20 }
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
            Rectangle {
                objectName: "_dropdown"
                property var components: ["RoomMusicCategoryDropdown"]
                visible: false
                anchors { top: parent.bottom; topMargin: 6; right: parent.right }
                width: 240; height: list.implicitHeight + 16
                radius: Theme.radiusMedium
                color: Theme.panel
                SoftShadow { anchors.fill: parent; radius: parent.radius; z: -1 }
                property Component _template: Component {
                    Rectangle {
                        property var components: ["Button", "RoomMusicCategoryView"]
                        signal clicked()
                        width: 224; height: 48; radius: 12
                        color: "transparent"
                        Text { objectName: "_title"; anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
                               color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
                        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                    }
                }
                Column {
                    id: list
                    objectName: "_container"
                    x: 8; y: 8
                }
            }
        }

        RoomMusicNotificationShower {
            objectName: "_notificationShower"
            x: (parent.width - width) / 2; y: parent.height - 190
            z: 9
        }

        // The bubble over the Queue tab while the queue is empty.
        Rectangle {
            objectName: "_textBubble"
            property var components: ["OpacityGroup", "PopupWithText"]
            visible: false
            width: 240; height: 64
            radius: Theme.radiusMedium
            color: Theme.panel
            z: 8
            SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
            Rectangle { objectName: "_arrow"; width: 18; height: 18; rotation: 45; color: Theme.panel; x: parent.width / 2 - 9; y: parent.height / 2 - 9; z: -0.5 }
            Text {
                objectName: "_description"
                anchors { fill: parent; margins: 10 }
                wrapMode: Text.WordWrap
                textFormat: Text.StyledText
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textOnLight
                font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
            }
        }
    }
}
