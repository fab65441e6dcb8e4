import QtQuick
import "../../Common"
import "../../Widgets/hdpi/Leagues"
import "../../Widgets/hdpi" as PassWidgets

// The league tour: the cups strip with the countdown, the player's group in display groups, the
// footer with the player's own line, the hall-of-fame page and the placeholders.
Rectangle {
    id: screen
    property var components: ["LeaguesScreenView"]
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.backgroundTop }
        GradientStop { position: 1; color: Theme.backgroundBottom }
    }
    MouseArea { anchors.fill: parent }
    property Component _groupTemplate: Component { LeaguePlacesGroup {} }

    Rectangle {
        id: back
        objectName: "_backButton"
        property var components: ["Button"]
        signal clicked()
        width: 56; height: 56; radius: 28
        color: "#33000000"
        anchors { left: parent.left; top: parent.top; margins: Theme.spacing }
        Text { anchors.centerIn: parent; text: "‹"; color: "white"; font { family: Theme.fontFamily; pixelSize: 44; bold: true }
               anchors.verticalCenterOffset: -4 }
        MouseArea { anchors.fill: parent; onClicked: back.clicked() }
    }
    VText {
        text: "Leagues"
        color: Theme.textOnDark
        wrapMode: Text.NoWrap
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: back.verticalCenter }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Rectangle {
        id: help
        objectName: "_helpButton"
        property var components: ["Button"]
        signal clicked()
        width: 56; height: 56; radius: 28
        color: "#33000000"
        anchors { right: parent.right; top: parent.top; margins: Theme.spacing }
        Text { anchors.centerIn: parent; text: "❓"; font.pixelSize: 26 }
        MouseArea { anchors.fill: parent; onClicked: help.clicked() }
    }

    Rectangle {
        id: support
        objectName: "_supportButton"
        property var components: ["Button"]
        signal clicked()
        width: 56; height: 56; radius: 28
        color: "#33000000"
        anchors { right: help.left; top: parent.top; topMargin: Theme.spacing; rightMargin: Theme.spacingSmall }
        Text { anchors.centerIn: parent; text: "💬"; font.pixelSize: 26 }
        MouseArea { anchors.fill: parent; onClicked: support.clicked() }
    }

    Item {
        id: pager
        objectName: "_pagerGroup"
        anchors { left: parent.left; right: parent.right; top: back.bottom; bottom: parent.bottom; topMargin: Theme.spacing }
        Row {
            id: tabs
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spacingSmall
            Rectangle {
                id: leagueTab
                objectName: "_leagueTabButton"
                property var components: ["Button"]
                signal clicked()
                width: 200; height: 48; radius: 24
                color: leaguePage.visible ? Theme.accent : Theme.surface
                VText { anchors.centerIn: parent; text: "🏆 League"; color: "white"; font.bold: true }
                MouseArea { anchors.fill: parent; onClicked: leagueTab.clicked() }
            }
            Rectangle {
                id: hofTab
                objectName: "_hallOfFameTabButton"
                property var components: ["Button"]
                signal clicked()
                width: 200; height: 48; radius: 24
                color: hofPage.visible ? Theme.accent : Theme.surface
                Item { objectName: "_hallOfFameTab"; anchors.fill: parent }
                VText { anchors.centerIn: parent; text: "👑 Hall of fame"; color: "white"; font.bold: true }
                MouseArea { anchors.fill: parent; onClicked: hofTab.clicked() }
            }
        }
        Item {
            id: leaguePage
            objectName: "_leaguePage"
            anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: footer.top; topMargin: Theme.spacing }
            Item {
                id: cups
                objectName: "_cupsHeader"
                property var components: ["LeagueCupsHeader"]
                anchors { left: parent.left; right: parent.right; top: parent.top }
                height: 190
                property Component _cupTemplate: Component {
                    Rectangle {
                        property var components: ["Button"]
                        signal clicked()
                        width: 86; height: 104; radius: Theme.radiusMedium
                        color: "#22ffffff"
                        Text { anchors.horizontalCenter: parent.horizontalCenter; y: 8; text: "🏆"; font.pixelSize: 48 }
                        Image {
                            property var components: ["RawPicture", "RemoteRawImage"]
                            anchors.horizontalCenter: parent.horizontalCenter; y: 4
                            width: 72; height: 64
                            fillMode: Image.PreserveAspectFit
                        }
                        Text {
                            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
                            width: parent.width - 8
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideRight
                            color: Theme.textOnDark
                            font { family: Theme.fontFamily; pixelSize: 16 }
                        }
                        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                    }
                }
                VText {
                    id: caption
                    objectName: "_caption"
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
                    color: Theme.textOnDark
                    font { pixelSize: Theme.fontBody; bold: true }
                }
                Rectangle {
                    id: timer
                    objectName: "_timer"
                    property var components: ["Timer"]
                    anchors { horizontalCenter: parent.horizontalCenter; top: caption.bottom; topMargin: 4 }
                    width: 200; height: 36; radius: 18
                    color: Theme.surfaceDim
                    Row {
                        anchors.centerIn: parent; spacing: 6
                        Text { text: "⏰"; font.pixelSize: 18 }
                        Text { objectName: "_text"; color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
                    }
                }
                Flickable {
                    objectName: "_cupsScroll"
                    property var components: ["ScrollPane"]
                    anchors { left: parent.left; right: parent.right; top: timer.bottom; bottom: parent.bottom; topMargin: 8 }
                    contentWidth: cupsRow.width
                    clip: true
                    Row {
                        id: cupsRow
                        objectName: "_cupsContent"
                        spacing: 10
                        x: 20
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }
            Flickable {
                id: groupsFlick
                objectName: "_groupsScroll"
                property var components: ["ScrollPane"]
                anchors { left: parent.left; right: parent.right; top: cups.bottom; bottom: parent.bottom; topMargin: Theme.spacing }
                contentHeight: groupsColumn.height + 160
                clip: true
                Column {
                  id: groupsColumn
                  x: (groupsFlick.width - width) / 2
                  spacing: 12
                  Column {
                    id: groups
                    objectName: "_groupsContainer"
                    spacing: 12
                    Rectangle {
                        objectName: "_separator"
                        width: 510; height: Math.max(60, separatorText.implicitHeight + 20)
                        radius: Theme.radiusMedium
                        color: "#33000000"
                        visible: false
                        Text {
                            id: separatorText
                            objectName: "_separatorText"
                            anchors.centerIn: parent
                            width: parent.width - 32
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WordWrap
                            color: Theme.gold
                            font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
                        }
                    }
                  }
                  LeagueBenefitsPanel { objectName: "_benefitsPanel"; visible: false }
                  PassWidgets.VorlPassPromoPanel { objectName: "_vorlPassPanel"; width: 510; height: 120; visible: false }
                  PassWidgets.VorlPassPromoPanel { objectName: "_vorlPassPanel51"; width: 510; height: 160; visible: false }
                  PassWidgets.VorlPassPointsRewardLeaguePanel { objectName: "_vorlPassPointsRewardPanel"; width: 510; visible: false }
                  LeagueLeaguepassWidget { objectName: "_leaguepassWidget"; visible: false }
                  AdsRewardLeagueScreenView { objectName: "_adsRewardView"; visible: false }
                  Rectangle {
                    objectName: "_messageStickerPromoPanel"
                    width: 510; height: 64; radius: Theme.radiusMedium
                    color: "#33ff3d77"
                    visible: false
                    Row {
                        anchors.centerIn: parent; spacing: 10
                        Text { text: "🎨"; font.pixelSize: 30 }
                        Text { objectName: "_messageStickerPromoText"; anchors.verticalCenter: parent.verticalCenter; color: "white"
                               font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
                    }
                  }
                }
            }
        }
        Item {
            id: hofPage
            objectName: "_hallOfFamePage"
            anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom; topMargin: Theme.spacing }
            visible: false
            HallOfFamePanel {
                objectName: "_hallOfFamePanel"
                anchors.fill: parent
            }
        }
        Rectangle {
            id: footer
            objectName: "_footer"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 150
            color: "#cc2a0f4a"
            LeaguePlayerItemView { objectName: "_playerItemView"; x: 0; y: 6 }
            LeaguePlayerProgressView { objectName: "_progressView"; x: 20; y: 86; width: parent.width - 40 }
        }
    }

    LeagueSaleSticker {
        objectName: "_saleSticker"
        anchors { right: parent.right; top: parent.top; topMargin: 300; rightMargin: Theme.spacing }
        visible: false
        z: 3
    }
    // Where a cup leads, told at the cup.
    Rectangle {
        objectName: "_textHintPopup"
        property var components: ["OpacityGroup", "PopupWithText"]
        visible: false
        z: 6
        width: 300; height: 80
        radius: Theme.radiusMedium
        color: Theme.panel
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
        Rectangle { objectName: "_arrow"; width: 22; height: 22; rotation: 45; color: Theme.panel; x: parent.width / 2 - 11; y: parent.height / 2 - 11; z: -0.5 }
        Text {
            objectName: "_description"
            anchors { fill: parent; margins: 14 }
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textOnLight
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
        }
    }
    PassWidgets.PetsProbabilityPopup {
        objectName: "_petsProbabilityPopup"
        visible: false
        z: 6
    }
    PassWidgets.PopupWithTextInfo {
        objectName: "_infoPopup"
        visible: false
        z: 6
    }
    LeagueBenefitPreview {
        objectName: "_benefitPreviewProvider"
        visible: false
        z: 5
    }
    Item {
        objectName: "_hallOfFameTutorial"
        property var components: ["LeagueHallOfFameTutorial"]
        anchors.fill: parent
        visible: false
        z: 10
        Item {
            objectName: "_shadowHole"
            property var components: ["TutorialShadowHole"]
            anchors.fill: parent
            Item { objectName: "shadowHole" }
            Rectangle { objectName: "leftShadow"; color: "#b3140626" }
            Rectangle { objectName: "rightShadow"; color: "#b3140626" }
            Rectangle { objectName: "topShadow"; color: "#b3140626" }
            Rectangle { objectName: "bottomShadow"; color: "#b3140626" }
        }
        MouseArea { anchors.fill: parent }
        Item {
            objectName: "_buttonRect"
            property var components: ["Button"]
            signal clicked()
            width: 200; height: 48
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            Item {
                objectName: "_helpHand"
                property var components: ["HandAnimView"]
                anchors { top: parent.bottom; horizontalCenter: parent.horizontalCenter }
                width: 72; height: 84
                Item {
                    objectName: "_handHelp"
                    property var components: ["Animator"]
                    property var params: ({})
                    anchors.fill: parent
                    Text { anchors.centerIn: parent; text: "👆"; font.pixelSize: 54; opacity: parent.params.Visible ? 1 : 0 }
                }
            }
        }
    }
    Column {
        objectName: "_waitingPlaceholder"
        anchors.centerIn: parent; spacing: 12; visible: false
        Text { anchors.horizontalCenter: parent.horizontalCenter; text: "⏳"; font.pixelSize: 72 }
        VText { width: 480; horizontalAlignment: Text.AlignHCenter; color: Theme.textOnDark
                text: "Please wait. Rewards are being sent out and new groups are forming." }
    }
    Column {
        objectName: "_unavailablePlaceholder"
        anchors.centerIn: parent; spacing: 12; visible: false
        Text { anchors.horizontalCenter: parent.horizontalCenter; text: "🚫"; font.pixelSize: 72 }
        VText { width: 480; horizontalAlignment: Text.AlignHCenter; color: Theme.textOnDark; text: "Leagues are not available to you" }
    }
    Column {
        objectName: "_errorPlaceholder"
        anchors.centerIn: parent; spacing: 12; visible: false
        Text { anchors.horizontalCenter: parent.horizontalCenter; text: "⚠️"; font.pixelSize: 72 }
        VText { width: 480; horizontalAlignment: Text.AlignHCenter; color: Theme.textOnDark; text: "Leagues are unavailable right now" }
    }
    Column {
        objectName: "_notEnoughPlaceholder"
        anchors.centerIn: parent; spacing: 12; visible: false
        Text { anchors.horizontalCenter: parent.horizontalCenter; text: "💋"; font.pixelSize: 72 }
        VText { objectName: "_notEnoughText"; width: 480; horizontalAlignment: Text.AlignHCenter; color: Theme.textOnDark
                font.bold: true }
        VText { objectName: "_notEnoughAmountText"; width: 480; horizontalAlignment: Text.AlignHCenter; color: Theme.textOnDarkDim }
        Rectangle {
            id: play
            objectName: "_playButton"
            property var components: ["Button"]
            signal clicked()
            anchors.horizontalCenter: parent.horizontalCenter
            width: 260; height: 64; radius: 32
            color: Theme.positive
            VText { anchors.centerIn: parent; text: "Play"; color: "white"; font.bold: true }
            MouseArea { anchors.fill: parent; onClicked: play.clicked() }
        }
    }

    Rectangle {
        objectName: "_rewardsInfoPopup"
        property var components: ["LeagueRewardsInfoPopup"]
        anchors.fill: parent
        color: Theme.overlay
        visible: false
        MouseArea { anchors.fill: parent }
        property Component _rewardProductTemplate: Component {
            Rectangle {
                width: 120; height: 130; radius: Theme.radiusMedium
                color: Theme.panelSoft
                Text { anchors.horizontalCenter: parent.horizontalCenter; y: 10; text: "🎁"; font.pixelSize: 48 }
                Image {
                    property var components: ["RawPicture", "RemoteRawImage"]
                    anchors.horizontalCenter: parent.horizontalCenter; y: 6
                    width: 80; height: 80
                    fillMode: Image.PreserveAspectFit
                }
                Text {
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
                    color: Theme.textOnLight
                    font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
                }
            }
        }
        Card {
            anchors.centerIn: parent
            width: 500; height: 320
            color: Theme.panel
            radius: Theme.radiusLarge
            VText {
                objectName: "_rewardsLeagueName"
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 24 }
                font { pixelSize: Theme.fontTitle; bold: true }
            }
            // The super prizes: copies of the first item, one per good or effect.
            Row {
                objectName: "_superPrizes"
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 70 }
                spacing: 12
                visible: false
                // One super prize; its copies are the others. Named, so that it is one object
                // with its texts inside.
                Column {
                    objectName: "SuperPrize"
                    visible: false
                    width: 100
                    spacing: 2
                    Item {
                        width: 100; height: 84
                        Rectangle { anchors.fill: parent; radius: Theme.radiusSmall; color: Theme.panelSoft }
                        Image { objectName: "RarityBg"; property var components: ["Image"]; anchors.fill: parent }
                        Text { anchors.centerIn: parent; text: "🎁"; font.pixelSize: 40 }
                        Image {
                            property var components: ["RawPicture", "RemoteRawImage", "Button"]
                            signal clicked()
                            anchors { fill: parent; margins: 6 }
                            fillMode: Image.PreserveAspectFit
                            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                        }
                    }
                    Text { objectName: "Name"; width: parent.width; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight
                           color: Theme.textOnDark; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
                    Text { objectName: "Time"; width: parent.width; horizontalAlignment: Text.AlignHCenter
                           color: Theme.textOnDarkDim; font { family: Theme.fontFamily; pixelSize: 16 } }
                    Text { objectName: "Level"; width: parent.width; horizontalAlignment: Text.AlignHCenter
                           color: Theme.gold; font { family: Theme.fontFamily; pixelSize: 16 } }
                }
            }
            Row {
                objectName: "_rewardsProducts"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: closeRewards.top; bottomMargin: 16 }
                spacing: 12
            }
            Rectangle {
                id: closeRewards
                objectName: "_rewardsCloseButton"
                property var components: ["Button"]
                signal clicked()
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 20 }
                width: 200; height: 56; radius: 28
                color: Theme.accent
                VText { anchors.centerIn: parent; text: "OK"; color: "white"; font.bold: true }
                MouseArea { anchors.fill: parent; onClicked: closeRewards.clicked() }
            }
        }
    }

    Item {
        objectName: "_loadingSpinner"
        property var components: ["OpacityGroup", "LoadingSpinner"]
        anchors.centerIn: parent
        width: 80; height: 80
        visible: false
        Text { anchors.centerIn: parent; text: "⏳"; font.pixelSize: 48 }
    }
}
