import QtQuick
import "../../../Common"

// The sign-in page: a label that may show and three ways to sign in.
Item {
    property var components: ["OpacityGroup", "FadingPageComponent", "AuthPageView"]
    anchors.fill: parent
    PageBackground {}

    PageCard {
        Rectangle {
            objectName: "_labelObject"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 340; height: 48; radius: 24
            color: Theme.panelSoft
            Text {
                objectName: "_labelText"
                anchors.centerIn: parent
                text: "Save your matches"
                color: Theme.accent
                font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
            }
        }
        PageTitle { text: "Sign in to keep your matches" }
        DatingAppButton { objectName: "_googleButton"; text: "G  Google"; baseColor: "#4285f4"; edgeColor: "#2a5db0" }
        DatingAppButton { objectName: "_emailButton"; text: "✉️  E-mail or phone" }
        DatingAppButton { objectName: "_guestButton"; text: "📱  Play as a guest"; baseColor: Theme.positive; edgeColor: Theme.positiveDark }
    }
}
