import QtQuick
import "../../Common"
import "../../Widgets/hdpi/EventContest"

// The helix event's main view: the event's name and time left, two tabs (the tries, the currency
// and the place rewards; the helix top with the own row under it), a help panel, Play, and the
// pointing hand that shows a new player the play button and then the top.
AnimatedDialog {
    id: dialog
    property var components: ["Animator", "EventContestHelixDialogView"]
    panelWidth: 500
    panelHeight: 880
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "🌀"; font.pixelSize: 60 }
    }
    component RoundButton: Rectangle {
        id: rb
        property string glyph
        property var components: ["Button"]
        signal clicked()
        width: 48; height: 48; radius: 24
        color: "#f4ecf7"
        Text { anchors.centerIn: parent; text: rb.glyph; color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: 26; bold: true } }
        MouseArea { anchors.fill: parent; onClicked: rb.clicked() }
    }
    component Tab: Item {
        id: tab
        property string label
        property var components: ["Button", "TabPairColors"]
        signal clicked()
        width: 172; height: 44
        Rectangle { objectName: "_bg"; property var components: ["Image"]; anchors.fill: parent; radius: 22; color: "transparent" }
        Text { objectName: "_text"; anchors.centerIn: parent; text: tab.label; color: Theme.textOnLightDim
               font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
        MouseArea { anchors.fill: parent; onClicked: tab.clicked() }
    }
    RoundButton { objectName: "_helpButton"; glyph: "?"; anchors { right: parent.right; top: parent.top; margins: 16 } }
    VText {
        objectName: "_titleTab"
        property var components: ["EventContestTextPainter"]
        width: parent.width - 140
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight; wrapMode: Text.NoWrap
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 72 }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Rectangle {
        objectName: "_timer"
        property var components: ["Timer"]
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 120 }
        width: 220; height: 36; radius: 18
        color: "#f4ecf7"
        Row {
            anchors.centerIn: parent; spacing: 6
            Text { text: "⏰"; font.pixelSize: 18 }
            Text { objectName: "_text"; color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
        }
    }
    Rectangle {
        id: tabs
        objectName: "_tabs"
        property var components: ["TabChanger"]
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 170 }
        width: 360; height: 52; radius: 26
        color: "#efe3f4"
        Tab { objectName: "tab0"; label: "🌀 Event"; x: 4; y: 4 }
        Tab { objectName: "tab1"; label: "🏆 Top"; x: 184; y: 4 }
    }
    // The common tab: the tries (and the offer that sells more), the event's currency, and the
    // place rewards behind their button.
    Item {
        id: common
        anchors { left: parent.left; right: parent.right; top: tabs.bottom; topMargin: 16; bottom: parent.bottom; bottomMargin: 176
                  leftMargin: 24; rightMargin: 24 }
        Rectangle {
            id: triesCard
            width: (parent.width - 12) / 2; height: 96
            radius: Theme.radiusMedium; color: "#f4ecf7"
            Text { x: 14; y: 10; text: "Tries"; color: Theme.textOnLightDim; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
            Row {
                x: 14; y: 40; spacing: 8
                Text { text: "🌀"; font.pixelSize: 34 }
                Text { objectName: "_currentTry"; anchors.verticalCenter: parent.verticalCenter; color: Theme.textOnLight
                       font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true } }
            }
            Rectangle {
                objectName: "_offerButton"
                property var components: ["Button"]
                signal clicked()
                width: 40; height: 40; radius: 20
                color: Theme.positive
                anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter; verticalCenterOffset: 10 }
                Text { anchors.centerIn: parent; text: "+"; color: "white"; font { family: Theme.fontFamily; pixelSize: 28; bold: true } }
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
        }
        Rectangle {
            x: triesCard.width + 12
            width: (parent.width - 12) / 2; height: 96
            radius: Theme.radiusMedium; color: "#f4ecf7"
            Text { x: 14; y: 10; text: "Points"; color: Theme.textOnLightDim; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
            Item {
                x: 14; y: 38; width: 44; height: 44
                Text { anchors.centerIn: parent; text: "🍬"; font.pixelSize: 30 }
                Image { objectName: "_currencyImage"; property var components: ["RawPicture", "RemoteRawImage"]
                        anchors.fill: parent; fillMode: Image.PreserveAspectFit }
            }
            Text { objectName: "_currentCurrency"; x: 66; y: 44; color: Theme.textOnLight
                   font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true } }
        }
        PillButton {
            id: rewardsButton
            objectName: "_rewardsButton"
            width: parent.width
            baseColor: "#b38cff"; edgeColor: "#7d5bc7"
            anchors { top: triesCard.bottom; topMargin: 14 }
            VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap
                    text: "🏆 Rewards for places" }
        }
        VText {
            width: parent.width
            anchors { top: rewardsButton.bottom; topMargin: 18 }
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textOnLightDim
            text: "Every try is one game: each floor the ball passes is a point. The best scores share the rewards when the event ends."
        }
        PlaceRewardsList {
            objectName: "_rewardsPanel"
            visible: false
            anchors { left: parent.left; right: parent.right; top: rewardsButton.bottom; topMargin: 12; bottom: parent.bottom }
            Rectangle { anchors.fill: parent; z: -1; color: Theme.panel }
        }
        // Over the common tab only: it goes with the top's tab, and the help covers it. Centred on
        // the tries' count, it is narrow enough to stay inside the dialog's left edge.
        Item {
            anchors.fill: parent
            z: 1
            visible: !topsPanel.visible
            Rectangle {
                objectName: "_hintFreeTry"
                property var components: ["OpacityGroup", "PopupWithText"]
                visible: false
                z: 1
                width: 170; height: 76
                radius: Theme.radiusMedium
                color: Theme.panel
                SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
                Rectangle { objectName: "_arrow"; width: 22; height: 22; rotation: 45; color: Theme.panel; x: parent.width / 2 - 11; y: parent.height / 2 - 11; z: -0.5 }
                Text {
                    objectName: "_description"
                    anchors { fill: parent; margins: 12 }
                    wrapMode: Text.WordWrap
                    textFormat: Text.StyledText
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: Theme.textOnLight
                    font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
                }
            }
        }
    }
    // A player's row of the top: place, photo, name, score and the chest of the place's prizes.
    component HelixTopRow: Item {
        id: row
        Rectangle { anchors.fill: parent; radius: Theme.radiusMedium; color: "#f4ecf7" }
        Rectangle { objectName: "_select"; anchors.fill: parent; radius: Theme.radiusMedium; color: "#ffd9e6"; visible: false }
        Rectangle {
            objectName: "_button"
            property var components: ["Button"]
            signal clicked()
            anchors.fill: parent; color: "transparent"
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
        Text { objectName: "_place"; x: 6; width: 50; anchors.verticalCenter: parent.verticalCenter
               horizontalAlignment: Text.AlignHCenter; color: Theme.textOnLightDim
               font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
        Item {
            x: 58; width: 44; height: 44
            anchors.verticalCenter: parent.verticalCenter
            Rectangle { anchors.fill: parent; radius: 22; color: "#ffd6e4" }
            Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 26 }
            Image { objectName: "_avatar"; property var components: ["RawPicture", "PlayerAvatar"]
                    anchors.fill: parent; fillMode: Image.PreserveAspectCrop }
        }
        Text { objectName: "_name"; x: 112; width: row.width - 112 - 150; anchors.verticalCenter: parent.verticalCenter
               elide: Text.ElideRight; textFormat: Text.PlainText; color: Theme.textOnLight
               font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
        Text { objectName: "_points"; anchors { right: chest.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
               color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
        Rectangle {
            id: chest
            objectName: "_prizeButton"
            property var components: ["Button"]
            signal clicked()
            width: 48; height: 48; radius: 10
            color: "#fff1c9"
            anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
            // Stands in for the place's chest until its picture arrives.
            Text { anchors.centerIn: parent; text: "🎁"; font.pixelSize: 26 }
            Image { property var components: ["RawPicture", "RemoteRawImage"]
                    anchors { fill: parent; margins: 2 }
                    fillMode: Image.PreserveAspectFit }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
    }
    // The top tab, over the common one while it is open.
    Item {
        id: topsPanel
        objectName: "_topsPanel"
        property var components: ["EventContestHelixTopPanel"]
        visible: false
        anchors { left: parent.left; right: parent.right; top: tabs.bottom; topMargin: 16; bottom: parent.bottom; bottomMargin: 176
                  leftMargin: 20; rightMargin: 20 }
        Rectangle { anchors.fill: parent; color: Theme.panel }
        ListView {
            objectName: "_helixTopOsa"
            property var components: ["HelixTopOsaListAdapter"]
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: ownRow.top; bottomMargin: 8 }
            clip: true
            reuseItems: true
            cacheBuffer: 0
            spacing: 4
            delegate: VListItem {
                property var components: ["HelixTopPlayerSlot"]
                width: ListView.view ? ListView.view.width : 0
                height: 58
                HelixTopRow { anchors.fill: parent }
            }
        }
        Item {
            id: ownRow
            objectName: "_footer"
            property var components: ["HelixTopPlayerSlot"]
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 62
            HelixTopRow { anchors.fill: parent }
        }
        Rectangle {
            objectName: "_hintPrize"
            property var components: ["OpacityGroup", "EventContestHintPrizePopup"]
            visible: false
            width: 360; height: 150
            radius: Theme.radiusMedium
            color: Theme.panel
            SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
            Rectangle { objectName: "_arrow"; width: 22; height: 22; rotation: 45; color: Theme.panel; x: parent.width / 2 - 11; y: parent.height / 2 - 11; z: -0.5 }
            Column {
                objectName: "_itemPlaceholder"
                anchors { fill: parent; margins: 12 }
                spacing: 6
            }
        }
        Item {
            objectName: "_spinner"
            property var components: ["OpacityGroup", "LoadingSpinner"]
            anchors.fill: parent
            visible: false
            Rectangle { anchors.fill: parent; radius: Theme.radiusLarge; color: "#99ffffff" }
            Text { anchors.centerIn: parent; text: "⏳"; font.pixelSize: 48 }
        }
    }
    PillButton {
        objectName: "_playButton"
        width: 320
        baseColor: Theme.positive; edgeColor: Theme.positiveDark
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 96 }
        VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap
                text: "Play" }
    }
    PillButton {
        objectName: "_closeButton"
        width: 320
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap
                text: "Close" }
    }
    Rectangle {
        objectName: "_helpPanel"
        visible: false
        z: 4
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: Theme.panel
        MouseArea { anchors.fill: parent }
        VText {
            id: helpTitle
            text: "How to play"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 72 }
            font { pixelSize: Theme.fontTitle; bold: true }
        }
        Column {
            id: helpRules
            anchors { left: parent.left; right: parent.right; top: helpTitle.bottom; topMargin: 24; leftMargin: 32; rightMargin: 32 }
            spacing: 18
            VText { width: helpRules.width; wrapMode: Text.WordWrap; color: Theme.textOnLight
                    text: "🌀  Press Play to spend a try: the tower turns while you hold the screen, and the ball drops through the gaps." }
            VText { width: helpRules.width; wrapMode: Text.WordWrap; color: Theme.textOnLight
                    text: "⭐  Every floor the ball passes is a point. Hitting a red piece ends the game." }
            VText { width: helpRules.width; wrapMode: Text.WordWrap; color: Theme.textOnLight
                    text: "🎁  A free try comes every day; more tries are in the event's offer." }
            VText { width: helpRules.width; wrapMode: Text.WordWrap; color: Theme.textOnLight
                    text: "🏆  The best scores are in the top. When the event ends, every place gets the rewards of its range." }
        }
        PillButton {
            objectName: "_helpCloseButton"
            width: 300
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
            VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap
                    text: "Got it" }
        }
    }
    // The shadow of the pointing hand: as large as the screen, so its own rectangle is the screen's.
    Item {
        objectName: "_helpHole"
        property var components: ["TutorialShadowHole"]
        visible: false
        z: 8
        width: dialog.width; height: dialog.height
        anchors.centerIn: parent
        // The targets are pills: the shadow fills the hole's corners, so the light panel beneath
        // shows only in the pill's own shape.
        Item {
            objectName: "shadowHole"
            Item {
                anchors.fill: parent
                clip: true
                Rectangle {
                    readonly property real corner: Math.min(parent.width, parent.height) / 2
                    anchors { fill: parent; margins: -corner }
                    radius: 2 * corner
                    color: "transparent"
                    border { width: corner; color: "#b3140626" }
                }
            }
        }
        Rectangle { objectName: "leftShadow"; color: "#b3140626" }
        Rectangle { objectName: "rightShadow"; color: "#b3140626" }
        Rectangle { objectName: "topShadow"; color: "#b3140626" }
        Rectangle { objectName: "bottomShadow"; color: "#b3140626" }
    }
    // Where the pointing hand shows, over the play button and over the top's tab; above the
    // shadow, so the hand they carry is never dimmed.
    Item {
        objectName: "_rtHelper"
        property var components: ["HelixTutorHelper"]
        z: 9
        anchors.fill: parent
        Item {
            objectName: "_playBtnRt"
            width: 320; height: 64
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 96 }
        }
        Item {
            objectName: "_topsTabRt"
            width: 172; height: 44
            anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: 90; top: parent.top; topMargin: 174 }
        }
    }
    Item {
        objectName: "_helpHand"
        property var components: ["HandAnimView"]
        visible: false
        z: 10
        width: 72; height: 84
        Item {
            objectName: "_handHelp"
            property var components: ["Animator"]
            property var params: ({})
            anchors.fill: parent
            // Below and right of the target's middle, pointing up at it: its word stays readable.
            Text { anchors { centerIn: parent; horizontalCenterOffset: 48; verticalCenterOffset: 26 } text: "👆"; font.pixelSize: 54
                   opacity: parent.params.Visible ? 1 : 0 }
        }
    }
}
