import QtQuick
import "../../Common"

// The wedding screen: the welcome, the choice of partner and ring, the proposal sent with its
// countdown and the proposal received; one of them stands for the wedding state.
Rectangle {
    id: screen
    property var components: ["WeddingScreenView"]
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: "#ff9ab8" }
        GradientStop { position: 1; color: "#ffe3ec" }
    }
    MouseArea { anchors.fill: parent }
    // The grids' cells are list rows (bound by their index).
    component PartnerCell: VListItem {
            property var components: ["WeddingPartnerGridElement"]
            width: 150; height: 190
            Avatar { avatarName: "_cellAvatar"; width: 120; height: 120; radius: 60; anchors.horizontalCenter: parent.horizontalCenter }
            Text { objectName: "_cellName"; width: parent.width; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight
                   textFormat: Text.PlainText; color: Theme.textOnLight; anchors { top: parent.top; topMargin: 128 }
                   font { family: Theme.fontFamily; pixelSize: 22; bold: true } }
            TapArea { objectName: "_cellButton"; anchors.fill: parent }
    }
    component RingCell: VListItem {
            property var components: ["WeddingRingGridElement"]
            width: 200; height: 250
            Rectangle { anchors.fill: parent; radius: Theme.radiusMedium; color: "#fff4f7" }
            Item {
                objectName: "_ringWithData"
                property var components: ["WeddingRingWithDataView"]
                anchors.fill: parent
                RingView { objectName: "_ringView"; width: 110; height: 110
                           anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 } }
                Text { objectName: "_ringTitle"; width: parent.width - 16; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight
                       textFormat: Text.PlainText; color: Theme.textOnLight; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 124 }
                       font { family: Theme.fontFamily; pixelSize: 20; bold: true } }
                Text { objectName: "_lovePoints"; textFormat: Text.PlainText; color: Theme.textOnLightDim
                       anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 152 } font.pixelSize: 18 }
            }
            TapArea { objectName: "_ringButton"; anchors { left: parent.left; right: parent.right; top: parent.top } height: 150 }
            Text { objectName: "_ownedText"; visible: false; text: "Owned"; anchors.centerIn: parent }
            Text { objectName: "_ownedMark"; visible: false; text: "✓"; anchors { right: parent.right; top: parent.top; margins: 8 } }
            Rectangle {
                objectName: "_actionButton"
                property var components: ["Button"]
                signal clicked()
                width: parent.width - 24; height: 50; radius: 25; color: Theme.accent
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
                Text { objectName: "_actionText"; anchors.centerIn: parent; textFormat: Text.PlainText; color: "white"
                       font { family: Theme.fontFamily; pixelSize: 20; bold: true } }
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
    }

    component RingView: Item {
        property var components: ["WeddingRingView"]
        width: 150; height: 150
        Text { anchors.centerIn: parent; text: "💍"; opacity: 0.35; font.pixelSize: parent.height * 0.5 }
        Image { objectName: "_staticImage"; property var components: ["RawPicture", "RemoteRawImage"]; anchors.fill: parent }
        Item { objectName: "_animationPlaceholder"; anchors.fill: parent }
    }
    component Avatar: Rectangle {
        property alias avatarName: picture.objectName
        width: 150; height: 150; radius: 75; color: "#ffd6e4"; clip: true
        Image { id: picture; property var components: ["RawPicture", "PlayerAvatar"]; anchors.fill: parent }
    }
    component TapArea: Rectangle {
        property var components: ["Button"]
        signal clicked()
        color: "transparent"
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
    component WideButton: Rectangle {
        property alias label: caption.objectName
        property alias text: caption.text
        property var components: ["Button"]
        signal clicked()
        width: 420; height: 84; radius: 42; color: Theme.accent
        Text { id: caption; anchors.centerIn: parent; textFormat: Text.PlainText; color: "white"
               font { family: Theme.fontFamily; pixelSize: 28; bold: true } }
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
    VText { text: "Wedding"; wrapMode: Text.NoWrap; color: "white"
            anchors { verticalCenter: back.verticalCenter; horizontalCenter: parent.horizontalCenter }
            font { pixelSize: Theme.fontTitle; bold: true } }
    Rectangle {
        id: shop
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
        id: info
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
    // Where the welcome hint points: the rules' button.
    Item {
        objectName: "_hintAnchor"
        anchors.fill: info
    }
    // The welcome hint, once an installation; it goes at the next touch anywhere.
    Rectangle {
        objectName: "_hintPopup"
        property var components: ["OpacityGroup", "PopupWithText"]
        visible: false
        z: 3
        width: 260; height: 64
        radius: Theme.radiusMedium
        color: Theme.panel
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
        Rectangle { objectName: "_arrow"; width: 16; height: 16; rotation: 45; color: parent.color
                    x: parent.width / 2 - 8; y: parent.height / 2 - 8; z: -0.5 }
        Text {
            objectName: "_description"
            anchors { fill: parent; margins: 10 }
            wrapMode: Text.WordWrap
            textFormat: Text.StyledText
            verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignHCenter
            color: Theme.textOnLight
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
        }
    }

    Item {
        id: stage
        anchors { left: parent.left; right: parent.right; top: back.bottom; bottom: parent.bottom; topMargin: 20 }

        // The choice of partner and ring.
        Item {
            objectName: "_controlPanel"
            property var components: ["WeddingControlPanel"]
            anchors.fill: parent
            Row {
                id: couple
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
                spacing: 30
                Column {
                    spacing: 8
                    Avatar { avatarName: "_ownAvatar" }
                    Text { objectName: "_ownName"; width: 150; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight; textFormat: Text.PlainText
                           color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: 24; bold: true } }
                }
                Item {
                    width: 150; height: 150
                    Text { objectName: "_ringStub"; anchors.centerIn: parent; text: "💍"; opacity: 0.4; font.pixelSize: 70 }
                    RingView { objectName: "_chosenRingView"; anchors.fill: parent; visible: false }
                }
                Column {
                    spacing: 8
                    Item {
                        width: 150; height: 150
                        Rectangle { objectName: "_partnerStub"; anchors.fill: parent; radius: 75; color: "#ffd6e4"
                                    Text { anchors.centerIn: parent; text: "?"; color: "white"; font { pixelSize: 70; bold: true } } }
                        Avatar { avatarName: "_partnerAvatar"; anchors.fill: parent; color: "transparent" }
                    }
                    Text { objectName: "_partnerName"; width: 150; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight; textFormat: Text.PlainText
                           color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: 24; bold: true } }
                }
            }
            Item {
                objectName: "_partnerSelectionPanel"
                property var components: ["WeddingPartnerSelectionPanel"]
                width: parent.width - 60; height: 420
                anchors { horizontalCenter: parent.horizontalCenter; top: couple.bottom; topMargin: 40 }
                GridView {
                    objectName: "_partnersGrid"
                    property var components: ["WeddingPartnersOsaGridAdapter"]
                    anchors.fill: parent
                    cellWidth: 170; cellHeight: 210
                    clip: true; reuseItems: true; cacheBuffer: 0
                    delegate: PartnerCell {}
                }
            }
            Item {
                objectName: "_ringSelectionPanel"
                property var components: ["WeddingRingSelectionPanel"]
                height: 250
                anchors { left: parent.left; right: parent.right; top: couple.bottom; topMargin: 30; leftMargin: 30; rightMargin: 30 }
                // One row of rings, scrolled sideways.
                ListView {
                    objectName: "_ringsGrid"
                    property var components: ["WeddingRingsOsaGridAdapter"]
                    anchors.fill: parent
                    orientation: ListView.Horizontal
                    spacing: 16
                    clip: true; reuseItems: true; cacheBuffer: 0
                    delegate: RingCell {}
                }
            }
            Rectangle {
                objectName: "_stubPanel"
                property var components: ["WeddingStubPanel"]
                visible: false
                width: parent.width - 60; height: 360; radius: Theme.radiusMedium; color: "#fff4f7"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
                Text { objectName: "_stubIcon"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 20 } font.pixelSize: 60 }
                Text { objectName: "_stubTitle"; width: parent.width - 40; horizontalAlignment: Text.AlignHCenter; textFormat: Text.PlainText
                       anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 96 }
                       color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: 32; bold: true } }
                Text { objectName: "_stubDescription"; width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap
                       textFormat: Text.PlainText; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 150 }
                       color: Theme.textOnLightDim; font { family: Theme.fontFamily; pixelSize: 24 } }
                WideButton { objectName: "_stubButton"; label: "_stubButtonText"
                             anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 } }
            }
        }

        // The welcome: the best ring, or the partner who cannot be proposed to yet.
        Rectangle {
            objectName: "_welcomePanel"
            property var components: ["WeddingWelcomePanel"]
            anchors.fill: parent
            color: "#ffe3ec"
            MouseArea { anchors.fill: parent }
            RingView { objectName: "_welcomeRing"; width: 300; height: 300
                       anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 60 } }
            Rectangle {
                objectName: "_candidateFrame"
                visible: false
                width: 260; height: 260; radius: 130; color: "#ffd6e4"; clip: true
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 80 }
                Image { objectName: "_candidateAvatar"; property var components: ["RawPicture", "PlayerAvatar"]; anchors.fill: parent }
            }
            Text { objectName: "_welcomeText"; width: parent.width - 100; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap
                   textFormat: Text.PlainText; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 420 }
                   color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: 30 } }
            WideButton { objectName: "_welcomeButton"; label: "_welcomeButtonText"
                         anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 80 } }
        }

        // The proposal sent: the couple, the ring and the time the partner has left.
        Rectangle {
            objectName: "_sendPanel"
            property var components: ["WeddingSendProposePanel"]
            visible: false
            anchors.fill: parent
            color: "#ffe3ec"
            Row {
                id: sentCouple
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 40 }
                spacing: 30
                Column {
                    spacing: 8
                    Avatar { avatarName: "_sentOwnAvatar"; width: 120; height: 120; radius: 60 }
                    Text { objectName: "_sentOwnName"; width: 180; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight; textFormat: Text.PlainText
                           color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: 28; bold: true } }
                }
                Text { text: "❤"; color: Theme.accent; font.pixelSize: 36; anchors.verticalCenter: parent.verticalCenter }
                Column {
                    spacing: 8
                    Avatar { avatarName: "_sentPartnerAvatar"; width: 120; height: 120; radius: 60 }
                    Text { objectName: "_sentPartnerName"; width: 180; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight; textFormat: Text.PlainText
                           color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: 28; bold: true } }
                }
            }
            RingView { objectName: "_sentRing"; width: 260; height: 260
                       anchors { horizontalCenter: parent.horizontalCenter; top: sentCouple.bottom; topMargin: 40 } }
            Text { text: "Waiting for the answer"; anchors { horizontalCenter: parent.horizontalCenter; bottom: timer.top; bottomMargin: 12 }
                   color: Theme.textOnLightDim; font { family: Theme.fontFamily; pixelSize: 26 } }
            Text { id: timer; objectName: "_timerText"; textFormat: Text.PlainText
                   anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 120 }
                   color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: 44; bold: true } }
        }

        // The proposal received: who proposes, with which ring, and the answer.
        Rectangle {
            objectName: "_receivePanel"
            property var components: ["WeddingReceiveProposePanel"]
            visible: false
            anchors.fill: parent
            color: "#ffe3ec"
            Avatar { id: proposer; avatarName: "_receivedPartnerAvatar"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 30 } }
            Text { id: proposerName; objectName: "_receivedPartnerName"; textFormat: Text.PlainText
                   anchors { horizontalCenter: parent.horizontalCenter; top: proposer.bottom; topMargin: 10 }
                   color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: 30; bold: true } }
            RingView { objectName: "_receivedRing"; width: 240; height: 240
                       anchors { horizontalCenter: parent.horizontalCenter; top: proposerName.bottom; topMargin: 20 } }
            Text { objectName: "_commentText"; width: parent.width - 100; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap
                   textFormat: Text.PlainText; anchors { horizontalCenter: parent.horizontalCenter; bottom: answers.top; bottomMargin: 30 }
                   color: Theme.textOnLightDim; font { family: Theme.fontFamily; pixelSize: 26 } }
            Row {
                id: answers
                spacing: 24
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 80 }
                WideButton { objectName: "_refuseButton"; width: 260; color: "#b9a3ab"; text: "Refuse" }
                WideButton { objectName: "_acceptButton"; width: 260; text: "Accept" }
            }
        }
    }
}
