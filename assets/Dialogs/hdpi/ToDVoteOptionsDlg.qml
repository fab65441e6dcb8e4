import QtQuick
import "../../Common"

FeatureDialog {
    property var components: ["Animator", "ToDVoteOptionsDialogView"]
    icon: "👍"
    title: "How voting works"
    body: "Vote on the other players' answers. Your votes decide who collects the most points."
    buttonText: "OK"
}
