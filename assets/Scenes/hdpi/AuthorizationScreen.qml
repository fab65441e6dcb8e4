import QtQuick
import "../../Common"

// The sign-in screen: the game's badge and title, the large provider buttons, a row of small
// ones, the restore link and the terms text with its links. Which buttons show is decided in code.
Rectangle {
    id: screen
    property var components: ["AuthorizationScreenView"]
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.backgroundTop }
        GradientStop { position: 1; color: Theme.backgroundBottom }
    }

    Item {
        objectName: "_defaultAuthPanel"
        anchors.fill: parent

        Column {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 110 }
            spacing: Theme.spacing
            Rectangle {
                width: 150; height: 150; radius: 75
                anchors.horizontalCenter: parent.horizontalCenter
                color: Theme.surfaceRaised
                border { color: Theme.surface; width: 6 }
                Text { anchors.centerIn: parent; text: "🍾"; font.pixelSize: 78 }
            }
            VText {
                objectName: "_titleText"
                width: screen.width - 2 * Theme.spacingLarge
                horizontalAlignment: Text.AlignHCenter
                text: "Spin the bottle"
                color: Theme.textOnDark
                font { pixelSize: 40; bold: true }
            }
            VText {
                width: screen.width - 2 * Theme.spacingLarge
                horizontalAlignment: Text.AlignHCenter
                text: "Choose how to sign in"
                color: Theme.textOnDarkDim
            }
        }

        Card {
            id: card
            width: parent.width - 2 * Theme.spacingLarge
            height: buttons.height + 2 * Theme.spacingLarge
            anchors { horizontalCenter: parent.horizontalCenter; bottom: terms.top; bottomMargin: Theme.spacingLarge }
            radius: Theme.radiusLarge
            Column {
                id: buttons
                width: parent.width - 2 * Theme.spacingLarge
                anchors.centerIn: parent
                spacing: Theme.spacing
                PillButton { objectName: "_btnVkLong"; width: parent.width; text: "VK"; baseColor: "#2787f5"; edgeColor: "#1a5fb0" }
                PillButton { objectName: "_btnOkLong"; width: parent.width; text: "OK  Odnoklassniki"; baseColor: "#f7931e"; edgeColor: "#b96a10" }
                PillButton { objectName: "_btnGgLong"; width: parent.width; text: "G  Google"; baseColor: "#4285f4"; edgeColor: "#2a5db0" }
                PillButton { objectName: "_btnAiLong"; width: parent.width; text: "  Sign in with Apple"; baseColor: "#111111"; edgeColor: "#000000" }
                PillButton { objectName: "_btnMdLong"; width: parent.width; text: "📱  Play now"; baseColor: Theme.positive; edgeColor: Theme.positiveDark }
                PillButton { objectName: "_btnAuthLong"; width: parent.width; text: "✉️  E-mail or phone" }
                Row {
                    objectName: "_miniButtonsAnimator"
                    property var components: ["Animator"]
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.spacing
                    PillButton { objectName: "_btnVkShort"; width: 72; height: 72; text: "VK"; baseColor: "#2787f5"; edgeColor: "#1a5fb0" }
                    PillButton { objectName: "_btnGgShort"; width: 72; height: 72; text: "G"; baseColor: "#4285f4"; edgeColor: "#2a5db0" }
                    PillButton { objectName: "_btnOkShort"; width: 72; height: 72; text: "OK"; baseColor: "#f7931e"; edgeColor: "#b96a10" }
                    PillButton { objectName: "_btnAiShort"; width: 72; height: 72; text: ""; baseColor: "#111111"; edgeColor: "#000000" }
                    PillButton { objectName: "_btnAuthShort"; width: 72; height: 72; text: "✉️" }
                }
                PillButton {
                    objectName: "_restoreButton"
                    width: parent.width; height: 48
                    text: "Restore my account"
                    baseColor: Theme.surfaceDim; edgeColor: Theme.surfaceDim
                }
            }
        }

        VText {
            id: terms
            objectName: "_textMeshProLink"
            width: parent.width - 2 * Theme.spacingLarge
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.spacingLarge }
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textOnDarkDim
            font.pixelSize: Theme.fontSmall
            text: "By signing in you accept the <link=\"Agreement\">terms of use</link>, the <link=\"Policy\">privacy policy</link> and the <link=\"PolicyChild\">child safety policy</link>."
        }
    }
}
