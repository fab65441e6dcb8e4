import QtQuick
import Qt.labs.qmlmodels
import "../../../Common"

// One page of the conversation list: the search bar, the rows and the two stubs.
Item {
    id: page
    property var components: ["DialogsPageView"]
    Rectangle {
        objectName: "_searchBar"
        visible: false
        width: parent.width; height: 64
        color: "transparent"
        VInputField {
            objectName: "_searchInputField"
            anchors { fill: parent; margins: 6 }
            placeholderText: "Search by name"
        }
    }
    ListView {
        objectName: "_verticalScroller"
        property var components: ["VerticalScrollerOsaAdapter"]
        property string elementTemplates: "DialogWardView"
        anchors { fill: parent; topMargin: 70 }
        clip: true
        reuseItems: true
        cacheBuffer: 0
        spacing: 10
        delegate: DelegateChooser {
            role: "kind"
            DelegateChoice {
                roleValue: "DialogWardView"
                VListItem {
                    property var components: ["DialogWardElementWidget"]
                    width: ListView.view ? ListView.view.width : 0
                    height: 112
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
                        width: 84; height: 84; radius: Theme.radiusSmall + 6
                        color: "#ffd6e4"
                        anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter }
                        Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 44 }
                        Image {
                            objectName: "_avatar"
                            property var components: ["RawImage", "PlayerAvatar"]
                            anchors { fill: parent; margins: 4 }
                            fillMode: Image.PreserveAspectCrop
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
                        anchors { left: avatarFrame.right; leftMargin: 16; right: side.left; rightMargin: 10
                                  verticalCenter: parent.verticalCenter }
                        spacing: 6
                        Row {
                            width: parent.width
                            spacing: 8
                            VText {
                                objectName: "_userName"
                                width: Math.min(implicitWidth, parent.width - (badge.visible ? badge.width + 8 : 0))
                                color: Theme.textOnDark
                                wrapMode: Text.NoWrap; elide: Text.ElideRight
                                font { pixelSize: Theme.fontBody; bold: true }
                            }
                            Rectangle {
                                id: badge
                                objectName: "_customizationView"
                                property var components: ["DialogCustomizationView"]
                                visible: false
                                height: 26; width: badgeText.implicitWidth + 18; radius: 13
                                color: Theme.gold
                                Text { id: badgeText; objectName: "_badgeText"; anchors.centerIn: parent
                                       color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: 14; bold: true } }
                            }
                        }
                        Row {
                            width: parent.width
                            spacing: 4
                            VText {
                                objectName: "_lastMessagePrefix"
                                color: Theme.gold
                                wrapMode: Text.NoWrap
                                font.pixelSize: Theme.fontSmall
                            }
                            VText {
                                objectName: "_lastMessage"
                                width: parent.width - x
                                color: Theme.textOnDarkDim
                                wrapMode: Text.NoWrap; elide: Text.ElideRight
                                font.pixelSize: Theme.fontSmall
                            }
                        }
                    }
                    Column {
                        id: side
                        width: 96
                        spacing: 10
                        anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
                        VText {
                            objectName: "_lastMessageDate"
                            width: parent.width
                            horizontalAlignment: Text.AlignRight
                            color: Theme.textOnDarkDim
                            wrapMode: Text.NoWrap
                            font.pixelSize: 16
                        }
                        Item {
                            width: parent.width; height: 28
                            Badge {
                                objectName: "_unreadMessagesCounter"
                                anchors.right: parent.right
                                Text { objectName: "_unreadMessagesCounterText"; anchors.centerIn: parent; color: "white"
                                       font { family: Theme.fontFamily; pixelSize: 15; bold: true } }
                            }
                        }
                    }
                }
            }
            DelegateChoice { VListItem { width: 0; height: 0; visible: false } }
        }
    }
    Column {
        objectName: "_dialogStub"
        visible: false
        anchors.centerIn: parent
        spacing: Theme.spacing
        Text { anchors.horizontalCenter: parent.horizontalCenter; text: "💌"; font.pixelSize: 72 }
        VText { anchors.horizontalCenter: parent.horizontalCenter; text: "No conversations yet"; color: Theme.textOnDark
                font { pixelSize: Theme.fontBody; bold: true } }
        VText { anchors.horizontalCenter: parent.horizontalCenter; text: "Say hi to someone in a room!"; color: Theme.textOnDarkDim }
    }
    Column {
        objectName: "_searchStub"
        visible: false
        anchors.centerIn: parent
        spacing: Theme.spacing
        Text { anchors.horizontalCenter: parent.horizontalCenter; text: "🔍"; font.pixelSize: 72 }
        VText { anchors.horizontalCenter: parent.horizontalCenter; text: "Nobody found"; color: Theme.textOnDark
                font { pixelSize: Theme.fontBody; bold: true } }
    }
    Badge {
        objectName: "_pageUnreadCounter"
        visible: false
        anchors { right: parent.right; top: parent.top; margins: 4 }
        Text { objectName: "_pageUnreadCounterText"; anchors.centerIn: parent; color: "white"
               font { family: Theme.fontFamily; pixelSize: 15; bold: true } }
    }
}
