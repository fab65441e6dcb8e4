import QtQuick
import "../../Common"

// The own truth-or-dare task over the table's seats: the header with the task and its countdown in
// the choice's colours, then the way to answer it (players, a look-alike player for a picture,
// pictures, prepared answers, or the chat's keyboard for an answer in words).
Item {
    id: panel
    property var components: ["ToDPanel"]
    // The table sizes it to its seats; alone it takes a table's size.
    width: 400; height: 460

    Rectangle { objectName: "_truthBackground"; anchors.fill: parent; radius: 24; color: "#e61f5c3a" }
    Rectangle { objectName: "_dareBackground"; visible: false; anchors.fill: parent; radius: 24; color: "#e67a1f33" }

    Rectangle {
        objectName: "_headerPanel"
        visible: false
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 10 }
        height: 96; radius: 18
        Rectangle { objectName: "_headerBackground"; property var components: ["Image"]; anchors.fill: parent; radius: 18; color: "#3db86b" }
        Image {
            objectName: "_headerAvatar"
            property var components: ["RawPicture", "PlayerAvatar"]
            visible: false
            x: 10; anchors.verticalCenter: parent.verticalCenter; width: 56; height: 56
        }
        Text {
            objectName: "_headerInfoText"
            anchors { left: parent.left; right: countdown.left; top: parent.top; margins: 12 }
            wrapMode: Text.WordWrap; maximumLineCount: 3; elide: Text.ElideRight
            textFormat: Text.PlainText
            color: "white"; font { family: Theme.fontFamily; pixelSize: 17; bold: true }
        }
        Rectangle {
            id: countdown
            anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
            width: 52; height: 52; radius: 26; color: "#40000000"
            Text { objectName: "_headerCountdown"; visible: false; anchors.centerIn: parent; color: "white"
                   font { family: Theme.fontFamily; pixelSize: 20; bold: true } }
        }
    }

    // A task in words: who it is about (or a message icon) and the chat's keyboard.
    Column {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 120 }
        spacing: 12
        Text { objectName: "_textMessageIcon"; visible: false; anchors.horizontalCenter: parent.horizontalCenter; text: "💬"; font.pixelSize: 48 }
        Column {
            objectName: "_playerIcon"
            visible: false
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 4
            Image { objectName: "_playerIconAvatar"; property var components: ["RawPicture", "PlayerAvatar"]
                    anchors.horizontalCenter: parent.horizontalCenter; width: 64; height: 64 }
            Text { objectName: "_playerIconName"; anchors.horizontalCenter: parent.horizontalCenter; textFormat: Text.PlainText
                   color: "white"; font { family: Theme.fontFamily; pixelSize: 15; bold: true } }
        }
        PillButton { objectName: "_keyboardButton"; visible: false; anchors.horizontalCenter: parent.horizontalCenter
                     width: 250; implicitHeight: 48; text: "⌨️ Answer in the chat"
                     // Where the tutorial's answer hint points while the keyboard is closed.
                     Item { objectName: "_todOpenInputButtonRect"; anchors.fill: parent } }
    }

    // A player to pick.
    Flow {
        objectName: "_selectPlayerPanel"
        visible: false
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 118; margins: 14 }
        spacing: 8
        Repeater {
            model: 11
            Rectangle {
                objectName: "_selectPlayerItem" + index
                property var components: ["Button"]
                signal clicked()
                visible: false
                width: 74; height: 92; radius: 14; color: "#33ffffff"
                Image { objectName: "_avatar"; property var components: ["RawPicture", "PlayerAvatar"]
                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 6 }
                        width: 54; height: 54 }
                Text { objectName: "_maleIcon"; x: 52; y: 2; text: "♂"; color: "#7fc4ff"; font.pixelSize: 16 }
                Text { objectName: "_femaleIcon"; visible: false; x: 52; y: 2; text: "♀"; color: "#ff8fc8"; font.pixelSize: 16 }
                Text { objectName: "_name"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
                       width: parent.width - 8; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight
                       textFormat: Text.PlainText; color: "white"; font { family: Theme.fontFamily; pixelSize: 12; bold: true } }
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
        }
    }

    // Who looks like the picture.
    Item {
        objectName: "_lookLikeImagePanel"
        visible: false
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: parent.bottom; topMargin: 114; margins: 12 }
        Image { objectName: "_lookLikeImage"; property var components: ["RawPicture", "RemoteRawImage"]
                anchors.horizontalCenter: parent.horizontalCenter; width: 150; height: 150; fillMode: Image.PreserveAspectCrop }
        Flickable {
            y: 160; width: parent.width; height: 84
            contentWidth: lookLikeRow.width; clip: true
            Row {
                id: lookLikeRow
                spacing: 8
                Repeater {
                    model: 11
                    Rectangle {
                        objectName: "_lookLikePlayer" + index
                        property var components: ["Button"]
                        signal clicked()
                        visible: false
                        width: 70; height: 80; radius: 14; color: "#33ffffff"
                        Rectangle { objectName: "_selectedMark"; visible: false; anchors.fill: parent; radius: 14; color: "transparent"
                                    border { color: Theme.gold; width: 3 } }
                        Image { objectName: "_avatar"; property var components: ["RawPicture", "PlayerAvatar"]
                                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 5 }
                        width: 50; height: 50 }
                        Text { objectName: "_name"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 4 }
                               width: parent.width - 6; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight
                               textFormat: Text.PlainText; color: "white"; font { family: Theme.fontFamily; pixelSize: 11; bold: true } }
                        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                    }
                }
            }
        }
        Rectangle {
            objectName: "_lookLikeConfirmGlow"
            visible: false
            anchors.fill: confirm; anchors.margins: -4; radius: 30; color: "#66ffd54a"
        }
        PillButton { id: confirm; objectName: "_lookLikeConfirmButton"; y: 252; anchors.horizontalCenter: parent.horizontalCenter
                     width: 180; implicitHeight: 48; text: "Confirm" }
    }

    // The task's pictures.
    Grid {
        objectName: "_selectImagePanel"
        visible: false
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 118 }
        columns: 2; spacing: 10
        Repeater {
            model: 4
            Rectangle {
                objectName: "_selectImageItem" + index
                property var components: ["Button"]
                signal clicked()
                visible: false
                width: 130; height: 130; radius: 16; color: "#33ffffff"
                Image { objectName: "_image"; property var components: ["RawPicture", "RemoteRawImage"]
                        anchors { fill: parent; margins: 4 }
                        fillMode: Image.PreserveAspectCrop }
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
        }
    }

    // The prepared answers, as many as the task has.
    Item {
        objectName: "_selectTextPanel"
        visible: false
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: parent.bottom; topMargin: 118; margins: 14 }
        Column { objectName: "_selectTextContent"; width: parent.width; spacing: 8 }
        property Component _selectTextItem: Component {
            Rectangle {
                property var components: ["Button"]
                signal clicked()
                width: parent ? parent.width : 300; height: 46; radius: 16; color: "#40ffffff"
                Text { objectName: "_text"; property var components: ["Text"]; anchors.centerIn: parent
                       width: parent.width - 20; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight
                       textFormat: Text.PlainText; color: "white"; font { family: Theme.fontFamily; pixelSize: 15; bold: true } }
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
        }
    }

    Text {
        objectName: "_spinner"
        visible: false
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 18 }
        text: "⏳ Checking your answer…"; color: "white"
        font { family: Theme.fontFamily; pixelSize: 15 }
    }
    Text {
        objectName: "_moderationError"
        visible: false
        width: parent.width - 24
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
        text: "This answer cannot be sent. Try other words."; color: Theme.gold
        font { family: Theme.fontFamily; pixelSize: 14 }
    }
}
