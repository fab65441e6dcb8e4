import QtQuick
import Qt.labs.qmlmodels
import "../../Common"
import "../../Widgets/hdpi/Profile"

// The own contacts: rows of three cards, the search bar and the two placeholders.
ListScreenFrame {
    id: frame
    property var components: ["ContactsScreenView"]
    title: "Contacts"
    // One contact's card; a line holds three, each made with the line so their parts bind.
    component ContactCard: Card {
        property var components: ["ContactsElementWidget"]
        height: 196
        Rectangle {
            id: frameRect
            width: parent.width - 24; height: width; radius: Theme.radiusSmall + 6
            color: "#ffd6e4"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 12 }
            Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 44 }
            Image { objectName: "_avatar"; property var components: ["RawPicture", "PlayerAvatar"]
                    anchors { fill: parent; margins: 4 } fillMode: Image.PreserveAspectCrop }
            Rectangle { objectName: "_statusIcon"; width: 20; height: 20; radius: 10; color: Theme.positive
                        border { color: "white"; width: 3 }
                        anchors { right: parent.right; bottom: parent.bottom; margins: -4 } }
        }
        VText {
            objectName: "_userName"
            width: parent.width - 12
            horizontalAlignment: Text.AlignHCenter
            anchors { horizontalCenter: parent.horizontalCenter; top: frameRect.bottom; topMargin: 10 }
            color: Theme.textOnDark
            wrapMode: Text.NoWrap; elide: Text.ElideRight
            font { pixelSize: Theme.fontSmall; bold: true }
        }
        Rectangle { objectName: "_cardButton"; property var components: ["Button"]; signal clicked()
                    anchors.fill: parent; color: "transparent"
                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() } }
    }
    RoundButton {
        objectName: "_searchButton"
        glyph: "🔍"
        parent: frame
        anchors { right: parent.right; top: parent.top; margins: Theme.spacing }
    }
    Rectangle {
        id: searchBar
        objectName: "_searchBar"
        width: parent.width; height: 64
        radius: Theme.radiusMedium
        color: Theme.surfaceDim
        VInputField {
            objectName: "_searchInputField"
            anchors { left: parent.left; right: clear.left; verticalCenter: parent.verticalCenter; margins: 8 }
            placeholderText: "Search by name"
        }
        RoundButton { id: clear; objectName: "_clearSearchButton"; glyph: "✕"; width: 48; height: 48
                      anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter } }
    }
    ListView {
        objectName: "_verticalScroller"
        property var components: ["VerticalScrollerOsaAdapter"]
        property string elementTemplates: "ContactsLine"
        anchors { fill: parent; topMargin: searchBar.visible ? 76 : 0 }
        clip: true
        reuseItems: true
        cacheBuffer: 0
        spacing: 12
        delegate: DelegateChooser {
            role: "kind"
            DelegateChoice {
                roleValue: "ContactsLine"
                VListItem {
                    id: line
                    property var components: ["ContactsLineWidget"]
                    width: ListView.view ? ListView.view.width : 0
                    height: 200
                    Row {
                        spacing: 12
                        ContactCard { objectName: "_card0"; width: (line.width - 24) / 3 }
                        ContactCard { objectName: "_card1"; width: (line.width - 24) / 3 }
                        ContactCard { objectName: "_card2"; width: (line.width - 24) / 3 }
                    }
                }
            }
        }
    }
    Column {
        objectName: "_contactsStub"
        anchors.centerIn: parent
        spacing: 10
        Text { anchors.horizontalCenter: parent.horizontalCenter; text: "👥"; font.pixelSize: 64 }
        VText { anchors.horizontalCenter: parent.horizontalCenter; color: Theme.textOnDarkDim; text: "No contacts yet" }
    }
    Column {
        objectName: "_searchStub"
        anchors.centerIn: parent
        spacing: 10
        Text { anchors.horizontalCenter: parent.horizontalCenter; text: "🔍"; font.pixelSize: 64 }
        VText { anchors.horizontalCenter: parent.horizontalCenter; color: Theme.textOnDarkDim; text: "Nobody by that name" }
    }
}
