import QtQuick

// The terrace: evening lights over the city (drawn in place of its art).
DatingLocationLayout { skyTop: "#2a3a6a"; skyBottom: "#e08a5a"; emblem: "🌆"; floorEmblems: "🪴☕" }
