import QtQuick
import "../../Common"

// A couple's love house: the partners, the house and its public ring, the love points and days
// together, the level bar, and the equipped rings (chosen as the public ring in the own house).
Rectangle {
    id: screen
    property var components: ["LoveHouseScreenView"]
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: "#ff9ab8" }
        GradientStop { position: 1; color: "#ffe3ec" }
    }
    MouseArea { anchors.fill: parent }

    component RingView: Item {
        property var components: ["WeddingRingView"]
        width: 150; height: 150
        Text { anchors.centerIn: parent; text: "💍"; opacity: 0.35; font.pixelSize: parent.height * 0.5 }
        Image { objectName: "_staticImage"; property var components: ["RawPicture", "RemoteRawImage"]; anchors.fill: parent }
        Item { objectName: "_animationPlaceholder"; anchors.fill: parent }
    }
    component Partner: Column {
        property var components: ["LoveHousePartnerPanel"]
        spacing: 6
        Rectangle {
            width: 130; height: 130; radius: 65; color: "#ffd6e4"; clip: true
            Image { objectName: "_partnerAvatar"; property var components: ["RawPicture", "PlayerAvatar"]; anchors.fill: parent }
            Rectangle {
                objectName: "_partnerButton"
                property var components: ["Button"]
                signal clicked()
                anchors.fill: parent; color: "transparent"
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
        }
        Text { objectName: "_partnerName"; width: 130; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight; textFormat: Text.PlainText
               color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: 24; bold: true } }
    }

    component RingCell: VListItem {
            property var components: ["LoveHouseRingView"]
            width: 150; height: 190
            Rectangle { anchors.fill: parent; radius: Theme.radiusMedium; color: "#fff4f7" }
            RingView { objectName: "_ringView"; width: 110; height: 110
                       anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 12 } }
            Row {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
                spacing: 4
                Text { text: "❤"; color: Theme.accent; font.pixelSize: 20 }
                Text { objectName: "_lovePointsText"; textFormat: Text.PlainText; color: Theme.textOnLightDim; font.pixelSize: 20 }
            }
            Rectangle { objectName: "_selectedMark"; visible: false; anchors.fill: parent; radius: Theme.radiusMedium
                        color: "transparent"; border { color: Theme.accent; width: 4 } }
            Rectangle {
                objectName: "_ringButton"
                property var components: ["Button"]
                signal clicked()
                anchors.fill: parent; color: "transparent"
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
    }
    // A level on the bar: the house at that level, its number, and the marks of reached and current.
    component LevelView: Column {
        property var components: ["LoveHouseLevelView"]
        width: 76
        spacing: 2
        Item {
            property var components: ["OpacityGroup"]
            width: 76; height: 76
            Rectangle { anchors.fill: parent; radius: 38; color: "#fff4f7"; border { color: "#ffd6e4"; width: 3 } }
            Text { anchors.centerIn: parent; text: "🏠"; font.pixelSize: 36 }
            Image { objectName: "_levelImage"; property var components: ["RawPicture", "RemoteRawImage"]; anchors { fill: parent; margins: 6 } }
            Rectangle { objectName: "_currentMark"; visible: false; anchors.fill: parent; radius: 38; color: "transparent"
                        border { color: Theme.accent; width: 4 } }
            Text { objectName: "_reachedMark"; visible: false; text: "✓"; color: Theme.accent
                   anchors { right: parent.right; top: parent.top } font { pixelSize: 22; bold: true } }
            Text { objectName: "_unreachedMark"; visible: false; text: "🔒"; anchors { right: parent.right; top: parent.top } font.pixelSize: 18 }
        }
        Text { objectName: "_levelNumberText"; width: parent.width; horizontalAlignment: Text.AlignHCenter; textFormat: Text.PlainText
               font { family: Theme.fontFamily; pixelSize: 16; bold: true } }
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
    VText { text: "Love house"; wrapMode: Text.NoWrap; color: "white"
            anchors { verticalCenter: back.verticalCenter; horizontalCenter: parent.horizontalCenter }
            font { pixelSize: Theme.fontTitle; bold: true } }
    Rectangle {
        objectName: "_ringShopButton"
        property var components: ["Button"]
        signal clicked()
        width: 56; height: 56; radius: 28
        anchors { right: parent.right; top: parent.top; margins: Theme.spacing }
        color: "#33000000"
        Text { anchors.centerIn: parent; text: "💍"; font.pixelSize: 28 }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
    Rectangle {
        objectName: "_infoButton"
        property var components: ["Button"]
        signal clicked()
        width: 56; height: 56; radius: 28
        anchors { left: parent.left; top: parent.top; topMargin: Theme.spacing; leftMargin: Theme.spacing + 66 }
        color: "#33000000"
        Text { anchors.centerIn: parent; text: "?"; color: "white"; font { family: Theme.fontFamily; pixelSize: 30; bold: true } }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
    Rectangle {
        objectName: "_weddingsTopButton"
        property var components: ["Button"]
        signal clicked()
        width: 56; height: 56; radius: 28
        anchors { right: parent.right; top: parent.top; topMargin: Theme.spacing; rightMargin: Theme.spacing + 66 }
        color: "#33000000"
        Text { anchors.centerIn: parent; text: "🏆"; font.pixelSize: 28 }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }

    Item {
        id: partnersPanel
        objectName: "_partnersPanel"
        property var components: ["LoveHousePartnersInfoPanel"]
        anchors { left: parent.left; right: parent.right; top: back.bottom; topMargin: 20 }
        height: facts.y + facts.height
        Item {
            id: house
            width: 420; height: 300
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
            Text { anchors.centerIn: parent; text: "🏡"; font.pixelSize: 200; opacity: 0.6 }
            Image { objectName: "_houseImage"; property var components: ["RawPicture", "RemoteRawImage"]; anchors.fill: parent }
            RingView { objectName: "_publicRingView"; width: 120; height: 120; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } }
        }
        Row {
            id: partners
            spacing: 160
            anchors { horizontalCenter: parent.horizontalCenter; top: house.bottom; topMargin: -60 }
            Partner { objectName: "_firstPartner" }
            Partner { objectName: "_secondPartner" }
        }
        Row {
            id: facts
            spacing: 40
            anchors { horizontalCenter: parent.horizontalCenter; top: partners.bottom; topMargin: 16 }
            Row {
                spacing: 6
                Text { text: "❤"; color: Theme.accent; font.pixelSize: 28 }
                Text { objectName: "_lovePointsText"; textFormat: Text.PlainText; color: Theme.textOnLight
                       font { family: Theme.fontFamily; pixelSize: 28; bold: true } }
            }
            Text { objectName: "_daysText"; textFormat: Text.PlainText; color: Theme.textOnLight
                   font { family: Theme.fontFamily; pixelSize: 28 } }
        }
    }
    Column {
        id: progress
        objectName: "_progressPanel"
        property var components: ["LoveHouseProgressPanel"]
        property Component levelViewPrefab: Component { LevelView {} }
        spacing: 8
        anchors { horizontalCenter: parent.horizontalCenter; top: partnersPanel.bottom; topMargin: 24 }
        Text { objectName: "_levelText"; anchors.horizontalCenter: parent.horizontalCenter; textFormat: Text.PlainText
               color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: 24; bold: true } }
        Rectangle {
            width: 480; height: 24; radius: 12; color: "#ffffff"
            Item {
                anchors.fill: parent
                Rectangle { objectName: "_progressFill"; anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
                            width: 0; radius: 12; color: Theme.accent }
            }
        }
        // The levels stand along the bar, the first at its start and the last at its end.
        Item { objectName: "_progressBar"; width: 480; height: 100 }
    }
    Item {
        objectName: "_ringsPanel"
        property var components: ["LoveHouseRingsPanel"]
        anchors { left: parent.left; right: parent.right; top: progress.bottom; topMargin: 20; leftMargin: 30; rightMargin: 30 }
        height: 200
        ListView {
            objectName: "_ringsGrid"
            property var components: ["LoveHouseRingsOsaGridAdapter"]
            anchors.fill: parent
            orientation: ListView.Horizontal
            spacing: 16
            clip: true; reuseItems: true; cacheBuffer: 0
            delegate: RingCell {}
        }
    }
}
