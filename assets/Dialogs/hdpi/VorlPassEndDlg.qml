import QtQuick
import "../../Common"

// The season of the pass has finished.
FeatureDialog {
    property var components: ["Animator", "VorlPassEndDialogView"]
    icon: "🏁"
    title: "The season is over"
    body: "Thank you for playing the season! A new season of the Vorl Pass starts soon, with new prizes."
    buttonText: "OK"
}
