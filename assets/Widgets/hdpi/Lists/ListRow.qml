import QtQuick

// The root of a list row that can also stand alone as a template (then it has no index).
Item {
    property int itemIndex: typeof index === "undefined" ? -1 : index
    property string kind: typeof model === "undefined" || !model ? "" : (model.kind || "")
}
