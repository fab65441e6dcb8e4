import QtQuick
import "../../Common"
import "../../Widgets/hdpi/Mentors"

// The free mentor's summary: the wards' counts by conditions passed, the coins to pick up and
// the way to the conversations; the welcome and the languages over it before the player mentors.
Rectangle {
    id: screen
    property var components: ["FreeMentorsScreenView"]
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.backgroundTop }
        GradientStop { position: 1; color: Theme.backgroundBottom }
    }
    MouseArea { anchors.fill: parent }

    component RoundButton: Rectangle {
        id: rb
        property string glyph
        property var components: ["Button"]
        signal clicked()
        width: 56; height: 56; radius: 28
        color: "#33000000"
        Text { anchors.centerIn: parent; text: rb.glyph; color: "white"; font { family: Theme.fontFamily; pixelSize: 32; bold: true } }
        MouseArea { anchors.fill: parent; onClicked: rb.clicked() }
    }

    RoundButton { id: back; objectName: "_backButton"; glyph: "‹"; anchors { left: parent.left; top: parent.top; margins: Theme.spacing } }
    VText {
        text: "Free mentors"
        color: Theme.textOnDark; wrapMode: Text.NoWrap
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: back.verticalCenter }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    RoundButton { objectName: "_rulesButton"; glyph: "ℹ️"; anchors { right: parent.right; top: parent.top; margins: Theme.spacing } }

    Card {
        id: counts
        width: parent.width - 2 * Theme.spacingLarge
        height: 190
        anchors { horizontalCenter: parent.horizontalCenter; top: back.bottom; topMargin: Theme.spacingLarge }
        Row {
            anchors.centerIn: parent
            spacing: 20
            Column {
                width: 180; spacing: 4
                VText { objectName: "_totalWardsText"; text: "0"; width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.accent
                        font { pixelSize: Theme.fontHeadline; bold: true } }
                VText { text: "All mentees"; width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.textOnDarkDim }
            }
            Column {
                width: 180; spacing: 4
                VText { objectName: "_newWardsText"; text: "0"; width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.accent
                        font { pixelSize: Theme.fontHeadline; bold: true } }
                VText { text: "New"; width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.textOnDarkDim }
            }
            Column {
                width: 180; spacing: 4
                VText { objectName: "_activeWardsText"; text: "0"; width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.accent
                        font { pixelSize: Theme.fontHeadline; bold: true } }
                VText { text: "Active"; width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.textOnDarkDim }
            }
        }
    }
    Card {
        id: steps
        width: parent.width - 2 * Theme.spacingLarge
        height: 300
        anchors { horizontalCenter: parent.horizontalCenter; top: counts.bottom; topMargin: Theme.spacing }
        Grid {
            anchors.centerIn: parent
            columns: 4
            spacing: 10
            Column {
                width: 124; spacing: 4
                VText { objectName: "_noConditionsText"; text: "0"; width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.textOnDark; font { pixelSize: Theme.fontTitle; bold: true } }
                VText { objectName: "_noConditionsTitle"; width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.textOnDarkDim; font.pixelSize: Theme.fontSmall }
            }
            Column {
                width: 124; spacing: 4
                VText { objectName: "_oneConditionText"; text: "0"; width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.textOnDark; font { pixelSize: Theme.fontTitle; bold: true } }
                VText { objectName: "_oneConditionTitle"; width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.textOnDarkDim; font.pixelSize: Theme.fontSmall }
            }
            Column {
                width: 124; spacing: 4
                VText { objectName: "_twoConditionsText"; text: "0"; width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.textOnDark; font { pixelSize: Theme.fontTitle; bold: true } }
                VText { objectName: "_twoConditionsTitle"; width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.textOnDarkDim; font.pixelSize: Theme.fontSmall }
            }
            Column {
                width: 124; spacing: 4
                VText { objectName: "_threeConditionsText"; text: "0"; width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.positive; font { pixelSize: Theme.fontTitle; bold: true } }
                VText { text: "All 3 🎉"; width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.textOnDarkDim; font.pixelSize: Theme.fontSmall }
            }
        }
    }
    PillButton {
        id: reward
        objectName: "_takeRewardButton"
        implicitWidth: parent.width - 2 * Theme.spacingLarge
        baseColor: Theme.positive; edgeColor: Theme.positiveDark
        anchors { horizontalCenter: parent.horizontalCenter; top: steps.bottom; topMargin: Theme.spacingLarge }
        Row {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -2
            spacing: 8
            Text { objectName: "_rewardCoinIcon"; text: "🪙"; font.pixelSize: 28; visible: false }
            Text { objectName: "_rewardButtonText"; color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
        }
    }
    PillButton {
        id: chats
        objectName: "_chatsButton"
        text: "💬 Chats with mentees"
        implicitWidth: parent.width - 2 * Theme.spacingLarge
        anchors { horizontalCenter: parent.horizontalCenter; top: reward.bottom; topMargin: Theme.spacing }
    }
    PillButton {
        objectName: "_refuseButton"
        text: "Stop mentoring"
        implicitHeight: 52
        baseColor: "#9a8cb0"; edgeColor: "#766a8c"
        anchors { horizontalCenter: parent.horizontalCenter; top: chats.bottom; topMargin: Theme.spacingLarge }
    }

    MentorsWelcomePanel { objectName: "_welcomePanel"; anchors.fill: parent; visible: false; z: 3 }
    MentorsLanguagePanel { objectName: "_languagePanel"; anchors.fill: parent; visible: false; z: 3 }
}
