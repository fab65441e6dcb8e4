import QtQuick
import "../../Common"

FeatureDialog {
    property var components: ["Animator", "ToDVoteInfoDialogView"]
    icon: "🗳️"
    title: "Your votes"
    body: "See how your votes on the other players' answers were rated."
    buttonText: "OK"
}
