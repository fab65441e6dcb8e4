import QtQuick

// The face of a pet's card: picture, name, stars, level, yield, marks and a life timer.
Card {
    id: card
    radius: Theme.radiusMedium
    color: Theme.surface
    Item {
        objectName: "_rarityColorComponent"
        property var components: ["RarityColorComponent"]
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 8
        VImage { objectName: "_rarityStripe"; property var components: ["Image"]; anchors.fill: parent }
    }
    Text {
        objectName: "_petPicture"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 14 }
        font.pixelSize: 72
    }
    Text {
        objectName: "_petName"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 112 }
        width: parent.width - 16
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
        color: Theme.textOnDark
        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
    }
    Row {
        objectName: "_starsPanel"
        property var components: ["StarsPanelView"]
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140 }
        spacing: 2
        Text { objectName: "_star1"; text: "★"; color: Theme.gold; font.pixelSize: 18; visible: false }
        Text { objectName: "_star2"; text: "★"; color: Theme.gold; font.pixelSize: 18; visible: false }
        Text { objectName: "_star3"; text: "★"; color: Theme.gold; font.pixelSize: 18; visible: false }
        Text { objectName: "_star4"; text: "★"; color: Theme.gold; font.pixelSize: 18; visible: false }
        Text { objectName: "_star5"; text: "★"; color: Theme.gold; font.pixelSize: 18; visible: false }
    }
    Item {
        objectName: "_petLevelItem"
        property var components: ["PetLevelItem"]
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 166 }
        width: 80; height: 26
        Row {
            anchors.centerIn: parent
            spacing: 4
            Text { objectName: "_lockIcon"; text: "🔒"; font.pixelSize: 18; visible: false }
            Text {
                objectName: "_level"
                color: Theme.textOnDarkDim
                font { family: Theme.fontFamily; pixelSize: 16; bold: true }
            }
        }
    }
    // One tick's yield and the pet box it may bring.
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 194 }
        spacing: 8
        Row {
            objectName: "_petResourceView"
            property var components: ["PetResourceView"]
            spacing: 6
            Text { objectName: "_productView1"; visible: false; textFormat: Text.StyledText; color: Theme.textOnDarkDim; font { family: Theme.fontFamily; pixelSize: 14; bold: true } }
            Text { objectName: "_productView2"; visible: false; textFormat: Text.StyledText; color: Theme.textOnDarkDim; font { family: Theme.fontFamily; pixelSize: 14; bold: true } }
        }
        Text { objectName: "_petBoxView"; property var components: ["PetBoxView"]; text: "🎁"; font.pixelSize: 14; visible: false }
    }
    Rectangle {
        objectName: "_timer"
        property var components: ["Timer"]
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 92 }
        width: cardTimerText.implicitWidth + 14; height: 22; radius: 11
        color: "#ff8c28"
        visible: false
        Text { id: cardTimerText; objectName: "_text"; anchors.centerIn: parent; textFormat: Text.PlainText; color: "white"
               font { family: Theme.fontFamily; pixelSize: 13; bold: true } }
    }
    Text {
        objectName: "_newPetIcon"; anchors { right: parent.right; top: parent.top; margins: 10 }
        text: "✦"; color: Theme.accent; font.pixelSize: 22; visible: false
    }
    Text {
        objectName: "_inSlotIcon"; anchors { left: parent.left; top: parent.top; margins: 10 }
        text: "🏠"; font.pixelSize: 22; visible: false
    }
    Item {
        id: cardButton
        objectName: "_cardButton"
        property var components: ["Button"]
        signal clicked()
        anchors.fill: parent
        MouseArea { anchors.fill: parent; onClicked: cardButton.clicked() }
    }
}
