import QtQuick
import "../../Common"
import "../../Widgets/hdpi/Profile"

// The pets rating: the players in the server's order, the own row under the list.
Rectangle {
    property var components: ["PetsTopScreenView"]
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.backgroundTop }
        GradientStop { position: 1; color: Theme.backgroundBottom }
    }
    MouseArea { anchors.fill: parent }

    // A player's row: place, photo, name, score; the own row is highlighted.
    component TopRow: Item {
        id: row
        Rectangle { anchors.fill: parent; radius: Theme.radiusMedium; color: Theme.surface }
        Rectangle { objectName: "_select"; anchors.fill: parent; radius: Theme.radiusMedium; color: "#55ff3d77"; visible: false }
        Rectangle {
            objectName: "_button"
            property var components: ["Button"]
            signal clicked()
            anchors.fill: parent; color: "transparent"
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
        Text { objectName: "_place"; x: 10; width: 56; anchors.verticalCenter: parent.verticalCenter
               horizontalAlignment: Text.AlignHCenter; color: Theme.textOnDarkDim
               font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
        Item {
            x: 72; width: 52; height: 52
            anchors.verticalCenter: parent.verticalCenter
            Rectangle { anchors.fill: parent; radius: 26; color: "#ffd6e4" }
            Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 30 }
            Image { objectName: "_avatar"; property var components: ["RawPicture", "PlayerAvatar"]
                    anchors.fill: parent; fillMode: Image.PreserveAspectCrop }
        }
        Text { objectName: "_name"; x: 136; width: row.width - 136 - 110; anchors.verticalCenter: parent.verticalCenter
               elide: Text.ElideRight; textFormat: Text.PlainText; color: Theme.textOnDark
               font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
        Text { objectName: "_points"; anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
               color: Theme.textOnDark; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
    }

    Rectangle {
        id: topBar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 96
        color: "#33000000"
        RoundButton { id: back; objectName: "_backButton"; glyph: "‹"; anchors { left: parent.left; leftMargin: Theme.spacing; verticalCenter: parent.verticalCenter } }
        Text {
            anchors { left: back.right; leftMargin: 14; verticalCenter: parent.verticalCenter }
            text: "🏆 Pets top"
            color: Theme.textOnDark
            font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
        }
    }
    ListView {
        objectName: "_topList"
        property var components: ["PetsTopOsaListAdapter"]
        anchors { left: parent.left; right: parent.right; top: topBar.bottom; bottom: footer.top; margins: Theme.spacing }
        clip: true
        reuseItems: true
        cacheBuffer: 0
        spacing: 6
        delegate: VListItem {
            property var components: ["PetsTopPlayerSlot"]
            width: ListView.view ? ListView.view.width : 0
            height: 68
            TopRow { anchors.fill: parent }
        }
    }
    Item {
        id: footer
        objectName: "_footer"
        property var components: ["PetsTopPlayerSlot"]
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.spacing }
        height: 72
        TopRow { anchors.fill: parent }
    }
}
