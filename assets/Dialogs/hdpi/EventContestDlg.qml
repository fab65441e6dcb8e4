import QtQuick
import "../../Common"

// The box event: its name, countdown and description, the currency the player holds, the boxes it
// opens with their prices, the collector of the pieces the boxes' prizes bring, the event's daily
// tasks and offer, and on the second tab the top of challengers.
AnimatedDialog {
    id: dialog
    property var components: ["Animator", "EventContestDialogView"]
    panelWidth: 520
    panelHeight: 820
    Component.onCompleted: panel.z = 1
    component BoxCard: Rectangle {
        property string icon: "🎁"
        property var components: ["EventBoxItemView"]
        width: 210; height: 200; radius: Theme.radiusMedium
        color: "#f6f0fb"
        Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 16 }
               text: parent.icon; font.pixelSize: 64 }
        // The event's chest picture over the drawn stand-in.
        VImage {
            objectName: "_boxImage"
            property var components: ["RawPicture", "RemoteRawImage"]
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 16 }
            width: 88; height: 88
        }
        Rectangle {
            objectName: "_infoButton"
            property var components: ["Button"]
            signal clicked()
            width: 40; height: 40; radius: 20
            color: "#e6dcf2"
            anchors { right: parent.right; top: parent.top; margins: 8 }
            VText { anchors.centerIn: parent; text: "i"; color: Theme.textOnLight; wrapMode: Text.NoWrap
                    font { pixelSize: 20; bold: true } }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
        PillButton {
            objectName: "_priceButton"
            width: 180; height: 56
            baseColor: Theme.positive; edgeColor: Theme.positiveDark
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
            Row {
                anchors.centerIn: parent; anchors.verticalCenterOffset: -2
                spacing: 6
                VText { objectName: "_priceText"; color: "white"; anchors.verticalCenter: parent.verticalCenter
                        font.bold: true; font.pixelSize: 16; wrapMode: Text.NoWrap }
                // The event currency's picture over its sign.
                Item {
                    width: 24; height: 24
                    anchors.verticalCenter: parent.verticalCenter
                    Text { anchors.centerIn: parent; text: "🍬"; font.pixelSize: 18 }
                    VImage {
                        objectName: "_currencyImage"
                        property var components: ["RawPicture", "RemoteRawImage"]
                        anchors.fill: parent
                    }
                }
            }
        }
    }
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "🎁"; font.pixelSize: 60 }
    }
    VText {
        objectName: "_title"
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        text: "Event boxes"
        textFormat: Text.PlainText
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 70 }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    VText {
        objectName: "_description"
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        color: Theme.textOnLightDim
        font.pixelSize: Theme.fontSmall
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 114 }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 166 }
        spacing: 24
        Item {
            objectName: "_timer"
            property var components: ["Timer"]
            width: timerRow.width; height: 32
            Row {
                id: timerRow
                spacing: 6
                Text { text: "⏰"; font.pixelSize: 20 }
                Text { objectName: "_text"; color: Theme.accent; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
            }
        }
        Row {
            spacing: 6
            height: 32
            Item {
                width: 30; height: 30
                Text { anchors.centerIn: parent; text: "🍬"; font.pixelSize: 22 }
                VImage { objectName: "_currencyImage"; property var components: ["RawPicture", "RemoteRawImage"]; anchors.fill: parent }
            }
            VText { objectName: "_currentCurrency"; wrapMode: Text.NoWrap; color: Theme.textOnLight
                    font { pixelSize: Theme.fontBody; bold: true } }
            // The double-points period runs.
            Rectangle {
                objectName: "_x2Icon"
                visible: false
                width: 44; height: 30; radius: 15
                color: Theme.gold
                VText { anchors.centerIn: parent; text: "x2"; color: "white"; wrapMode: Text.NoWrap; font { pixelSize: 16; bold: true } }
            }
        }
    }
    Item {
        objectName: "_tabs"
        property var components: ["TabChanger"]
        visible: false
        width: tabRow.width; height: tabRow.height
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 214 }
        Row { id: tabRow; spacing: 12
            Tab { objectName: "_commonTab"; text: "Boxes" }
            Tab { objectName: "_topTab"; text: "Top" }
        }
    }
    Row {
        objectName: "_eventBoxItemViews"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 284 }
        spacing: 20
        BoxCard { objectName: "_box1"; icon: "🎁" }
        BoxCard { objectName: "_box2"; icon: "💝" }
    }
    Column {
        objectName: "_pieceCollectorItemViews"
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 516; leftMargin: 88; rightMargin: 40 }
        spacing: 40
        PieceCollector { objectName: "_pieceCollector" }
        PieceCollector { objectName: "_pieceCollector2" }
    }
    // The event's daily tasks, or a picture while the event has none; the event's offer.
    Item {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 640 }
        width: 440; height: 80
        PillButton {
            objectName: "_dailyBtn"
            visible: false
            width: 210; height: 60
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            baseColor: Theme.accent; edgeColor: Theme.accentDark
            text: "Daily tasks"
        }
        Text {
            objectName: "_vorlGiftImg"
            width: 210
            horizontalAlignment: Text.AlignHCenter
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            text: "🎀"; font.pixelSize: 52
        }
        PillButton {
            objectName: "_offerButton"
            width: 210; height: 60
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            baseColor: Theme.gold; edgeColor: "#c98a1d"
            text: "Event pack"
        }
    }
    component PieceCollector: Item {
        property var components: ["PieceCollectorItemView"]
        width: parent ? parent.width : 0
        height: 24
        Rectangle { objectName: "_backgroundRect"; anchors.fill: parent; radius: 12; color: "#e6dcf2" }
        Rectangle { objectName: "_progressRect"; width: 0; height: parent.height; radius: 12; color: Theme.gold }
        VText { objectName: "_progressText"; anchors.centerIn: parent; font.pixelSize: 14; font.bold: true; wrapMode: Text.NoWrap }
        // The effect a full collector gives, faded once taken; a press previews it.
        Item {
            objectName: "_effectRemoteRawImage"
            property var components: ["OpacityGroup"]
            width: 56; height: 56
            anchors { right: parent.left; rightMargin: -8; verticalCenter: parent.verticalCenter }
            Item {
                objectName: "_effectRewardPreview"
                property var components: ["LeagueRewardEffect"]
                visible: false
                anchors.fill: parent
                Rectangle { anchors.fill: parent; radius: 28; color: "#f6f0fb"; border { color: Theme.gold; width: 2 } }
                Text { anchors.centerIn: parent; text: "✨"; font.pixelSize: 26 }
                Image { objectName: "_rarityBorder"; property var components: ["Image"]; anchors.fill: parent; visible: false }
                Image { objectName: "_icon"; property var components: ["RawPicture", "RemoteRawImage"]
                        anchors { fill: parent; margins: 6 } fillMode: Image.PreserveAspectFit }
            }
            Item {
                objectName: "_previewButton"
                property var components: ["Button"]
                signal clicked()
                visible: false
                anchors.fill: parent
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
        }
    }
    component Tab: Item {
        property alias text: caption.text
        property var components: ["Button", "TabPairColors"]
        signal clicked()
        width: 200; height: 48
        Rectangle { objectName: "_bg"; property var components: ["Image"]; anchors.fill: parent; radius: 24; color: "#f6f0fb" }
        Text { id: caption; objectName: "_text"; anchors.centerIn: parent; color: "#5b2a86"
               font { family: Theme.fontFamily; pixelSize: 18; bold: true } }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
    // A listed player: photo, name as typed, points with the currency, the place once past the
    // threshold; a tap opens the profile.
    component TopUser: Item {
        property var components: ["EventContestTopUserView"]
        height: 56
        Rectangle {
            objectName: "_userBtn"
            property var components: ["Button"]
            signal clicked()
            anchors.fill: parent; color: "transparent"
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
        Text { objectName: "_place"; width: 40; anchors.verticalCenter: parent.verticalCenter; horizontalAlignment: Text.AlignHCenter
               color: Theme.textOnLightDim; font { family: Theme.fontFamily; pixelSize: 16; bold: true } }
        Item {
            x: 44; width: 44; height: 44
            anchors.verticalCenter: parent.verticalCenter
            Rectangle { anchors.fill: parent; radius: 22; color: "#ffd6e4" }
            Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 24 }
            Image { objectName: "_avatar"; property var components: ["RawPicture", "PlayerAvatar"]
                    anchors.fill: parent; fillMode: Image.PreserveAspectCrop }
        }
        Text { objectName: "_name"; x: 96; width: parent.width - 96 - 110; anchors.verticalCenter: parent.verticalCenter
               elide: Text.ElideRight; textFormat: Text.PlainText; color: Theme.textOnLight
               font { family: Theme.fontFamily; pixelSize: 16; bold: true } }
        Text { objectName: "_points"; anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
               textFormat: Text.StyledText; color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: 16; bold: true } }
    }
    Item {
        objectName: "_topsPanel"
        property var components: ["EventContestTopChallengersPanel"]
        visible: false
        z: 1
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 276; bottom: parent.bottom; bottomMargin: 110
                  leftMargin: 24; rightMargin: 24 }
        Rectangle { anchors { fill: parent; margins: -8 } radius: Theme.radiusMedium; color: Theme.panel }
        VText { objectName: "_dailyText"; visible: false; width: parent.width; horizontalAlignment: Text.AlignHCenter
                text: "You are in the competition!"; color: Theme.positiveDark; font.bold: true }
        ListView {
            objectName: "_topList"
            property var components: ["ChallengersTopListAdapter"]
            anchors { fill: parent; topMargin: 34 }
            clip: true
            reuseItems: true
            cacheBuffer: 0
            spacing: 6
            delegate: VListItem {
                id: challenger
                property var components: ["EventContestTopChallengerRow"]
                width: ListView.view ? ListView.view.width : 0
                height: prizeRow.visible ? 70 : (thresholdRow.visible ? 48 : 56)
                Rectangle {
                    id: prizeRow
                    objectName: "_prizeRow"
                    property var components: ["EventContestTopPrizePlace"]
                    visible: false
                    width: parent.width; height: 70; radius: Theme.radiusMedium
                    color: "#f6f0fb"
                    VImage { objectName: "_frame"; property var components: ["Image"]; width: 6; height: parent.height - 16
                             anchors { left: parent.left; leftMargin: 4; verticalCenter: parent.verticalCenter } }
                    Rectangle { objectName: "_meUserBg"; visible: false; anchors.fill: parent; radius: parent.radius; color: "#ffd9e6" }
                    VImage { objectName: "_medal"; property var components: ["Image"]; x: 14; width: 36; height: 36
                             anchors.verticalCenter: parent.verticalCenter }
                    Text { objectName: "_place"; visible: false }
                    TopUser { objectName: "_user"; x: 52; width: 250; anchors.verticalCenter: parent.verticalCenter }
                    VText { objectName: "_emptyUserStub"; visible: false; x: 60; anchors.verticalCenter: parent.verticalCenter
                            text: "Nobody yet"; color: Theme.textOnLightDim; wrapMode: Text.NoWrap }
                    Item {
                        objectName: "_reward"
                        property var components: ["EventContestTopRewardView"]
                        width: 160; height: parent.height
                        anchors.right: parent.right
                        Row {
                            anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
                            spacing: 4
                            Row { objectName: "_prizePlaceholder"; spacing: 2 }
                            Text { objectName: "_coinsAmount"; anchors.verticalCenter: parent.verticalCenter; color: Theme.textOnLight
                                   font { family: Theme.fontFamily; pixelSize: 16; bold: true } }
                            Text { text: "🪙"; anchors.verticalCenter: parent.verticalCenter; font.pixelSize: 18 }
                        }
                    }
                }
                Item {
                    id: thresholdRow
                    objectName: "_thresholdRow"
                    property var components: ["EventContestTopTextPlace"]
                    visible: false
                    width: parent.width; height: 48
                    Text { objectName: "_text"; anchors.fill: parent; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignHCenter
                           wrapMode: Text.WordWrap; textFormat: Text.StyledText; color: Theme.textOnLightDim
                           font { family: Theme.fontFamily; pixelSize: 16 } }
                }
                Item {
                    objectName: "_commonRow"
                    property var components: ["EventContestTopCommonPlace"]
                    visible: false
                    width: parent.width; height: 56
                    Rectangle { objectName: "_meUserBg"; visible: false; anchors.fill: parent; radius: Theme.radiusMedium; color: "#ffd9e6" }
                    TopUser { objectName: "_user"; anchors.fill: parent }
                }
            }
        }
    }
    // A box's odds: a row a group of its rewards, the server's texts as they came.
    Rectangle {
        objectName: "_eventBoxProbabilityHint"
        property var components: ["OpacityGroup", "EventBoxProbabilityHint"]
        visible: false
        // Sized by its rows as they are made (the column lays them out a frame later).
        width: 380; height: 18 + 50 * oddsRows.children.length
        radius: Theme.radiusMedium
        color: Theme.panel
        z: 2
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
        Rectangle { objectName: "_arrow"; width: 22; height: 22; rotation: 45; color: Theme.panel; x: parent.width / 2 - 11; y: parent.height / 2 - 11; z: -0.5 }
        Column { id: oddsRows; objectName: "_content"; x: 16; y: 12; width: parent.width - 32; spacing: 6 }
        property Component _prefab: Component {
            Item {
                property var components: ["EventBoxProbabilityItem"]
                width: 348; height: 44
                Text { objectName: "_groupName"; width: 260; elide: Text.ElideRight
                       anchors { left: parent.left; top: parent.top }
                       textFormat: Text.PlainText; color: Theme.textOnLight
                       font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
                Text { objectName: "_rewardsText"; width: 260; elide: Text.ElideRight
                       anchors { left: parent.left; bottom: parent.bottom }
                       textFormat: Text.PlainText; color: Theme.textOnLightDim
                       font { family: Theme.fontFamily; pixelSize: 13 } }
                Text { objectName: "_chanceText"; anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                       textFormat: Text.PlainText; color: Theme.accent
                       font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
            }
        }
    }
    // Why a box does not open: the event's own words.
    Rectangle {
        objectName: "_hint"
        property var components: ["OpacityGroup", "PopupWithText"]
        visible: false
        z: 3
        width: 300; height: 72
        radius: Theme.radiusMedium
        color: Theme.panel
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
        Rectangle { objectName: "_arrow"; width: 18; height: 18; rotation: 45; color: Theme.panel; x: parent.width / 2 - 9; y: parent.height / 2 - 9; z: -0.5 }
        Text { objectName: "_description"; anchors { fill: parent; margins: 12 } wrapMode: Text.WordWrap; textFormat: Text.PlainText
               verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignHCenter; color: Theme.textOnLight
               font { family: Theme.fontFamily; pixelSize: Theme.fontSmall } }
    }
    // Once a day: the daily tasks bring more currency.
    Rectangle {
        objectName: "_hintDaily"
        property var components: ["OpacityGroup", "PopupWithArrow"]
        visible: false
        z: 3
        width: 280; height: 64
        radius: Theme.radiusMedium
        color: Theme.panel
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
        Rectangle { objectName: "_arrow"; width: 18; height: 18; rotation: 45; color: Theme.panel; x: parent.width / 2 - 9; y: parent.height / 2 - 9; z: -0.5 }
        VText { anchors { fill: parent; margins: 10 } horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap; font.pixelSize: Theme.fontSmall; text: "Do the daily tasks to earn more currency" }
    }
    PillButton {
        objectName: "_closeButton"
        width: 320
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
        VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap
                text: "Close" }
    }
}
