import QtQuick

// The restaurant: candles and wine under a dark red sky (drawn in place of its art).
DatingLocationLayout { skyTop: "#5a1e2e"; skyBottom: "#9a3a4a"; emblem: "🕯️"; floorEmblems: "🍷🍝" }
