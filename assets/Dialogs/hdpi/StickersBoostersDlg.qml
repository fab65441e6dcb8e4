import QtQuick
import "../../Common"

FeatureDialog {
    property var components: ["Animator", "StickersBoostersDialogView"]
    icon: "🃏"
    title: "Sticker boosters"
    body: "Hidden stickers for your albums."
    buttonText: "OK"
}
