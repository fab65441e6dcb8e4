import QtQuick
import "../../Common"

// The weddings top: the love houses of all time, the week and the month, the own house's place
// below (or what to do without one), and the way to a wedding.
Rectangle {
    id: screen
    property var components: ["WeddingsTopScreenView"]
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: "#ff9ab8" }
        GradientStop { position: 1; color: "#ffe3ec" }
    }
    MouseArea { anchors.fill: parent }
    // A couple's row; the list's rows and the footer's own carry the view.
    component Row2: Rectangle {
        width: screen.width - 2 * Theme.spacingLarge; height: 120; radius: Theme.radiusMedium; color: "#fff4f7"
        Text { objectName: "_placeIcon"; x: 12; anchors.verticalCenter: parent.verticalCenter; font.pixelSize: 36 }
        Text { objectName: "_placeText"; x: 60; width: 50; anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText
               color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: 26; bold: true } }
        Row {
            x: 116; spacing: 8; anchors.verticalCenter: parent.verticalCenter
            Column { spacing: 2
                Rectangle { width: 64; height: 64; radius: 32; color: "#ffd6e4"; clip: true
                            Image { objectName: "_firstAvatar"; property var components: ["RawPicture", "PlayerAvatar"]; anchors.fill: parent } }
                Text { objectName: "_firstName"; width: 90; elide: Text.ElideRight; textFormat: Text.PlainText; color: Theme.textOnLight; font.pixelSize: 18 } }
            Item {
                objectName: "_rowRing"
                property var components: ["WeddingRingView"]
                width: 64; height: 64
                Text { anchors.centerIn: parent; text: "💍"; opacity: 0.35; font.pixelSize: 34 }
                Image { objectName: "_staticImage"; property var components: ["RawPicture", "RemoteRawImage"]; anchors.fill: parent }
                Item { objectName: "_animationPlaceholder"; anchors.fill: parent }
            }
            Column { spacing: 2
                Rectangle { width: 64; height: 64; radius: 32; color: "#ffd6e4"; clip: true
                            Image { objectName: "_secondAvatar"; property var components: ["RawPicture", "PlayerAvatar"]; anchors.fill: parent } }
                Text { objectName: "_secondName"; width: 90; elide: Text.ElideRight; textFormat: Text.PlainText; color: Theme.textOnLight; font.pixelSize: 18 } }
        }
        Row { anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter } spacing: 4
              Text { text: "❤"; color: Theme.accent; font.pixelSize: 24 }
              Text { objectName: "_pointsText"; textFormat: Text.PlainText; color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: 24; bold: true } } }
        Rectangle { objectName: "_rowButton"; property var components: ["Button"]; signal clicked(); anchors.fill: parent; color: "transparent"
                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() } }
    }
    // A tab: lit while its top is shown.
    component Tab: Item {
        property alias text: caption.text
        property var components: ["Button", "TabPairColors"]
        signal clicked()
        width: 150; height: 56
        Rectangle { objectName: "_bg"; property var components: ["Image"]; anchors.fill: parent; radius: 28; color: "#55ffffff" }
        Text { id: caption; objectName: "_text"; anchors.centerIn: parent; color: "white"; font { family: Theme.fontFamily; pixelSize: 24; bold: true } }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
    Rectangle {
        id: back
        objectName: "_backButton"
        property var components: ["Button"]
        signal clicked()
        width: 56; height: 56; radius: 28
        anchors { left: parent.left; top: parent.top; margins: Theme.spacing }
        color: "#33000000"
        Text { anchors.centerIn: parent; text: "‹"; color: "white"; font { family: Theme.fontFamily; pixelSize: 30; bold: true } }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
    VText { text: "Weddings top"; wrapMode: Text.NoWrap; color: "white"
            anchors { verticalCenter: back.verticalCenter; horizontalCenter: parent.horizontalCenter }
            font { pixelSize: Theme.fontTitle; bold: true } }
    Item {
        id: tabs
        objectName: "_tabs"
        property var components: ["TabChanger"]
        width: tabRow.width; height: tabRow.height
        anchors { horizontalCenter: parent.horizontalCenter; top: back.bottom; topMargin: 16 }
        Row { id: tabRow; spacing: 12
        Tab { objectName: "_totalTab"; text: "All time" }
        Tab { objectName: "_weeklyTab"; text: "Week" }
        Tab { objectName: "_monthlyTab"; text: "Month" }
        }
    }
    ListView {
        objectName: "_list"
        property var components: ["WeddingsTopOsaListAdapter"]
        anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: footer.top; topMargin: 16; bottomMargin: 12
                  leftMargin: Theme.spacingLarge; rightMargin: Theme.spacingLarge }
        clip: true; reuseItems: true; cacheBuffer: 0
        spacing: 12
        delegate: VListItem {
            property var components: ["WeddingsTopView"]
            width: ListView.view ? ListView.view.width : 0
            height: 120
            Row2 { anchors.fill: parent }
        }
    }
    Item {
        id: footer
        objectName: "_footer"
        property var components: ["WeddingsTopFooter"]
        width: screen.width - 2 * Theme.spacingLarge; height: 200
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.spacingLarge }
        Row2 { objectName: "_footerRow"; property var components: ["WeddingsTopView"]; color: "#ffe6ee"; anchors.top: parent.top }
        Text { objectName: "_noLoveHouse"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 30 }
               text: "You have no love house yet"; color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: 24 } }
        Rectangle {
            objectName: "_createWeddingButton"
            property var components: ["Button"]
            signal clicked()
            width: 360; height: 64; radius: 32; color: Theme.accent
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            Text { anchors.centerIn: parent; text: "Make a proposal"; color: "white"; font { family: Theme.fontFamily; pixelSize: 24; bold: true } }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
    }
}
