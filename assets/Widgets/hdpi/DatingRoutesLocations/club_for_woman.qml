import QtQuick

// The club: lights over the dance floor (drawn in place of its art).
DatingLocationLayout { skyTop: "#1a0a3a"; skyBottom: "#6a1a8a"; emblem: "🪩"; floorEmblems: "🎶🍸" }
